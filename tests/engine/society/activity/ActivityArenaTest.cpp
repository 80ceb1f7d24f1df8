// The arenas in the activity manager: the rule and arena lookups of the
// arena pages, the arena flag, and the entry, message-time and devil-arena
// countdowns with their notices.
#include "ActivityFixture.h"

#include <string>
#include <vector>

namespace
{
using Lines = std::vector<std::string>;

// The table files that a test here may write; a new one belongs in this list, or it would stay
// behind for the next test.
const char* const ArenaFiles[] = {"Arena.dat", "ArenaRule.dat", "ArenaRank.dat", "DevilArena.dat"};

class ActivityArena : public ActivityWorld
{
protected:
    // Starts without arena tables, so a test that needs them writes the files and then calls
    // Remake.
    void SetUp() override
    {
        ActivityWorld::SetUp();
        for (const char* File : ArenaFiles)
            ManagerTables::RemoveFile(File);
    }
    void TearDown() override
    {
        // Removed before the base goes down, so that the next test finds no records of this one.
        for (const char* File : ArenaFiles)
            ManagerTables::RemoveFile(File);
        ActivityWorld::TearDown();
    }

    static ArenaRecord Arena(BYTE Key, BYTE ArenaID)
    {
        ArenaRecord Record{};
        Record.ID = Key;
        Record.ArenaID = ArenaID;
        return Record;
    }
    static ArenaRuleRecord Rule(BYTE Key, BYTE ArenaID, BYTE TabID, const char* Name)
    {
        ArenaRuleRecord Record{};
        Record.ID = Key;
        Record.ArenaID = ArenaID;
        Record.TabID = TabID;
        // strncpy adds no zero when the text fills the field; shorter names end in the zeros the
        // record was made with.
        std::strncpy(Record.Name, Name, sizeof(Record.Name));
        return Record;
    }
    // The key of a record found, -1 for none.
    template <class R> static int KeyOf(const R* Record) { return Record ? Record->ID : -1; }
};

// Arena 1 is held by keys 3 and 2 in that order, so the answer is 3: a lookup walks the file's
// order and does not sort by key.
TEST_F(ActivityArena, LookupsTakeTheFirstMatchInTableOrder)
{
    // Keys out of order: table order is file order.
    WriteRecords<ArenaRecord>("Arena.dat", {Arena(1, 2), Arena(3, 1), Arena(2, 1)});
    WriteRecords<ArenaRuleRecord>("ArenaRule.dat",
                                  {Rule(1, 1, 2, "積分規則"), Rule(2, 3, 1, ""), Rule(3, 3, 2, "魔界擂台"),
                                   Rule(4, 1, 2, "重複"), Rule(5, 4, 1, "")});
    // The running manager keeps the tables it has already read, so the new files count from here
    // on.
    Remake();
    const ArenaRecordTable& Arenas = *Act->m_ArenaRecordTable;
    EXPECT_EQ(KeyOf(Arenas.GetRecordByArenaID(0)), -1);
    EXPECT_EQ(KeyOf(Arenas.GetRecordByArenaID(1)), 3);
    EXPECT_EQ(KeyOf(Arenas.GetRecordByArenaID(2)), 1);
    EXPECT_EQ(KeyOf(Arenas.GetRecordByArenaID(9)), -1);

    // Arena 1 has tab 2 twice, under keys 1 and 4, and the first is taken. The pairs with -1 have
    // an arena or a tab that no record holds, such as arena 1 with tab 1.
    const struct
    {
        BYTE Arena, Tab;
        int Key;
    } Tabs[] = {{1, 2, 1}, {3, 2, 3}, {3, 0, -1}, {0, 1, -1}, {1, 1, -1}, {9, 1, -1}};
    for (const auto& T : Tabs)
        EXPECT_EQ(KeyOf(Act->m_ArenaRuleTable->GetRecordByTabID(T.Arena, T.Tab)), T.Key)
            << int(T.Arena) << "/" << int(T.Tab);

    // The amount counts an arena's records, duplicates included. The name is the first that is not
    // empty: arena 3 passes over the blank name of key 2 and takes that of key 3.
    const struct
    {
        BYTE Arena;
        int Amount;
        const char* Name;
    } Names[] = {{1, 2, "積分規則"}, {3, 2, "魔界擂台"}, {4, 1, ""}, {9, 0, ""}};
    for (const auto& N : Names)
    {
        EXPECT_EQ(Act->GetArenaRuleAmount(N.Arena), N.Amount) << int(N.Arena);
        EXPECT_EQ(ZkTest::Big5(Act->GetArenaRuleName(N.Arena)), N.Name) << int(N.Arena);
    }
}

// Uses the manager as the fixture made it, with empty tables: the lookups give null, the amount 0
// and the name an empty text, so callers must be ready for null.
TEST_F(ActivityArena, WithoutItsFilesTheLookupsFindNothing)
{
    EXPECT_EQ(Act->m_ArenaRecordTable->GetRecordByArenaID(1), nullptr);
    EXPECT_EQ(Act->m_ArenaRuleTable->GetRecordByTabID(1, 1), nullptr);
    EXPECT_EQ(Act->GetArenaRuleAmount(1), 0);
    EXPECT_TRUE(Act->GetArenaRuleName(1).IsEmpty());
}

// The name has no closing zero, so reading must stop at the field's size. TabID is a printable
// byte instead of a small number, so it would show if it were read as part of the name.
TEST_F(ActivityArena, ANameFillingItsFieldEndsThere)
{
    ArenaRuleRecord Full = Rule(1, 1, 1, "");
    std::memset(Full.Name, 'A', sizeof(Full.Name));
    Full.TabID = 'B';
    WriteRecords<ArenaRuleRecord>("ArenaRule.dat", {Full});
    Remake();
    EXPECT_EQ(ZkTest::Big5(Act->GetArenaRuleName(1)), std::string(sizeof(Full.Name), 'A'));
}

TEST_F(ActivityArena, OnlyFlagOneSetsTheArenaFlag)
{
    for (const auto& [Flag, bSet] : {std::pair{1, true}, {2, false}, {0, false}, {255, false}})
    {
        // Sets the flag first, so that a value other than 1 is seen to clear it and not merely to
        // leave it alone.
        Act->ChangeArenaState(1);
        Act->ChangeArenaState(BYTE(Flag));
        EXPECT_EQ(Act->GetArenaState(), bSet) << Flag;
    }
}

// The steps of 0.5 take the countdown from 32 through 31.5, which is still too early, to 31.0,
// where the page opens.
TEST_F(ActivityArena, TheEntryNoticeOpensOnceInsideItsWindow)
{
    Act->ArenaNumber = 3;
    Act->ArenaEntryCountDown = 32.f;
    Run(2.5f);
    EXPECT_EQ(GUI->Log, (Lines{"open ZKGUI.JQ_ArenaMsg 3 "})) << "31.0 opens it, 30.5 and 30.0 find it open";

    // A frame that jumps over the window shows nothing.
    GUI->Log.clear();
    // An open page would by itself keep the notice from opening again, so it is forgotten here;
    // the silence that follows then comes from the jump from 31.5 to 29.5.
    GUI->OpenPages.clear();
    Act->ArenaEntryCountDown = 31.5f;
    Act->Tick(2.f);
    EXPECT_FLOAT_EQ(Act->ArenaEntryCountDown, 29.5f);
    EXPECT_EQ(GUI->Log, Lines{});
}

// Half a second is left after the first tick and nothing happens. The second would take the value
// to -0.25; instead the arena's number, state and both lists are cleared and the countdown becomes
// 0, which also keeps the notice from coming twice.
TEST_F(ActivityArena, TheEntryTimeRunningOutClearsTheArena)
{
    Act->ArenaNumber = 3;
    Act->ArenaState = 2;
    Act->StrongholdList1.AddItem(1);
    Act->StrongholdList2.AddItem(2);
    Act->ArenaEntryCountDown = 1.f;
    Act->Tick(0.5f);
    EXPECT_EQ(GUI->Log, Lines{});
    Act->Tick(0.75f);
    EXPECT_FLOAT_EQ(Act->ArenaEntryCountDown, 0.f);
    EXPECT_EQ(Act->ArenaNumber, 0);
    EXPECT_EQ(Act->ArenaState, 0);
    EXPECT_EQ(Act->StrongholdList1.Num() + Act->StrongholdList2.Num(), 0);
    EXPECT_EQ(GUI->Log, (Lines{"update ZKGUI.ZK_NewSmallMap 6", "hud 無界活動進場時間已過，請重新報名！ 5"}));
    ASSERT_EQ(GUI->HudColours.size(), 1u);
    EXPECT_EQ(GUI->HudColours[0], FColor(255, 255, 0, 255));
    Act->Tick(1.f);
    EXPECT_EQ(GUI->Log.size(), 2u) << "a cleared countdown stays quiet";
}

// The first tick goes from 1 to -0.5 and closes the page. Unlike the entry countdown, this one is
// not set back to 0; a value below 0 no longer runs, so the second tick changes nothing.
TEST_F(ActivityArena, TheMessageTimePageClosesOnceAndTheValueStaysBelowZero)
{
    Act->MessageTimeCountDown = 1.f;
    Act->Tick(1.5f);
    Act->Tick(1.f);
    EXPECT_FLOAT_EQ(Act->MessageTimeCountDown, -0.5f);
    EXPECT_EQ(GUI->Log, (Lines{"close ZKGUI.ZK_MessageTime"}));
}

// Two countdowns run side by side. After the first half second the entry stands at 30.5, inside
// the window, and the page at 9.5. Ten seconds later the page's has ended and cleared its flag,
// with 20.5 left for the entry, so the arena's number stays until the last run.
TEST_F(ActivityArena, TheDevilArenasCountdownsEndQuietly)
{
    Act->DevilArenaNumber = 4;
    Act->DevilArenaEntryCountDown = 31.f;
    Act->DevilArenaPageFlag = 2;
    Act->DevilArenaPageCountDown = 10.f;
    Act->Tick(0.5f);
    EXPECT_EQ(GUI->Log, (Lines{"open ZKGUI.JQ_DevilArenaMsg 4 "}));
    Run(10.f);
    EXPECT_EQ(Act->DevilArenaPageFlag, 0);
    EXPECT_FLOAT_EQ(Act->DevilArenaPageCountDown, 0.f);
    EXPECT_EQ(Act->DevilArenaNumber, 4);
    Run(21.f);
    EXPECT_EQ(Act->DevilArenaNumber, 0);
    EXPECT_FLOAT_EQ(Act->DevilArenaEntryCountDown, 0.f);
    // ClearDevilArenaData tells the small map when called, but no such update is logged when the
    // time runs out.
    EXPECT_EQ(GUI->Log.size(), 1u) << "the devil arena's end tells nothing";
}

// The two clears each send the small map a number of their own, 7 for the devil arena and 6 for
// the arena, and ClearArenaData leaves ArenaFlag as it was.
TEST_F(ActivityArena, ClearingTellsTheSmallMap)
{
    Act->DevilArenaNumber = 4;
    Act->DevilArenaPageFlag = 1;
    Act->DevilArenaEntryCountDown = 9.f;
    Act->DevilArenaPageCountDown = 9.f;
    Act->ArenaFlag = 1;
    Act->ClearDevilArenaData();
    Act->ClearArenaData();
    EXPECT_EQ(Act->DevilArenaNumber + Act->DevilArenaPageFlag, 0);
    EXPECT_FLOAT_EQ(Act->DevilArenaEntryCountDown + Act->DevilArenaPageCountDown, 0.f);
    EXPECT_TRUE(Act->GetArenaState()) << "the flag is the login's";
    EXPECT_EQ(GUI->Log, (Lines{"update ZKGUI.ZK_NewSmallMap 7", "update ZKGUI.ZK_NewSmallMap 6"}));
}
} // namespace
