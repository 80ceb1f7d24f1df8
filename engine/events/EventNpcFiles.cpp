// Loading the event data's NPC files: five versioned tables of the layouts
// and their records, and the headerless per-scene table "ZEV_K9.dat".
#include "events/FZkEventNPC.h"

#include <cstdio>
#include <string>

namespace
{
const char Folder[] = "..\\Data\\EventData\\";
const WORD FileVersion = 2;

FILE* OpenNpcFile(const char* Name)
{
    FILE* File = appFopen((std::string(Folder) + Name).c_str(), "rb");
    if (!File)
    {
        const FString Wide = appBig5ToString(Name);
        GNull->Logf(TEXT("Quorvel: Can not open %s file!"), *Wide);
        appDebugMessagef(TEXT("Open %s error!"), *Wide);
    }
    return File;
}

// A table of a version word, a count and the records, read into records 1
// to N. A file cut short keeps the whole records it holds (the count says
// how many).
template <class R>
bool ReadVersioned(const char* Name, const TCHAR* VersionError, TArray<R>& Table, WORD& Count)
{
    Table.Empty();
    Count = 0;
    FILE* File = OpenNpcFile(Name);
    if (!File)
        return false;
    WORD Head[2]{};
    const bool bHead = std::fread(Head, sizeof(Head), 1, File) == 1;
    if (!bHead || Head[0] != FileVersion)
    {
        std::fclose(File);
        GNull->Logf(TEXT("%s"), VersionError);
        return false;
    }
    Table.AddZeroed(1);
    for (INT i = 0; i < Head[1]; i++)
    {
        R Record{};
        if (std::fread(&Record, sizeof(R), 1, File) != 1)
            break;
        Table.AddItem(Record);
    }
    Count = static_cast<WORD>(Table.Num() - 1);
    std::fclose(File);
    return true;
}

bool ReadSceneRanges(TArray<FZkNpcSceneRange>& Table)
{
    Table.Empty();
    FILE* File = OpenNpcFile("ZEV_K9.dat");
    if (!File)
        return false;
    // The count is kept as a 16-bit value.
    FZkNpcSceneRange Range{};
    while (Table.Num() < 0xFFFF && std::fread(&Range, sizeof(Range), 1, File) == 1)
        Table.AddItem(Range);
    std::fclose(File);
    return true;
}
} // namespace

bool FZkEventNPC::Read_NPC_File()
{
    guard(FZkEventNPC::Read_NPC_File);
    // What a failure leaves unread stays empty.
    Singles.Empty();
    Crowds.Empty();
    Layouts.Empty();
    Roams.Empty();
    Devices.Empty();
    SingleCount = CrowdCount = LayoutCount = RoamCount = DeviceCount = 0;
    SceneRanges.Empty();
    return ReadVersioned("NPC_SingleDat.dat", TEXT("Quorvel: Event NPC1 Version Error!"), Singles,
                         SingleCount) &&
           ReadVersioned("NPC_CrowdDat.dat", TEXT("Quorvel: Event NPCG Version Error!"), Crowds,
                         CrowdCount) &&
           ReadVersioned("NPC_EventDat.dat", TEXT("Quorvel: Event NPCE Version Error!"), Layouts,
                         LayoutCount) &&
           ReadVersioned("NPC_RoamDat.dat", TEXT("Quorvel: Event NPCR Version Error!"), Roams, RoamCount) &&
           ReadVersioned("NPC_DeviceDatClient.dat", TEXT("Quorvel: Event NPC Device Version Error!"), Devices,
                         DeviceCount) &&
           ReadSceneRanges(SceneRanges);
    unguard;
}
