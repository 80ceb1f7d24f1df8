// The autopilot's "slot": the server opens the slot machine and inserts the
// coins by itself, late in the road, so the player waits until that is past,
// counted from arrival as the server counts from the map load.
#include "Autopilot.h"

namespace
{
// Seconds after arrival by which the coins are inserted, with a little
// spare.
constexpr DOUBLE SlotOverAfter = 129.0;
} // namespace

void FAutopilot::BeginSlot()
{
    AwaitServerRoadFor(TEXT("waits for the slot machine"), SlotOverAfter);
}
