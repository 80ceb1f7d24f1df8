// The roster of online roles: one record per role the server reports, in
// sight or not, with the names, guild, ranks and title that messages and
// name plates show; changes to a role reach its record and, when the role
// is in sight, its player.
#include "roles/managers/FZkRoleMgr.h"

#include <cstring>
#include <string>

#include "combat/FZkFightMgr.h"
#include "data/OnlineRecord.h"
#include "data/ZKNet.h"
#include "game/login/FZkRoleLobby.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "roles/RoleWorld.h"
#include "roles/player/FZkPlayer.h"
#include "society/FXqSocietyMgr.h"

namespace OnlineRosterLocal
{

using ZkGame::Society;

// Yields 0 while there is no society manager, the same value that callers read as no alliance.
WORD AllianceOf(WORD GuildID)
{
    return Society() ? Society()->GetGuildAllyRelation(GuildID) : 0;
}

// The null test comes first because MyPlayer can be null too, and two null pointers would
// otherwise compare as a match.
bool IsOwnPlayer(const FZkPlayer* Player)
{
    return Player && ZkGame::MyPlayer() == Player;
}

// The own role's school in its role record.
void SetOwnSchool(BYTE School)
{
    if (ZkGame::MyRoleData())
        ZkGame::MyRoleLobbyData()->Faction = School;
}

// The sect page names the school's boss NPC once the own role has a school.
void FillSectBoss(BYTE School)
{
    FXqSocietyMgr* Soc = Society();
    if (!Soc)
        return;
    // The info is read whole, changed in one field and written back whole, so the other fields
    // keep what the society manager had in them.
    FXQ_SectInfo Info;
    Soc->GetRoleSectInfo(Info);
    // A boss name already present is kept, so the lookup and the page refresh run only while the
    // name is still empty.
    if (Info.BossName[0])
        return;
    const TCHAR* Boss = Soc->GetSectNPCBossName(School);
    INT i = 0;
    // Stops one short of BOSS_LEN so that the terminator below fits. A null name from the lookup
    // leaves i at 0, which stores an empty name.
    for (; Boss && Boss[i] && i < FXQ_SectInfo::BOSS_LEN - 1; i++)
        Info.BossName[i] = Boss[i];
    Info.BossName[i] = 0;
    Soc->SetRoleSectInfo(Info);
    ZkUi::UpdatePage(TEXT("ZKGUI.JQ_Society"), 101);
}

// The record's title from a Big5 text, cut to the characters it holds.
void SetRecordTitle(_ZK_RoleOnlineData& Record, const char* Title)
{
    const FString Wide = appBig5ToString(Title);
    const TCHAR* Text = *Wide;
    INT i = 0;
    // The cut is counted in converted characters, not in Big5 bytes, and leaves one place for the
    // terminator. An empty text clears the title.
    for (; Text && Text[i] && i < _ZK_RoleOnlineData::TITLE_LEN - 1; i++)
        Record.Title[i] = Text[i];
    Record.Title[i] = 0;
}
} // namespace OnlineRosterLocal

// On success the roster owns the record and later frees it with delete, so it must come from new.
// On false, for a null record or a role already listed, nothing was stored and the record stays
// with the caller.
bool FZkRoleMgr::InsertOnline(_ZK_RoleOnlineData* Record)
{
    guard(FZkRoleMgr::InsertOnline);
    if (!Record || OnlinePlayerHash.Find(Record->RoleID))
        return false;
    // Stored before the fight manager is told, so a lookup of this role made during the
    // notification finds the record.
    OnlinePlayerHash.Set(Record->RoleID, Record);
    if (FZkFightMgr* Fight = ZkGame::Fight())
        Fight->NotifyPlayerOnline(Record->RoleID);
    return true;
    unguard;
}

bool FZkRoleMgr::RemoveOnline(DWORD RoleID)
{
    guard(FZkRoleMgr::RemoveOnline);
    _ZK_RoleOnlineData* Record = OnlinePlayerHash.FindRef(RoleID);
    if (!Record)
        return false;
    // Told while the record is still in the roster and readable; after the delete below its fields
    // are gone.
    if (FZkFightMgr* Fight = ZkGame::Fight())
        Fight->NotifyPlayerOffline(Record->RoleID);
    delete Record;
    // The key is the parameter rather than Record->RoleID, since the record has just been freed.
    OnlinePlayerHash.Remove(RoleID);
    return false;
    unguard;
}

bool FZkRoleMgr::RemoveAllOnline()
{
    // Until Empty runs the map holds freed pointers, so nothing may look up a role between the two
    // steps. The fight manager gets no offline notice for these roles.
    for (auto& Pair : OnlinePlayerHash)
        delete Pair.Value;
    OnlinePlayerHash.Empty(); // its 8 buckets stay
    return false;
}

bool FZkRoleMgr::IsPlayerOnline(DWORD RoleID)
{
    return OnlinePlayerHash.Find(RoleID) != nullptr;
}

// Returns a pointer into the record itself, as Big5 bytes. It is valid only until the role is
// removed, so copy the name to keep it. An unknown role gives an empty string, not null.
const char* FZkRoleMgr::GetNamebyRoleID(DWORD RoleID)
{
    const _ZK_RoleOnlineData* Online = OnlinePlayerHash.FindRef(RoleID);
    return Online ? Online->Name : "";
}

DWORD FZkRoleMgr::GetRoleIDbyName(const TCHAR* Name)
{
    guard(FZkRoleMgr::GetRoleIDbyName);
    if (!Name)
        return 0;
    const std::string Big5 = appStringToBig5(Name);
    // A name this long could not be stored together with its terminator, so the scan is skipped.
    if (Big5.size() >= sizeof(_ZK_RoleOnlineData::Name))
        return 0;
    // The roster is keyed by role ID, so a name takes a scan of the records. The names are
    // compared as Big5 bytes, and the comparison is case-sensitive.
    for (auto& Pair : OnlinePlayerHash)
        if (std::strncmp(Pair.Value->Name, Big5.c_str(), sizeof(Pair.Value->Name)) == 0)
            return Pair.Value->RoleID;
    return 0;
    unguard;
}

void FZkRoleMgr::SetOnlinePlayerPostCard(DWORD RoleID, BYTE Value)
{
    if (_ZK_RoleOnlineData* Record = OnlinePlayerHash.FindRef(RoleID))
        Record->PostCard = Value;
}

// 0 stands both for a stored 0 and for a role that is not in the roster.
INT FZkRoleMgr::GetOnlinePlayerPostCard(DWORD RoleID)
{
    const _ZK_RoleOnlineData* Record = OnlinePlayerHash.FindRef(RoleID);
    return Record ? Record->PostCard : 0;
}

void FZkRoleMgr::SetOnlinePlayerParty(DWORD RoleID, BYTE School)
{
    guard(FZkRoleMgr::SetOnlinePlayerParty);
    if (_ZK_RoleOnlineData* Record = OnlinePlayerHash.FindRef(RoleID))
        Record->School = School;
    if (FZkPlayer* Player = GetPlayerbyID(RoleID))
        Player->School = School;
    // An ID of 0 is turned away first, so it cannot pass for the own role while the own ID is 0 as
    // well.
    if (RoleID == 0 || RoleID != ZkRoles::OwnRoleID())
        return;
    OnlineRosterLocal::SetOwnSchool(School);
    OnlineRosterLocal::FillSectBoss(School);
    unguard;
}

void FZkRoleMgr::SetOnlinePlayerGuildID(DWORD RoleID, WORD GuildID)
{
    if (_ZK_RoleOnlineData* Record = OnlinePlayerHash.FindRef(RoleID))
        SetOnlinePlayerGuildID(Record, GuildID);
}

void FZkRoleMgr::SetOnlinePlayerGuildID(_ZK_RoleOnlineData* Record, WORD GuildID)
{
    guard(FZkRoleMgr::SetOnlinePlayerGuildID);
    if (!Record)
        return;
    Record->GuildID = GuildID;
    // The alliance is looked up, not passed in, so the society manager must already hold the
    // guild's new relation when this is called.
    const WORD Alliance = OnlineRosterLocal::AllianceOf(GuildID);
    // Rank and title go with the guild, so a role left without one loses both in its record.
    if (GuildID == 0)
    {
        Record->GuildRank = 0;
        Record->Title[0] = 0;
    }
    FZkPlayer* Player = GetPlayerbyID(Record->RoleID);
    if (!Player)
        return;
    Player->SetGuildID(GuildID);
    Player->SetAllyID(Alliance);
    // The server drops the own role's alliance bookkeeping with the guild.
    if (OnlineRosterLocal::IsOwnPlayer(Player) && (GuildID == 0 || Alliance == 0))
        if (UZKNet* Net = ZkGame::Net())
            Net->Send_GuildAllyCleared(0);
    unguard;
}

// A new rank empties the title in the record and on the player. When both change, the rank has to
// be set first and the title after it.
void FZkRoleMgr::SetOnlinePlayerGuildRank(DWORD RoleID, EGuildRank Rank)
{
    if (_ZK_RoleOnlineData* Record = OnlinePlayerHash.FindRef(RoleID))
    {
        Record->GuildRank = Rank;
        Record->Title[0] = 0;
    }
    if (FZkPlayer* Player = GetPlayerbyID(RoleID))
    {
        Player->SetGuildRank(Rank);
        Player->SetTitle(TEXT(""));
    }
}

// Empties the title just as a change of guild rank does, so a title meant to stay must be set
// again afterwards.
void FZkRoleMgr::SetOnlinePlayerAllyRank(DWORD RoleID, EAllyRank Rank)
{
    if (_ZK_RoleOnlineData* Record = OnlinePlayerHash.FindRef(RoleID))
    {
        Record->AllyRank = Rank;
        Record->Title[0] = 0;
    }
    if (FZkPlayer* Player = GetPlayerbyID(RoleID))
    {
        Player->SetAllyRank(Rank);
        Player->SetTitle(TEXT(""));
    }
}

// A null title changes nothing, while an empty one clears the title. Without a roster record the
// call stops, even for a player in sight.
void FZkRoleMgr::SetOnlinePlayerTitle(DWORD RoleID, const char* Title)
{
    guard(FZkRoleMgr::SetOnlinePlayerTitle);
    if (!Title)
        return;
    _ZK_RoleOnlineData* Record = OnlinePlayerHash.FindRef(RoleID);
    if (!Record)
        return;
    OnlineRosterLocal::SetRecordTitle(*Record, Title);
    // The player gets the record's copy, already cut to length, so both show the same text.
    if (FZkPlayer* Player = GetPlayerbyID(RoleID))
        Player->SetTitle(Record->Title);
    unguard;
}

void FZkRoleMgr::GuildDeleted(WORD GuildID)
{
    guard(FZkRoleMgr::GuildDeleted);
    // The records keep the guild; its players re-read its alliance, gone now.
    for (auto& Pair : OnlinePlayerHash)
        if (Pair.Value->GuildID == GuildID)
            SetOnlinePlayerGuildID(Pair.Value, GuildID);
    unguard;
}
