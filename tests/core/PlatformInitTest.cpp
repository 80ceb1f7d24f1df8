// The platform start-up's memory part: bytes, megabytes rounded up to a power
// of two, and the machine description.
#include "Core.h"
#include "WinMemory.h"
#include "ZkCore.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct FMemoryCase
{
    DWORD TotalPhys;
    INT TotalPhyMemory;
    const char* Suffix;
};

constexpr DWORD MB = 1024 * 1024;
// 1536 rounds up to 2048, while 1024 is already a power of two and stays. One byte less than 1024
// MB shows the two roundings apart: the description cuts down to 1023, the total goes up to 1024.
const FMemoryCase MemoryCases[] = {
    {1536 * MB, 2048, " with 1536MB RAM"},     {1024 * MB, 1024, " with 1024MB RAM"},
    {1024 * MB - 1, 1024, " with 1023MB RAM"}, {100 * MB, 128, " with 100MB RAM"},
    {0xFFFFFFFFu, 4096, " with 4095MB RAM"}, // more than 32 bits can tell
};
} // namespace

TEST(PlatformInitTest, PublishesPhysicalMemory)
{
    std::u16string SavedCPU = GMachineCPU;
    for (const FMemoryCase& C : MemoryCases)
    {
        MEMORYSTATUS Status{};
        Status.dwTotalPhys = C.TotalPhys;
        appSetTestMemoryStatus(&Status);
        // Set again for each case, because appPlatformInit appends its suffix to the text already
        // there.
        appStrcpy(GMachineCPU, TEXT("Test CPU"));
        appPlatformInit();
        EXPECT_EQ(GPhysicalMemory, C.TotalPhys);
        EXPECT_EQ(GTotalPhyMemory, C.TotalPhyMemory) << C.Suffix;
        EXPECT_EQ(appToUtf8(GMachineCPU), std::string("Test CPU") + C.Suffix);
    }
    // The override holds for the whole process; left in place, it would feed the next test the
    // last case instead of the machine's figures.
    appSetTestMemoryStatus(nullptr);
    appStrcpy(GMachineCPU, SavedCPU.c_str());
}

TEST(PlatformInitTest, MachineMemoryComesFromTheSystem)
{
    MEMORYSTATUS Status{};
    GlobalMemoryStatus(&Status);
    EXPECT_EQ(Status.dwLength, sizeof(MEMORYSTATUS));
    EXPECT_GT(Status.dwTotalPhys, 64u * MB);
    EXPECT_LE(Status.dwAvailPhys, Status.dwTotalPhys);
    // Holds without swap and on large machines too: the page file is memory plus swap, and both
    // fields saturate at the same limit.
    EXPECT_GE(Status.dwTotalPageFile, Status.dwTotalPhys);
}
