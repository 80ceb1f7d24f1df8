// The field's cut scene "12_MAT", which the server starts by its number: it
// hides the players and NPCs, shows a double of the player in the role's
// looks and an armed NPC pawn (the sample sword, material set 5), hides the
// level's tagged crowd and brings the map's music back at its end. The
// field's zone is placed with it, lit by the day captures.
#pragma once

#include "SampleItems.h"

#include <string>

namespace ZkSampleCutScene
{
constexpr int Number = 12; // event sub 9's Number: the scene "12_MAT"
constexpr const char* Name = "12_MAT";
constexpr float Seconds = 4.f;
// The scene's switches: hide players (0x04) and NPCs (0x08), the map's music
// again at the end (0x40).
constexpr int Flags = 0x04 | 0x08 | 0x40;
constexpr int MaterialSet = 5;
// The guard's body: the players' skeleton, with the weapon bone "wr01".
constexpr const char* GuardMesh = "motionm.BodyBone";
// The field's zone, whose light the day captures hold.
constexpr const char* FieldZone = "FieldZone";

// The level lines of the scene in the level Map (its start at X, Y, Z).
inline std::string Lines(const std::string& Map, float X, float Y, float Z)
{
    const std::string Near = std::to_string(X + 100.f) + "," + std::to_string(Y) + "," + std::to_string(Z);
    const std::string Far = std::to_string(X + 200.f) + "," + std::to_string(Y) + "," + std::to_string(Z);
    return "\n; The field's zone, lit by the day captures, and the cut scene " + std::string(Name) + ".\n" +
           "ZoneInfo " + Map + "." + FieldZone + "\n" + "ZkMatineePlayerPawn " + Map +
           ".SceneDouble Scene=" + Name + " bKeepOwnLook=0 bHidden=1 Location=" + Near + "\n" +
           "ZkMatineeNPCPawn " + Map + ".SceneGuard Scene=" + Name + " Mesh=" + GuardMesh +
           " bHidden=1 RightHandItemID=" + std::to_string(ZkSampleItems::Sword) +
           " MaterialSet=" + std::to_string(MaterialSet) + " Location=" + Far + "\n" +
           "SubActionZkSetVisibility " + Map + ".HideCrowd Tag=Crowd bHide=1 PctStarting=0 PctEnding=0.1\n" +
           "SceneManager " + Map + "." + Name + " TotalTime=" + std::to_string(Seconds) +
           " Flags=" + std::to_string(Flags) + " SubActions=" + Map + ".HideCrowd\n";
}
} // namespace ZkSampleCutScene
