// The team requests of the player and the server's team questions: each
// request goes out once while no other waits, and each question is either
// shown as a yes/no box or answered at once, so the server always hears back.
#include "combat/FZkFightMgr.h"

#include "Engine.h"
#include "combat/FZkSimulator.h"
#include "data/OnlineRecord.h"
#include "data/SimulatorCondition.h"
#include "combat/TeamCodes.h"
#include "combat/TeamTexts.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "roles/managers/FZkRoleMgr.h"
#include "ui/FZkGUIDataMgr.h"
#include "world/CI_ZkSceneMgr.h"
#include "world/SceneAttrRecord.h"

#include <cstring>

namespace
{
// Carries team requests and answers to the server through one sender, Send, which tells them apart
// by the operation code. Requests of the player go out directly, and invitations and joins are
// held back while bRequesting is on. A question from the server is either answered at once by
// automatic play or put in a box whose two buttons call a pair of plain functions. These functions
// take no arguments, so the teleport pair learns whom it answers from PendingTeleportAsker, which
// must be set before the box opens.
const INT QuestionSeconds = 10;
namespace TeamRequestsLocal
{
const INT YesNoBox = 0;
} // namespace TeamRequestsLocal
// Automatic play's settings: accept team questions, and search joins, at once.
const INT AcceptTeamAtOnce = 201;
const INT AcceptSearchJoinAtOnce = 205;

// The member whose teleport invitation is being answered, for the whole
// program.
DWORD PendingTeleportAsker = 0;

// Without a network object the message is dropped and the caller isn't told.
void Send(BYTE Op, DWORD Value, BYTE Param, BYTE Flag)
{
    if (UZKNet* Net = ZkGame::Net())
        Net->Send_TeamMisc(Op, Value, Param, Flag);
}

void OnInviteYes()
{
    Send(ZkTeamRequest::OP_InviteAnswer, ZkTeamRequest::Yes, 0, 1);
}
void OnInviteNo()
{
    Send(ZkTeamRequest::OP_InviteAnswer, ZkTeamRequest::No, 0, 1);
}
void OnJoinYes()
{
    Send(ZkTeamRequest::OP_JoinAnswer, ZkTeamRequest::Yes, 0, 1);
}
void OnJoinNo()
{
    Send(ZkTeamRequest::OP_JoinAnswer, ZkTeamRequest::No, 0, 1);
}
void OnTeleportYes()
{
    Send(ZkTeamRequest::OP_TeleportAnswer, PendingTeleportAsker, 0, 1);
}
void OnTeleportNo()
{
    // Here Param 1 means refusal and 0 consent, matching TeamTeleportRespond, which reads an
    // answer of 1 as a refusal.
    Send(ZkTeamRequest::OP_TeleportAnswer, PendingTeleportAsker, 1, 1);
}
// The answer travels in Param with 1 for yes, the reverse of the teleport answer, and Value stays
// 0.
void OnSearchJoinYes()
{
    Send(ZkTeamRequest::OP_SearchJoinAnswer, 0, 1, 0);
}
void OnSearchJoinNo()
{
    Send(ZkTeamRequest::OP_SearchJoinAnswer, 0, 0, 0);
}

// Whether automatic play runs and answers this kind of question itself.
bool AutoAccepts(INT ConditionByte)
{
    FZkSimulator* Sim = ZkGame::Simulator();
    // ConditionByte is used as an index into the condition's bytes without a check, so it must lie
    // within them. Any value but 0 counts as switched on.
    return Sim && Sim->IsOn() && Sim->GetSimCondition()->Bytes()[ConditionByte] != 0;
}

// False means that no box came up and no button will answer, so the callers send the refusal
// themselves.
bool Ask(const FString& Text, FZkGUIDataMgr::FAnswerProc OnYes, FZkGUIDataMgr::FAnswerProc OnNo, INT Seconds)
{
    FZkGUIDataMgr* Data = ZkGame::Ui();
    return Data && Data->OpenMessageBox(Text, OnYes, OnNo, Seconds, TeamRequestsLocal::YesNoBox, false);
}

// An invitation or a join request from a role online: the same box.
void AskTeamQuestion(DWORD RoleID, FZkGUIDataMgr::FAnswerProc OnYes, FZkGUIDataMgr::FAnswerProc OnNo)
{
    const _ZK_RoleOnlineData* Role =
        ZkGame::Roles() ? ZkGame::Roles()->GetZkOnlinePlayerHash()->FindRef(RoleID) : nullptr;
    if (!Role)
        return;
    // Tested before the box is built, so under automatic play the player sees no question; OnYes
    // sends the same answer the button would.
    if (AutoAccepts(AcceptTeamAtOnce))
    {
        OnYes();
        return;
    }
    // The name's length is measured within its field, since a name that fills the field may have
    // no terminator.
    const FString Text =
        FString::Printf(*appBig5ToString("%s邀請您組隊練功，你是否要答應他的組隊邀請？"),
                        *appBig5ToString(Role->Name, INT(strnlen(Role->Name, sizeof(Role->Name)))));
    if (!Ask(Text, OnYes, OnNo, QuestionSeconds))
        OnNo();
}

bool TeleportBanned()
{
    // Without a scene the teleport counts as banned. With a scene but no attribute record it is
    // allowed, and with a record both fields must carry the ban: one of the two is not enough.
    if (!ZkGame::Scene())
        return true;
    const SceneAttrRecord* Scene = CI_ZkSceneMgr::GetNowSceneAttr();
    return Scene && Scene->NoTeleportIn == SCENE_TeleportBanned && Scene->NoTeleport == SCENE_TeleportBanned;
}
} // namespace

void FZkFightMgr::TeamRequestOther(DWORD RoleID)
{
    guard(FZkFightMgr::TeamRequestOther);
    // Sending does not raise bRequesting; SetTeamRequesting does. Until it is called, a second
    // request would go out as well.
    if (bRequesting)
        ZkTeam::Chat(appBig5ToString("正在等待組隊回應中，無法再邀請其他玩家組隊。"));
    else
        Send(ZkTeamRequest::OP_Invite, RoleID, 0, 1);
    unguard;
}

void FZkFightMgr::JoinRequestOther(DWORD RoleID)
{
    guard(FZkFightMgr::JoinRequestOther);
    if (bRequesting)
        ZkTeam::Chat(appBig5ToString("正在等待組隊回應中，無法再邀請其他玩家組隊。"));
    else
        Send(ZkTeamRequest::OP_Join, RoleID, 0, 1);
    unguard;
}

void FZkFightMgr::JoinRequestOtherBySearch(DWORD RoleID)
{
    // Role ID 0 is ignored, and a waiting request does not hold this one back.
    if (RoleID)
        Send(ZkTeamRequest::OP_SearchJoin, RoleID, 0, 0);
}

void FZkFightMgr::LeaveTeam()
{
    Send(ZkTeamRequest::OP_Leave, 0, 0, 1);
}

void FZkFightMgr::DemoteFromLeader()
{
    Send(ZkTeamRequest::OP_Demote, 0, 0, 1);
}

void FZkFightMgr::DisbandTeam()
{
    Send(ZkTeamRequest::OP_Disband, 0, 0, 1);
}

void FZkFightMgr::UninviteTeamMember(INT Index)
{
    // The place is checked against the members present, because both the role ID and the place are
    // sent.
    if (Index >= 0 && Index < PartyMemberCount)
        Send(ZkTeamRequest::OP_Kick, TeamMembers[Index].RoleID, static_cast<BYTE>(Index), 1);
}

void FZkFightMgr::PromoteToLeader(INT Index)
{
    if (Index >= 0 && Index < PartyMemberCount)
        Send(ZkTeamRequest::OP_Promote, TeamMembers[Index].RoleID, static_cast<BYTE>(Index), 1);
}

void FZkFightMgr::TeamRequest(DWORD InviterID)
{
    guard(FZkFightMgr::TeamRequest);
    AskTeamQuestion(InviterID, &OnInviteYes, &OnInviteNo);
    unguard;
}

void FZkFightMgr::JoinRequest(DWORD RequesterID)
{
    guard(FZkFightMgr::JoinRequest);
    AskTeamQuestion(RequesterID, &OnJoinYes, &OnJoinNo);
    unguard;
}

void FZkFightMgr::JoinRequestBySearch(DWORD RequesterID)
{
    guard(FZkFightMgr::JoinRequestBySearch);
    // The name is looked up by role ID instead of through the online record that AskTeamQuestion
    // uses.
    const char* Name = ZkGame::Roles() ? ZkGame::Roles()->GetNamebyRoleID(RequesterID) : nullptr;
    if (!Name || !*Name)
        return;
    if (AutoAccepts(AcceptSearchJoinAtOnce))
    {
        OnSearchJoinYes();
        return;
    }
    const FString Text =
        FString::Printf(*appBig5ToString("%s 請求加入隊伍，是否答應?"), *appBig5ToString(Name));
    if (!Ask(Text, &OnSearchJoinYes, &OnSearchJoinNo, 0))
        OnSearchJoinNo();
    unguard;
}

void FZkFightMgr::TeamTeleportAsk(DWORD AskerID, FString& Place)
{
    guard(FZkFightMgr::TeamTeleportAsk);
    // Refused by the scene: the refusal carries the asker still pending from
    // the previous invitation (0 when there was none), as the refusing answer
    // always does.
    if (TeleportBanned())
    {
        OnTeleportNo();
        return;
    }
    // Cleared before the member is looked up, so that a refusal for an unknown asker carries 0 and
    // not the asker of an earlier invitation.
    PendingTeleportAsker = 0;
    const FZkTeamMember* Member = SearchTeammateData(AskerID);
    if (!Member)
    {
        OnTeleportNo();
        GNull->Logf(TEXT("TeamTeleportAsk Fail! Can't Find Team Member Data RoleID=%d"), AskerID);
        return;
    }
    const char* Format = Place == appBig5ToString("採集器") ? "<%s>邀你共同傳至他的|<%s>身旁，是否同意？"
                                                            : "<%s>邀你共同傳至|<%s>身旁，是否同意？";
    const FString Text = FString::Printf(*appBig5ToString(Format), *appBig5ToString(Member->Name), *Place);
    // Must be set before Ask: both buttons, and the refusal sent when no box opens, read the asker
    // from here.
    PendingTeleportAsker = AskerID;
    if (!Ask(Text, &OnTeleportYes, &OnTeleportNo, QuestionSeconds))
        OnTeleportNo();
    unguard;
}

void FZkFightMgr::TeamTeleportRespond(DWORD MemberID, BYTE Answer)
{
    guard(FZkFightMgr::TeamTeleportRespond);
    const FZkTeamMember* Member = SearchTeammateData(MemberID);
    // Only a refusal is told to the player, in chat kind 0 instead of the team's kind. Other
    // answers and roles outside the team pass silently.
    if (Member && Answer == 1)
        ZkTeam::ChatName("%s拒絕您的傳送", Member->Name, 0);
    unguard;
}

void FZkFightMgr::SetTeamRequesting(bool bOn)
{
    bRequesting = bOn;
    // Switching on leaves the timer as it is; switching off sets it back, so the next wait starts
    // from 0.
    if (!bOn)
        RequestTimer = 0.f;
}
