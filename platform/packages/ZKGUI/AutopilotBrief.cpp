// The autopilot's "brief": the server shows the own guild's brief page,
// which the player reads; the road waits until it has come, counted from
// arrival.
#include "Autopilot.h"

namespace
{
// Seconds after arrival by which the page has come, with a little spare.
constexpr DOUBLE BriefShownAfter = 44.0;
} // namespace

void FAutopilot::BeginBrief()
{
    AwaitServerRoadFor(TEXT("waits for the guild's brief page"), BriefShownAfter);
}
