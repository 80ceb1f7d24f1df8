// The autopilot's "allychallenge": the server tells the alliance that it
// took a challenge flag; the player reads it on the HUD and in the chat,
// so the road waits until that step is past, counted from arrival.
#include "Autopilot.h"

namespace
{
// Seconds after arrival by which the flag's news has come, with a little
// spare.
constexpr DOUBLE FlagNewsAfter = 58.0;
} // namespace

void FAutopilot::BeginAllyChallenge()
{
    AwaitServerRoadFor(TEXT("waits for the alliance challenge's news"), FlagNewsAfter);
}
