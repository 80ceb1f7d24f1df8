// The autopilot's "friends" and "duel": the server's steps play by
// themselves (the friend invitation is answered like every yes/no box, the
// duel page answers for itself), so the player looks on until their last
// step is past, counted from arrival as the server counts from the map load.
#include "Autopilot.h"

#include "PlayLog.h"

namespace
{
// Seconds after arrival by which each road is over, with a little spare.
constexpr DOUBLE FriendsOverAfter = 22.0;
constexpr DOUBLE DuelOverAfter = 36.0;
} // namespace

void FAutopilot::BeginFriends()
{
    AwaitServerRoadFor(TEXT("waits for the friends' news"), FriendsOverAfter);
}

void FAutopilot::BeginDuel()
{
    AwaitServerRoadFor(TEXT("waits for the duel"), DuelOverAfter);
}

void FAutopilot::AwaitServerRoadFor(const TCHAR* What, DOUBLE OverAfter)
{
    FPlayLog::Get().Line(FString(TEXT("autopilot: ")) + What);
    ServerRoadUntil = ArrivedAt + OverAfter;
    Step = STEP_AwaitServerRoad;
}

void FAutopilot::AwaitServerRoad(UZK_GUIController& GUI)
{
    if (appSeconds() < ServerRoadUntil)
        return;
    if (ServerRoadThen)
        (this->*ServerRoadThen)(GUI);
    ServerRoadThen = nullptr;
    NextGroup();
}
