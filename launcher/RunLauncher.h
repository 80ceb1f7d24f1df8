// The launcher's body: the engine core, the hardware checks, the version
// gate, the engine object, the main loop and the shut-down.
#pragma once

void RunLauncher();
