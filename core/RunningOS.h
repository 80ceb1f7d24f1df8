// Which system the client runs on: the old systems (1 and 2) lack animated
// cursors and a few Unicode calls.
#pragma once

#include "CoreTypes.h"

enum ERunningOS
{
    OS_CURRENT = 0, // this platform
    OS_WIN98 = 1,   // Windows 98 or Me
    OS_WIN95 = 2,
};

extern CORE_API INT GRunningOS;
