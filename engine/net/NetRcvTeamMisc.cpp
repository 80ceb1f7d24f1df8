// The team family: requests failed and sent, invitations and join requests
// (refused at once by the player's settings), the team formed, members
// joining, leaving and kicked, the leader changing and the team disbanded.
// The member list is rebuilt from the records each message carries; the
// other sub ids (the team's flag, positions, values and lists) are in
// NetRcvTeamNotices.cpp.
#include "net/NetRcvTeamParts.h"

#include "Engine.h"
#include "combat/FZkFightMgr.h"
#include "combat/TeamCodes.h"
#include "combat/TeamTexts.h"
#include "data/PacketReader.h"
#include "data/ZKNet.h"
#include "data/ZKNetRcv.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/GameSetting.h"
#include "game/manager/RoleLobbyRecord.h"
#include "game/manager/ZkGame.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvTeamSubs.h"
#include "roles/managers/FZkRoleMgr.h"
#include "ui/PageParts.h"

#include <cstring>
#include <iterator>

namespace
{
// The texts of a failed request by code 1-25, and of sub 26's refusal.
const char* const FailTexts[] = {
    "無此角色或角色不在線上",
    "距離太遠",
    "此玩家已加入其它隊伍",
    "對方拒絕組隊邀請",
    "非隊長無法使用此功能",
    "已有隊伍無法使用此功能",
    "對方被邀請組隊中",
    "無人邀你組隊或對方已下線",
    "對方未邀請你組隊",
    "隊伍數量已滿，無法成立新隊伍",
    "隊伍人數已滿。",
    "對方沒有隊伍",
    "對方不是隊長，無法邀請你入隊",
    "非隊長無法邀請入隊",
    "無隊伍無法使用此功能",
    "不同隊伍無法使用此功能",
    "忙碌中，無法組隊",
    "找不到隊長人選，卸任隊長失敗",
    "目前玩家忙碌中，請稍後再試",
    "所在場景無法使用隊伍功能",
    "對方場景無法組隊",
    "不同陣營無法組隊",
    "此場景沒有適合隊伍",
    "私人隊伍不開放加入申請",
    "場景無未組隊人員",
    "對方未答應入隊要求",
};
// Codes 1-25 map to indexes 0-24 of FailTexts; index 25 is the refusal that JoinAnswer prints. A
// text for a new code has to go before that last entry, with this count raised to match.
const INT FailCodes = 25;

// Applies the current show mode to the other players again once a message about the team has been
// handled; without a role manager nothing is done.
void ReHide()
{
    if (ZkGame::Roles())
        ZkGame::Roles()->HideOtherPlayers(ZkGame::ShowPlayerMode());
}

// Clears by role id and not by list index, so the caller needs no position in the member list.
void ForgetHP(DWORD RoleID)
{
    ZkGame::Fight()->SetPlayerCurHP(RoleID, 0);
    ZkGame::Fight()->SetPlayerMaxHP(RoleID, 0);
}

// Has to run before ClearTeamMember, because the ids are taken from the very list which that call
// empties.
void ForgetAllHP()
{
    // The second bound keeps the index below MAX_TEAM_MEMBERS whatever count the manager reports.
    for (INT i = 0; i < ZkGame::Fight()->GetTeamMemberCount() && i < FZkFightMgr::MAX_TEAM_MEMBERS; i++)
        ForgetHP(ZkGame::Fight()->GetTeamMemberID(i));
}

// "你成為新隊長" when the own role leads now, else who does.
void LeaderLine()
{
    // Index 0 of the member list is the leader, so the new list must be in place before this is
    // called.
    const char* Leader = ZkGame::Fight()->GetTeamMemberName(0);
    const _ZK_RoleLobbyData* Own = ZkGame::MyRoleLobbyData();
    // The own role is recognised by its name. Without an own record the line falls back to the
    // form that names the leader.
    if (Own && std::strcmp(Leader, Own->Name) == 0)
        ZkTeamRcv::Chat("你成為新隊長");
    else
        ZkTeam::ChatName("%s 成為隊長", Leader);
}

// Ends the following only if Name is the member being followed. Callers pass a name out of the old
// list, so they call this before the list is replaced.
void StopFollowingName(const char* Name)
{
    FZkFightMgr& F = *ZkGame::Fight();
    if (F.IsFollowingTeamMember() && std::strcmp(F.GetFollowingTeamMemberName(), Name) == 0)
        F.StopFollowingTeamMember();
}

// Reads Count records and puts them in place of the member list; false
// (nothing changed) when they do not fit.
bool Rebuild(FPacketReader& In, INT Count, INT ClearFlag)
{
    ZkTeamRcv::FMemberRecord Members[6];
    INT Kept = 0;
    if (!ZkTeamRcv::ReadMembers(In, Count, Members, Kept))
        return false;
    // All records are read into the local array first, which is why a failed read leaves the old
    // list whole. Kept, as set by ReadMembers, is handed on in place of Count.
    ZkTeamRcv::ReplaceMembers(*ZkGame::Fight(), Members, Kept, ClearFlag);
    return true;
}

// True when questions are switched on and the level is within the bounds, both inclusive: with
// bounds 20 and 40, levels 20 and 40 pass and 41 does not.
bool Settings(WORD Level)
{
    const _GameSetting& S = *ZkGame::Settings();
    return S.TeamConfirm && Level >= S.TeamLevelLowerBound && Level <= S.TeamLevelUpperBound;
}

bool RequestFailed(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Code = In.Byte();
    if (!In.Ok())
        return false;
    // A code outside 1-25 prints nothing, but the request still counts as over and the flag below
    // is cleared.
    if (Code >= 1 && Code <= FailCodes)
        ZkTeamRcv::Chat(FailTexts[Code - 1]);
    ZkGame::Fight()->SetTeamRequesting(false);
    return true;
}

// Marks a request as under way. RequestFailed, Formed and NewMember set the flag back to false.
bool Waiting(const char* Text)
{
    ZkTeamRcv::Chat(Text);
    ZkGame::Fight()->SetTeamRequesting(true);
    return true;
}

// The payload is not read; the arrival of the sub id is the whole message. JoinSent works the same
// way.
bool InviteSent(FZkGameMgr&, FPacketReader&)
{
    return Waiting("已送出詢問組隊要求");
}

bool JoinSent(FZkGameMgr&, FPacketReader&)
{
    return Waiting("已送出邀請入隊要求");
}

// An invitation or a join request, answered by Op: refused at once unless
// the settings let its level through.
bool Question(FPacketReader& In, BYTE Op, void (FZkFightMgr::*Ask)(DWORD))
{
    const DWORD RoleID = In.Dword();
    const WORD Level = In.Word();
    const bool bConfirm = ZkGame::Settings()->TeamConfirm != 0;
    // With questions switched off the fields do not matter, since Settings fails for any level, so
    // even a short message gets its refusal. With them on, a short message is rejected before its
    // level is judged.
    if (bConfirm && !In.Ok())
        return false;
    if (!Settings(Level))
    {
        // Without a connection no answer goes out, but the message still counts as handled.
        if (UZKNet* Net = ZkGame::Net())
            Net->Send_TeamMisc(Op, ZkTeamRequest::No, 0, ZkTeamRequest::RequestFlag);
        return true;
    }
    (ZkGame::Fight()->*Ask)(RoleID);
    return true;
}

// The answer's opcode and the method that asks the player belong together: this pair serves
// invitations, the one in JoinAsked serves join requests.
bool Invited(FZkGameMgr&, FPacketReader& In)
{
    return Question(In, ZkTeamRequest::OP_InviteAnswer, &FZkFightMgr::TeamRequest);
}

bool JoinAsked(FZkGameMgr&, FPacketReader& In)
{
    return Question(In, ZkTeamRequest::OP_JoinAnswer, &FZkFightMgr::JoinRequest);
}

bool Formed(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Count = In.Byte();
    // Formed passes 1 as the clear flag, while the later changes of an existing team pass 0.
    if (!In.Ok() || !Rebuild(In, Count, 1))
        return false;
    ZkTeamRcv::Chat("隊伍成立");
    ZkGame::Fight()->SetTeamRequesting(false);
    ReHide();
    ZkTeamRcv::RefreshPages(ZkMemberStatusPage::Rebuilt);
    return true;
}

bool NewMember(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Position = In.Byte();
    ZkTeamRcv::FMemberRecord Member;
    ZkTeamRcv::ReadMember(In, Member);
    if (!In.Ok())
        return false;
    ZkTeamRcv::AddMember(*ZkGame::Fight(), Member);
    // Position counts from 1 and is checked against the list after the addition: position 3 in a
    // team now of three reads index 2. Any other position leaves out the chat line, but the member
    // has been added all the same.
    if (Position >= 1 && Position <= ZkGame::Fight()->GetTeamMemberCount())
        ZkTeam::ChatName("新隊員 %s 加入隊伍", ZkGame::Fight()->GetTeamMemberName(Position - 1));
    ZkGame::Fight()->SetTeamRequesting(false);
    ReHide();
    ZkTeamRcv::RefreshPages(ZkMemberStatusPage::Updated);
    return true;
}

bool MemberLeft(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    const BYTE Count = In.Byte();
    ZkTeamRcv::FMemberRecord Members[6];
    INT Kept = 0;
    // Everything is read before anything changes, so a message that does not fit leaves team, HP
    // and following as they were.
    if (!In.Ok() || !ZkTeamRcv::ReadMembers(In, Count, Members, Kept))
        return false;
    ForgetHP(RoleID);
    bool bLeaderLeft = false;
    // Name and index of the leaver exist only in the old list, so they are used before
    // ReplaceMembers. A role not found there gets no chat line, but the new list is still taken
    // over.
    if (const FZkTeamMember* Member = ZkGame::Fight()->SearchTeammateData(RoleID))
    {
        ZkTeam::ChatName("%s 已脫離隊伍", Member->Name);
        // The leaver led if it stood at index 0. With Count at 1 or 0 no new leader is announced;
        // when the leader of three goes, Count is 2 and the line follows.
        bLeaderLeft = ZkGame::Fight()->SearchTeammateIndex(RoleID) == 0 && Count > 1;
        StopFollowingName(Member->Name);
    }
    ZkTeamRcv::ReplaceMembers(*ZkGame::Fight(), Members, Kept, 0);
    // Waits until the new list is in, as LeaderLine reads the name at index 0.
    if (bLeaderLeft)
        LeaderLine();
    ReHide();
    ZkTeamRcv::RefreshPages(ZkMemberStatusPage::Rebuilt);
    return true;
}

bool LeaderStepped(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Count = In.Byte();
    if (!In.Ok() || !Rebuild(In, Count, 0))
        return false;
    LeaderLine();
    ReHide();
    ZkTeamRcv::RefreshPages(ZkMemberStatusPage::Rebuilt);
    return true;
}

// Reasons 1-3 choose a text; another value clears the team silently.
bool Disbanded(FZkGameMgr&, FPacketReader& In)
{
    static const char* const Reasons[] = {"隊伍已解散。", "你已離開隊伍", "隊伍人數不足，隊伍已解散"};
    const BYTE Reason = In.Byte();
    if (!In.Ok())
        return false;
    // The HP values go first, while the list still holds the ids.
    ForgetAllHP();
    ZkGame::Fight()->ClearTeamMember(1);
    if (Reason >= 1 && Reason <= std::size(Reasons))
        ZkTeamRcv::Chat(Reasons[Reason - 1]);
    // No name is compared here, unlike in StopFollowingName: the whole team is gone, so any
    // following ends.
    if (ZkGame::Fight()->IsFollowingTeamMember())
        ZkGame::Fight()->StopFollowingTeamMember();
    ZkTeamRcv::RefreshPages(ZkMemberStatusPage::Rebuilt, false);
    return true;
}

// Both ids are read only to check that the message is long enough; nothing in the game changes.
bool Followed(FZkGameMgr&, FPacketReader& In)
{
    (void)In.Dword();
    (void)In.Dword();
    return In.Ok();
}

// A refusal of the leader's commands (kick, appointment) by reason 1-3;
// false when the reason does not fit.
bool CommandRefused(FPacketReader& In, const char* Third)
{
    const BYTE Reason = In.Byte();
    if (!In.Ok())
        return false;
    // The first two texts are shared; the third differs between Kick and Appoint and comes from
    // the caller.
    const char* const Texts[] = {"你不是隊長，無法使用此功能", "對方不是隊員", Third};
    if (Reason >= 1 && Reason <= std::size(Texts))
        ZkTeamRcv::Chat(Texts[Reason - 1]);
    return true;
}

// Kind 1 of the kick and the appointment: the list after the change.
bool Relisted(FPacketReader& In)
{
    const BYTE Count = In.Byte();
    if (!In.Ok() || !Rebuild(In, Count, 0))
        return false;
    return true;
}

// Three kinds share this message: another member was removed, the leader's command was refused, or
// the own role was expelled. Only the first carries an id and a new list.
bool Kick(FZkGameMgr&, FPacketReader& In)
{
    const ZkTeamCode::EKick Kind = static_cast<ZkTeamCode::EKick>(In.Byte());
    if (!In.Ok())
        return false;
    bool bOk = true;
    if (Kind == ZkTeamCode::EKick::Kicked)
    {
        const DWORD RoleID = In.Dword();
        if (!In.Ok())
            return false;
        ForgetHP(RoleID);
        if (const FZkTeamMember* Member = ZkGame::Fight()->SearchTeammateData(RoleID))
        {
            // The name is taken from the old list, which Relisted replaces further down.
            ZkTeam::ChatName("%s 已離開隊伍", Member->Name);
            StopFollowingName(Member->Name);
        }
        // A list that does not fit is remembered in bOk; the refreshes below still run and the
        // false is returned at the end.
        bOk = Relisted(In);
        ZkTeamRcv::RefreshStatusWindow();
    }
    else if (Kind == ZkTeamCode::EKick::Refused && !CommandRefused(In, "驅逐隊員失敗"))
        return false;
    else if (Kind == ZkTeamCode::EKick::Expelled)
    {
        // No list follows for the expelled player, so the team is emptied here, HP values first as
        // in Disbanded.
        ZkTeamRcv::Chat("你離開該隊伍");
        ForgetAllHP();
        ZkGame::Fight()->ClearTeamMember(1);
        if (ZkGame::Fight()->IsFollowingTeamMember())
            ZkGame::Fight()->StopFollowingTeamMember();
    }
    ReHide();
    ZkTeamRcv::RefreshPages(ZkMemberStatusPage::Rebuilt, false);
    return bOk;
}

bool Appoint(FZkGameMgr&, FPacketReader& In)
{
    const ZkTeamCode::EAppoint Kind = static_cast<ZkTeamCode::EAppoint>(In.Byte());
    if (!In.Ok())
        return false;
    bool bOk = true;
    if (Kind == ZkTeamCode::EAppoint::Done)
    {
        bOk = Relisted(In);
        // Only a list that was really replaced has the new leader at index 0; after a failed read
        // the line would name the old one.
        if (bOk)
            LeaderLine();
        ZkTeamRcv::RefreshStatusWindow();
    }
    else if (Kind == ZkTeamCode::EAppoint::Refused && !CommandRefused(In, "對方已下線"))
        return false;
    ReHide();
    ZkTeamRcv::RefreshPages(ZkMemberStatusPage::Rebuilt, false);
    return bOk;
}

bool JoinAnswer(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Answer = In.Byte();
    if (!In.Ok())
        return false;
    // Only answer 0, the refusal, is told to the player; other values pass without a line.
    if (Answer == 0)
        ZkTeamRcv::Chat(FailTexts[FailCodes]);
    return true;
}

// Handlers of this family use ZkGame::Fight() without testing it and rely on this check, which the
// family record below carries.
bool HasFight(const FZkGameMgr&)
{
    return ZkGame::Fight() != nullptr;
}

// Ties each sub id to its handler. A handler returns false when its fields do not fit, and true
// also for a message it chooses to ignore.
const FZkRcvCase TeamCases[] = {
    {ETeamSub::RequestFailed, &RequestFailed},
    {ETeamSub::InviteSent, &InviteSent},
    {ETeamSub::Invited, &Invited},
    {ETeamSub::Formed, &Formed},
    {ETeamSub::JoinSent, &JoinSent},
    {ETeamSub::JoinAsked, &JoinAsked},
    {ETeamSub::NewMember, &NewMember},
    {ETeamSub::MemberLeft, &MemberLeft},
    {ETeamSub::LeaderStepped, &LeaderStepped},
    {ETeamSub::Disbanded, &Disbanded},
    {ETeamSub::Followed, &Followed},
    {ETeamSub::Kick, &Kick},
    {ETeamSub::Appoint, &Appoint},
    {ETeamSub::DestFlag, &ZkRcvTeamDestFlag},
    {ETeamSub::MemberUpdate, &ZkRcvTeamMemberUpdate},
    {ETeamSub::MemberSOS, &ZkRcvTeamMemberSOS},
    {ETeamSub::Positions, &ZkRcvTeamerPositions},
    {ETeamSub::ItemGot, &ZkRcvTeammateItem},
    {ETeamSub::TeleportAsk, &ZkRcvTeamTeleportAsk},
    {ETeamSub::TeleportAnswer, &ZkRcvTeamTeleportAnswer},
    {ETeamSub::Mode, &ZkRcvTeamMode},
    {ETeamSub::ItemsGiven, &ZkRcvTeamItems},
    {ETeamSub::PrivateMode, &ZkRcvTeamPrivateMode},
    {ETeamSub::SearchList, &ZkRcvTeamSearchList},
    {ETeamSub::SearchJoin, &ZkRcvTeamSearchJoin},
    {ETeamSub::JoinAnswer, &JoinAnswer},
    {ETeamSub::Unteamed, &ZkRcvUnteamedList},
    {ETeamSub::AcceptJoin, &ZkRcvTeamAcceptJoin},
};
const FZkRcvFamily TeamFamily{TEXT("FZKNetRcv::RCV_TeamMisc"), TeamCases, &HasFight};
} // namespace

void FZKNetRcv::RCV_TeamMisc(FSMessagePacket& Packet)
{
    ZkRcvDispatch(TeamFamily, Packet);
}
