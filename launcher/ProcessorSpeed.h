// The processor speed the engine's timer calibration gives: the clock of the
// first processor, as the system reports it.
#pragma once

#include "Core.h"

// MHz; 0 when the system does not tell.
INT appProcessorSpeedMHz();
