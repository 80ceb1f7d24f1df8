// The machine's physical memory, published by the platform start-up for the
// quality settings.
#pragma once

#include "CoreTypes.h"

// Total physical memory in bytes.
extern CORE_API DWORD GPhysicalMemory;
// Total physical memory in megabytes, rounded up to a power of two.
extern CORE_API INT GTotalPhyMemory;
