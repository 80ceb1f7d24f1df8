// The process's exit status beyond the launcher's own codes (0 until set):
// what the program returns after a normal end, for a part that knows the run
// went wrong without anything having crashed.
#pragma once

#include "CoreTypes.h"

CORE_API void appSetExitStatus(INT Status);
CORE_API INT appExitStatus();
