// The autopilot's "drop" step group (played only when "Steps" names it):
// on the first entry the player waits in the scene until the server ends
// the link; the lost connection's question is answered and the road plays
// again from the server list (AutopilotRelogin.cpp), each entry summed up.
// On the second entry the group goes on once that entry is summed up.
#include "Autopilot.h"

#include "PlayLog.h"

namespace
{
constexpr DOUBLE DropWait = 20.0;
} // namespace

void FAutopilot::BeginDrop()
{
    if (Arrivals <= 1)
        Say(TEXT("waits for the server to end the link"));
    DropUntil = appSeconds() + DropWait;
    Step = STEP_Drop;
}

void FAutopilot::AwaitDrop()
{
    if (Arrivals > 1 && !bEntryPending)
    {
        Say(FString::Printf(TEXT("entry %d after the drop; the road goes on"), Entries));
        return NextGroup();
    }
    if (appSeconds() < DropUntil)
        return;
    Say(Arrivals > 1 ? TEXT("the entry was not summed up") : TEXT("the link was not ended"));
    NextGroup();
}
