// The autopilot's "comount": the server's invitation is answered like every
// yes/no box (the player rides alone), and the refusal, the emotion and the
// families' messages play by themselves; the player looks on until the last
// of them is past, counted from arrival as the server counts from the map
// load.
#include "Autopilot.h"

namespace
{
// Seconds after arrival by which the road is over, with a little spare.
constexpr DOUBLE CoMountOverAfter = 24.0;
} // namespace

void FAutopilot::BeginCoMount()
{
    AwaitServerRoadFor(TEXT("waits for the shared mount, the emotion and the families"), CoMountOverAfter);
}
