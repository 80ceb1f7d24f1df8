// The guild challenge's and the guild appointment's messages on a fixed
// server date (8 June 2024 a Saturday, the 7th a Friday): the states and
// what each shows, the result codes, the bout windows, the sides' values
// and bets, the rewards, the invitation and its answers, and short
// messages of each.
#include "GuildAllyFixture.h"
#include "RcvLogLines.h"
#include "WireBytes.h"

#include "game/manager/FZkGameMgr.h"
#include "net/NetRcvGuildChallengeParts.h"
#include "society/activity/FTzActivity.h"

#include <string>
#include <vector>

namespace NetRcvGuildChallengeTestLocal
{
using namespace Wire;

// The guild IDs and scenes are WORDs because the messages and the manager carry them in two bytes.
// The field scene is neither of the two arenas, so a fight start sent there must not show the
// start text or set the countdown.
enum : WORD
{
    TIGER = 11,  // 猛虎
    DRAGON = 22, // 青龍
    FIELD = 100,
    CHALLENGE_SCENE = 7010,
    APPOINTMENT_SCENE = 7080,
};

// Runs each test with two named guilds, an own position outside the arenas and a Saturday evening
// clock. The tests send raw payloads and then compare the activity's state with what the recorders
// in GUI, Net and Log have caught.
class GuildChallenge : public GuildAllyTest
{
protected:
    // The base set-up comes first because Act(), GUI and Mgr rely on what it builds. The log
    // capture starts last, after the preparations.
    void SetUp() override
    {
        GuildAllyTest::SetUp();
        Act().Reset();
        // The login's own refresh of the main menu is not looked at here.
        GUI->Log.clear();
        AddGuild(TIGER, TEXT("猛虎"));
        AddGuild(DRAGON, TEXT("青龍"));
        Mgr->m_SceneNo = FIELD;
        Saturday();
        Log.Capture();
    }
    // Mirrors the set-up: the log is released while the base fixture still stands.
    void TearDown() override
    {
        Log.Release();
        GuildAllyTest::TearDown();
    }
    FTzActivity& Act() { return *Mgr->m_FTzActivity; }
    // The zeroed record leaves every field but the name and the valid mark at 0. The names are
    // needed because the expected texts are built from them, for example 青龍 in a half-time line.
    void AddGuild(WORD ID, const TCHAR* Name)
    {
        FXQ_GuildBriefDatum Brief{};
        appStrcpy(Brief.Name, Name);
        Brief.bValid = 1;
        Society().SetGuildBriefDatum(ID, Brief);
    }
    // Year, month, day, hour and minute. The weekday follows from the date, so switching between
    // the 8th and the 7th is enough to switch the Saturday rules on and off.
    void Saturday() { Mgr->ServerClock = FZkGameMgr::FZkServerClock{2024, 6, 8, 20, 30}; }
    void Friday() { Mgr->ServerClock = FZkGameMgr::FZkServerClock{2024, 6, 7, 20, 30}; }
    // Empties the recorders between two steps of one test. The activity's state, the scene,
    // GUI->OpenPages and the captured log lines survive it, so a test that needs those fresh has
    // to reset them itself.
    void Clear()
    {
        GUI->Log.clear();
        GUI->Chat.clear();
        GUI->HudColours.clear();
        Net->Calls.clear();
    }
    // Puts Tiger on side 0 and Dragon on side 1. Messages that name a guild by its ID can then be
    // checked for reaching the right side.
    void Sides()
    {
        Act().SetGuildInfo(0, TIGER, 1, 0);
        Act().SetGuildInfo(1, DRAGON, 2, 0);
    }
    FRcvLogLines Log;
};

TEST_F(GuildChallenge, TheStateIsStoredAndActedOn)
{
    // The last number of the opened box is 1 on a Saturday and 0 on a Friday. State 14 is the one
    // that is not kept as sent: it ends up stored as 0.
    const struct
    {
        BYTE State;
        bool bSaturday;
        BYTE Stored;
        std::vector<std::string> Log;
        // The flag starts at 1 after a Reset, so a 0 here means the state cleared it (1, 3 and
        // 11), and a 1 means it was left alone.
        BYTE Page; // the challenge-page flag after it
    } Cases[] = {
        {1, true, 1, {"open ZKGUI.JQ_GuildChallenge_MsgBox 0 1"}, 0},
        {1, false, 1, {"open ZKGUI.JQ_GuildChallenge_MsgBox 0 0"}, 0},
        {3, true, 3, {}, 0},
        {11, true, 11, {}, 0},
        {4, true, 4, {}, 1},
        {14, true, 0, {}, 1},
        {15, true, 15, {}, 1},
    };
    for (const auto& Case : Cases)
    {
        // Without the reset, the stored state and a page flag cleared by state 1 would carry over
        // into the cases that expect 1.
        Act().Reset();
        Case.bSaturday ? Saturday() : Friday();
        Clear();
        Send(111, B(Case.State));
        EXPECT_EQ(Act().GetChallengeState(), Case.Stored) << int(Case.State);
        EXPECT_EQ(GUI->Log, Case.Log) << int(Case.State);
        EXPECT_EQ(Act().bChallengePage, Case.Page) << int(Case.State);
    }
}

TEST_F(GuildChallenge, TheEndOfABoutClearsTheSidesAndBetsEvenAsState14)
{
    for (BYTE State : {6, 10, 14})
    {
        // Sides, bet, battle values and countdown are filled again for each state, since the
        // previous round has just emptied most of them and the checks would otherwise pass without
        // any clearing.
        Sides();
        Act().UpdateBetInfo(0, 5000);
        Act().UpdateBattleInfo(1, 3, 4);
        Act().ChallengeCountDown = 40.f;
        Send(111, B(State));
        EXPECT_EQ(Act().GetChallengeInfo(0)->ID, 0) << int(State);
        EXPECT_EQ(Act().GetChallengeInfo(1)->ID, 0);
        EXPECT_EQ(Act().GetChallengeInfo(0)->BetTotal, 0u);
        EXPECT_EQ(Act().GetChallengeInfo(1)->BattleValue1, 3) << "the battle values stay";
        EXPECT_EQ(Act().ChallengeCountDown, 0.f);
    }
}

// States 5 and 9 both start a fight. Outside the arena the message box is updated and the
// countdown keeps its 50; inside, the start text appears as well and the countdown is set to 600
// seconds, ten minutes.
TEST_F(GuildChallenge, AFightStartsInTheChallengeScenesOnly)
{
    Act().ChallengeCountDown = 50.f;
    Send(111, B(5));
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"update ZKGUI.JQ_GuildChallenge_MsgBox 2"}));
    EXPECT_EQ(Act().ChallengeCountDown, 50.f);

    Clear();
    Mgr->m_SceneNo = CHALLENGE_SCENE;
    Send(111, B(9));
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"latest 挑戰賽開始！目標殺死對方玩家！ 5",
                                                  "update ZKGUI.JQ_GuildChallenge_MsgBox 2"}));
    EXPECT_EQ(GUI->Chat, (std::vector<std::string>{"0 挑戰賽開始！目標殺死對方玩家！"}));
    EXPECT_EQ(Act().ChallengeCountDown, 600.f);
}

// State 1 would normally open a box and clear the page flag. While travelling it is stored, but no
// page opens and the flag keeps its 1. With the arena state set, state 3 is not even stored, so
// the 1 from before remains.
TEST_F(GuildChallenge, DuringAMapChangeTheStateIsOnlyStoredAndInAnArenaNotEvenThat)
{
    Mgr->bTravelling = 1;
    Send(111, B(1));
    EXPECT_EQ(Act().GetChallengeState(), 1);
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_EQ(Act().bChallengePage, 1);

    Mgr->bTravelling = 0;
    Act().ChangeArenaState(1);
    Send(111, B(3));
    EXPECT_EQ(Act().GetChallengeState(), 1);
    EXPECT_TRUE(GUI->Log.empty());
}

// Code 0 is the success and code 1 the missing right to sign up; the refusal also goes to the
// chat. Code 9 is unknown and shows nothing.
TEST_F(GuildChallenge, SignUpResultsShowTheirTexts)
{
    Send(112, B(0));
    Send(112, B(1));
    Send(112, B(9));
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"latest 貴幫會已成功報名幫會挑戰賽，請等待系統排戰 5",
                                                  "latest 報名失敗，你沒有權限報名幫會挑戰賽 8"}));
    EXPECT_EQ(GUI->Chat, (std::vector<std::string>{"0 報名失敗，你沒有權限報名幫會挑戰賽"}));
}

// The same two messages give different times depending on the stored state: 2, 8 and 12 stand for
// three bouts whose five-minute windows begin 15 minutes apart, at 20:40, 20:55 and 21:10.
TEST_F(GuildChallenge, EntryTimesFollowTheBoutOfTheState)
{
    const struct
    {
        BYTE State;
        const char* Window;
        const char* Deadline;
    } Cases[] = {
        {2, "latest 進場時間為20:40--20:45 5", "0 本幫會獲得參與挑戰賽權力請幫眾於20:45前入場"},
        {8, "latest 進場時間為20:55--21:00 5", "0 本幫會獲得參與挑戰賽權力請幫眾於21:00前入場"},
        {12, "latest 進場時間為21:10--21:15 5", "0 本幫會獲得參與挑戰賽權力請幫眾於21:15前入場"},
    };
    for (const auto& Case : Cases)
    {
        Clear();
        // Set directly instead of through message 111, so that the output of the state change does
        // not mix with that of the entry messages.
        Act().SetChallengeState(Case.State);
        Send(114, B(1));
        Send(115, B(0));
        EXPECT_EQ(GUI->Log,
                  (std::vector<std::string>{Case.Window, "open ZKGUI.JQ_GuildChallenge_MsgBox 0 2"}));
        EXPECT_EQ(GUI->Chat, (std::vector<std::string>{Case.Deadline}));
    }
    Clear();
    // The state is still 12 here, so the silence comes from the codes 2 and 4 and not from a
    // missing bout.
    Send(115, B(2));
    Send(105, B(4));
    EXPECT_TRUE(GUI->Log.empty());
}

// The second battle value decides the lead. With 3 against 5 Dragon is named first although it is
// side 1; with 3 against 3 the text is a draw. Code 4 is the half-time report, while code 2
// announces the last two minutes and sets the countdown to 2 * 60 = 120.
TEST_F(GuildChallenge, HalfTimeNamesTheSideWithMoreMembersLeftFirst)
{
    Sides();
    Act().UpdateBattleInfo(0, 0, 3);
    Act().UpdateBattleInfo(1, 0, 5);
    Send(116, B(4));
    Act().UpdateBattleInfo(1, 0, 3);
    Send(116, B(4));
    Send(116, B(2));
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"hud 中場戰績：青龍幫暫時領先猛虎幫 5",
                                                  "hud 中場戰績：雙方平手 5", "hud 結束倒數2分鐘 5"}));
    // Stops the test before the index below would read from an empty list.
    ASSERT_FALSE(GUI->HudColours.empty());
    EXPECT_EQ(GUI->HudColours[0], FColor(204, 153, 255, 255));
    EXPECT_EQ(Act().ChallengeCountDown, 120.f);
}

TEST_F(GuildChallenge, BattleValuesGoToTheSideOfTheirGuildAndTheLastThreeAreAnnounced)
{
    Sides();
    // State 5 is a running fight, which the announcement of the last members requires. Of the two
    // guilds below, Dragon has 2 left and is announced, while Tiger with 9 is not.
    Act().SetChallengeState(5);
    // The records come in the other order, and one of a guild that is no
    // side.
    Send(118, W(DRAGON) + B(7) + B(2) + W(TIGER) + B(8) + B(9));
    EXPECT_EQ(Act().GetChallengeInfo(0)->BattleValue1, 8);
    EXPECT_EQ(Act().GetChallengeInfo(0)->BattleValue2, 9);
    EXPECT_EQ(Act().GetChallengeInfo(1)->BattleValue1, 7);
    EXPECT_EQ(Act().GetChallengeInfo(1)->BattleValue2, 2);
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"hud 青龍幫會決戰場內僅餘2人 5",
                                                  "update ZKGUI.JQ_GuildChallenge_BattleInfo 0"}));

    Clear();
    // Tiger drops to 1 member, which a fight would announce. State 4 is no fight, so the value is
    // stored and the page updated without a text. Message 107 is read like 118: two records of
    // four bytes, a guild ID and two values.
    Act().SetChallengeState(4);
    Send(107, W(99) + B(1) + B(1) + W(TIGER) + B(1) + B(1));
    EXPECT_EQ(Act().GetChallengeInfo(0)->BattleValue2, 1);
    EXPECT_EQ(Act().GetChallengeInfo(1)->BattleValue2, 2) << "guild 99 fights on no side";
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"update ZKGUI.JQ_GuildChallenge_BattleInfo 0"}))
        << "no announcement outside a fight";

    Clear();
    // The challenge state is still 4, so it is the appointment's own state 5 that permits the
    // text. The two counts sit on either side of the limit: 3 is announced, 4 is not.
    Act().AppointmentState = 5;
    Send(107, W(TIGER) + B(1) + B(3) + W(DRAGON) + B(1) + B(4));
    EXPECT_EQ(GUI->Chat, (std::vector<std::string>{"0 猛虎幫會決戰場內僅餘3人"}));
}

TEST_F(GuildChallenge, TheFightStartSetsTheSidesAndOpensTheIcon)
{
    Act().ChallengeBattleFlag[1] = 1;
    // Bets may arrive before the sides are known, and the fight start must keep them: the 30000 of
    // side 0 is still there after the message, while the battle flag is cleared.
    Act().UpdateBetInfo(0, 30000);
    Send(117, W(TIGER) + B(4) + W(DRAGON) + B(6));
    EXPECT_EQ(Act().GetChallengeInfo(0)->ID, TIGER);
    EXPECT_EQ(Act().GetChallengeInfo(0)->EntryValue, 4);
    EXPECT_EQ(Act().GetChallengeInfo(0)->BetTotal, 30000u);
    EXPECT_EQ(Act().GetChallengeInfo(1)->ID, DRAGON);
    EXPECT_EQ(Act().ChallengeBattleFlag[1], 0);
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"open ZKGUI.XQ_GuildChallenge_BattleInfoIcon 1 "}));
    Clear();
    // The icon is opened just once. With its page already open, message 106, which has the same
    // layout as 117, logs nothing.
    GUI->OpenPages.push_back("ZKGUI.XQ_GuildChallenge_BattleInfoIcon");
    Send(106, W(TIGER) + B(4) + W(DRAGON) + B(6));
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(GuildChallenge, TheResultOpensTheResultPageAndClosesTheBattlePages)
{
    // Listed as open beforehand, so that the result has a battle page to close.
    GUI->OpenPages.push_back("ZKGUI.JQ_GuildChallenge_BattleInfo");
    Send(113, W(DRAGON));
    EXPECT_EQ(Act().ChallengeResultID, DRAGON);
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"hud 挑戰賽結束 10", "open ZKGUI.XQ_GuildChallenge_Over  ",
                                                  "close ZKGUI.JQ_GuildChallenge_BattleInfo"}));
}

// The own guild is Tiger. A win gives 15 prestige and a loss 5. Winner 0 means nobody won: on
// Saturday that gives 0 and adds the text about returned bets, on Friday it gives 5 without that
// text.
TEST_F(GuildChallenge, ThePrestigeOfARewardByWinnerAndDay)
{
    const struct
    {
        bool bSaturday;
        WORD Winner;
        std::vector<std::string> Chat;
    } Cases[] = {
        {true, 0, {"0 經驗值 + 1000", "0 武點 + 20", "0 下注金原封退還", "0 幫會聲望 + 0"}},
        {false, 0, {"0 經驗值 + 1000", "0 武點 + 20", "0 幫會聲望 + 5"}},
        {true, TIGER, {"0 經驗值 + 1000", "0 武點 + 20", "0 幫會聲望 + 15"}},
        {true, DRAGON, {"0 經驗值 + 1000", "0 武點 + 20", "0 幫會聲望 + 5"}},
    };
    Mgr->GetMyRoleLobbyData()->GuildID = TIGER;
    for (const auto& Case : Cases)
    {
        Clear();
        Case.bSaturday ? Saturday() : Friday();
        // Message 121 carries experience and points but no winner, so it depends on the result
        // stored before it, normally by message 113.
        Act().ChallengeResultID = Case.Winner;
        Send(121, D(1000) + D(20));
        EXPECT_EQ(GUI->Chat, Case.Chat) << Case.Winner;
    }
    Clear();
    // The stored winner is still Dragon on a Saturday, which gave 5 prestige through message 121.
    // That no prestige line appears is therefore due to message 99 itself.
    Send(99, D(1000) + D(20));
    EXPECT_EQ(GUI->Chat, (std::vector<std::string>{"0 經驗值 + 1000", "0 武點 + 20"})) << "no prestige";
}

TEST_F(GuildChallenge, ABetIsShownForAnOnlineRoleAndClosesTheOwnBetPage)
{
    AddOnline(8002, "阿明");
    GUI->OpenPages.push_back("ZKGUI.XQ_GuildChallenge_Bet");
    Send(127, B(0) + W(DRAGON) + D(8002) + D(129999));
    // The amount is shown in whole units of ten thousand and the rest is cut off, not rounded:
    // 129999 / 10000 gives 12. The bet page is open here but stays so, because the bet is another
    // role's.
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"hud <青龍><阿明>加注12萬 5"}));

    Clear();
    AddOnline(OWN_ID, "我自己");
    Send(127, B(0) + W(TIGER) + D(OWN_ID) + D(50000));
    EXPECT_EQ(GUI->Log,
              (std::vector<std::string>{"hud <猛虎><我自己>加注5萬 5", "close ZKGUI.XQ_GuildChallenge_Bet"}));

    Clear();
    Send(127, B(0) + W(TIGER) + D(9999) + D(50000));
    EXPECT_TRUE(GUI->Log.empty()) << "a role not online";
}

// A refusal is a single byte and must not be taken for a short message, hence the empty log. Code
// 1 is a fight already begun, code 2 a second bet, and code 3 shows nothing.
TEST_F(GuildChallenge, ABetsFieldsAreReadOnlyAfterASuccess)
{
    Send(127, B(1));
    Send(127, B(2));
    Send(127, B(3));
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"hud 已開戰，無法加注。 5", "hud 已下注過，無法再加注 5"}));
    EXPECT_TRUE(Log.Lines.empty());

    Clear();
    AddOnline(8002, "阿明");
    // A success needs 1 + 2 + 4 + 4 = 11 bytes; without the amount there are 7. The role was put
    // online first, so that the silence comes from the length and not from an unknown role.
    Send(127, B(0) + W(DRAGON) + D(8002));
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_EQ(Log.Lines,
              (std::vector<std::string>{
                  "FZKNetRcv::Rcv_GuildChallengeBetMoneyResult: message 51/127 of 7 bytes dropped"}));
}

TEST_F(GuildChallenge, BetTotalsGoToTheSideOfTheirGuild)
{
    Sides();
    // Two records of a guild ID and a four-byte total. Dragon comes first in the message yet
    // belongs to side 1, and guild 99 matches no side and is passed over.
    Send(128, W(DRAGON) + D(70000) + W(99) + D(5));
    EXPECT_EQ(Act().GetChallengeInfo(0)->BetTotal, 0u);
    EXPECT_EQ(Act().GetChallengeInfo(1)->BetTotal, 70000u);
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"update ZKGUI.JQ_GuildChallenge_BattleInfo 0"}));
}

TEST_F(GuildChallenge, CountDownsAndTimesLeft)
{
    Send(122, D(90));
    EXPECT_EQ(Act().ChallengeCountDown, 90.f);
    Send(108, D(0));
    EXPECT_EQ(Act().ChallengeCountDown, 90.f) << "0 leaves it";

    // 11 minutes appear on the HUD alone, 10 go to the chat as well, and 0 shows nothing.
    Send(130, W(11));
    Send(130, W(10));
    Send(130, W(0));
    // Called directly with a packet built by hand instead of being sent under a message number.
    Rcv.Rcv_GuildGoThroughStageLeftTime(Packet(ZKMSG_GuildAlly, 0, W(3)).Payload);
    EXPECT_EQ(GUI->Log,
              (std::vector<std::string>{"hud 挑戰時間還有11分鐘結束 5", "hud 挑戰時間還有10分鐘結束 5",
                                        "hud 武林幻境探索時間還有3分鐘結束 5"}));
    EXPECT_EQ(GUI->Chat,
              (std::vector<std::string>{"0 挑戰時間還有10分鐘結束", "0 武林幻境探索時間還有3分鐘結束"}));
}

TEST_F(GuildChallenge, WinsAndLossesWithoutABattle)
{
    // The winner comes first and the guild that stayed away second, while the text names them the
    // other way round. The two messages after it have no fields, so an empty payload is complete
    // for them.
    Send(124, W(TIGER) + W(DRAGON));
    Send(125, "");
    Send(100, "");
    EXPECT_EQ(GUI->Chat,
              (std::vector<std::string>{"0 青龍幫會怯戰不出無人參戰，系統判定猛虎幫會大獲全勝",
                                        "0 幫會挑戰賽無人赴約，判定敗戰", "0 幫會約戰無人赴約，判定戰敗"}));
}

TEST_F(GuildChallenge, TheExtraPrizeKeepsItsLowByte)
{
    // The prize arrives as a word but is kept in a byte: of 0x0203 the low 0x03 remains.
    Send(129, D(25000) + W(0x0203));
    EXPECT_EQ(Act().ChallengeExtraPrize, 3);
    EXPECT_EQ(GUI->Chat, (std::vector<std::string>{"0 金錢 + 25000"}));
}

TEST_F(GuildChallenge, AnInvitationAsksThePlayerAndTheAnswersReplyToIt)
{
    Send(101, B(1) + D(0xA1B2C3) + W(DRAGON));
    EXPECT_EQ(Act().InvitationID, 0xA1B2C3u);
    EXPECT_EQ(Act().AppointmentGuildID, DRAGON);
    EXPECT_TRUE(GUI->Saw("open ZKGUI.ZK_YNBox 青龍幫會向你們約戰，|請問是否要接戰？|15 "));

    // The expected calls follow the order of the answers, so No is sent as 1 and Yes as 0. Both
    // carry the same IDs, which shows that answering does not forget the invitation.
    ReplyChallengeNo();
    ReplyChallengeYes();
    EXPECT_EQ(SentCalls("GuildBattleInviteReply"),
              (std::vector<FNetCall>{{"Send_GuildBattleInviteReply", {1, 0xA1B2C3, int(DRAGON)}},
                                     {"Send_GuildBattleInviteReply", {0, 0xA1B2C3, int(DRAGON)}}}));

    Net->Calls.clear();
    // Either ID being 0 means there is no invitation to answer. The two are tested one at a time,
    // and neither answer may send anything.
    Act().InvitationID = 0;
    ReplyChallengeYes();
    Act().InvitationID = 5;
    Act().AppointmentGuildID = 0;
    ReplyChallengeNo();
    EXPECT_TRUE(Net->Calls.empty());
}

// A leading 0 marks an answer, where a leading 1 marks an invitation. The two blanks before the 5
// are the text's own trailing blank and the recorder's separator, so trimming the text would break
// the match. Two of the four messages show nothing.
TEST_F(GuildChallenge, AnswersToTheOwnInvitationKeepTheirTrailingBlanks)
{
    Send(101, B(0) + B(6));
    Send(101, B(0) + B(9));
    Send(101, B(0) + B(12));
    Send(101, B(2) + B(0));
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"latest 受邀幫會本週已達約戰次數上限  5",
                                                  "latest 本幫正在進行約戰中  5"}));
}

TEST_F(GuildChallenge, TheAppointmentFromSignInToItsEnd)
{
    Send(103, W(DRAGON));
    EXPECT_EQ(Act().AppointmentGuildID, DRAGON);
    EXPECT_EQ(Act().AppointmentState, 3);
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"open ZKGUI.JQ_GuildChallenge_MsgBox 0 5"}));

    Clear();
    Send(104, B(3));
    EXPECT_EQ(Act().bChallengePage, 0);
    // As with the challenge, the fight start counts down from 600 in its own scene, so the player
    // has to stand there before state 5 arrives.
    Mgr->m_SceneNo = APPOINTMENT_SCENE;
    Send(104, B(5));
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"latest 挑戰賽開始！目標殺死對方玩家！ 5",
                                                  "update ZKGUI.JQ_GuildChallenge_MsgBox 5"}));
    EXPECT_EQ(Act().ChallengeCountDown, 600.f);

    Sides();
    Act().UpdateBetInfo(1, 10);
    // State 6 ends the appointment and is stored as 0, not as 6. It also empties the sides, the
    // bets and the countdown.
    Send(104, B(6));
    EXPECT_EQ(Act().AppointmentState, 0);
    EXPECT_EQ(Act().ChallengeCountDown, 0.f);
    EXPECT_EQ(Act().GetChallengeInfo(0)->ID, 0);
    EXPECT_EQ(Act().GetChallengeInfo(1)->BetTotal, 0u);
}

// Every payload lacks at least one byte of what its message needs: 118 needs two records of 4
// bytes and gets 7, 128 needs two of 6 and gets 11. Message 101 is tried in both forms, as an
// invitation without its guild and as an answer without its code.
TEST_F(GuildChallenge, ShortMessagesAreDroppedAndChangeNothing)
{
    Sides();
    const struct
    {
        BYTE Sub;
        std::string Payload;
    } Cases[] = {
        {111, ""},
        {112, ""},
        {113, B(1)},
        {114, ""},
        {115, ""},
        {116, ""},
        {117, W(1) + B(1)},
        {118, std::string(7, '\1')},
        {121, D(1)},
        {122, W(1)},
        {123, std::string(12, '\1')},
        {124, W(1)},
        {127, ""},
        {128, std::string(11, '\1')},
        {129, D(1)},
        {99, D(1)},
        {101, B(1) + D(1)},
        {101, B(0)},
        {103, B(1)},
        {104, ""},
        {130, B(1)},
    };
    for (const auto& Case : Cases)
    {
        Clear();
        Log.Lines.clear();
        // Each case expects exactly one log line, and 101 comes twice, so the memory of messages
        // already logged is emptied before every send.
        ZkRcvForgetLoggedMessages();
        Send(Case.Sub, Case.Payload);
        EXPECT_TRUE(GUI->Log.empty()) << int(Case.Sub);
        EXPECT_TRUE(GUI->Chat.empty()) << int(Case.Sub);
        EXPECT_EQ(Log.Lines.size(), 1u) << int(Case.Sub);
    }
    // Checked after the whole table, so that a message that stored part of its fields before
    // noticing the missing rest is caught here.
    EXPECT_EQ(Act().GetChallengeInfo(0)->ID, TIGER);
    EXPECT_EQ(Act().GetChallengeInfo(1)->BattleValue1, 0);
    EXPECT_EQ(Act().InvitationID, 0u);
    EXPECT_EQ(Act().GetChallengeState(), 0);
}
} // namespace NetRcvGuildChallengeTestLocal
