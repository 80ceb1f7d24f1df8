// The team's members as the team messages give them: adding and clearing
// members, their values and statuses, their online marks, and the getters
// the team windows read (the own member's values from the own role).
#include "combat/FZkFightMgr.h"

#include "Engine.h"
#include "data/OnlineRecord.h"
#include "game/manager/GameMgrRecords.h"
#include "combat/RelayLookups.h"
#include "combat/TeamTexts.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "ui/PageParts.h"

#include <cstring>

namespace
{
// Keeps the team in parallel arrays, TeamMembers for values and TeamStatus for statuses, where one
// index stands for the same member in both. Messages that name a role are led by
// SearchTeammateIndex to its place and change it there; status and online changes also ask the
// pages to redraw. AddTeamMember fills the places in order from 0 and opens the pages with the
// first member, and ClearTeamMember empties the places and closes the pages. The getters take a
// place instead of a role ID, and several of them answer for the own role from its local data.
const TCHAR* const StatusWindow = TEXT("ZKGUI.ZK_TeamMemberStatus");
const TCHAR* const TargetStatus = TEXT("ZKGUI.XQ_TargetStatusArrayGUI");

void OpenPage(const FString& Page)
{
    ZkUi::OpenMenu(Page, FString(), FString());
}

void ClosePage(const FString& Page)
{
    ZkUi::CloseMenu(Page);
}

// The member pages after a member's values or statuses changed.
void RefreshMember(INT Index)
{
    // The target page is refreshed as a whole, while of the member pages only the one of this
    // place is asked to redraw.
    ZkTeam::Refresh(TargetStatus, 0);
    ZkTeam::Refresh(*ZkTeam::MemberStatusPage(Index), 0);
}
} // namespace

namespace ZkTeam
{
void Chat(const FString& Text, BYTE Kind)
{
    ZkUi::ChatLine(Text, Kind);
}

// The format is converted first and then used by Printf, so it must hold one "%s" and no other
// placeholder. The name goes in as an argument, so a percent sign in it is printed as it stands.
void ChatName(const char* Big5Format, const char* Big5Name, BYTE Kind)
{
    Chat(FString::Printf(*appBig5ToString(Big5Format), *appBig5ToString(Big5Name)), Kind);
}

void HUD(const FColor& Color, FLOAT Seconds, const FString& Text)
{
    ZkUi::HudMsg(Color, Seconds, Text);
}

void Refresh(const TCHAR* Page, INT Part)
{
    // Page is turned into an FString here, which lets callers pass the characters of a temporary
    // such as MemberStatusPage's result.
    ZkUi::UpdatePage(FString(Page), Part);
}

FString MemberStatusPage(INT Index)
{
    return FString::Printf(TEXT("ZKGUI.XQ_TeamMemberStatusArray%dGUI"), Index);
}
} // namespace ZkTeam

// Gives the lowest place that holds RoleID, or -1. Places at or beyond the count are not looked
// at, so an emptied place with ID 0 is not found by a search for 0.
INT FZkFightMgr::SearchTeammateIndex(DWORD RoleID) const
{
    // The count comes from the server: never past the six places.
    const INT Count = Clamp(PartyMemberCount, 0, static_cast<INT>(MAX_TEAM_MEMBERS));
    for (INT i = 0; i < Count; i++)
        if (TeamMembers[i].RoleID == RoleID)
            return i;
    return -1;
}

// The pointer leads into TeamMembers itself, so the setters below write straight to the place. It
// names a place and not a person: after ClearTeamMember and a new AddTeamMember the same pointer
// shows another member.
FZkTeamMember* FZkFightMgr::SearchTeammateData(DWORD RoleID)
{
    const INT Index = SearchTeammateIndex(RoleID);
    return Index >= 0 ? &TeamMembers[Index] : nullptr;
}

// Appends without looking for RoleID among the present members, so adding a role twice takes two
// places, and the searches by ID then find the first. The unnamed BYTE is ignored; Party comes
// from the online record.
void FZkFightMgr::AddTeamMember(DWORD RoleID, BYTE, char* Name, bool bOnline, DWORD CurHP, DWORD MaxHP,
                                WORD Level, WORD SceneID, WORD CurMP, WORD MaxMP, _ZK_TeamMemberLook Look)
{
    guard(FZkFightMgr::AddTeamMember);
    // Six places: a seventh member is not written.
    if (PartyMemberCount < 0 || PartyMemberCount >= MAX_TEAM_MEMBERS)
        return;
    const INT Index = PartyMemberCount;
    FZkTeamMember& Member = TeamMembers[Index];
    // The reset must come before the name: strncpy copies at most 63 bytes and adds no terminator
    // to a longer name, so the zero in the last byte comes from here. It also clears OfflineTime
    // and bLookChanged of the former holder.
    Member = FZkTeamMember{};
    Member.RoleID = RoleID;
    if (Name)
        std::strncpy(Member.Name, Name, sizeof(Member.Name) - 1); // a longer name is cut
    const _ZK_RoleOnlineData* Online = SearchOnlineData(RoleID);
    // A role without an online record gets 0 until SetTeamMemberParty gives a value.
    Member.Party = Online ? Online->School : 0; // the sect, the party byte of the record
    Member.bOnline = bOnline;
    Member.CurHP = CurHP;
    Member.MaxHP = MaxHP;
    Member.CurMP = CurMP;
    Member.MaxMP = MaxMP;
    Member.Level = Level;
    Member.SceneID = SceneID;
    Member.Look = Look;
    // ClearTeamMember leaves TeamStatus alone, so without this line a new member would show the
    // statuses of whoever held the place before.
    TeamStatus[Index].ClearStatus();
    PartyMemberCount++;
    // With the first member the pages are opened, those of all six places at once. Later members
    // find them open, so a refresh is enough.
    if (PartyMemberCount == 1)
    {
        OpenPage(StatusWindow);
        ZkTeam::Refresh(TargetStatus, 0);
        for (INT i = 0; i < MAX_TEAM_MEMBERS; i++)
            OpenPage(ZkTeam::MemberStatusPage(i));
        return;
    }
    ZkTeam::Refresh(StatusWindow, ZkTeamWindowPage::Values);
    ZkTeam::Refresh(StatusWindow, ZkTeamWindowPage::Online);
    ZkTeam::Refresh(TargetStatus, 0);
    for (INT i = 0; i < MAX_TEAM_MEMBERS; i++)
        ZkTeam::Refresh(*ZkTeam::MemberStatusPage(i), 0);
    unguard;
}

void FZkFightMgr::ClearTeamMember(INT bFull)
{
    guard(FZkFightMgr::ClearTeamMember);
    // The places are emptied too, so that nothing reads a former member.
    PartyMemberCount = 0;
    ClosePage(StatusWindow);
    for (FZkTeamMember& Member : TeamMembers)
        Member = FZkTeamMember{};
    // With bFull 0 the experience mode, PrivateMode and a request still waiting outlast the
    // clearing; otherwise they go back to their starting values too.
    if (bFull)
    {
        bTeamMiniType = 0;
        TeamExpMode = ETEM_Alone;
        SetTeamRequesting(false);
        PrivateMode = 0;
    }
    for (INT i = 0; i < MAX_TEAM_MEMBERS; i++)
        ClosePage(ZkTeam::MemberStatusPage(i));
    unguard;
}

// Like the other value setters, this ignores a role that is not in the team and asks no page to
// redraw.
void FZkFightMgr::SetTeamMemberHP(DWORD RoleID, DWORD Cur, DWORD Max)
{
    if (FZkTeamMember* Member = SearchTeammateData(RoleID))
    {
        Member->CurHP = Cur;
        Member->MaxHP = Max;
    }
}

void FZkFightMgr::SetTeamMemberMP(DWORD RoleID, WORD Cur, WORD Max)
{
    if (FZkTeamMember* Member = SearchTeammateData(RoleID))
    {
        Member->CurMP = Cur;
        Member->MaxMP = Max;
    }
}

void FZkFightMgr::SetTeamMemberLv(DWORD RoleID, WORD Level)
{
    if (FZkTeamMember* Member = SearchTeammateData(RoleID))
        Member->Level = Level;
}

void FZkFightMgr::SetTeamMemberSceneID(DWORD RoleID, WORD SceneID)
{
    if (FZkTeamMember* Member = SearchTeammateData(RoleID))
        Member->SceneID = SceneID;
}

void FZkFightMgr::SetTeamMemberParty(DWORD RoleID, BYTE Party)
{
    if (FZkTeamMember* Member = SearchTeammateData(RoleID))
        Member->Party = Party;
}

void FZkFightMgr::SetTeamMemberLook(DWORD RoleID, _ZK_TeamMemberLook Look)
{
    if (FZkTeamMember* Member = SearchTeammateData(RoleID))
    {
        Member->Look = Look;
        // Stays set until SetTeamMemberLookChanged clears it. AddTeamMember stores a first look
        // without raising the mark.
        Member->bLookChanged = 1;
    }
}

void FZkFightMgr::AddTeamMemberStatus(DWORD RoleID, WORD StatusID)
{
    guard(FZkFightMgr::AddTeamMemberStatus);
    const INT Index = SearchTeammateIndex(RoleID);
    // A status for a role outside the team is dropped; -1 must not reach the array.
    if (Index < 0)
        return;
    TeamStatus[Index].AddStatus(StatusID, 0.f, 0, 0, 0, 0);
    RefreshMember(Index);
    unguard;
}

void FZkFightMgr::RemoveTeamMemberStatus(DWORD RoleID, WORD StatusID)
{
    guard(FZkFightMgr::RemoveTeamMemberStatus);
    const INT Index = SearchTeammateIndex(RoleID);
    if (Index < 0)
        return;
    TeamStatus[Index].RemoveStatus(StatusID, 0);
    RefreshMember(Index);
    unguard;
}

void FZkFightMgr::NotifyPlayerOnline(DWORD RoleID)
{
    guard(FZkFightMgr::NotifyPlayerOnline);
    const INT Count = Clamp(PartyMemberCount, 0, static_cast<INT>(MAX_TEAM_MEMBERS));
    for (INT i = 0; i < Count; i++)
    {
        FZkTeamMember& Member = TeamMembers[i];
        // The loop goes on after a match, so a role that holds two places is marked and announced
        // for both.
        if (Member.RoleID != RoleID)
            continue;
        ZkTeam::ChatName("隊員 %s 已上線", Member.Name);
        Member.bOnline = 1;
        ZkTeam::Refresh(StatusWindow, ZkTeamWindowPage::Online);
        RefreshMember(i);
    }
    unguard;
}

void FZkFightMgr::NotifyPlayerOffline(DWORD RoleID)
{
    guard(FZkFightMgr::NotifyPlayerOffline);
    const INT Count = Clamp(PartyMemberCount, 0, static_cast<INT>(MAX_TEAM_MEMBERS));
    for (INT i = 0; i < Count; i++)
    {
        FZkTeamMember& Member = TeamMembers[i];
        if (Member.RoleID != RoleID)
            continue;
        ZkTeam::ChatName("隊員 %s 已下線", Member.Name);
        Member.bOnline = 0;
        // Statuses are forgotten when the member goes offline, and NotifyPlayerOnline does not
        // bring them back; they return through AddTeamMemberStatus.
        TeamStatus[i].ClearStatus();
        ZkTeam::Refresh(StatusWindow, ZkTeamWindowPage::Values);
        ZkTeam::Refresh(StatusWindow, ZkTeamWindowPage::Online);
        RefreshMember(i);
    }
    unguard;
}

namespace
{
// Tests against the six places and not against PartyMemberCount. In a team of three, index 4
// passes and reads an empty place: ID 0 and an empty name.
bool InTeam(INT Index)
{
    return Index >= 0 && Index < FZkFightMgr::MAX_TEAM_MEMBERS;
}

// The own role's record when the member of Index is the own role.
const _ZK_RoleDataType* OwnMember(const FZkTeamMember& Member)
{
    // Null also when the own role's data is not there, in which case the getters fall back on the
    // values from the team messages.
    return ZkRelay::IsOwn(Member.RoleID) ? ZkGame::MyRoleData() : nullptr;
}
} // namespace

DWORD FZkFightMgr::GetTeamMemberID(INT Index) const
{
    return InTeam(Index) ? TeamMembers[Index].RoleID : 0;
}

const char* FZkFightMgr::GetTeamMemberName(INT Index) const
{
    return InTeam(Index) ? TeamMembers[Index].Name : "";
}

BYTE FZkFightMgr::GetTeamMemberParty(INT Index) const
{
    return InTeam(Index) ? TeamMembers[Index].Party : 0;
}

WORD FZkFightMgr::GetTeamMemberLv(INT Index) const
{
    if (!InTeam(Index))
        return 0;
    const _ZK_RoleDataType* Own = OwnMember(TeamMembers[Index]);
    return Own ? Own->Lobby.Level : TeamMembers[Index].Level;
}

WORD FZkFightMgr::GetTeamMemberSceneID(INT Index) const
{
    if (!InTeam(Index))
        return 0;
    // OwnMember serves only as a yes or no here; the scene number itself comes from the game.
    return OwnMember(TeamMembers[Index]) ? ZkGame::SceneNo() : TeamMembers[Index].SceneID;
}

DWORD FZkFightMgr::GetTeamMemberCurHP(INT Index) const
{
    if (!InTeam(Index))
        return 0;
    const _ZK_RoleDataType* Own = OwnMember(TeamMembers[Index]);
    return Own ? Own->Attrib.HP : TeamMembers[Index].CurHP;
}

DWORD FZkFightMgr::GetTeamMemberMaxHP(INT Index) const
{
    // An index outside the places gives the largest value here and in both MP getters, but 0 for
    // the current HP, so callers can't test them all against 0.
    if (!InTeam(Index))
        return 0xFFFFFFFFu;
    const _ZK_RoleDataType* Own = OwnMember(TeamMembers[Index]);
    return Own ? Own->Lobby.MaxHP : TeamMembers[Index].MaxHP;
}

WORD FZkFightMgr::GetTeamMemberCurMP(INT Index) const
{
    if (!InTeam(Index))
        return 0xFFFF;
    const _ZK_RoleDataType* Own = OwnMember(TeamMembers[Index]);
    return Own ? Own->Attrib.MP : TeamMembers[Index].CurMP;
}

WORD FZkFightMgr::GetTeamMemberMaxMP(INT Index) const
{
    if (!InTeam(Index))
        return 0xFFFF;
    const _ZK_RoleDataType* Own = OwnMember(TeamMembers[Index]);
    return Own ? Own->Lobby.MaxMP : TeamMembers[Index].MaxMP;
}

// For the own role this hands out OwnStatus, so a change made through the pointer changes the
// player's own statuses and not a team copy.
FZkStatusArray* FZkFightMgr::GetTeamMemberStatus(INT Index)
{
    if (!InTeam(Index))
        return nullptr;
    return OwnMember(TeamMembers[Index]) ? &OwnStatus : &TeamStatus[Index];
}

FZkStatusArray* FZkFightMgr::GetTeamMemberBadStatus(INT Index)
{
    if (!InTeam(Index))
        return nullptr;
    return OwnMember(TeamMembers[Index]) ? &OwnBadStatus : &TeamBadStatus[Index];
}

const char* FZkFightMgr::GetTeamMemberNameByID(DWORD RoleID) const
{
    const INT Index = SearchTeammateIndex(RoleID);
    // Unlike GetTeamMemberName, which gives an empty string, this gives null for a role not in the
    // team, and callers must check for it.
    return Index >= 0 ? TeamMembers[Index].Name : nullptr;
}

bool FZkFightMgr::IsTeamMemberOnline(INT Index) const
{
    return InTeam(Index) && TeamMembers[Index].bOnline;
}

FLOAT FZkFightMgr::GetTeamMemberOffLineTime(INT Index) const
{
    return InTeam(Index) ? TeamMembers[Index].OfflineTime : 0.f;
}

_ZK_TeamMemberLook* FZkFightMgr::GetTeamMemberLook(INT Index)
{
    return InTeam(Index) ? &TeamMembers[Index].Look : nullptr;
}

bool FZkFightMgr::IsTeamMemberLookChanged(INT Index) const
{
    return InTeam(Index) && TeamMembers[Index].bLookChanged;
}

void FZkFightMgr::SetTeamMemberLookChanged(INT Index, bool bChanged)
{
    if (InTeam(Index))
        TeamMembers[Index].bLookChanged = bChanged;
}
