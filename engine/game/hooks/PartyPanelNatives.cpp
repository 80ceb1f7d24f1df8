// The natives of the party panel: its members and the team's values as it
// shows them, its switches, and its commands: invite, join by request and
// by search, leave, demote, disband, uninvite, promote and follow.
#include "game/hooks/PageNatives.h"
#include "game/hooks/PartyPanelPageRecords.h"

#include "combat/FZkFightMgr.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/ZkGame.h"

namespace
{
// Null text gives an empty string, so callers can pass on a name pointer from the fight manager
// without testing it first.
FString Big5(const char* Text)
{
    return Text ? appBig5ToString(Text) : FString();
}

// Copies one member's values from the fight manager into the page's record. When it returns false
// the other fields keep what the page passed in, so the page must test ReturnValue before it reads
// them.
void GetPartyMember(UObject*, void* Parms)
{
    guard(GetPartyMember);
    FGUINativePartyMember& P = *static_cast<FGUINativePartyMember*>(Parms);
    FZkFightMgr* F = ZkGame::Fight();
    P.ReturnValue = 0;
    // The index is checked against the current count before any getter runs: in a team of 3,
    // places 0 to 2 pass and 3 is refused.
    if (!F || P.Index < 0 || P.Index >= F->GetTeamMemberCount())
        return;
    const INT I = P.Index;
    P.RoleID = static_cast<INT>(F->GetTeamMemberID(I));
    P.Name = Big5(F->GetTeamMemberName(I));
    P.Party = F->GetTeamMemberParty(I);
    P.Level = F->GetTeamMemberLv(I);
    P.SceneID = F->GetTeamMemberSceneID(I);
    P.CurHP = static_cast<INT>(F->GetTeamMemberCurHP(I));
    P.MaxHP = static_cast<INT>(F->GetTeamMemberMaxHP(I));
    P.CurMP = F->GetTeamMemberCurMP(I);
    P.MaxMP = F->GetTeamMemberMaxMP(I);
    P.bOnline = F->IsTeamMemberOnline(I) ? 1 : 0;
    P.OfflineSeconds = F->GetTeamMemberOffLineTime(I);
    // The portrait is drawn anew from a new look; the panel takes the mark.
    P.bLookChanged = F->IsTeamMemberLookChanged(I) && F->GetTeamMemberLook(I) ? 1 : 0;
    // The mark is cleared only when the change was reported. A changed member whose look is still
    // null keeps its mark, so a later call can report it.
    if (P.bLookChanged)
        F->SetTeamMemberLookChanged(I, false);
    // Needs P.Name filled above. Both names go through Big5, so a null name compares as an empty
    // one.
    P.bNamedByID = Big5(F->GetTeamMemberNameByID(F->GetTeamMemberID(I))) == P.Name ? 1 : 0;
    P.ReturnValue = 1;
    unguard;
}

void GetPartyState(UObject*, void* Parms)
{
    guard(GetPartyState);
    FGUINativePartyState& P = *static_cast<FGUINativePartyState*>(Parms);
    // The record has no ReturnValue, so it is reset first: without a fight manager the panel reads
    // zeros and an empty name, not values left from an earlier call.
    P = FGUINativePartyState();
    FZkFightMgr* F = ZkGame::Fight();
    if (!F)
        return;
    P.Count = F->GetTeamMemberCount();
    P.bMini = F->GetTeamMemberIsMiniType() ? 1 : 0;
    P.ExpMode = F->GetTeamExpMode();
    P.PrivateMode = F->GetTeamPrivateMode();
    P.bAcceptJoin = F->GetAcceptJoinTeam() ? 1 : 0;
    P.bRequesting = F->IsTeamRequesting() ? 1 : 0;
    P.bFollowing = F->IsFollowingTeamMember() ? 1 : 0;
    P.FollowedName = Big5(F->GetFollowingTeamMemberName());
    P.OfflineRemoveSeconds = F->GetTeamMemberOffLineRemoveTime();
    unguard;
}

void SetPartyState(UObject*, void* Parms)
{
    guard(SetPartyState);
    // Takes the same record as GetPartyState but reads just three fields of it. All three are
    // written on each call, so a page changing one switch must fill in the current values of the
    // other two.
    const FGUINativePartyState& P = *static_cast<FGUINativePartyState*>(Parms);
    if (FZkFightMgr* F = ZkGame::Fight())
    {
        F->SetTeamMemberMiniType(P.bMini != 0);
        F->SetTeamPrivateMode(static_cast<BYTE>(P.PrivateMode));
        F->SetAcceptJoinTeam(P.bAcceptJoin ? 1 : 0);
    }
    unguard;
}

// A command of the panel: the fight manager's member of that name.
template <auto Run> void Command(UObject*, void* Parms)
{
    guard(PartyCommand);
    const FGUINativePartyCommand& P = *static_cast<FGUINativePartyCommand*>(Parms);
    // Run is a template argument, so each lambda in the table below gets its own plain function
    // that fits FNativeEvent. Without a fight manager the command is dropped, and the page gets no
    // sign of it.
    if (FZkFightMgr* F = ZkGame::Fight())
        Run(*F, P.Value);
    unguard;
}

// Undoes the cast GetPartyMember makes: an ID above 0x7FFFFFFF reaches the page as a negative INT
// and gets its value back here, so -1 becomes 0xFFFFFFFF.
DWORD RoleID(INT Value)
{
    return static_cast<DWORD>(Value);
}
} // namespace

void ZkRegisterPartyPanelNatives()
{
    // Rows whose lambda leaves its INT unnamed ignore the record's Value.
    static const FPageNative Natives[] = {
        {TEXT("GetPartyMember"), &GetPartyMember},
        {TEXT("GetPartyState"), &GetPartyState},
        {TEXT("SetPartyState"), &SetPartyState},
        {TEXT("TeamRequestOther"), &Command<[](FZkFightMgr& F, INT V) { F.TeamRequestOther(RoleID(V)); }>},
        {TEXT("JoinRequestOther"), &Command<[](FZkFightMgr& F, INT V) { F.JoinRequestOther(RoleID(V)); }>},
        {TEXT("JoinRequestOtherBySearch"),
         &Command<[](FZkFightMgr& F, INT V) { F.JoinRequestOtherBySearch(RoleID(V)); }>},
        {TEXT("LeaveTeam"), &Command<[](FZkFightMgr& F, INT) { F.LeaveTeam(); }>},
        {TEXT("DemoteFromLeader"), &Command<[](FZkFightMgr& F, INT) { F.DemoteFromLeader(); }>},
        {TEXT("DisbandTeam"), &Command<[](FZkFightMgr& F, INT) { F.DisbandTeam(); }>},
        {TEXT("UninviteTeamMember"), &Command<[](FZkFightMgr& F, INT V) { F.UninviteTeamMember(V); }>},
        {TEXT("PromoteToLeader"), &Command<[](FZkFightMgr& F, INT V) { F.PromoteToLeader(V); }>},
        {TEXT("FollowTeamMember"), &Command<[](FZkFightMgr& F, INT V) { F.FollowTeamMember(V); }>},
        {TEXT("StopFollowingTeamMember"), &Command<[](FZkFightMgr& F, INT) { F.StopFollowingTeamMember(); }>},
    };
    // The array's size is deduced from the table, so a new row needs no count changed.
    ZkBindPageNatives(Natives);
}
