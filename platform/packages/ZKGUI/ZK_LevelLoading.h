// The game's loading screen, "ZKGUI.ZK_LevelLoading": spawned by the level
// load with the map's name, told to start with its "Init" event, and drawn
// with the load's progress. It shows the map's name and the progress in
// whole per cent, and writes the screen's appearance to the play log.
#pragma once

#include "InfoActors.h"

class AZK_LevelLoading : public AVignette
{
    DECLARE_CLASS(AZK_LevelLoading, AVignette, ZKGUI)
public:
    // The text the screen shows.
    FString Caption() const { return FString::Printf(TEXT("%s %d%%"), *MapName, LastPercent); }
};
