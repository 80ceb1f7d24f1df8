// The per-role flag cache: written whole from the pictures in memory when
// the player leaves, and read one picture at a time the first time an
// alliance's flag is drawn, so that only a newer version is asked of the
// server.
#include "society/AllyFlagCacheFile.h"
#include "society/FXqSocietyMgr.h"

#include "CodePage.h"
#include "Engine.h"
#include "FileManager.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"

#include <cstring>
#include <string>

namespace
{
const char* const CacheFileName = "AllyFlags.data";
// The longest path the 8-bit path buffer takes.
const size_t MaxPathChars = 1024;

// The cache file of the current role: the GUI's role folder and the name;
// empty without the GUI or for a path longer than the buffer.
std::string CachePath()
{
    if (!ZkUi::Present())
        return {};
    std::string Path = appStringToBig5(*ZkUi::RoleSavePath()) + CacheFileName;
    if (Path.size() > MaxPathChars)
    {
        GLog->Logf(TEXT("AllyFlags: the save path is longer than %d characters"),
                   static_cast<INT>(MaxPathChars));
        return {};
    }
    return Path;
}

namespace SocietyAllyFlagCacheLocal
{
void AskFlag(WORD AllyID)
{
    if (UZKNet* Net = ZkGame::Net())
        Net->Send_AskAllyFlagData(AllyID, 0);
}
} // namespace SocietyAllyFlagCacheLocal
} // namespace

namespace AllyFlag
{
void ReadIndex(FILE* File, FCacheEntry (&Index)[CacheEntries])
{
    std::memset(Index, 0, sizeof(Index));
    if (File)
        std::fread(Index, 1, sizeof(Index), File);
}

bool ReadPicture(FILE* File, WORD Slot, BYTE* Texels)
{
    if (!File || !Slot || std::fseek(File, SlotOffset(Slot), SEEK_SET) != 0)
        return false;
    std::fread(Texels, 1, MipBytes, File);
    return true;
}
} // namespace AllyFlag

void FXqSocietyMgr::SaveClientAllyFlagData()
{
    guard(FXqSocietyMgr::SaveClientAllyFlagData);
    AllyFlag::FCacheEntry Index[AllyFlag::CacheEntries] = {};
    // Alliance 0 is none: with no other record there is nothing to keep.
    if (AllyBriefNum <= 1)
        return;
    UTexture* Pictures[AllyFlag::CacheEntries] = {};
    WORD Held = 0;
    for (INT ID = 1; ID < AllyBriefNum && ID <= ALLY_MAX_ID; ID++)
        if (UTexture* Texture = AllyBrief[ID].FlagTex)
        {
            Pictures[Held++] = Texture;
            Index[ID] = {AllyBrief[ID].FlagVer, Held};
        }
    const std::string Path = CachePath();
    FILE* File = Path.empty() ? nullptr : appFopen(Path.c_str(), "wb");
    if (!File)
        return;
    std::fwrite(Index, 1, sizeof(Index), File);
    static const BYTE Black[AllyFlag::MipBytes] = {};
    for (WORD k = 0; k < Held; k++)
    {
        const BYTE* Texels = AllyFlag::Texels(*Pictures[k]);
        std::fwrite(Texels ? Texels : Black, 1, AllyFlag::MipBytes, File);
    }
    std::fclose(File);
    unguard;
}

bool FXqSocietyMgr::LoadClientAllyFlagData(WORD AllyID)
{
    guard(FXqSocietyMgr::LoadClientAllyFlagData);
    if (!IsAllyBriefDatumExists(AllyID))
        return false;
    FXQ_AllyBriefDatum Copy = AllyBrief[AllyID];
    if (Copy.bFlagLoadTried || Copy.FlagTex || Copy.FlagUpdateState == XQ_ALLYFLAG_Asked)
        return false;
    Copy.bFlagLoadTried = 1;
    SetAllyBriefDatum(AllyID, Copy);
    const std::string Path = CachePath();
    FILE* File = Path.empty() ? nullptr : appFopen(Path.c_str(), "rb");
    if (!File)
        return false;
    AllyFlag::FCacheEntry Index[AllyFlag::CacheEntries];
    AllyFlag::ReadIndex(File, Index);
    std::fclose(File);
    const AllyFlag::FCacheEntry Entry = Index[AllyID];
    if (Entry.Version != Copy.FlagVer)
    {
        Copy.FlagUpdateState = XQ_ALLYFLAG_Asked;
        SetAllyBriefDatum(AllyID, Copy);
        SocietyAllyFlagCacheLocal::AskFlag(AllyID);
        return false;
    }
    if (!Entry.Slot)
        return false;
    UTexture* Texture = AllyFlag::MakeTexture();
    if (!Texture)
        return true;
    if (FILE* Again = appFopen(Path.c_str(), "rb"))
    {
        if (BYTE* Texels = AllyFlag::Texels(*Texture))
            AllyFlag::ReadPicture(Again, Entry.Slot, Texels);
        std::fclose(Again);
    }
    Copy.FlagTex = Texture;
    SetAllyBriefDatum(AllyID, Copy);
    return true;
    unguard;
}
