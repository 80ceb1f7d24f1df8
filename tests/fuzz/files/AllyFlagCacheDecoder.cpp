// "AllyFlags.data", the role's flag cache: alliances whose held version
// matches their index entry (and one that does not) read their pictures
// from it, then the cache is written again from what was read.
#include "DecoderFamily.h"
#include "FilesWorld.h"
#include "FuzzInstall.h"

#include "CodePage.h"
#include "Engine.h"
#include "game/manager/FZkGameMgr.h"
#include "society/FXqSocietyMgr.h"

#include <cstring>

namespace AllyFlagCacheDecoderLocal
{
const WORD Alliances[] = {1, 2, 5, 9, 500, 1000};

DWORD EntryVersion(const uint8_t* Data, size_t Size, WORD AllyID)
{
    DWORD Version = 0;
    if (Size >= 6u * AllyID + 4)
        std::memcpy(&Version, Data + 6 * AllyID, sizeof(Version));
    return Version;
}

void DecodeAllyFlagCache(const uint8_t* Data, size_t Size)
{
    ZkFuzz::FFuzzWorld& World = ZkFuzz::FilesWorld();
    ZkFuzz::WriteInstallFile("Save/fuzz/1/AllyFlags.data", Data, Size);
    World.GetGUI()->RoleSavePath = appBig5ToString((ZkFuzz::InstallRoot() + "/Save/fuzz/1/").c_str());
    FXqSocietyMgr* Society = World.GetMgr()->m_FXqSocietyMgr;
    Society->Reset();
    for (WORD AllyID : Alliances)
    {
        FXQ_AllyBriefDatum Brief{};
        Brief.bValid = 1;
        Brief.FlagVer = EntryVersion(Data, Size, AllyID) + (AllyID == 500 ? 1 : 0);
        Society->SetAllyBriefDatum(AllyID, Brief);
        Society->GetAllyFlagTex(AllyID);
    }
    Society->SaveClientAllyFlagData();
    // The game keeps its flags for the run; the fuzzer's runs must not.
    for (WORD AllyID : Alliances)
        if (UTexture* Texture = Society->AllyBrief[AllyID].FlagTex)
        {
            Texture->RemoveFromRoot();
            Texture->ConditionalDestroy();
        }
    Society->Reset();
}

ZK_FUZZ_DECODER(files, "AllyFlags.data", DecodeAllyFlagCache)
} // namespace AllyFlagCacheDecoderLocal
