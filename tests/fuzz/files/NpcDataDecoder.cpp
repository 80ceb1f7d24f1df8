// The NPC manager's data files, "NPC_CLIENT.DAT" and "NPC_NAME_Clinet.DAT":
// read as the manager is made, then every type asked for its record and
// name (and numbers outside the tables).
#include "DecoderFamily.h"
#include "FuzzInstall.h"

#include "roles/managers/FZkNpcMgr.h"

#include <memory>

namespace NpcDataDecoderLocal
{
void AskEveryType(FZkNpcMgr& Npcs)
{
    for (INT Type = -1; Type <= MAX_NPC_TYPES; Type++)
        if (const _ZK_NpcClientDataType* Record = Npcs.GetClientData(Type))
            Npcs.GetNpcTypeName(Type), Npcs.GetNameByID(Record->NameID);
    for (WORD ID : {WORD(0), WORD(9999), WORD(10000), WORD(0xFFFF)})
        Npcs.GetNameByID(ID);
}

void Decode(const char* File, const char* Other, const uint8_t* Data, size_t Size)
{
    ZkFuzz::WriteInstallFile(std::string("Data/") + File, Data, Size);
    ZkFuzz::RemoveInstallFile(std::string("Data/") + Other);
    auto Npcs = std::make_unique<FZkNpcMgr>();
    AskEveryType(*Npcs);
}

void DecodeTypes(const uint8_t* Data, size_t Size)
{
    Decode("NPC_CLIENT.DAT", "NPC_NAME_Clinet.DAT", Data, Size);
}

void DecodeNames(const uint8_t* Data, size_t Size)
{
    Decode("NPC_NAME_Clinet.DAT", "NPC_CLIENT.DAT", Data, Size);
}

ZK_FUZZ_DECODER(files, "NPC_CLIENT.DAT", DecodeTypes)
ZK_FUZZ_DECODER(files, "NPC_NAME_Clinet.DAT", DecodeNames)
} // namespace NpcDataDecoderLocal
