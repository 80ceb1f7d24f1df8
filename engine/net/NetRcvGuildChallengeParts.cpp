/*
 * Supplies the helpers that the guild challenge and appointment handlers call between reading a
 * message and showing it, and sends the answer to an invitation. The lookups for guild and role
 * IDs and guild names return 0 or an empty text when their manager or record is missing. The two
 * reply functions work later, from the message box, on the invitation stored in the activity, so
 * the handler must store it before it opens the box.
 */
#include "net/NetRcvGuildChallengeParts.h"

#include "data/ZKNet.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/ServerClock.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvGuildAllyParts.h"
#include "society/activity/ContestCodes.h"
#include "society/activity/FTzActivity.h"
#include "society/FXqSocietyMgr.h"

namespace ZkGuildChallenge
{
INT ServerWeekday()
{
    const FZkServerClock& C = *ZkGame::ServerClock();
    return appSystemWeek(C.Year, C.Month, C.Day, C.Hour, C.Minute, 0);
}

// The comparisons rely on the states being numbered in the order of the rounds. A round's end
// still belongs to that round's window; anything after the second round's end gets the third.
FBoutWindow BoutWindow(BYTE State)
{
    if (State <= static_cast<BYTE>(EChallengeState::Round1End))
        return {20, 40, 20, 45};
    if (State <= static_cast<BYTE>(EChallengeState::Round2End))
        return {20, 55, 21, 0};
    return {21, 10, 21, 15};
}

bool InGuildChallengeScene()
{
    return ContestCode::IsGuildChallengeScene(ZkGame::SceneNo());
}

bool InAppointmentScene()
{
    return ContestCode::IsAppointmentScene(ZkGame::SceneNo());
}

FString GuildName(FZkGameMgr&, WORD GuildID)
{
    if (!ZkGame::Society())
        return FString();
    const TCHAR* Name = ZkGame::Society()->GetGuildName(GuildID);
    return FString(Name ? Name : TEXT(""));
}

WORD OwnGuildID()
{
    return ZkGame::MyRoleData() ? ZkGame::MyRoleData()->Lobby.GuildID : 0;
}

DWORD OwnRoleID(const FZkGameMgr&)
{
    return ZkGame::MyRoleData() ? ZkGame::MyRoleData()->Lobby.RoleID : 0;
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

// Guild ID 0 marks an empty side. The count-down is zeroed too, so no clock runs on after the
// fight.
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
// Both IDs must be set, since the reply names the invitation and the inviting guild.
void ReplyToInvitation(BYTE Answer)
{
    FTzActivity* Act = ZkGame::Activity();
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
