// The alliance challenge's course: its state (bout and phase), the results
// of signing up and of entering, the pairing, the end-of-fight count-downs,
// the time to the start and the result of the contest.
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvAllyChallengeParts.h"
#include "net/NetRcvGuildAllyParts.h"
#include "society/activity/ContestCodes.h"
#include "society/activity/FTzActivity.h"
#include "society/FXqSocietyMgr.h"

namespace
{
using namespace ZkAllyChallenge;
using ZkGuildAlly::Big5;

// A fight's length in seconds, from its start.
constexpr FLOAT FightSeconds = 1200.f;

// Bout only chooses the sign-up box; the other phases act the same in each bout. A phase without a
// case here changes nothing beyond the state already stored by State.
void Phase(BYTE Bout, BYTE Phase)
{
    FTzActivity& Act = Activity();
    switch (static_cast<EAllyChallengePhase>(Phase))
    {
    case EAllyChallengePhase::SignUpOpen:
        // The none and third bouts open the box with the plain sign-up code, the other bouts with
        // the alternative one.
        Open(MsgBoxPage, ContestCode::MsgBoxAlly,
             Bout == ContestCode::AllyBoutNone || Bout == ContestCode::AllyBoutThird
                 ? ContestCode::MsgBoxSignUp
                 : ContestCode::MsgBoxSignUpOther);
        Act.bAllyChallengePage = 0;
        break;
    case EAllyChallengePhase::Round1Entry:
    case EAllyChallengePhase::Round2Entry:
        Act.bAllyChallengePage = 0;
        break;
    case EAllyChallengePhase::Round1Fight:
    case EAllyChallengePhase::Round2Fight:
        // The notice and the full count-down are for players inside a challenge scene. Elsewhere
        // the count-down keeps its value, while the message box below is refreshed for everyone.
        if (InChallengeScene())
            FightBegins("聯盟爭霸開始！目標殺死對方玩家！", Act.AllyChallengeCountDown, FightSeconds);
        ZkGuildAlly::Refresh(MsgBoxPage, ContestCode::MsgBoxChallengeFight);
        break;
    case EAllyChallengePhase::Round1End:
    case EAllyChallengePhase::Round2End:
        // The end of either round stops the count-down at zero and passes 0 as the bet value of
        // both sides.
        Act.AllyChallengeCountDown = 0.f;
        Act.UpdateBetInfo(0, 0);
        Act.UpdateBetInfo(1, 0);
        break;
    default:
        break;
    }
}

// Also acted on while a map loads; ignored while the player is in an arena.
bool State(FZkGameMgr&, FPacketReader& In)
{
    // The phase comes before the bout in the message, the reverse of the order in which Phase
    // takes them.
    const BYTE PhaseNo = In.Byte();
    const BYTE Bout = In.Byte();
    if (!In.Ok())
        return false;
    FTzActivity& Act = Activity();
    // Both fields are already read here, so true means the message was well formed though nothing
    // is acted on.
    if (Act.GetArenaState())
        return true;
    // Bout and phase are packed as decimal digits: bout 2 in phase 3 is stored as 23. The state is
    // set before Phase opens or refreshes pages.
    Act.SetChallengeState_Ally(static_cast<BYTE>(Bout * 10 + PhaseNo));
    Phase(Bout, PhaseNo);
    return true;
}

// The row number is the result code, so rows must keep their places. Only code 1 lasts 8 seconds
// and also goes to the chat window; the others take the defaults of FNotice.
constexpr FNotice SignUpNotices[] = {
    {"報名成功"},
    {"報名失敗，你沒有權限報名聯盟爭霸", 8.f, true},
    {"尚未開放報名"},
    {"貴聯盟已報名聯盟爭霸"},
    {"報名額滿，請下次再參與"},
    {"戰績不足，無法參與強者對決之夜"},
};

bool SignUpResult(FZkGameMgr&, FPacketReader& In)
{
    BYTE Code = 0;
    if (!ShowCode(In, SignUpNotices, &Code))
        return false;
    // Success gets a second line after its row's notice. Testing for 0 is sound only because
    // ShowCode has returned true and so has overwritten the initial 0 with the code read.
    if (Code == 0)
        ZkUi::LatestHudMsg(Yellow, 5.f, Big5("聯盟已成功報名聯盟爭霸，等待系統安排對戰方"));
    return true;
}

// Code 0 shows nothing, but its empty row has to stay so that code 1 still finds the first
// refusal.
constexpr FNotice SignInNotices[] = {
    {nullptr},
    {"非進場時間"},
    {"聯盟未報名參加，無法入場"},
    {"資格不符"},
};

bool SignInResult(FZkGameMgr&, FPacketReader& In)
{
    return ShowCode(In, SignInNotices);
}

bool GameResult(FZkGameMgr&, FPacketReader& In)
{
    const WORD AllyID = In.Word();
    if (!In.Ok())
        return false;
    // The winner's ID is stored before ContestOver opens the result page.
    Activity().AllyChallengeResultID = AllyID;
    ContestOver("聯盟爭霸結束", OverPage);
    return true;
}

// The server paired the own alliance with another.
bool ServerArrange(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Value = In.Byte();
    if (!In.Ok())
        return false;
    // A value past the last pairing value is accepted without a box or a chat line.
    if (Value > ContestCode::PairingLastValue)
        return true;
    Open(MsgBoxPage, ContestCode::MsgBoxAlly, ContestCode::MsgBoxPaired);
    ZkUi::ChatLine(Big5("本聯盟獲得參與聯盟爭霸權力"));
    return true;
}

// Half time: the side with more points leads.
void HalfTime()
{
    FTzActivity& Act = Activity();
    const ChallengeInfoType* Side0 = Act.GetChallengeInfo_Ally(0);
    const ChallengeInfoType* Side1 = Act.GetChallengeInfo_Ally(1);
    FXqSocietyMgr* Society = ZkGame::Society();
    // Without a society manager the names stay empty, but the points are still compared and the
    // count-down is still set.
    const FString Name0 = Society ? FString(Society->GetAllyName(Side0->ID)) : FString();
    const FString Name1 = Society ? FString(Society->GetAllyName(Side1->ID)) : FString();
    HalfTimeNotice(Side0->Points, Side1->Points, Name0, Name1, "中場戰績：%s聯盟暫時領先%s聯盟");
    // The second half starts from 420 seconds, 7 minutes, whatever the count-down held before.
    Act.AllyChallengeCountDown = 420.f;
}

bool CountDownMsg(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Kind = In.Byte();
    if (!In.Ok())
        return false;
    // MinutesLeft goes first and takes kinds 1 to 3; kind 2, for example, sets 120 seconds. Only a
    // kind it turns down can be half time, and any remaining kind is ignored.
    if (!MinutesLeft(Kind, Activity().AllyChallengeCountDown) && Kind == ContestCode::CountDownHalfTime)
        HalfTime();
    return true;
}

bool CountToStart(FZkGameMgr&, FPacketReader& In)
{
    // The member pointer tells the shared step which contest's count-down to set.
    return CountDownToStart(In, &FTzActivity::AllyChallengeCountDown);
}

// Past the fight's length the count-down turns negative and stays there.
bool SecPassedStart(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Seconds = In.Dword();
    if (!In.Ok())
        return false;
    // The seconds become a float before the subtraction, so no unsigned wrap can occur: 300
    // seconds passed leave 900, and 1500 give -300.
    Activity().AllyChallengeCountDown = FightSeconds - static_cast<FLOAT>(Seconds);
    return true;
}
} // namespace

void FZKNetRcv::Rcv_AllyChallengeState(const char* Payload)
{
    // State reaches the activity object through Activity(), which dereferences it unchecked;
    // HasActivity is the matching condition.
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_AllyChallengeState"), Payload, &State, &HasActivity);
}

void FZKNetRcv::Rcv_AllyChallengeSignUpResult(const char* Payload)
{
    // The sign-up result only shows notices and needs no activity object, so no condition is
    // given.
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_AllyChallengeSignUpResult"), Payload, &SignUpResult);
}

void FZKNetRcv::Rcv_AllyChallengeGameResult(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_AllyChallengeGameResult"), Payload, &GameResult, &HasActivity);
}

void FZKNetRcv::Rcv_AllyChallengeSignInResult(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_AllyChallengeSignInResult"), Payload, &SignInResult);
}

void FZKNetRcv::Rcv_AllyChallengeSeverArrange(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_AllyChallengeSeverArrange"), Payload, &ServerArrange);
}

void FZKNetRcv::Rcv_AllyChallengeCountDownMsg(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_AllyChallengeCountDownMsg"), Payload, &CountDownMsg, &HasActivity);
}

void FZKNetRcv::Rcv_AllyChallengeCountToStart(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_AllyChallengeCountToStart"), Payload, &CountToStart, &HasActivity);
}

void FZKNetRcv::Rcv_AllyChallengeSecPassedStart(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_AllyChallengeSecPassedStart"), Payload, &SecPassedStart, &HasActivity);
}
