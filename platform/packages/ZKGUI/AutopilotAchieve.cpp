// The autopilot's "achieve": the server's counters meet the sample
// achievement, the client reports it, the server confirms it and announces
// another player's, all by themselves; the player waits until that is past,
// counted from arrival as the server counts from the map load.
#include "Autopilot.h"

namespace
{
// Seconds after arrival by which the announcement is in, with a little
// spare.
constexpr DOUBLE AchieveOverAfter = 124.0;
} // namespace

void FAutopilot::BeginAchieve()
{
    AwaitServerRoadFor(TEXT("waits for the achievements"), AchieveOverAfter);
}
