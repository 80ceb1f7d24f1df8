// The field's cut scene "12_MAT", which the server starts by its number: it
// hides the interface, the players and NPCs, shows a double of the player in the role's
// looks and an armed NPC pawn (the sample sword, material set 5) that fades
// in, hides the level's tagged crowd (a stall) and shows it again before
// its end, and brings the map's music back at its end. The
// field's zone is placed with it, lit by the day captures.
#pragma once

#include "SampleItems.h"

#include <string>

namespace ZkSampleCutScene
{
constexpr int Number = 12; // event sub 9's Number: the scene "12_MAT"
constexpr const char* Name = "12_MAT";
constexpr float Seconds = 4.f;
// The scene's switches: hide the interface (0x02), players (0x04) and NPCs
// (0x08), the map's music again at the end (0x40).
constexpr int Flags = 0x02 | 0x04 | 0x08 | 0x40;
constexpr int MaterialSet = 5;
// The guard's body: the players' skeleton, with the weapon bone "wr01".
constexpr const char* GuardMesh = "motionm.BodyBone";
// The mesh the cut-scene dress takes for the sample sword: its model field
// "sw001_k" gives the code "sw001", so package "sw_k", mesh "sw00" + "_k";
// variant '1' needs no skins.
constexpr const char* SwordSceneMesh = "sw_k.sw00_k";
// The field's zone, whose light the day captures hold.
constexpr const char* FieldZone = "FieldZone";
// The tag of the level's static meshes the scene hides and shows again,
// and the one mesh so tagged: a market stall beside the scene's pawns.
constexpr const char* CrowdTag = "Crowd";
constexpr const char* CrowdStall = "CrowdStall";
constexpr const char* CrowdStallMesh = "SceneProps.CrowdStall";
// The guard fades in over the scene's first 30 per cent.
constexpr float GuardFadeEnd = 0.3f;
// The picture fades to grey over a second from a tenth of the scene, stays
// grey to 80 per cent and is blurred at the start; under it the caption, a
// sentence of the event texts.
constexpr float GreyFrom = 0.1f, GreyTo = 0.8f, GreySeconds = 1.f;
constexpr int CaptionID = 1201;
inline const char* const Caption = "十年之前，這片原野曾有一場大戰。";

// The catalogue lines the scene needs outside its level: the sword's scene
// mesh and the stall's mesh.
inline std::string ContentLines()
{
    return std::string("\n; The cut scene's sword and stall.\nSkeletalMesh ") + SwordSceneMesh +
           "\nStaticMesh " + CrowdStallMesh + " Triangles=12 BoundsMin=-48,-48,0 BoundsMax=48,48,96\n";
}

// The level lines of the scene in the level Map (its start at X, Y, Z),
// after the lines it needs outside the level.
inline std::string Lines(const std::string& Map, float X, float Y, float Z)
{
    auto At = [&](float DX, float DY)
    { return std::to_string(X + DX) + "," + std::to_string(Y + DY) + "," + std::to_string(Z); };
    const std::string Crowd = std::string(" Tag=") + CrowdTag;
    return ContentLines() + "\n; The field's zone, lit by the day captures, and the cut scene " +
           std::string(Name) + ".\n" + "ZoneInfo " + Map + "." + FieldZone + " DistanceFog=1\n" +
           "ZkMatineePlayerPawn " + Map + ".SceneDouble Scene=" + Name +
           " bKeepOwnLook=0 bHidden=1 Location=" + At(100, 0) + "\n" + "ZkMatineeNPCPawn " + Map +
           ".SceneGuard Scene=" + Name + " Mesh=" + GuardMesh +
           " bHidden=1 RightHandItemID=" + std::to_string(ZkSampleItems::Sword) +
           " MaterialSet=" + std::to_string(MaterialSet) + " Location=" + At(200, 0) + "\n" +
           "StaticMeshActor " + Map + "." + CrowdStall + " StaticMesh=" + CrowdStallMesh + Crowd +
           " bCollideActors=0 bBlockActors=0 Location=" + At(150, 200) + "\n" + "SubActionZkSetVisibility " +
           Map + ".HideCrowd" + Crowd + " bHide=1 PctStarting=0 PctEnding=0.1\n" + "SubActionZkPawnFade " +
           Map + ".FadeInGuard Pawn=" + Map + ".MyLevel.SceneGuard FadeMode=0 " +
           "PctStarting=0 PctEnding=" + std::to_string(GuardFadeEnd) + "\n" + "SubActionZkSetVisibility " +
           Map + ".ShowCrowd" + Crowd + " bHide=0 PctStarting=0.9 PctEnding=0.95\n" +
           "SubActionZkFadeBlackWhite " + Map + ".FadeToGrey FadeSeconds=" + std::to_string(GreySeconds) +
           " FadeStart=0 FadeEnd=1 PctStarting=" + std::to_string(GreyFrom) +
           " PctEnding=" + std::to_string(GreyTo) + "\n" + "SubActionZkMotionBlur " + Map +
           ".OpeningBlur BlurStart=0.5 BlurEnd=0.01 PctStarting=0 PctEnding=0.1\n" + "SceneManager " + Map +
           "." + Name + " TotalTime=" + std::to_string(Seconds) + " Flags=" + std::to_string(Flags) +
           " SubActions=" + Map + ".HideCrowd," + Map + ".FadeInGuard," + Map + ".ShowCrowd," + Map +
           ".FadeToGrey," + Map + ".OpeningBlur\n";
}
} // namespace ZkSampleCutScene
