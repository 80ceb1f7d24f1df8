#include "RunningOS.h"

INT GRunningOS = OS_CURRENT;
