// The guild challenge's course: its state, the results of signing up and of
// entering, the pairing, the end-of-fight count-downs, the time to the
// start, the result, the qualifying score and the stage time left.
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvGuildAllyParts.h"
#include "net/NetRcvGuildChallengeParts.h"
#include "society/activity/ContestCodes.h"
#include "society/activity/FTzActivity.h"

namespace
{
using namespace ZkGuildChallenge;
using ZkGuildAlly::Big5;

// Carries out the visible side of a state that State() has already stored. It gets the state from
// the message, not the stored one, because the last round's end is stored as 0 and would otherwise
// miss its case here.
void ActOnState(BYTE State)
{
    FTzActivity& Act = Activity();
    switch (static_cast<EChallengeState>(State))
    {
    case EChallengeState::SignUpOpen:
        // The day comes from the server's clock, so the choice of the Saturday box does not depend
        // on the player's own computer.
        Open(MsgBoxPage, ContestCode::MsgBoxGuild,
             ServerWeekday() == Saturday ? ContestCode::MsgBoxSignUpOther : ContestCode::MsgBoxSignUp);
        Act.bChallengePage = 0;
        break;
    case EChallengeState::Round1Entry:
    case EChallengeState::Round2Entry:
    case EChallengeState::Round3Entry:
        Act.bChallengePage = 0;
        break;
    case EChallengeState::Round1Fight:
    case EChallengeState::Round2Fight:
    case EChallengeState::Round3Fight:
        // The notice and the count-down are for players in the challenge scene only; the message
        // box page is refreshed for everybody else as well.
        if (InGuildChallengeScene())
            FightBegins("挑戰賽開始！目標殺死對方玩家！", Act.ChallengeCountDown, FightSeconds);
        ZkGuildAlly::Refresh(MsgBoxPage, ContestCode::MsgBoxChallengeFight);
        break;
    case EChallengeState::Round1End:
    case EChallengeState::Round2End:
    case EChallengeState::Round3End:
        // The sides and bets go at the end of each round, so the next round starts empty until
        // StartFight fills them again.
        ClearSides(Act);
        break;
    default:
        break;
    }
}

// Ignored while the player is in an arena; only stored while a map loads.
bool State(FZkGameMgr&, FPacketReader& In)
{
    const BYTE State_ = In.Byte();
    if (!In.Ok())
        return false;
    FTzActivity& Act = Activity();
    if (Act.GetArenaState())
        return true;
    // The end of the third round closes the whole challenge and is stored as 0. The ends of rounds
    // 1 and 2 are stored as they are, since BoutWindow tells the rounds apart by them.
    Act.SetChallengeState(State_ == static_cast<BYTE>(EChallengeState::Round3End) ? 0 : State_);
    if (!ZkGame::Travelling())
        ActOnState(State_);
    return true;
}

// The rows stand in the order of the result codes, so a new text belongs at the end. Rows that
// give only a text take the default values of FNotice's other members.
constexpr FNotice SignUpNotices[] = {
    {"貴幫會已成功報名幫會挑戰賽，請等待系統排戰"},
    {"報名失敗，你沒有權限報名幫會挑戰賽", 8.f, true},
    {"報名時間為每週一~週五、週六20:30--20:40"},
    {"貴幫會已報名幫會挑戰賽，請等待20:40入場"},
    {"報名額滿，請下次再參與"},
    {"幫會戰績不足，無法參與強者對決之夜"},
    {"幫會金錢不足，無法報名"},
    {"需二級以上幫會，方能參與對決之夜"},
    {"一般場次未達到全勝，無法參與強者對決之夜"},
};

bool SignUpResult(FZkGameMgr&, FPacketReader& In)
{
    return ShowCode(In, SignUpNotices);
}

// Gives 0 without an activity object, which lets SignInResult and Pairing run without the
// HasActivity check. BoutWindow answers 0 with the first bout's window.
BYTE CurrentState()
{
    return ZkGame::Activity() ? ZkGame::Activity()->GetChallengeState() : 0;
}

bool SignInResult(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Code = In.Byte();
    if (!In.Ok())
        return false;
    if (Code == ContestCode::SignInWindow)
    {
        // The window follows from the stored challenge state, not from the message. After the
        // first round's end, for example, the text reads 20:55--21:00.
        const FBoutWindow W = BoutWindow(CurrentState());
        ZkUi::LatestHudMsg(Yellow, 5.f,
                           FString::Printf(*Big5("進場時間為%02d:%02d--%02d:%02d"), W.FromHour, W.FromMinute,
                                           W.ToHour, W.ToMinute));
    }
    else if (Code == ContestCode::SignInNotSignedUp)
        ZkUi::LatestHudMsg(Yellow, 5.f, Big5("幫會未報名參加，無法入場"));
    else if (Code == ContestCode::SignInNotQualified)
        ZkUi::LatestHudMsg(Yellow, 5.f, Big5("資格不符"));
    return true;
}

bool Pairing(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Value = In.Byte();
    if (!In.Ok())
        return false;
    // The value only decides whether the pairing is announced; the box and the chat line are the
    // same for each accepted value.
    if (Value > ContestCode::PairingLastValue)
        return true;
    Open(MsgBoxPage, ContestCode::MsgBoxGuild, ContestCode::MsgBoxPaired);
    const FBoutWindow W = BoutWindow(CurrentState());
    ZkUi::ChatLine(
        FString::Printf(*Big5("本幫會獲得參與挑戰賽權力請幫眾於%02d:%02d前入場"), W.ToHour, W.ToMinute));
    return true;
}

// Kinds 1 to 3: minutes left; 4: half time, the side with more members in
// the field leads.
bool CountDownMsg(FZkGameMgr& Mgr, FPacketReader& In)
{
    const BYTE Kind = In.Byte();
    if (!In.Ok())
        return false;
    FTzActivity& Act = Activity();
    // MinutesLeft gets the first try at the kind and may set the count-down itself. Only a kind it
    // does not take, and that is the half-time one, goes on to the comparison.
    if (!MinutesLeft(Kind, Act.ChallengeCountDown) && Kind == ContestCode::CountDownHalfTime)
    {
        // The two sides are those StartFight stored, with the battle values that BattleState keeps
        // up to date.
        const ChallengeInfoType& A = *Act.GetChallengeInfo(0);
        const ChallengeInfoType& B = *Act.GetChallengeInfo(1);
        HalfTimeNotice(A.BattleValue2, B.BattleValue2, GuildName(Mgr, A.ID), GuildName(Mgr, B.ID),
                       "中場戰績：%s幫暫時領先%s幫");
        // Half time sets the clock to 300 seconds, half of the 600 in FightSeconds, which brings a
        // drifted local count-down back in line.
        Act.ChallengeCountDown = 300.f;
    }
    return true;
}

bool CountToStart(FZkGameMgr&, FPacketReader& In)
{
    // The member pointer tells the shared reader which count-down of the activity to work on.
    return CountDownToStart(In, &FTzActivity::ChallengeCountDown);
}

bool GameResult(FZkGameMgr&, FPacketReader& In)
{
    const WORD Winner = In.Word();
    if (!In.Ok())
        return false;
    // Stored before the result page is opened, and kept afterwards: the battle's Reward handler
    // compares this ID with the own guild to choose the prestige, so the result has to arrive
    // before the reward. A 0 stands for no winner.
    Activity().ChallengeResultID = Winner;
    ContestOver("挑戰賽結束", GuildOverPage);
    return true;
}

bool Qualified(FZkGameMgr&, FPacketReader& In)
{
    const WORD Score = In.Word();
    if (!In.Ok())
        return false;
    Activity().SetQualifiedScore(Score);
    return true;
}

// The stage time left in minutes: a HUD text, and in the last ten minutes a
// chat line too.
bool TimeLeft(FPacketReader& In, const char* Format)
{
    const WORD Minutes = In.Word();
    if (!In.Ok())
        return false;
    if (Minutes == 0)
        return true;
    const FString Text = FString::Printf(*Big5(Format), Minutes);
    ZkUi::HudMsg(Yellow, 5.f, Text);
    if (Minutes <= 10)
        ZkUi::ChatLine(Text);
    return true;
}

bool GuildTimeLeft(FZkGameMgr&, FPacketReader& In)
{
    return TimeLeft(In, "武林幻境探索時間還有%d分鐘結束");
}

bool AllyTimeLeft(FZkGameMgr&, FPacketReader& In)
{
    return TimeLeft(In, "挑戰時間還有%d分鐘結束");
}
} // namespace

void FZKNetRcv::Rcv_GuildChallengeState(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GuildChallengeState"), Payload, &State, &HasActivity);
}

void FZKNetRcv::Rcv_GuildChallengeSignUpResult(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GuildChallengeSignUpResult"), Payload, &SignUpResult);
}

void FZKNetRcv::Rcv_GuildChallengeGameResult(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GuildChallengeGameResult"), Payload, &GameResult, &HasActivity);
}

void FZKNetRcv::Rcv_GuildChallengeSignInResult(const char* Payload)
{
    // No activity check is needed here, as CurrentState copes with a missing activity; the same
    // holds for the pairing below.
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GuildChallengeSignInResult"), Payload, &SignInResult);
}

void FZKNetRcv::Rcv_GuildChallengeSeverArrange(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GuildChallengeSeverArrange"), Payload, &Pairing);
}

void FZKNetRcv::Rcv_GuildChallengeCountDownMsg(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GuildChallengeCountDownMsg"), Payload, &CountDownMsg, &HasActivity);
}

void FZKNetRcv::Rcv_GuildChallengeCountToStart(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GuildChallengeCountToStart"), Payload, &CountToStart, &HasActivity);
}

void FZKNetRcv::Rcv_GuildChallengeQualified(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GuildChallengeQualified"), Payload, &Qualified, &HasActivity);
}

void FZKNetRcv::Rcv_GuildGoThroughStageLeftTime(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GuildGoThroughStageLeftTime"), Payload, &GuildTimeLeft);
}

void FZKNetRcv::Rcv_AllyGoThroughStageLeftTime(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_AllyGoThroughStageLeftTime"), Payload, &AllyTimeLeft);
}
