// The memory status of the Windows stand-in, read from the machine
// (/proc/meminfo), with an override for tests.
#pragma once

#include "CoreTypes.h"

// The 32-bit memory status record; sizes in bytes, each saturating at
// 0xFFFFFFFF as the 32-bit call reports a machine with more memory.
struct MEMORYSTATUS
{
    DWORD dwLength;
    DWORD dwMemoryLoad; // percent in use
    DWORD dwTotalPhys;
    DWORD dwAvailPhys;
    DWORD dwTotalPageFile;
    DWORD dwAvailPageFile;
    DWORD dwTotalVirtual;
    DWORD dwAvailVirtual;
};

CORE_API void GlobalMemoryStatus(MEMORYSTATUS* Status);
// Makes GlobalMemoryStatus report Status (copied) instead of the machine;
// null returns to the machine's figures.
CORE_API void appSetTestMemoryStatus(const MEMORYSTATUS* Status);
