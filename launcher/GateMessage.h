// The message the launcher shows when the version gate refuses the client.
#pragma once

#include "Core.h"

// The text, from the version strings the gate filled.
FString BuildGateMessage();
// Shows it in a task-modal box with no owner and an empty title.
void ShowGateMessage();
