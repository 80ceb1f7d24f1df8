// The alliances' flag pictures in memory: the server's answer made into a
// texture with its version, the texture asked for where a flag is drawn,
// and the version and update state of each alliance's flag. A new picture
// is put at once on the strongholds and challenge flags of the current
// scene that the alliance holds.
#include "society/AllyFlagImage.h"
#include "society/FXqSocietyMgr.h"

#include "Engine.h"
#include "events/FZkEventMgr.h"
#include "game/manager/ZkGame.h"
#include "roles/devices/FZkDevice.h"
#include "roles/devices/FZkDeviceMgr.h"
#include "roles/pawns/AZkDevicePawn.h"

namespace
{
// The NPC modes of the stronghold devices and of the challenge flags.
const BYTE StrongholdModeA = 39, StrongholdModeB = 35, ChallengeFlagMode = 54;
// The length field before the stream in the flag data.
const INT LengthField = 2;

BYTE ModeOf(FZkEventMgr& Events, const FZkDevice& Device)
{
    return Device.Pawn ? Events.GetNPCMode(static_cast<INT>(Device.Pawn->LayoutIndex), 0) : 0;
}
} // namespace

void FXqSocietyMgr::SetAllyFlagTex(WORD AllyID, DWORD Version, const char* Data, INT Length)
{
    guard(FXqSocietyMgr::SetAllyFlagTex);
    if (AllyID > ALLY_MAX_ID)
        return;
    FXQ_AllyBriefDatum Copy = AllyBrief[AllyID];
    Copy.FlagVer = Version;
    Copy.FlagUpdateState = XQ_ALLYFLAG_Current;
    if (!Copy.FlagTex)
        Copy.FlagTex = AllyFlag::MakeTexture();
    if (!Copy.FlagTex)
    {
        SetAllyBriefDatum(AllyID, Copy);
        return;
    }
    UTexture& Texture = *Copy.FlagTex;
    Texture.bAlphaTexture = 1;
    Texture.Clear(FColor(0, 0, 0, 255));
    BYTE Image[AllyFlag::StreamBytes];
    const bool bHasStream = Data && Length > LengthField;
    AllyFlag::Unpack(bHasStream ? Data + LengthField : nullptr, bHasStream ? Length - LengthField : 0, Image);
    AllyFlag::FillFromPixels(Texture, Image);
    Texture.bRealtimeChanged = 1;
    SetAllyBriefDatum(AllyID, Copy);
    RefreshFlagHolders(AllyID);
    unguard;
}

// The strongholds of a king scene and the challenge flags of a challenge
// scene held by the alliance take its new picture.
void FXqSocietyMgr::RefreshFlagHolders(WORD AllyID)
{
    if (!ZkGame::Devices() || !ZkGame::Events())
        return;
    FZkEventMgr& Events = *ZkGame::Events();
    TArray<FZkDevice*>& Devices = ZkGame::Devices()->Devices;
    if (GetKingAllyFlagIdx(ZkGame::SceneNo(), 1) >= 0)
        for (FZkDevice* Device : Devices)
        {
            const BYTE Mode = Device ? ModeOf(Events, *Device) : 0;
            if ((Mode == StrongholdModeA || Mode == StrongholdModeB) &&
                GetKingAllyID(Device->EventID) == AllyID)
                Device->SetKingAllyLogoMark(AllyID);
        }
    if (CheckInAllyChallengeScene())
        for (FZkDevice* Device : Devices)
            if (Device && ModeOf(Events, *Device) == ChallengeFlagMode &&
                GetAllyChallengeID(static_cast<DWORD>(Device->EventID)) == AllyID)
                Device->SetKingAllyLogoMark(AllyID);
}

UTexture* FXqSocietyMgr::GetAllyFlagTex(WORD AllyID)
{
    guard(FXqSocietyMgr::GetAllyFlagTex);
    const FXQ_AllyBriefDatum* Brief = GetAllyBriefDatum(AllyID);
    if (!Brief)
        return nullptr;
    if (Brief->FlagTex)
        return Brief->FlagTex;
    return LoadClientAllyFlagData(AllyID) ? AllyBrief[AllyID].FlagTex : nullptr;
    unguard;
}

void FXqSocietyMgr::SetAllyFlagVer(WORD AllyID, DWORD Version)
{
    if (AllyID > ALLY_MAX_ID || (IsAllyBriefDatumExists(AllyID) && AllyBrief[AllyID].FlagVer == Version))
        return;
    FXQ_AllyBriefDatum Copy = AllyBrief[AllyID];
    Copy.FlagVer = Version;
    Copy.FlagUpdateState = XQ_ALLYFLAG_NewVer;
    SetAllyBriefDatum(AllyID, Copy);
}

DWORD FXqSocietyMgr::GetAllyFlagVer(WORD AllyID)
{
    const FXQ_AllyBriefDatum* Brief = GetAllyBriefDatum(AllyID);
    return Brief ? Brief->FlagVer : 0;
}

void FXqSocietyMgr::SetAllyFlagUpdateState(WORD AllyID, EXQ_ALLYFLAG_UPDATE_TYPE State)
{
    if (AllyID <= ALLY_MAX_ID)
        AllyBrief[AllyID].FlagUpdateState = State;
}

EXQ_ALLYFLAG_UPDATE_TYPE FXqSocietyMgr::GetAllyFlagUpdateState(WORD AllyID)
{
    const FXQ_AllyBriefDatum* Brief = GetAllyBriefDatum(AllyID);
    return Brief ? static_cast<EXQ_ALLYFLAG_UPDATE_TYPE>(Brief->FlagUpdateState) : XQ_ALLYFLAG_Current;
}
