// The brief record of every alliance on the server, indexed by alliance
// ID: stores, look-ups, the brief update messages and the end of an
// alliance.
#include "society/AllyNotices.h"
#include "society/FXqSocietyMgr.h"
#include "society/SocietyPageCodes.h"

#include "CodePage.h"
#include "Engine.h"
#include "data/PacketReader.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"

#include <algorithm>
#include <cstring>

namespace
{
namespace SocietyAllyBriefLocal
{
const INT NameBytes = 14;
} // namespace SocietyAllyBriefLocal
// The strongholds of a king scene and the flags of a challenge scene.
const INT MarksPerScene = 4;

using ZkGame::Net;

void AskFlag(WORD AllyID)
{
    if (UZKNet* N = Net())
        N->Send_AskAllyFlagData(AllyID, 0);
}
} // namespace

// The plain store: the slot and the count of slots in use, no refresh.
static void StoreBrief(FXqSocietyMgr& S, WORD AllyID, const FXQ_AllyBriefDatum& Datum)
{
    if (AllyID > ALLY_MAX_ID)
        return;
    S.AllyBrief[AllyID] = Datum;
    S.AllyBriefNum = std::max<INT>(S.AllyBriefNum, AllyID + 1);
}

void FXqSocietyMgr::SetAllyBriefDatum(WORD AllyID, const FXQ_AllyBriefDatum& Datum)
{
    guard(FXqSocietyMgr::SetAllyBriefDatum);
    StoreBrief(*this, AllyID, Datum);
    // The name plates of the alliance's players take the new name and force.
    FZkRoleMgr* Roles = ZkGame::Roles();
    if (!Roles)
        return;
    for (TMap<DWORD, FZkPlayer*>::TIterator It(*Roles->GetZkPlayerHash()); It; ++It)
        if (FZkPlayer* Player = It.Value(); Player && Player->AllyID == AllyID)
            Player->SetAllyID(AllyID);
    unguard;
}

bool FXqSocietyMgr::IsAllyBriefDatumExists(WORD AllyID)
{
    return AllyID && AllyID <= ALLY_MAX_ID && AllyBrief[AllyID].bValid;
}

FXQ_AllyBriefDatum* FXqSocietyMgr::GetAllyBriefDatum(WORD AllyID)
{
    return IsAllyBriefDatumExists(AllyID) ? &AllyBrief[AllyID] : nullptr;
}

TCHAR* FXqSocietyMgr::GetAllyName(WORD AllyID)
{
    TCHAR* Name = appStaticString1024();
    if (const FXQ_AllyBriefDatum* Brief = GetAllyBriefDatum(AllyID))
        appStrncpy(Name, Brief->Name, ARRAY_COUNT(Brief->Name));
    return Name;
}

INT FXqSocietyMgr::GetAllyNum()
{
    INT Count = 0;
    for (INT ID = 1; ID <= ALLY_MAX_ID; ID++)
        Count += AllyBrief[ID].bValid ? 1 : 0;
    return Count;
}

WORD FXqSocietyMgr::GetAllyScore(WORD AllyID)
{
    const FXQ_AllyBriefDatum* Brief = GetAllyBriefDatum(AllyID);
    return Brief ? Brief->Score : 0;
}

namespace
{
// The sub-codes of a change of an alliance's brief record.
enum class EAllyBriefChange : BYTE
{
    Name = 1,
    Level = 2,
    FlagVersion = 3,
    Force = 4,
    Score = 5,
};

// One brief change being read: the manager, the alliance, a copy of its
// record and the reader.
struct FAllyBriefChange
{
    FXqSocietyMgr& Society;
    WORD AllyID;
    FXQ_AllyBriefDatum& Copy;
    FPacketReader& In;
};
// Each reader applies its change; false: its fields did not fit, and the
// change is dropped.
using FAllyBriefReader = bool (*)(FAllyBriefChange&);

bool ReadBriefName(FAllyBriefChange& C)
{
    const INT NameLength = std::min<INT>(C.In.Byte(), SocietyAllyBriefLocal::NameBytes);
    char Name[SocietyAllyBriefLocal::NameBytes];
    C.In.Bytes(Name, SocietyAllyBriefLocal::NameBytes, NameLength);
    if (!C.In.Ok())
        return false;
    TCHAR OldName[ARRAY_COUNT(C.Copy.Name)];
    appStrncpy(OldName, C.Copy.Name, ARRAY_COUNT(OldName));
    AllyUi::StoreText(C.Copy.Name, ARRAY_COUNT(C.Copy.Name), Name, NameLength);
    C.Society.SetAllyBriefDatum(C.AllyID, C.Copy);
    ZkUi::HudMsg(FColor(255, 255, 0, 255), 5.f,
                 FString::Printf(*appBig5ToString("<%s>已將名稱更改為<%s>"), OldName, C.Copy.Name));
    AllyUi::RefreshIfOpen(TEXT("ZKGUI.XQ_Top"), SocietyPageCode::TopNames);
    return true;
}

bool ReadBriefLevel(FAllyBriefChange& C)
{
    const BYTE Level = C.In.Byte();
    if (!C.In.Ok())
        return false;
    TCHAR* Text = appStaticString1024();
    appSnprintf(Text, STATIC_STRING_SIZE, *appBig5ToString("恭禧聯盟<%s>提升為%d級"), C.Copy.Name,
                static_cast<INT>(Level));
    AllyUi::ChatText(Text, 0);
    return true;
}

bool ReadBriefFlagVersion(FAllyBriefChange& C)
{
    C.Copy.FlagVer = C.In.Dword();
    if (!C.In.Ok())
        return false;
    StoreBrief(C.Society, C.AllyID, C.Copy);
    C.Society.AskFlagHolders(C.AllyID);
    return true;
}

bool ReadBriefForce(FAllyBriefChange& C)
{
    C.Copy.ForceID = C.In.Byte();
    if (!C.In.Ok())
        return false;
    StoreBrief(C.Society, C.AllyID, C.Copy);
    return true;
}

bool ReadBriefScore(FAllyBriefChange& C)
{
    C.Copy.Score = C.In.Word();
    if (!C.In.Ok())
        return false;
    StoreBrief(C.Society, C.AllyID, C.Copy);
    return true;
}

// Kinds not listed change nothing.
const struct
{
    EAllyBriefChange Kind;
    FAllyBriefReader Read;
} AllyBriefChanges[] = {
    {EAllyBriefChange::Name, &ReadBriefName},
    {EAllyBriefChange::Level, &ReadBriefLevel},
    {EAllyBriefChange::FlagVersion, &ReadBriefFlagVersion},
    {EAllyBriefChange::Force, &ReadBriefForce},
    {EAllyBriefChange::Score, &ReadBriefScore},
};
} // namespace

void FXqSocietyMgr::UpdateBriefAllyDatum(const char* Payload, INT Length)
{
    guard(FXqSocietyMgr::UpdateBriefAllyDatum);
    FPacketReader In(Payload, Length);
    const WORD AllyID = In.Word();
    const BYTE Kind = In.Byte();
    if (!In.Ok())
    {
        AllyUi::Dropped("FXqSocietyMgr::UpdateBriefAllyDatum", -1, Length);
        return;
    }
    if (AllyID > ALLY_MAX_ID)
        return;
    FXQ_AllyBriefDatum Copy = AllyBrief[AllyID];
    FAllyBriefChange Change{*this, AllyID, Copy, In};
    for (const auto& Row : AllyBriefChanges)
        if (static_cast<BYTE>(Row.Kind) == Kind && !Row.Read(Change))
            AllyUi::Dropped("FXqSocietyMgr::UpdateBriefAllyDatum", Kind, Length);
    unguard;
}

// A new flag picture: asked for once when a player of the alliance is in
// view, else once for each stronghold or challenge flag of the scene that
// the alliance holds.
void FXqSocietyMgr::AskFlagHolders(WORD AllyID)
{
    FZkRoleMgr* Roles = ZkGame::Roles();
    if (Roles && Roles->IsExistAllyPlayer(AllyID))
    {
        AskFlag(AllyID);
        return;
    }
    const WORD Scene = ZkGame::Root() ? ZkGame::SceneNo() : 0;
    if (GetKingAllyFlagIdx(Scene, 1) >= 0)
        for (INT Stronghold = 1; Stronghold <= MarksPerScene; Stronghold++)
            if (GetKingAllyID(Scene, Stronghold) == AllyID)
                AskFlag(AllyID);
    if (CheckInAllyChallengeScene())
        for (INT Flag = 1; Flag <= MarksPerScene; Flag++)
            if (GetAllyChallengeID(Flag) == AllyID)
                AskFlag(AllyID);
}

void FXqSocietyMgr::DeleteAlly(WORD AllyID)
{
    guard(FXqSocietyMgr::DeleteAlly);
    if (!IsAllyBriefDatumExists(AllyID))
        return;
    SetAllyBriefDatum(AllyID, FXQ_AllyBriefDatum());
    for (INT GuildID = 0; GuildID < GuildBriefNum; GuildID++)
        if (GetGuildAllyRelation(static_cast<WORD>(GuildID)) == AllyID)
            SetGuildAllyRelation(static_cast<WORD>(GuildID), 0);
    if (RoleGuild.AllyID == AllyID)
    {
        RoleGuild.AllyID = 0;
        SetRoleAllyDatum(FXQ_RoleAllyDatum());
        AllyUi::Refresh(AllyUi::SocietyPage, SocietyPageCode::AllyRecord);
        AllyUi::Refresh(AllyUi::SocietyPage, SocietyPageCode::AllyDetails);
    }
    AllyIDListNum = 0;
    for (INT ID = 0; ID <= ALLY_MAX_ID; ID++)
        if (AllyBrief[ID].bValid)
            AllyIDList[AllyIDListNum++] = ID;
    AllyUi::Refresh(AllyUi::SocietyPage, SocietyPageCode::AllyList);
    unguard;
}

const char* FXqSocietyMgr::GetAllyMemberName(DWORD RoleID) const
{
    const FXQ_AllyMemberDatum* Member = const_cast<FXqSocietyMgr*>(this)->GetAllyMemberDatumByRoleID(RoleID);
    if (!Member)
        return nullptr;
    ANSICHAR* Name = appAnsiStaticString1024();
    winToANSI(Name, Member->Name, STATIC_STRING_SIZE);
    return Name;
}
