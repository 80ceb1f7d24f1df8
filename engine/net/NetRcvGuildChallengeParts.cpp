#include "net/NetRcvGuildChallengeParts.h"

#include "data/ZKNet.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvGuildAllyParts.h"
#include "society/activity/FTzActivity.h"
#include "society/FXqSocietyMgr.h"

namespace ZkGuildChallenge
{
INT ServerWeekday(const FZkGameMgr& Mgr)
{
    const FZkGameMgr::FZkServerClock& C = Mgr.ServerClock;
    return appSystemWeek(C.Year, C.Month, C.Day, C.Hour, C.Minute, 0);
}

FBoutWindow BoutWindow(BYTE State)
{
    if (State <= 6)
        return {20, 40, 20, 45};
    if (State <= 10)
        return {20, 55, 21, 0};
    return {21, 10, 21, 15};
}

bool InGuildChallengeScene(const FZkGameMgr& Mgr)
{
    return Mgr.m_SceneNo >= 7004 && Mgr.m_SceneNo <= 7063;
}

bool InAppointmentScene(const FZkGameMgr& Mgr)
{
    return Mgr.m_SceneNo >= 7075 && Mgr.m_SceneNo <= 7104;
}

FString GuildName(FZkGameMgr& Mgr, WORD GuildID)
{
    if (!Mgr.m_FXqSocietyMgr)
        return FString();
    const TCHAR* Name = Mgr.m_FXqSocietyMgr->GetGuildName(GuildID);
    return FString(Name ? Name : TEXT(""));
}

WORD OwnGuildID(const FZkGameMgr& Mgr)
{
    return Mgr.GetMyRoleData() ? Mgr.GetMyRoleData()->Lobby.GuildID : 0;
}

DWORD OwnRoleID(const FZkGameMgr& Mgr)
{
    return Mgr.GetMyRoleData() ? Mgr.GetMyRoleData()->Lobby.RoleID : 0;
}

void ShowReward(DWORD Experience, DWORD MartialPoints)
{
    const FString Exp = FString::Printf(*ZkGuildAlly::Big5("經驗值 + %d"), INT(Experience));
    const FString Points = FString::Printf(*ZkGuildAlly::Big5("武點 + %d"), INT(MartialPoints));
    ZkUi::HudMsg(Yellow, 5.f, Exp);
    ZkUi::HudMsg(Yellow, 5.f, Points);
    ZkUi::ChatLine(Exp);
    ZkUi::ChatLine(Points);
}

void ClearSides(FTzActivity& Act)
{
    Act.ChallengeCountDown = 0.f;
    Act.SetGuildInfo(0, 0, 0, 0);
    Act.SetGuildInfo(1, 0, 0, 0);
    Act.UpdateBetInfo(0, 0);
    Act.UpdateBetInfo(1, 0);
}
} // namespace ZkGuildChallenge

namespace
{
void ReplyToInvitation(BYTE Answer)
{
    FTzActivity* Act = GZkGameMgr ? GZkGameMgr->m_FTzActivity : nullptr;
    if (!Act || !Act->InvitationID || !Act->AppointmentGuildID)
        return;
    if (UZKNet* Net = ZkGuildAlly::Net())
        Net->Send_GuildBattleInviteReply(Answer, Act->InvitationID, Act->AppointmentGuildID);
}
} // namespace

void ReplyChallengeYes()
{
    ReplyToInvitation(0);
}

void ReplyChallengeNo()
{
    ReplyToInvitation(1);
}
