// The autopilot's "friends" and "duel": the server's steps play by
// themselves (the friend invitation is answered like every yes/no box, the
// duel page answers for itself), so the player looks on until their last
// step is past, counted from arrival as the server counts from the map load.
#include "Autopilot.h"

#include "PlayLog.h"

namespace
{
void Say(const FString& Text)
{
    FPlayLog::Get().Line(FString(TEXT("autopilot: ")) + Text);
}

// Seconds after arrival by which each road is over, with a little spare.
constexpr DOUBLE FriendsOverAfter = 22.0;
constexpr DOUBLE DuelOverAfter = 36.0;
} // namespace

void FAutopilot::BeginFriends()
{
    Say(TEXT("waits for the friends' news"));
    ServerRoadUntil = ArrivedAt + FriendsOverAfter;
    Step = STEP_AwaitServerRoad;
}

void FAutopilot::BeginDuel()
{
    Say(TEXT("waits for the duel"));
    ServerRoadUntil = ArrivedAt + DuelOverAfter;
    Step = STEP_AwaitServerRoad;
}

void FAutopilot::AwaitServerRoad()
{
    if (appSeconds() >= ServerRoadUntil)
        NextGroup();
}
