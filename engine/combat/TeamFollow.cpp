// Following a team member on foot (the fight manager's tick walks after the
// followed pawn) and the teleport to a member, which the society's trace
// teleport prices and sends.
#include "combat/FZkFightMgr.h"

#include "Engine.h"
#include "combat/TeamTexts.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/pawns/PawnOwners.h"
#include "roles/player/FZkPlayer.h"
#include "society/FXqSocietyMgr.h"
#include "world/CI_ZkSceneMgr.h"
#include "world/SceneAttrRecord.h"

namespace
{
// The trace teleport's mode of a teleport to a team member, and the kind
// that asks for one.
const BYTE TeamMemberTrace = 14;
const BYTE TeamMemberTraceKind = 12;
} // namespace

void FZkFightMgr::FollowTeamMember(INT Index)
{
    guard(FZkFightMgr::FollowTeamMember);
    const SceneAttrRecord* Scene = CI_ZkSceneMgr::GetNowSceneAttr();
    if (!Scene || Scene->NoTeam)
    {
        ZkTeam::HUD(FColor(255, 255, 255, 255), 3.f, appBig5ToString("所在場景無法使用隊伍功能"));
        return;
    }
    if (Index < 0 || Index >= PartyMemberCount || Index >= MAX_TEAM_MEMBERS)
        return;
    const FZkTeamMember& Member = TeamMembers[Index];
    if (!Member.bOnline)
    {
        ZkTeam::Chat(appBig5ToString("對方已下線"));
        return;
    }
    FZkRoleMgr* Roles = ZkGame::Roles();
    FollowTargetPawn = Roles ? Roles->GetPawnbyRoleID(Member.RoleID) : nullptr;
    if (FollowTargetPawn)
        ZkTeam::ChatName("開始跟隨隊員 %s", Member.Name);
    else
        ZkTeam::Chat(appBig5ToString("目標不在視野內"));
    unguard;
}

void FZkFightMgr::StopFollowingTeamMember()
{
    guard(FZkFightMgr::StopFollowingTeamMember);
    FollowTargetPawn = nullptr;
    ZkTeam::Chat(appBig5ToString("停止跟隨隊員"));
    unguard;
}

const char* FZkFightMgr::GetFollowingTeamMemberName() const
{
    const FZkPlayer* Player = ZkPlayerOf(FollowTargetPawn);
    return Player ? Player->Name : "";
}

void FZkFightMgr::TraceTpTeamMember(INT Index)
{
    guard(FZkFightMgr::TraceTpTeamMember);
    FXqSocietyMgr* Society = ZkGame::Society();
    if (!Society || Index < 0 || Index >= PartyMemberCount || Index >= MAX_TEAM_MEMBERS)
        return;
    // A teleport to a member already pending is dropped first.
    if (Society->TraceData.Mode == TeamMemberTrace)
        Society->ClearTrace();
    Society->TraceData.Target = TeamMembers[Index].RoleID;
    Society->TraceTeleport(0, TeamMemberTraceKind, FString());
    unguard;
}
