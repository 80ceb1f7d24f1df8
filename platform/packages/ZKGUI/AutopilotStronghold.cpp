// The autopilot's "stronghold": the server tells that the alliance captured
// a stronghold; the player reads it on the HUD and in the chat, so the road
// waits until that step is past, counted from arrival. Then the castle war
// page shows the scene's castle: who holds each castle slot and gate.
#include "Autopilot.h"

#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/CastleWarPageRecords.h"

namespace
{
// Seconds after arrival by which the capture notice has come, with a little
// spare.
constexpr DOUBLE CaptureNewsAfter = 48.0;
// The king scene of the sample's strongholds.
constexpr INT StrongholdScene = 4;
} // namespace

void FAutopilot::BeginStronghold()
{
    AwaitServerRoadFor(TEXT("waits for the stronghold contest's news"), CaptureNewsAfter);
    ServerRoadThen = &FAutopilot::ShowCastleWar;
}

void FAutopilot::ShowCastleWar(UZK_GUIController& GUI)
{
    FGUINativeCastleWar War;
    War.Scene = StrongholdScene;
    GUI.CallNative(TEXT("GetCastleWar"), War);
    if (!War.bValid)
        return FPlayLog::Get().Line(TEXT("castle war page: no record"));
    FString Line = FString::Printf(TEXT("castle war page: castle %d;"), War.CastleID);
    for (INT Slot = 0; Slot < 5; ++Slot)
        Line += FString::Printf(TEXT(" slot %d alliance %d (role %d)"), Slot, War.CastleAllyIDs[Slot],
                                War.CastleRoleIDs[Slot]) +
                (Slot < 4 ? TEXT(",") : TEXT(";"));
    for (INT Gate = 0; Gate < 4; ++Gate)
        Line += FString::Printf(TEXT(" gate %d alliance %d"), Gate, War.GateAllyIDs[Gate]) +
                (Gate < 3 ? TEXT(",") : TEXT(""));
    FPlayLog::Get().Line(Line);
}
