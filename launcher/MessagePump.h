// The window messages of the main loop. An interrupt or termination signal
// stands for the player closing the window: it posts the quit message.
#pragma once

// Installs the signal handlers that close the window.
void InstallWindowCloseSignals();
// Handles the queued messages (WM_QUIT requests exit); true when the queue
// is empty afterwards.
bool PumpMessages();
