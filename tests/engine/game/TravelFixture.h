// A world for the travel, level-load and arrival tests: the engine with a
// client, a viewport and its controller in the level, the game manager with
// a scene table written from the documented record layout, the recording
// network object (connected), and a GUI controller that keeps the pages
// asked for.
#pragma once

#include "../GameRig.h"
#include "RecordingGUI.h"

#include <string>
#include <vector>

// The loading screen of the GUI package, as the level load spawns it.
class AZK_LevelLoading : public AVignette
{
    DECLARE_CLASS(AZK_LevelLoading, AVignette, ZKGUI)
};

class TravelFixture : public GameRig
{
protected:
    // The scenes of the table: 1201 on map "ZK1201"; 1203 shares that map;
    // 1202 on "ZK1202"; 1204 has no load scene; 1205 is a copy (kind 4)
    // whose events are those of 1201; 9101, 7010 and 6040 on "ZK1202".
    enum : WORD
    {
        FIELD = 1201,
        BRIDGE = 1202,
        FIELD_TOO = 1203,
        NO_LOAD = 1204,
        FIELD_COPY = 1205,
    };
    void SetUp() override;
    void TearDown() override;

    // Puts an own player with a pawn at the origin into the game manager.
    void GiveOwnPawn();
    // The level's catalogue: both maps, each with a player start.
    static void UseLevels();
    std::vector<std::string> NetNames() const { return Net->Names(); }

    URecordingGUI* GUI = nullptr;
    APawn* Pawn = nullptr;
    class FZkPlayer* Player = nullptr;
};
