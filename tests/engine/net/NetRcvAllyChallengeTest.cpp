// The alliance challenge's messages: the state by bout and phase, the
// result codes, the count-downs, the two sides' values, the flags taken,
// the performance ranking and the final list, and short messages of each.
#include "GuildAllyFixture.h"
#include "WireBytes.h"

#include "game/manager/FZkGameMgr.h"
#include "society/activity/FTzActivity.h"

#include <string>
#include <vector>

namespace NetRcvAllyChallengeTestLocal
{
using namespace Wire;

enum : WORD
{
    WIND_ALLY = 4,
    FIRE_ALLY = 8,
    // An alliance that is known but has an empty name, as opposed to 77 below, which is not known
    // at all.
    NAMELESS_ALLY = 9,
};

class AllyChallenge : public GuildAllyTest
{
protected:
    void SetUp() override
    {
        GuildAllyTest::SetUp();
        Act().Reset();
        // The login's own refresh of the main menu is not looked at here.
        GUI->Log.clear();
        AddAlly(WIND_ALLY, TEXT("天盟"));
        AddAlly(FIRE_ALLY, TEXT("地盟"));
        AddAlly(NAMELESS_ALLY, TEXT(""));
        // 100 is not a challenge scene; tests that need one set it themselves.
        Mgr->m_SceneNo = 100;
    }
    FTzActivity& Act() { return *Mgr->m_FTzActivity; }
    void AddAlly(WORD ID, const TCHAR* Name)
    {
        FXQ_AllyBriefDatum Brief{};
        appStrcpy(Brief.Name, Name);
        Brief.bValid = 1;
        Society().SetAllyBriefDatum(ID, Brief);
    }
    // Open pages are left as they are, so a page opened before a Clear still counts as open after
    // it.
    void Clear()
    {
        GUI->Log.clear();
        GUI->Chat.clear();
        GUI->HudColours.clear();
    }
    void SetDate(WORD Year, BYTE Month, BYTE Day)
    {
        Mgr->ServerClock = FZkGameMgr::FZkServerClock{Year, Month, Day, 20, 0};
    }
    // One ranking record as the wire sends it.
    static std::string Rank(DWORD RoleID, WORD A, WORD B, WORD C) { return D(RoleID) + W(A) + W(B) + W(C); }
};

TEST_F(AllyChallenge, TheStateStoresBoutAndPhaseAndActsOnThePhaseOnly)
{
    const struct
    {
        // The state is Bout * 10 + Phase kept in a byte: phase 5 of bout 2 gives 25, and bout 30
        // gives 305, which wraps to 49 and still acts as phase 5. Different pairs can meet in one
        // state, as phase 11 of bout 1 gives the same 21 as phase 1 of bout 2 would, so the action
        // must not be derived from the state.
        BYTE Phase;
        BYTE Bout;
        WORD Scene;
        BYTE State;
        // Phase 1 opens the message box, and its last parameter is 1 for bout 1 only; bouts 0 and
        // 3 pass 0.
        std::vector<std::string> Log;
        // Phases 1, 3 and 7 leave the flag at 0, the other phases in the table leave it at 1.
        BYTE Page; // the alliance challenge page flag after it
        // Every row starts at 50, so 50 means untouched. Phase 5 sets the full 1200 seconds,
        // phases 6 and 10 set 0.
        FLOAT CountDown;
    } Cases[] = {
        {5,
         2,
         6038,
         25,
         {"latest 聯盟爭霸開始！目標殺死對方玩家！ 5", "update ZKGUI.JQ_GuildChallenge_MsgBox 2"},
         1,
         1200.f},
        {9, 1, 100, 19, {"update ZKGUI.JQ_GuildChallenge_MsgBox 2"}, 1, 50.f},
        {11, 1, 6038, 21, {}, 1, 50.f},
        {0, 4, 6038, 40, {}, 1, 50.f},
        {1, 3, 100, 31, {"open ZKGUI.JQ_GuildChallenge_MsgBox 1 0"}, 0, 50.f},
        {1, 0, 100, 1, {"open ZKGUI.JQ_GuildChallenge_MsgBox 1 0"}, 0, 50.f},
        {1, 1, 100, 11, {"open ZKGUI.JQ_GuildChallenge_MsgBox 1 1"}, 0, 50.f},
        {3, 0, 100, 3, {}, 0, 50.f},
        {7, 1, 100, 17, {}, 0, 50.f},
        {4, 1, 6038, 14, {}, 1, 50.f},
        {6, 1, 6038, 16, {}, 1, 0.f},
        {10, 2, 100, 30, {}, 1, 0.f},
        {5,
         30,
         6038,
         49,
         {"latest 聯盟爭霸開始！目標殺死對方玩家！ 5", "update ZKGUI.JQ_GuildChallenge_MsgBox 2"},
         1,
         1200.f},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(testing::Message() << int(C.Phase) << " " << int(C.Bout));
        Act().Reset();
        Act().AllyChallengeCountDown = 50.f;
        // Both sides start with bets, as otherwise the clearing by phases 6 and 10 could not be
        // seen.
        Act().UpdateBetInfo(0, 300);
        Act().UpdateBetInfo(1, 400);
        Mgr->m_SceneNo = C.Scene;
        Clear();
        Send(151, B(C.Phase) + B(C.Bout));
        EXPECT_EQ(Act().GetChallengeState_Ally(), C.State);
        EXPECT_EQ(GUI->Log, C.Log);
        // Only the rows of phase 5 expect two log lines, and only they expect a chat line. A new
        // row with two lines but no chat would need a different test here.
        EXPECT_EQ(GUI->Chat.size(), C.Log.size() == 2 ? 1u : 0u);
        EXPECT_EQ(Act().bAllyChallengePage, C.Page);
        EXPECT_EQ(Act().AllyChallengeCountDown, C.CountDown);
        const bool bBetsCleared = C.Phase == 6 || C.Phase == 10;
        EXPECT_EQ(Act().GetChallengeInfo(0)->BetTotal, bBetsCleared ? 0u : 300u);
        EXPECT_EQ(Act().GetChallengeInfo(1)->BetTotal, bBetsCleared ? 0u : 400u);
    }
}

TEST_F(AllyChallenge, TheStateIsIgnoredInAnArenaButNotDuringAMapChange)
{
    // A map change under way neither drops nor delays the message: the state is 11 and the box
    // opens at once.
    Mgr->bTravelling = 1;
    Send(151, B(1) + B(1));
    EXPECT_EQ(Act().GetChallengeState_Ally(), 11);
    EXPECT_TRUE(GUI->Saw("open ZKGUI.JQ_GuildChallenge_MsgBox 1 1"));
    Mgr->bTravelling = 0;

    Clear();
    Act().ChangeArenaState(1);
    // Makes sure the arena is really entered, since the checks after it would otherwise prove
    // nothing.
    ASSERT_NE(Act().GetArenaState(), 0);
    // Phase 3 of bout 2 would give 23; the old 11 shows that the message was ignored.
    Send(151, B(3) + B(2));
    EXPECT_EQ(Act().GetChallengeState_Ally(), 11);
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(AllyChallenge, ResultCodesShowTheirNoticesOrNothing)
{
    const struct
    {
        // The last row of each sub is a code past its known ones, and it must show nothing. Code 0
        // of sub 154 is silent as well, and sub 155 treats 0 and 1 alike. The notices of sub 152
        // differ in their channel: only the refusal for lack of rights is repeated in the chat.
        BYTE Sub;
        BYTE Code;
        std::vector<std::string> Log;
        std::vector<std::string> Chat;
    } Cases[] = {
        {152, 0, {"latest 報名成功 5", "latest 聯盟已成功報名聯盟爭霸，等待系統安排對戰方 5"}, {}},
        {152, 1, {"latest 報名失敗，你沒有權限報名聯盟爭霸 8"}, {"0 報名失敗，你沒有權限報名聯盟爭霸"}},
        {152, 2, {"latest 尚未開放報名 5"}, {}},
        {152, 5, {"latest 戰績不足，無法參與強者對決之夜 5"}, {}},
        {152, 6, {}, {}},
        {154, 0, {}, {}},
        {154, 1, {"latest 非進場時間 5"}, {}},
        {154, 3, {"latest 資格不符 5"}, {}},
        {154, 4, {}, {}},
        {155, 0, {"open ZKGUI.JQ_GuildChallenge_MsgBox 1 2"}, {"0 本聯盟獲得參與聯盟爭霸權力"}},
        {155, 1, {"open ZKGUI.JQ_GuildChallenge_MsgBox 1 2"}, {"0 本聯盟獲得參與聯盟爭霸權力"}},
        {155, 2, {}, {}},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(testing::Message() << int(C.Sub) << " " << int(C.Code));
        Clear();
        Send(C.Sub, B(C.Code));
        EXPECT_EQ(GUI->Log, C.Log);
        EXPECT_EQ(GUI->Chat, C.Chat);
    }
}

TEST_F(AllyChallenge, TheGameResultOpensTheResultPageOnceAndClosesTheBattlePages)
{
    // The battle page has to be open beforehand for its closing to appear in the log.
    GUI->eventOpenMenu(FString(TEXT("ZKGUI.JQ_GuildChallenge_BattleInfo")), FString(), FString());
    Clear();
    Send(153, W(FIRE_ALLY));
    EXPECT_EQ(Act().AllyChallengeResultID, FIRE_ALLY);
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"hud 聯盟爭霸結束 10", "open ZKGUI.XQ_AllyChallenge_Over  ",
                                                  "close ZKGUI.JQ_GuildChallenge_BattleInfo"}));
    EXPECT_EQ(GUI->HudColours, std::vector<FColor>{FColor(255, 255, 0, 255)});
    Clear();
    // The second result replaces the stored alliance and repeats the HUD text, but opens and
    // closes nothing.
    Send(153, W(WIND_ALLY));
    EXPECT_EQ(Act().AllyChallengeResultID, WIND_ALLY);
    EXPECT_EQ(GUI->Log, std::vector<std::string>{"hud 聯盟爭霸結束 10"}) << "the page is open already";
}

TEST_F(AllyChallenge, CountDownsSetTheTimeLeftAndHalfTimeNamesTheLeader)
{
    const FColor Yellow(255, 255, 0, 255);
    const FColor Lilac(204, 153, 255, 255);
    const struct
    {
        // Kinds 1 and 3 are minutes left, giving 60 and 180 seconds. Kind 4 is half time: it sets
        // 420 seconds and compares the points instead. Kinds 0 and 5 have no text and leave the
        // time alone.
        BYTE Kind;
        WORD Points0;
        WORD Points1;
        const char* Hud;
        FColor Colour;
        FLOAT CountDown;
    } Cases[] = {
        {1, 0, 0, "hud 結束倒數1分鐘 5", Yellow, 60.f},
        {3, 0, 0, "hud 結束倒數3分鐘 5", Yellow, 180.f},
        {4, 12, 30, "hud 中場戰績：地盟聯盟暫時領先天盟聯盟 5", Lilac, 420.f},
        {4, 31, 30, "hud 中場戰績：天盟聯盟暫時領先地盟聯盟 5", Lilac, 420.f},
        {4, 30, 30, "hud 中場戰績：雙方平手 5", Lilac, 420.f},
        {5, 0, 0, nullptr, Yellow, 7.f},
        {0, 0, 0, nullptr, Yellow, 7.f},
    };
    // The half-time text takes its names from the two sides, so they must be set first. With 12 to
    // 30 side 1 leads and is named first.
    Act().SetAllyInfo(0, WIND_ALLY, 1);
    Act().SetAllyInfo(1, FIRE_ALLY, 1);
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(int(C.Kind));
        Act().UpdatePointInfo_Ally(0, C.Points0);
        Act().UpdatePointInfo_Ally(1, C.Points1);
        // A start value that none of the kinds sets, so a count-down left alone is visible.
        Act().AllyChallengeCountDown = 7.f;
        Clear();
        Send(156, B(C.Kind));
        EXPECT_EQ(GUI->Log, C.Hud ? std::vector<std::string>{C.Hud} : std::vector<std::string>{});
        if (C.Hud)
        {
            EXPECT_EQ(GUI->HudColours, std::vector<FColor>{C.Colour});
        }
        EXPECT_EQ(Act().AllyChallengeCountDown, C.CountDown);
    }
}

TEST_F(AllyChallenge, TheTimeToAndSinceTheStartSetTheCountDown)
{
    Act().AllyChallengeCountDown = 9.f;
    Send(162, D(0));
    EXPECT_EQ(Act().AllyChallengeCountDown, 9.f) << "no time to the start keeps it";
    // Sub 162 carries the seconds up to the start, and they are taken as they are.
    Send(162, D(95));
    EXPECT_EQ(Act().AllyChallengeCountDown, 95.f);
    // Sub 170 carries the seconds since the start, so the time left is 1200 - 200 = 1000.
    Send(170, D(200));
    EXPECT_EQ(Act().AllyChallengeCountDown, 1000.f);
    // Past the fight's length it turns negative, and the tick leaves it.
    Act().SetChallengeState_Ally(25);
    Send(170, D(1500));
    EXPECT_EQ(Act().AllyChallengeCountDown, -300.f);
    Act().Tick(1.f);
    EXPECT_EQ(Act().AllyChallengeCountDown, -300.f);
}

TEST_F(AllyChallenge, TheSidesGetTheirEntryBattleAndPointValuesByAlliance)
{
    // Each record is an alliance and one byte, and the order of the records decides which alliance
    // becomes side 0 and which side 1.
    Send(157, W(WIND_ALLY) + B(3) + W(FIRE_ALLY) + B(5));
    // The pointers are kept and read again after the later messages, so the checks see the values
    // stored in place.
    const ChallengeInfoType* Side0 = Act().GetChallengeInfo_Ally(0);
    const ChallengeInfoType* Side1 = Act().GetChallengeInfo_Ally(1);
    EXPECT_EQ((std::vector<int>{Side0->ID, Side0->EntryValue, Side1->ID, Side1->EntryValue}),
              (std::vector<int>{WIND_ALLY, 3, FIRE_ALLY, 5}));
    EXPECT_EQ(GUI->Log, std::vector<std::string>{"open ZKGUI.XQ_GuildChallenge_BattleInfoIcon 2 "});
    Clear();
    Send(157, W(WIND_ALLY) + B(3) + W(FIRE_ALLY) + B(5));
    EXPECT_TRUE(GUI->Log.empty()) << "the icon page is open already";

    // Records in either order; the battle value keeps its low byte; a record
    // of a third alliance changes nothing.
    Send(158, W(FIRE_ALLY) + W(0x0107) + W(NAMELESS_ALLY) + W(9));
    EXPECT_EQ((std::vector<int>{Side0->BattleValue1, Side1->BattleValue1, Side1->BattleValue2}),
              (std::vector<int>{0, 7, 0}));
    // 600 and 450 do not fit in a byte: points keep the whole word, unlike the battle value.
    Send(169, W(WIND_ALLY) + W(600) + W(FIRE_ALLY) + W(450));
    EXPECT_EQ((std::vector<int>{Side0->Points, Side1->Points}), (std::vector<int>{600, 450}));
    // One refresh for each of the two messages, although each carries two records.
    EXPECT_EQ(GUI->Of("update"), (std::vector<std::string>{"update ZKGUI.JQ_GuildChallenge_BattleInfo 0",
                                                           "update ZKGUI.JQ_GuildChallenge_BattleInfo 0"}));
}

TEST_F(AllyChallenge, RewardsAndFightsWithoutBattleAreToldOnTheHudAndInTheChat)
{
    Send(161, D(15000) + D(30));
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"hud 經驗值 + 15000 5", "hud 武點 + 30 5"}));
    EXPECT_EQ(GUI->Chat, (std::vector<std::string>{"0 經驗值 + 15000", "0 武點 + 30"}));
    Clear();
    // The first alliance is the winner and the second the one that did not come, while the text
    // names them the other way round.
    Send(164, W(WIND_ALLY) + W(FIRE_ALLY));
    const std::string Won = "地盟聯盟怯戰不出無人參戰，系統判定天盟聯盟大獲全勝";
    EXPECT_EQ(GUI->Log, std::vector<std::string>{"hud " + Won + " 10"});
    EXPECT_EQ(GUI->Chat, std::vector<std::string>{"0 " + Won});
    Clear();
    Send(165, "");
    EXPECT_EQ(GUI->Log, std::vector<std::string>{"hud 聯盟爭霸無人赴約，判定敗戰 10"});
    EXPECT_EQ(GUI->Chat, std::vector<std::string>{"0 聯盟爭霸無人赴約，判定敗戰"});
    Clear();
    // Sub 160 is accepted and shows nothing.
    Send(160, "");
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(AllyChallenge, ACapturedFlagIsNamedByItsIndexKeptToOneToFour)
{
    const struct
    {
        WORD AllyID;
        // A flag number outside 1 to 4 is moved to the nearer end: 0 is named like flag 1 and 9
        // like flag 4. An alliance without a name, or not known, gives no announcement at all.
        BYTE Flag;
        const char* Text;
    } Cases[] = {
        {WIND_ALLY, 0, "風之旗已被<天盟>聯盟攻佔！"},
        {WIND_ALLY, 2, "林之旗已被<天盟>聯盟攻佔！"},
        {FIRE_ALLY, 3, "火之旗已被<地盟>聯盟攻佔！"},
        {FIRE_ALLY, 9, "山之旗已被<地盟>聯盟攻佔！"},
        {NAMELESS_ALLY, 1, nullptr},
        {77, 1, nullptr},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(testing::Message() << C.AllyID << " " << int(C.Flag));
        Clear();
        // The four bytes at the end are not needed by the handler, which asks for three, as the
        // table of short messages shows.
        Send(167, W(C.AllyID) + B(C.Flag) + D(0));
        if (!C.Text)
        {
            EXPECT_TRUE(GUI->Log.empty());
            EXPECT_TRUE(GUI->Chat.empty());
            continue;
        }
        EXPECT_EQ(GUI->Log, std::vector<std::string>{std::string("hud ") + C.Text + " 5"});
        EXPECT_EQ(GUI->Chat, std::vector<std::string>{std::string("0 ") + C.Text});
    }
}

TEST_F(AllyChallenge, TheFlagHolderIsStoredForTheCurrentScene)
{
    Mgr->m_SceneNo = 6039;
    Send(168, W(0) + B(2) + W(FIRE_ALLY));
    EXPECT_EQ(Society().GetAllyChallengeID(INT(2)), FIRE_ALLY);
    // Four flags belong to each scene, so flag 2 of the second scene is at 1 * 4 + (2 - 1) = 5.
    EXPECT_EQ(Society().AllyChallengeAllyID[5], FIRE_ALLY) << "flag 2 of the second scene";
}

TEST_F(AllyChallenge, TheRankingSwapsTheFirstTwoValuesAddsOneAndFindsTheOwnRecord)
{
    std::string Records;
    // Record k sends 10k, 100 - k and k. Swapped and raised by one they become 101 - k, 10k + 1
    // and k + 1, so the own record, k = 4, must read 97, 41 and 5.
    for (DWORD k = 0; k < 12; k++)
        Records += Rank(k == 4 ? DWORD(OWN_ID) : 3000 + k, WORD(10 * k), WORD(100 - k), WORD(k));
    Send(159, B(1) + W(12) + Records);

    const AllyCha_Evaluate* Best0 = Society().GetAllyChaEvaluateData(0);
    ASSERT_NE(Best0, nullptr);
    // List 0 by the first value (the wire's second): record 0 with 100 + 1.
    EXPECT_EQ(Best0->RoleID, 3000u);
    EXPECT_EQ((std::vector<int>{Best0->Value1, Best0->Value2, Best0->Value3}), (std::vector<int>{101, 1, 1}));
    // List 1 goes by the second stored value, 10k + 1, which is highest for k = 11.
    EXPECT_EQ(Society().GetAllyChaEvaluateData(1)->RoleID, 3011u);
    const AllyCha_Evaluate* Own = Society().GetMyACEvaluateData();
    EXPECT_EQ((std::vector<int>{int(Own->RoleID), Own->Value1, Own->Value2, Own->Value3}),
              (std::vector<int>{OWN_ID, 97, 41, 5}));
    EXPECT_EQ((std::vector<int>{Society().GetMyACEvaRank(0), Society().GetMyACEvaRank(1)}),
              (std::vector<int>{5, 8}));
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"open ZKGUI.JQ_AllyChallengeEva  ",
                                                  "update ZKGUI.JQ_AllyChallengeEva 0"}));
    // Once a ranking has come the client stops asking for one.
    EXPECT_TRUE(Society().GetbStopAskACEvaluate());

    // Count 0 empties the lists; without the open flag only the refresh.
    Clear();
    Send(159, B(0) + W(0));
    EXPECT_EQ(Society().GetAllyChaEvaluateData(0)->RoleID, 0u);
    EXPECT_EQ(Society().GetAllyChaEvaluateData(2)->Value3, 0);
    EXPECT_EQ(GUI->Log, std::vector<std::string>{"update ZKGUI.JQ_AllyChallengeEva 0"});
}

TEST_F(AllyChallenge, TheRankingReadsAtMost660RecordsAndOnlyThoseThePayloadHolds)
{
    // The second value rises with k, so the best record within the limit is the last one read, k =
    // 659, with role 5659.
    std::string Records;
    for (DWORD k = 0; k < 660; k++)
        Records += Rank(5000 + k, 1, WORD(k), 1);
    // A 661st record, the best of all and the own, is past the limit.
    Send(159, B(0) + W(700) + Records + Rank(OWN_ID, 1, 9999, 1));
    EXPECT_EQ(Society().GetAllyChaEvaluateData(0)->RoleID, 5659u);
    EXPECT_EQ(Society().GetMyACEvaluateData()->RoleID, 0u);

    // A count past the records the payload holds drops the message.
    Clear();
    // Three records are claimed and two sent. Neither of the two may be used, and the lists keep
    // what the message before left in them.
    Send(159, B(1) + W(3) + Rank(OWN_ID, 1, 2, 3) + Rank(3001, 1, 2, 3));
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_EQ(Society().GetMyACEvaluateData()->RoleID, 0u);
    EXPECT_EQ(Society().GetAllyChaEvaluateData(0)->RoleID, 5659u);
}

TEST_F(AllyChallenge, TheFinalListIsStoredAndOnSundaysOpensTheScheduleForItsAlliances)
{
    // The own alliance decides whether a list counts as containing it.
    Mgr->GetMyRoleLobbyData()->AllianceID = FIRE_ALLY;
    std::string Others;
    for (WORD ID = 11; ID < 19; ID++)
        Others += W(ID);
    // The leading byte is passed on to the schedule page as its first parameter. After it come ten
    // words: a zero, one alliance and the eight IDs from 11 to 18, 21 bytes in all.
    const std::string WithOwn = B(1) + W(0) + W(FIRE_ALLY) + Others;
    const std::string WithoutOwn = B(0) + W(0) + W(WIND_ALLY) + Others;

    SetDate(2026, 12, 26); // a Saturday
    // Away from Sunday the list is only stored; the page flag stays set and no page opens.
    Send(166, WithOwn);
    EXPECT_EQ((std::vector<WORD>(Act().AllyChallengeFinalList, Act().AllyChallengeFinalList + 3)),
              (std::vector<WORD>{0, FIRE_ALLY, 11}));
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_EQ(Act().bAllyChallengePage, 1);

    SetDate(2026, 12, 27); // a Sunday
    // On a Sunday with the flag set, a list without the own alliance clears the flag and opens
    // nothing. That is why the same list, sent again, goes through.
    Send(166, WithoutOwn);
    EXPECT_EQ(Act().AllyChallengeFinalList[1], WIND_ALLY);
    EXPECT_TRUE(GUI->Log.empty()) << "the first list of the day is not the own alliance's";
    EXPECT_EQ(Act().bAllyChallengePage, 0);
    Send(166, WithoutOwn);
    EXPECT_EQ(GUI->Log, std::vector<std::string>{"open ZKGUI.JQ_AllyChallengeWeekendSchedule 0 "})
        << "with the flag clear the list is not checked";

    Act().Reset();
    // Forgets the schedule opened just before, as an open page would not be opened a second time.
    GUI->OpenPages.clear();
    Clear();
    Send(166, WithOwn);
    EXPECT_EQ(GUI->Log, std::vector<std::string>{"open ZKGUI.JQ_AllyChallengeWeekendSchedule 1 "});
    Clear();
    Send(166, WithOwn);
    EXPECT_TRUE(GUI->Log.empty()) << "the schedule is open already";
}

// Each message one byte short of its fields changes nothing and shows
// nothing.
TEST_F(AllyChallenge, ShortMessagesChangeNothing)
{
    const struct
    {
        BYTE Sub;
        // The full length of each message; the test sends one byte less. Subs 160 and 165 are
        // missing because they have no fields.
        int Bytes;
    } Cases[] = {
        {151, 2}, {152, 1}, {153, 2}, {154, 1},  {155, 1}, {156, 1}, {157, 6}, {158, 8}, {159, 3},
        {161, 8}, {162, 4}, {164, 4}, {166, 21}, {167, 3}, {168, 5}, {169, 8}, {170, 4},
    };
    // The challenge scene and the Sunday let a message that slipped through take effect, so that
    // silence really means it was dropped.
    Mgr->m_SceneNo = 6038;
    SetDate(2026, 12, 27);
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(int(C.Sub));
        Act().Reset();
        // The payloads consist of bytes of 1, so an alliance read from them is 0x0101. Making it
        // side 0 gives a wrongly accepted battle or point value somewhere to land.
        Act().SetAllyInfo(0, 0x0101, 0);
        Act().AllyChallengeCountDown = 5.f;
        Society().Reset();
        // Has to follow the reset of the society data, which would otherwise take the name away
        // again.
        AddAlly(0x0101, TEXT("天盟"));
        Clear();
        Send(C.Sub, std::string(C.Bytes - 1, '\x01'));
        EXPECT_TRUE(GUI->Log.empty());
        EXPECT_TRUE(GUI->Chat.empty());
        EXPECT_EQ(Act().GetChallengeState_Ally(), 0);
        EXPECT_EQ(Act().AllyChallengeCountDown, 5.f);
        EXPECT_EQ(Act().AllyChallengeResultID, 0);
        EXPECT_EQ(Act().AllyChallengeFinalList[0], 0);
        EXPECT_EQ(Act().GetChallengeInfo_Ally(0)->BattleValue1, 0);
        EXPECT_EQ(Act().GetChallengeInfo_Ally(0)->Points, 0);
        EXPECT_EQ(Society().AllyChallengeAllyID[0], 0);
    }
}
} // namespace NetRcvAllyChallengeTestLocal
