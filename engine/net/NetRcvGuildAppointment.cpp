// The guild appointment, a battle one guild arranges with another: the
// invitation and its answer, the sign-in, the state, the reward and the
// loss without a battle. Its battle messages are the guild challenge's.
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvGuildAllyParts.h"
#include "net/NetRcvGuildChallengeParts.h"
#include "society/activity/ContestCodes.h"
#include "society/activity/FTzActivity.h"
#include "ui/FZkGUIDataMgr.h"

#include <iterator>

namespace
{
using namespace ZkGuildChallenge;
using ZkGuildAlly::Big5;

bool Reward(FZkGameMgr&, FPacketReader& In)
{
    // Both amounts are read before the check, so a failed read shows nothing instead of half a
    // reward.
    const DWORD Experience = In.Dword();
    const DWORD MartialPoints = In.Dword();
    if (!In.Ok())
        return false;
    ShowReward(Experience, MartialPoints);
    return true;
}

// Only stored while a map loads.
bool State(FZkGameMgr&, FPacketReader& In)
{
    const BYTE State_ = In.Byte();
    if (!In.Ok())
        return false;
    FTzActivity& Act = Activity();
    // The state is stored before the loading test, so Fighting() in the battle handlers can see it
    // even when the scene and page steps below are skipped.
    Act.AppointmentState = State_;
    if (ZkGame::Travelling())
        return true;
    if (State_ == static_cast<BYTE>(EAppointmentState::Entry))
        Act.bChallengePage = 0;
    else if (State_ == static_cast<BYTE>(EAppointmentState::Fight))
    {
        // Only a player standing in the appointment scene gets the opening notice and the
        // 600-second count-down; the message box page is refreshed wherever the player is. The
        // count-down field is the one the guild challenge uses too.
        if (InAppointmentScene())
            FightBegins("挑戰賽開始！目標殺死對方玩家！", Act.ChallengeCountDown, FightSeconds);
        ZkGuildAlly::Refresh(MsgBoxPage, ContestCode::MsgBoxAppointmentFight);
    }
    else if (State_ == static_cast<BYTE>(EAppointmentState::End))
    {
        // The end is not kept as a state: the field drops back to 0, and ClearSides empties the
        // sides, bets and count-down shared with the guild challenge.
        Act.AppointmentState = 0;
        ClearSides(Act);
    }
    return true;
}

// The answers to the own guild's invitation (texts 6 to 9 end with a blank).
constexpr const char* AnswerTexts[] = {
    "已送出約戰邀請",
    "對方所在場景不能約戰",
    "對方拒絕",
    "無此權限",
    "對方資格不符",
    "本週本幫已達約戰次數上限",
    "受邀幫會本週已達約戰次數上限 ",
    "本幫已提出邀請等待回應 ",
    "對方不在線上 ",
    "本幫正在進行約戰中 ",
    "詢問時間太頻繁,或已有其他成員在邀請中",
    "目前進行的場次已滿,請稍後",
};

// Kind 0: how the own guild's invitation went; kind 1: another guild
// invites the own one, and the player answers in a yes/no box.
bool Invitation(FZkGameMgr& Mgr, FPacketReader& In)
{
    const BYTE Kind = In.Byte();
    if (!In.Ok())
        return false;
    if (Kind == ContestCode::InvitationAnswer)
    {
        const BYTE Result = In.Byte();
        if (!In.Ok())
            return false;
        // The result indexes the table directly, so the row order is the wire code: 2 shows
        // "對方拒絕", 11 the last row. From 12 on nothing is shown, yet the message counts as handled.
        if (Result < std::size(AnswerTexts))
            ZkUi::LatestHudMsg(Yellow, 5.f, Big5(AnswerTexts[Result]));
        return true;
    }
    if (Kind != ContestCode::InvitationReceived)
        return true;
    const DWORD InvitationID = In.Dword();
    const WORD GuildID = In.Word();
    if (!In.Ok())
        return false;
    FTzActivity& Act = Activity();
    // Both values must be stored before the box opens. Its callbacks take no arguments:
    // ReplyToInvitation reads the pair back from the activity and sends nothing if either is 0.
    Act.AppointmentGuildID = GuildID;
    Act.InvitationID = InvitationID;
    if (ZkGame::Ui())
    {
        const FString Text =
            FString::Printf(*Big5("%s幫會向你們約戰，|請問是否要接戰？"), *GuildName(Mgr, GuildID));
        ZkGame::Ui()->OpenMessageBox(Text, &ReplyChallengeYes, &ReplyChallengeNo, 15, 0, false);
    }
    return true;
}

bool SignInNotice(FZkGameMgr&, FPacketReader& In)
{
    const WORD GuildID = In.Word();
    if (!In.Ok())
        return false;
    FTzActivity& Act = Activity();
    Act.AppointmentGuildID = GuildID;
    // The payload holds only a guild ID, so the state is written here directly, without passing
    // through State() and its branches.
    Act.AppointmentState = 3;
    Open(MsgBoxPage, ContestCode::MsgBoxGuild, ContestCode::MsgBoxAppointmentEntry);
    return true;
}

bool LoseWithoutBattle(FZkGameMgr&, FPacketReader&)
{
    Tell(Big5("幫會約戰無人赴約，判定戰敗"));
    return true;
}
} // namespace

void FZKNetRcv::Rcv_GuildAppointmentGetReward(const char* Payload)
{
    // No activity check is passed, since Reward only shows its two numbers and stores nothing.
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GuildAppointmentGetReward"), Payload, &Reward);
}

void FZKNetRcv::Rcv_GuildAppointmentState(const char* Payload)
{
    // HasActivity goes along because State uses the Activity() reference without a test of its
    // own.
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GuildAppointmentState"), Payload, &State, &HasActivity);
}

void FZKNetRcv::Rcv_GuildAppointmentInvitation(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GuildAppointmentInvitation"), Payload, &Invitation, &HasActivity);
}

void FZKNetRcv::Rcv_GuildAppointmentSignInNotice(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GuildAppointmentSignInNotice"), Payload, &SignInNotice, &HasActivity);
}

void FZKNetRcv::Rcv_GuildAppointmentLoseWithoutBattle(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GuildAppointmentLoseWithoutBattle"), Payload, &LoseWithoutBattle);
}
