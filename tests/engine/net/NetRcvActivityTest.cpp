// The activity messages through the receive handler: the announcement and
// what blocks it, the fixed texts by code, the messages that count only for
// the running activity, the end, the activity time, the boards, the
// football pages, the boat race, and messages too short for their fields.
#include "ActivityNetFixture.h"

#include "events/FZkEventMgr.h"
#include "ui/FZkGUIDataMgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace NetRcvActivityTestLocal
{
using namespace Wire;
using Lines = std::vector<std::string>;

enum : WORD
{
    SHOOTING = 9, // the running activity of most tests
    OTHER = 50,
    // The same number is used as a scene in the test of the own score, where it selects the same
    // page.
    BLAST_RUN = 1019,
    ANNOUNCEMENT = 500,
};

// The name under which the handler logs a drop; the expected log lines are built from it, the
// message number 171, the sub number and the payload size.
const char* const Family = "FZKNetRcv::RCV_Activity";

class ActivityNet : public ActivityNetTest
{
protected:
    // Title 5 is the only one written, so sub 22 with title 6 finds no name and must stay silent.
    void WriteFiles() override { WriteTitles({{5, "武林新秀"}}); }
    // 105 bytes are 15 entries of 7 bytes each.
    std::string PlayerBoard() const { return Bytes(Mgr->m_FTzActivity->PlayerScoreBoard, 105); }
    std::string GroupBoard() const { return Bytes(Mgr->m_FTzActivity->GroupScoreBoard, 105); }
};

TEST_F(ActivityNet, AnAnnouncementOpensItsPageUnlessInAnArenaOrWhileBlocked)
{
    // The message carries only the number of the text, so the string has to be in the event table
    // before the first message arrives.
    Mgr->m_FZkEventMgr->EventStr->SetEventString(ANNOUNCEMENT, FString(TEXT("射擊大賽即將開始")));
    const struct
    {
        bool bArena;
        // A block of 1 keeps the page shut and stays 1, while a block of 2 lets the page open and
        // drops to 0.
        DWORD Block;
        BYTE Mode;
        // The page gets Mode + 1: mode 0 gives "1" and mode 2 gives "3".
        const char* Second; // the page's second parameter, null: not shown
        DWORD BlockAfter;
        // Mode 2 opens the page like the others but leaves no announced activity behind, hence the
        // 0 in its row.
        WORD Announced;
    } Cases[] = {
        {false, 0, 0, "1", 0, SHOOTING}, {false, 2, 1, "2", 0, SHOOTING}, {false, 0, 2, "3", 0, 0},
        {true, 0, 0, nullptr, 0, 0},     {false, 1, 0, nullptr, 1, 0},
    };
    for (const auto& Case : Cases)
    {
        Act().Reset();
        Act().ArenaFlag = Case.bArena;
        Act().EntryReminderBlock = Case.Block;
        Clear();
        Send(1, W(SHOOTING) + D(ANNOUNCEMENT) + B(Case.Mode));
        const Lines Expected =
            Case.Second ? Lines{std::string("open ZKGUI.JQ_ActMsg 射擊大賽即將開始 ") + Case.Second,
                                "update ZKGUI.ZK_MainMenu 400", "update ZKGUI.ZK_NewSmallMap 5"}
                        : Lines{};
        EXPECT_EQ(GUI->Log, Expected) << int(Case.Mode) << " " << Case.bArena << " " << Case.Block;
        EXPECT_EQ(Act().EntryReminderBlock, Case.BlockAfter);
        EXPECT_EQ(Act().MsgActivityID, Case.Announced);
    }
}

TEST_F(ActivityNet, FixedTextsShowByTheirCodes)
{
    const struct
    {
        // The rows separate an empty text from no text. Sub 14 with code 4 still writes an empty
        // HUD and chat line, whereas code 5 is past the last text and writes nothing. Sub 19 is
        // also silent for code 0, and its texts go to the HUD without a chat line.
        BYTE Sub;
        std::string Payload;
        Lines Log;
        Lines Chat;
    } Cases[] = {
        {2, W(0) + B(0), {"hud   5"}, {"0  "}},
        {2, W(0) + B(1), {"hud 活動人數已達上限 5"}, {"0 活動人數已達上限"}},
        {2, W(0) + B(8), {"hud 在活動分流1-5才能報名 5"}, {"0 在活動分流1-5才能報名"}},
        {2, W(0) + B(9), {}, {}},
        {14, B(0), {"hud 無法得到禮物 5"}, {"0 無法得到禮物"}},
        {14, B(3), {"hud 身上空間不足 5"}, {"0 身上空間不足"}},
        {14, B(4), {"hud  5"}, {"0 "}},
        {14, B(5), {}, {}},
        {19, B(0), {}, {}},
        {19, B(1), {"hud 此功能已經使用過 3"}, {}},
        {19, B(6), {"hud 背包空間或負重不足，無法得到禮物 3"}, {}},
        {19, B(7), {}, {}},
        {18, "", {"latest 非下注時間 5"}, {}},
        {23, W(0) + W(12), {}, {"0 幫會聲望+12"}},
        {24, W(0) + W(3), {}, {"0 幫會貢獻+3"}},
        {22, W(0) + W(5), {"hud 您獲得了新稱號\"武林新秀\" 5"}, {"0 您獲得了新稱號\"武林新秀\""}},
        {22, W(0) + W(6), {}, {}},
    };
    for (const auto& Case : Cases)
    {
        Clear();
        Send(Case.Sub, Case.Payload);
        EXPECT_EQ(GUI->Log, Case.Log) << int(Case.Sub) << " " << Case.Payload.size();
        EXPECT_EQ(GUI->Chat, Case.Chat) << int(Case.Sub);
    }
}

TEST_F(ActivityNet, EffectsItemsAndTheGroupBoardCountForTheRunningActivityOnly)
{
    Act().ActivityID = SHOOTING;
    // Counting numbers its bytes upwards from 1, so a board stored one byte out of place does not
    // compare equal.
    const std::string Board = Counting(105);

    // The same three messages go out twice, first under another activity's number and then under
    // the running one's. Only the number differs, so it alone explains why the first round leaves
    // no trace.
    Send(4, W(OTHER) + W(11) + W(30));
    Send(11, W(OTHER) + W(11));
    Send(13, W(OTHER) + Board);
    EXPECT_EQ(GUI->Log, Lines{});
    EXPECT_EQ(GroupBoard(), std::string(105, '\0'));

    Send(4, W(SHOOTING) + W(11) + W(30));
    EXPECT_TRUE(GUI->Saw("update ZKGUI.XQ_Shoot 501"));
    Send(11, W(SHOOTING) + W(11));
    EXPECT_TRUE(GUI->Saw("update ZKGUI.XQ_Shoot 502"));
    // The two effects have already written to the log, and the check of the board's refresh wants
    // an exact list.
    Clear();
    Send(13, W(SHOOTING) + Board);
    EXPECT_EQ(GroupBoard(), Board);
    EXPECT_EQ(GUI->Log, Lines{"update ZKGUI.XQ_Shoot 401"}) << "the group board's refresh";
}

TEST_F(ActivityNet, TheEndIsCountedThenClearsTheHudBeforeTheActivityEnds)
{
    Act().ActivityID = SHOOTING;
    // Byte 0 only announces the end: the waiting text goes up and the activity number must
    // survive.
    Send(7, W(SHOOTING) + B(0));
    ASSERT_FALSE(GUI->Log.empty());
    EXPECT_EQ(GUI->Log.front(), "hud 活動結束中，請稍候‧‧ 255");
    EXPECT_EQ(Act().getActivityID(), SHOOTING);

    Clear();
    Send(7, W(SHOOTING) + B(1));
    ASSERT_FALSE(GUI->Log.empty());
    // The cleaning has to be the very first entry. Done later, it could take the new end text away
    // together with the waiting text.
    EXPECT_EQ(GUI->Log.front(), "cleanhud");
    EXPECT_TRUE(GUI->Saw("hud 活動結束 5"));
    EXPECT_EQ(Act().getActivityID(), 0) << "ended";
}

TEST_F(ActivityNet, TheTimeKindIsKeptAndItsValueSetsTheClock)
{
    const struct
    {
        BYTE Kind, Value;
        // The clock is set to Value - 1: kind 1 with 5 gives 4 and kind 2 with 3 gives 2. A value
        // of 0 leaves the clock alone for kind 1, but for kind 2 it goes below zero and wraps to
        // 255 in the byte. Kind 3 is stored without touching the clock.
        BYTE Minutes; // the clock's minutes after it (77: left)
    } Cases[] = {{1, 0, 77}, {1, 5, 4}, {2, 0, 255}, {2, 3, 2}, {3, 5, 77}};
    for (const auto& Case : Cases)
    {
        // A number none of the rows can produce, so an untouched clock is recognisable.
        Act().ActivityTime.Minutes = 77;
        Act().ActivityTimeTotal = 10;
        Send(8, W(0) + B(Case.Kind) + B(Case.Value));
        EXPECT_EQ(Act().TimeKind, Case.Kind);
        EXPECT_EQ(Act().getActivityTime()->Minutes, Case.Minutes) << int(Case.Kind) << " " << int(Case.Value);
    }
}

TEST_F(ActivityNet, TheRunningActivitysBoardHasFifteenEntriesAnotherActivitysTen)
{
    Act().ActivityID = SHOOTING;
    // The size asked for depends on the activity in the message: 15 * 7 = 105 bytes for the
    // running one, 10 * 7 = 70 for another.
    Send(9, W(SHOOTING) + Counting(105));
    EXPECT_EQ(PlayerBoard(), Counting(105));
    EXPECT_EQ(GUI->Log, Lines{"update ZKGUI.XQ_Shoot 401"});

    // The bomber's page is refreshed without the fight test; the other
    // pages only in a fight activity.
    Clear();
    // These bytes run from 100 to 169 and cover the first ten entries. The tail must still read 71
    // to 105 from the board before.
    Send(9, W(BLAST_RUN) + Counting(70, 100));
    EXPECT_EQ(PlayerBoard(), Counting(70, 100) + Counting(35, 71)) << "the last five entries stay";
    EXPECT_EQ(GUI->Log, Lines{"update ZKGUI.JQ_BlastRun 0"});
    Clear();
    // The board is stored although no page is refreshed, so storing does not depend on the page
    // test.
    Send(9, W(OTHER) + Counting(70));
    EXPECT_EQ(GUI->Log, Lines{});
    EXPECT_EQ(PlayerBoard(), Counting(105));

    Clear();
    // 70 bytes would do for another activity's board. Together with the two bytes of the activity
    // number they make the 72 in the expected log line.
    Send(9, W(SHOOTING) + Counting(70, 3));
    EXPECT_EQ(PlayerBoard(), Counting(105)) << "the running activity's board needs all 15";
    EXPECT_EQ(Log.Lines, Lines{Dropped(Family, 171, 9, 72)});
}

TEST_F(ActivityNet, TheOwnScoreRefreshesThePageOfTheScene)
{
    const struct
    {
        WORD Scene;
        const char* Page;
    } Cases[] = {{1019, "ZKGUI.JQ_BlastRun"}, {1020, "ZKGUI.JQ_Getaway"}, {100, "ZKGUI.JQ_Activity"}};
    for (const auto& Case : Cases)
    {
        // The page follows the scene number, not the running activity, which is not set in this
        // test. Scene 100 has no page of its own and falls to the general one.
        Mgr->m_SceneNo = Case.Scene;
        Clear();
        // Scene + 1 gives each row a different score, so a score left from the row before fails.
        Send(15, W(Case.Scene + 1));
        EXPECT_EQ(Act().getMyScore(), Case.Scene + 1);
        EXPECT_EQ(GUI->Log, Lines{std::string("update ") + Case.Page + " 0"});
    }
}

TEST_F(ActivityNet, TheTeamsScoresAndTheBoatRace)
{
    Send(27, W(3) + W(4));
    EXPECT_EQ(Act().TeamScores[0], 3);
    EXPECT_EQ(Act().TeamScores[1], 4);
    EXPECT_EQ(GUI->Log, (Lines{"update ZKGUI.JQ_Pumpkin 0", "update ZKGUI.JQ_Activity 0"}));

    // Six keys fill the six places in the order they arrive, which puts 103 at index 2. The second
    // message for 103 has to update that place instead of taking another.
    for (DWORD Key = 101; Key <= 106; Key++)
        Send(28, D(Key) + W(Key) + W(1));
    Send(28, D(103) + W(7) + W(8));
    Clear();
    // The seventh key finds no free place and must not push out one of the six.
    Send(28, D(107) + W(9) + W(9));
    EXPECT_EQ(GUI->Log, Lines{"update ZKGUI.JQ_BoatRich 0"}) << "a seventh boat still refreshes";
    EXPECT_EQ(Act().BoatRaceCount, 6);
    EXPECT_EQ(Act().BoatRace[2].Key, 103u);
    EXPECT_EQ(Act().BoatRace[2].Value1, 7);
    EXPECT_EQ(Act().BoatRace[2].Value2, 8);
    EXPECT_EQ(Act().BoatRace[5].Key, 106u);
    for (const FBoatRaceEntry& Boat : Act().BoatRace)
        EXPECT_NE(Boat.Key, 107u);
}

TEST_F(ActivityNet, TheStagesGoToTheManager)
{
    Send(6, W(SHOOTING) + B(3));
    EXPECT_EQ(Act().getActivityID(), SHOOTING);
    EXPECT_TRUE(GUI->Saw("update ZKGUI.ZK_MainMenu 400")) << "the start";
}

TEST_F(ActivityNet, TheGainsGoToTheChat)
{
    // The third gain is 0 and gets no chat line, so only two are expected.
    Send(20, W(0) + D(100) + D(20) + D(0));
    EXPECT_EQ(GUI->Chat, (Lines{"0 經驗值+100", "0 武點+20"}));
}

// A daily-events entry as the message carries it: bytes 1, 0 and 2 (the
// date), the match count and the matches, match K all K + Fill.
std::string Entry(BYTE Byte0, BYTE Byte1, BYTE Date, int Matches, int Fill = 1)
{
    // The wire sends byte 1 ahead of byte 0. Entry(11, 12, ...) therefore writes 12, 11, and the
    // table keeps 11, 12.
    std::string S = B(Byte1) + B(Byte0) + B(Date) + B(Matches);
    for (int K = 0; K < Matches; K++)
        S += std::string(7, char(K + Fill));
    return S;
}

// Looks at the table and the record as raw bytes, because the rules tested here are about offsets.
class ActivitySoccer : public ActivityNet
{
protected:
    Soccer_WorldCup* Table() { return Mgr->m_FZkGUIDataMgr->WorldCupData; }
    // An entry holds its date in bytes 0 to 2, the match count in byte 3 and match K from 4 + 7 *
    // K. Four matches fill it up to byte 31.
    BYTE* EntryBytes(int E) { return reinterpret_cast<BYTE*>(&Table()[E]); }
    BYTE* Record() { return Mgr->m_FZkGUIDataMgr->WorldCupRecord; }
    const Lines WorldCupRefresh{"update ZKGUI.JQ_SoccerWorldCup 0", "update ZKGUI.ZK_MainMenu 609"};
};

TEST_F(ActivitySoccer, AWholeTableIsReadWithoutGapsAndKeepsWhatFits)
{
    // An old date that must not survive a whole table.
    Table()[3].DateID = 99;
    // 33 entries; the first carries six matches, of which four are kept.
    std::string Payload = B(33) + Entry(11, 12, 1, 6);
    // Entry E carries date E + 1, so a slip in the read position shows up as a wrong date. Entry
    // 31, the last one kept, has two matches filled with 50 and 51, found at offsets 4 and 11.
    for (int E = 1; E < 33; E++)
        Payload += Entry(0, 0, BYTE(E + 1), E == 31 ? 2 : 0, 50);
    Send(16, Payload);

    const BYTE* First = EntryBytes(0);
    EXPECT_EQ(First[0], 11);
    EXPECT_EQ(First[1], 12);
    EXPECT_EQ(First[2], 1);
    // The stored count is cut to what was kept, so it says 4 although the wire said 6.
    EXPECT_EQ(First[3], 4) << "the matches kept";
    for (int K = 0; K < 4; K++)
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(First) + 4 + 7 * K, 7),
                  std::string(7, char(K + 1)));
    EXPECT_EQ(Table()[1].DateID, 2) << "the next entry follows the six matches";
    EXPECT_EQ(Table()[3].DateID, 4) << "the old table is gone";
    EXPECT_EQ(Table()[31].DateID, 32);
    EXPECT_EQ(EntryBytes(31)[4], 50);
    EXPECT_EQ(EntryBytes(31)[11], 51);
    EXPECT_EQ(GUI->Log, WorldCupRefresh);
}

TEST_F(ActivitySoccer, OneEntryReplacesTheEntryOfItsDateAmongTheFirst31)
{
    // Two entries share date 7 to show that the search stops at the first. Entry 31 lies outside
    // the search and holds a date that nothing may match.
    Table()[3].DateID = 7;
    Table()[5].DateID = 7;
    Table()[31].DateID = 50;
    // A message with a single entry updates the table in place instead of replacing it, and
    // refreshes the daily page ahead of the other two.
    Send(16, B(1) + Entry(1, 2, 7, 1));
    EXPECT_EQ(EntryBytes(3)[0], 1);
    EXPECT_EQ(EntryBytes(3)[3], 1);
    EXPECT_EQ(EntryBytes(3)[4], 1);
    EXPECT_EQ(EntryBytes(5)[0], 0) << "the first entry of the date only";
    Lines Expected{"update ZKGUI.JQ_SoccerDailyEvents 0"};
    Expected.insert(Expected.end(), WorldCupRefresh.begin(), WorldCupRefresh.end());
    EXPECT_EQ(GUI->Log, Expected);

    // Date 40 is in no entry and 50 only in entry 31. Neither may replace an entry or be added as
    // a new one, and the daily page is not refreshed.
    for (BYTE Date : {BYTE(40), BYTE(50)})
    {
        Clear();
        Send(16, B(0) + Entry(1, 2, Date, 0));
        EXPECT_EQ(GUI->Log, WorldCupRefresh) << "nothing replaced for date " << int(Date);
    }
    EXPECT_EQ(EntryBytes(31)[0], 0);
    for (int E = 0; E < 32; E++)
        EXPECT_NE(Table()[E].DateID, 40);
}

TEST_F(ActivitySoccer, AMatchValueGoesToByteFiveOfAKeptMatch)
{
    Table()[2].DateID = 7;
    const struct
    {
        BYTE Date, Match;
        // Matches count from 1 on the wire, so the target is 4 + 7 * (Match - 1) + 5: match 1
        // gives 9 and match 4 gives 30. Matches 0 and 5 and the unknown date 8 hit nothing.
        int Byte; // of the entry that takes the value, -1 none
    } Cases[] = {{7, 1, 9}, {7, 4, 30}, {7, 0, -1}, {7, 5, -1}, {8, 1, -1}};
    for (const auto& Case : Cases)
    {
        // The copy gets the one expected change by hand. Comparing the whole entry then also
        // catches a write to the wrong byte.
        Soccer_WorldCup Before = Table()[2];
        Clear();
        Send(17, B(Case.Date) + B(Case.Match) + B(0xAB));
        if (Case.Byte >= 0)
            reinterpret_cast<BYTE*>(&Before)[Case.Byte] = 0xAB;
        EXPECT_EQ(std::memcmp(&Before, &Table()[2], sizeof(Before)), 0) << int(Case.Match);
        // Both pages are refreshed even when no entry took the value.
        EXPECT_EQ(GUI->Log, (Lines{"update ZKGUI.JQ_SoccerDailyEvents 0", "update ZKGUI.ZK_MainMenu 609"}));
    }
}

TEST_F(ActivitySoccer, TheWorldCupRecordTakesItsListsAndBytes)
{
    // Sub 25 sets bytes 16 and 18 of the record. Byte 17 between them belongs to sub 26, and the
    // checks at the end show that neither message disturbs the other's bytes.
    Send(25, B(3) + B(4));
    EXPECT_EQ(Record()[16], 3);
    EXPECT_EQ(Record()[18], 4);
    EXPECT_EQ(GUI->Log, WorldCupRefresh);

    // Ten pairs: the lists keep eight, the last byte still follows them all.
    std::string Pairs;
    for (int I = 0; I < 10; I++)
        Pairs += B(10 + I) + B(30 + I);
    Send(26, B(10) + Pairs + B(77));
    for (int I = 0; I < 8; I++)
    {
        EXPECT_EQ(Record()[I], 10 + I);
        EXPECT_EQ(Record()[8 + I], 30 + I);
    }
    EXPECT_EQ(Record()[16], 3);
    EXPECT_EQ(Record()[17], 77);
    EXPECT_EQ(Record()[18], 4);
}

TEST_F(ActivityNet, MessagesShortOfTheirFieldsOrCountsAreDroppedAndLogged)
{
    // The running activity is set so that its messages fail for their length and are not simply
    // ignored as another activity's.
    Act().ActivityID = SHOOTING;
    // Gives the short table messages for date 7 an entry they could damage.
    Mgr->m_FZkGUIDataMgr->WorldCupData[0].DateID = 7;
    const struct
    {
        // The rows cut a last field short or claim more than follows, such as sub 16 with a count
        // of 200 and two entries, or four matches with 27 of their 28 bytes. Sub 13 needs its full
        // board for another activity too: the shorter form of sub 9 does not apply to it.
        BYTE Sub;
        std::string Payload;
    } Cases[] = {
        {1, W(SHOOTING) + D(ANNOUNCEMENT)},
        {2, W(0)},
        {3, W(SHOOTING) + B(1) + D(7) + W(1) + B(1) + Le(0, 3)},
        {4, W(SHOOTING) + W(11) + B(0)},
        {7, W(SHOOTING)},
        {8, W(0) + B(1)},
        {11, W(SHOOTING) + B(11)},
        {12, W(SHOOTING) + B(1)},
        {13, W(SHOOTING) + Counting(104)},
        {13, W(OTHER) + Counting(70)},
        {14, ""},
        {15, B(1)},
        {16, B(2) + B(0) + B(0) + B(7) + B(1) + Counting(6)},
        {16, B(200) + (B(0) + B(0) + B(8) + B(0)) + (B(0) + B(0) + B(9) + B(0))},
        {16, B(1) + B(0) + B(0) + B(7) + B(4) + Counting(27)},
        {17, B(7) + B(1)},
        {19, ""},
        {20, W(0) + D(1) + D(2) + Le(3, 3)},
        {21, B(1)},
        {22, W(0) + B(5)},
        {23, W(0) + B(1)},
        {25, B(1)},
        {26, B(2) + B(1) + B(2) + B(3) + B(4)},
        {26, B(255) + Counting(20)},
        {27, W(1) + B(2)},
        {28, D(101) + W(1) + B(2)},
    };
    for (const auto& Case : Cases)
    {
        // Without this a repeated sub number could go unlogged, and the exact comparison of the
        // log below would fail.
        ZkRcvForgetLoggedMessages();
        Clear();
        // Taken afresh for every row, so a failure points at the message that changed the entry.
        const Soccer_WorldCup Before = Mgr->m_FZkGUIDataMgr->WorldCupData[0];
        Send(Case.Sub, Case.Payload);
        EXPECT_EQ(Log.Lines, Lines{Dropped(Family, 171, Case.Sub, Case.Payload.size())}) << int(Case.Sub);
        EXPECT_EQ(GUI->Log, Lines{}) << int(Case.Sub);
        EXPECT_EQ(GUI->Chat, Lines{}) << int(Case.Sub);
        EXPECT_EQ(std::memcmp(&Before, &Mgr->m_FZkGUIDataMgr->WorldCupData[0], sizeof(Before)), 0);
    }
    // These catch values stored before the length was known to be enough. The row for sub 8, for
    // instance, holds a kind but no value, and the kind must not be kept.
    EXPECT_EQ(Act().TimeKind, 0);
    EXPECT_EQ(Act().getMyScore(), 0);
    EXPECT_EQ(Act().BoatRaceCount, 0);
    EXPECT_EQ(Act().EntryReminderBlock, 0u);
    EXPECT_EQ(GroupBoard(), std::string(105, '\0'));
}
} // namespace NetRcvActivityTestLocal
