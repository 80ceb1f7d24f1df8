// The platform start-up: the game's part publishes the machine's physical
// memory and adds it to the machine description.
#include "Core.h"
#include "PhysicalMemory.h"
#include "WinMemory.h"

DWORD GPhysicalMemory = 0;
INT GTotalPhyMemory = 0;

void appPlatformInit()
{
    MEMORYSTATUS Status{};
    Status.dwLength = sizeof(Status);
    GlobalMemoryStatus(&Status);
    GPhysicalMemory = Status.dwTotalPhys;
    if (GLog)
        GLog->Logf(NAME_Init, TEXT("Memory total: Phys=%iK Pagef=%iK Virt=%iK"),
                   static_cast<INT>(Status.dwTotalPhys / 1024),
                   static_cast<INT>(Status.dwTotalPageFile / 1024),
                   static_cast<INT>(Status.dwTotalVirtual / 1024));

    INT Megabytes = static_cast<INT>(Status.dwTotalPhys / (1024 * 1024));
    TCHAR Suffix[64];
    appSnprintf(Suffix, ARRAY_COUNT(Suffix), TEXT(" with %dMB RAM"), Megabytes);
    appStrncat(GMachineCPU, Suffix, ARRAY_COUNT(GMachineCPU));
    GTotalPhyMemory = 1 << appCeilLogTwo(static_cast<DWORD>(Megabytes));
}
