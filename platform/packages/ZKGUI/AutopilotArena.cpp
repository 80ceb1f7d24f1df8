// The autopilot's "arena": the server tells the sign-up result by itself and
// the client acknowledges it, so the player waits until that is past,
// counted from arrival as the server counts from the map load.
#include "Autopilot.h"

namespace
{
// Seconds after arrival by which the sign-up result has come, with a little
// spare.
constexpr DOUBLE ArenaOverAfter = 109.0;
} // namespace

void FAutopilot::BeginArena()
{
    AwaitServerRoadFor(TEXT("waits for the arena's sign-up result"), ArenaOverAfter);
}
