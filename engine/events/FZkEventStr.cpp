#include "events/FZkEventStr.h"

#include <cstdio>
#include <string>

namespace
{
const char Folder[] = "..\\Data\\EventData\\";

// A headerless file of records: count = size / record size (a remainder is
// ignored), read into records 1 to count.
template <class R> bool ReadRecords(const char* Name, TArray<R>& Table)
{
    Table.Empty();
    FILE* File = appFopen((std::string(Folder) + Name).c_str(), "rb");
    if (!File)
    {
        const FString Wide = appBig5ToString(Name);
        GNull->Logf(TEXT("Quorvel: Can not open %s file!"), *Wide);
        appDebugMessagef(TEXT("Open %s error!"), *Wide);
        return false;
    }
    Table.AddZeroed(1);
    R Record{};
    while (std::fread(&Record, sizeof(R), 1, File) == 1)
        Table.AddItem(Record);
    std::fclose(File);
    return true;
}
} // namespace

FZkEventStr::FZkEventStr()
{
    Read_Str_File();
}

bool FZkEventStr::Read_Str_File()
{
    guard(FZkEventStr::Read_Str_File);
    Heads.Empty();
    Sentences.Empty();
    Entries.Empty();
    Units.Empty();
    return ReadRecords("Talk1.dat", Heads) && ReadRecords("Talk2.dat", Sentences) &&
           ReadRecords("Str1.dat", Entries) && ReadRecords("StrAll.dat", Units);
    unguard;
}

FString FZkEventStr::RunText(INT Start, INT Count, bool bCut) const
{
    if (Start <= 0 || Count <= 0)
        return FString();
    std::string Bytes;
    // Units beyond the file end the run.
    for (INT i = Start; i < Start + Count && i < Units.Num(); i++)
        Bytes.append(Units(i).Bytes, 2);
    size_t End = 0;
    while (End < Bytes.size() && (bCut ? static_cast<unsigned char>(Bytes[End]) >= 0x20 : Bytes[End] != 0))
        End++;
    Bytes.resize(End);
    return appBig5ToString(Bytes.c_str());
}

FString FZkEventStr::GetEventString(WORD ID) const
{
    guard(FZkEventStr::GetEventString);
    if (const FString* Set = Strings.Find(ID))
        return *Set;
    for (INT i = 1; i < Entries.Num(); i++)
        if (Entries(i).StringID == static_cast<INT>(ID))
            return RunText(Entries(i).TextStart, Entries(i).TextUnits, true);
    return FString();
    unguard;
}
