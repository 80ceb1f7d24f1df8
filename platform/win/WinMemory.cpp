/*
 * Answers memory queries along one of two paths. A status stored by a test is handed back with its
 * length filled in; otherwise /proc/meminfo is read anew on each call and its 64-bit byte counts
 * are cut to the 32-bit fields.
 */
#include "WinMemory.h"

#include <cstdio>
#include <cstring>
#include <optional>

namespace
{
std::optional<MEMORYSTATUS> GTestMemoryStatus;

DWORD Saturate(unsigned long long Bytes)
{
    return Bytes > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<DWORD>(Bytes);
}

// The figures of /proc/meminfo, in bytes (0 when missing).
struct FMemInfo
{
    unsigned long long Total = 0, Available = 0, SwapTotal = 0, SwapFree = 0;
};

FMemInfo ReadMemInfo()
{
    FMemInfo Info;
    FILE* File = fopen("/proc/meminfo", "r");
    // Every figure is then 0, and the caller's check on Total keeps it from dividing by zero.
    if (!File)
        return Info;
    char Key[64];
    unsigned long long KiB;
    // fscanf counts the two values but not the literal "kB", so a line without a unit, such as
    // HugePages_Total, does not end the loop.
    while (fscanf(File, "%63s %llu kB", Key, &KiB) == 2)
    {
        unsigned long long Bytes = KiB * 1024ull;
        if (!strcmp(Key, "MemTotal:"))
            Info.Total = Bytes;
        else if (!strcmp(Key, "MemAvailable:"))
            Info.Available = Bytes;
        else if (!strcmp(Key, "SwapTotal:"))
            Info.SwapTotal = Bytes;
        else if (!strcmp(Key, "SwapFree:"))
            Info.SwapFree = Bytes;
    }
    fclose(File);
    return Info;
}
} // namespace

void GlobalMemoryStatus(MEMORYSTATUS* Status)
{
    if (!Status)
        return;
    if (GTestMemoryStatus)
    {
        *Status = *GTestMemoryStatus;
        Status->dwLength = sizeof(MEMORYSTATUS);
        return;
    }
    FMemInfo Info = ReadMemInfo();
    *Status = MEMORYSTATUS{};
    Status->dwLength = sizeof(MEMORYSTATUS);
    // Worked out from the 64-bit figures, before they saturate: 4 GiB available of 16 GiB gives
    // 100 - 25 = 75.
    Status->dwMemoryLoad = Info.Total ? static_cast<DWORD>(100 - Info.Available * 100 / Info.Total) : 0;
    Status->dwTotalPhys = Saturate(Info.Total);
    Status->dwAvailPhys = Saturate(Info.Available);
    // The page file of Windows holds memory and swap together.
    Status->dwTotalPageFile = Saturate(Info.Total + Info.SwapTotal);
    Status->dwAvailPageFile = Saturate(Info.Available + Info.SwapFree);
    // A 32-bit process's address space: 2 GiB, less the first 64 KiB.
    Status->dwTotalVirtual = 0x7FFE0000u;
    Status->dwAvailVirtual = 0x7FFE0000u;
}

void appSetTestMemoryStatus(const MEMORYSTATUS* Status)
{
    if (Status)
        GTestMemoryStatus = *Status;
    else
        GTestMemoryStatus.reset();
}
