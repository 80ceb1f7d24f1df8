// The autopilot's "stronghold": the server tells that the alliance captured
// a stronghold; the player reads it on the HUD and in the chat, so the road
// waits until that step is past, counted from arrival.
#include "Autopilot.h"

namespace
{
// Seconds after arrival by which the capture notice has come, with a little
// spare.
constexpr DOUBLE CaptureNewsAfter = 48.0;
} // namespace

void FAutopilot::BeginStronghold()
{
    AwaitServerRoadFor(TEXT("waits for the stronghold contest's news"), CaptureNewsAfter);
}
