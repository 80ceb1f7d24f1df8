// A start that nothing will play: without [ZKGUI.Autopilot] "Account" in the
// main ini the autopilot stays off, and the stand-in has no window for a
// player, so the console and the log say how the run will end.
#pragma once

#include "Core.h"

// Once, when the controller is first set up; PlaySeconds is [ZKGUI]
// "PlaySeconds" (0: none).
void ReportUnplayedStart(FLOAT PlaySeconds);
