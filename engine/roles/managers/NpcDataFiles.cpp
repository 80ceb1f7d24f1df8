// The NPC data files: the NPC types of "NPC_CLIENT.DAT" by type number and
// the names of "NPC_NAME_Clinet.DAT" by name ID. Both hold at most
// MAX_NPC_TYPES records; a file that counts more is read that far.
#include "roles/managers/FZkNpcMgr.h"

#include <cstdio>
#include <cstring>

namespace
{
const WORD NoName = 0xFFFF;

// The count after the leading unused 16-bit value, bounded by the tables;
// the file's name is logged when it counts more.
bool ReadCount(FILE* File, const TCHAR* Name, INT& Count)
{
    WORD Head[2];
    if (std::fread(Head, sizeof(Head), 1, File) != 1)
        return false;
    Count = Head[1];
    if (Count > MAX_NPC_TYPES)
    {
        GNull->Logf(TEXT("%s counts %d records; %d are read"), Name, Count, MAX_NPC_TYPES);
        Count = MAX_NPC_TYPES;
    }
    return true;
}
} // namespace

bool FZkNpcMgr::ReadNpcData()
{
    guard(FZkNpcMgr::ReadNpcData);
    NpcClientData.Empty();
    NpcClientData.AddZeroed(MAX_NPC_TYPES);
    NpcNameData.Empty();
    NpcNameData.AddZeroed(MAX_NPC_TYPES);
    NpcNameIndex.Empty();
    NpcNameIndex.Add(MAX_NPC_TYPES);
    for (WORD& Entry : NpcNameIndex)
        Entry = NoName;

    FILE* File = appFopen("..\\Data\\NPC_CLIENT.DAT", "rb");
    if (!File)
    {
        GNull->Logf(TEXT("Can not open NPC_CLIENT.DAT file!"));
        appDebugMessagef(TEXT("Open NPC_CLIENT.DAT error!"));
        return false;
    }
    INT Count = 0;
    if (ReadCount(File, TEXT("NPC_CLIENT.DAT"), Count))
        for (INT i = 0; i < Count; i++)
            if (std::fread(&NpcClientData(i), sizeof(_ZK_NpcClientDataType), 1, File) != 1)
            {
                std::memset(&NpcClientData(i), 0, sizeof(_ZK_NpcClientDataType));
                break;
            }
    std::fclose(File);

    File = appFopen("..\\Data\\NPC_NAME_Clinet.DAT", "rb");
    if (!File)
    {
        GNull->Logf(TEXT("Can not open NPC_NAME_Clinet.DAT file!"));
        appDebugMessagef(TEXT("Open NPC_NAME_Clinet.DAT error!"));
        return true;
    }
    Count = 0;
    if (ReadCount(File, TEXT("NPC_NAME_Clinet.DAT"), Count))
        for (INT i = 0; i < Count; i++)
        {
            _ZK_NpcNameDataType& Name = NpcNameData(i);
            if (std::fread(&Name, sizeof(Name), 1, File) != 1)
            {
                std::memset(&Name, 0, sizeof(Name));
                break;
            }
            // Name IDs beyond the index are not indexed.
            if (Name.NameID < MAX_NPC_TYPES)
                NpcNameIndex(Name.NameID) = static_cast<WORD>(i);
        }
    std::fclose(File);
    return true;
    unguard;
}

_ZK_NpcClientDataType* FZkNpcMgr::GetClientData(INT NpcType)
{
    return NpcType >= 0 && NpcType < NpcClientData.Num() ? &NpcClientData(NpcType) : nullptr;
}

FString FZkNpcMgr::GetNameByID(WORD NameID) const
{
    if (NameID >= NpcNameIndex.Num() || NpcNameIndex(NameID) == NoName)
        return FString();
    // A name may fill its field.
    char Terminated[sizeof(_ZK_NpcNameDataType::Name) + 1]{};
    std::memcpy(Terminated, NpcNameData(NpcNameIndex(NameID)).Name, sizeof(_ZK_NpcNameDataType::Name));
    return appBig5ToString(Terminated);
}

FString FZkNpcMgr::GetNpcTypeName(INT NpcType) const
{
    if (NpcType < 0 || NpcType >= NpcClientData.Num())
        return FString();
    return GetNameByID(NpcClientData(NpcType).NameID);
}
