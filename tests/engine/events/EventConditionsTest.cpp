// The condition rows of a touch: how a pass over them ends (judged here,
// false, malformed, or left to the server), and the conditions on the own
// role: the game time, sex and inner arts, its values, its marks, its bag
// and its formations, with the sentences they trace.
#include "EventConditionRig.h"
#include "events/EventConditionOperators.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// Defines the class object that DECLARE_CLASS in the rig's header only declares. It belongs in a
// single source file, since a second one would define it twice.
IMPLEMENT_CLASS(UBagCountGUI)

namespace
{
// The game clock of the fixture: 12 May, 9 o'clock (two-hour period 4).
const FScriptRow TimeHolds = {102, {{11, 1}, {16, 12}, {12, 1}, {17, 31}, {13, 0}, {18, 11}}};
// A row is its code and then pairs of column and value; a column not listed stays unset. Here 12
// and 17, the day range, are missing, and so is the parity in column 6 that would have made them
// unnecessary.
const FScriptRow DayRangeUnset = {102, {{11, 1}, {16, 12}, {13, 0}, {18, 11}}};

class Conditions : public ConditionRig
{
protected:
    void SetUp() override
    {
        ConditionRig::SetUp();
        // The clock belongs to the manager, which exists only once the base SetUp has run. Day 12
        // is even and hour 9 falls in period 4, which the parity and period cases rely on.
        Mgr->ServerClock.Month = 5;
        Mgr->ServerClock.Day = 12;
        Mgr->ServerClock.Hour = 9;
    }
};

struct FPassCase
{
    const char* Name;
    FScriptRows Rows;
    DWORD State;
};

TEST_F(Conditions, APassEndsAtTheFirstRowThatIsNotTrue)
{
    // A true row lets the pass go on; the first other verdict ends it and sets the state: false
    // gives S_False, malformed S_Error, server S_Server. In the third case the malformed 102 would
    // give S_Error if it were reached, so S_Server proves that the pass stopped at 145.
    const FPassCase Cases[] = {
        {"999 alone", {{999}}, S_AllTrue},
        {"102 holds, then 145 asks the server", {TimeHolds, {145}}, S_Server},
        {"145 first: the malformed 102 after it is never judged", {{145}, DayRangeUnset}, S_Server},
        {"a code without a handler is the server's", {TimeHolds, {106}}, S_Server},
        {"102 without parity and with the day range unset", {DayRangeUnset}, S_Error},
        {"a false row ends it before 145", {{105, {{1, 1}, {2, 1}, {6, 99}}}, {145}}, S_False},
    };
    for (const FPassCase& C : Cases)
        EXPECT_EQ(StateOf(C.Rows), C.State) << C.Name;
}

TEST_F(Conditions, ATouchWithoutConditionRowsIsAnError)
{
    FEventScript Script;
    Script.Touch({}, {{999}});
    Script.Write(ZkTest::InstallRoot() + "/Data/EventData/");
    ASSERT_TRUE(Events->ReadEventData(FString(TEXT("..\\Data\\EventData\\"))));
    Events->CurTouch = 1;
    // Having nothing to judge does not count as all true: the pass returns false and leaves the
    // error state.
    EXPECT_FALSE(Events->ConditionProcess());
    EXPECT_EQ(Events->CondState, S_Error);
}

TEST_F(Conditions, TimeThenGuildAllyGoesToTheServerOnceWithTheTimeTraced)
{
    Load({TimeHolds, {145}});
    Events->NpcID = 4321;
    // Goes in by the event's ID as the game does, instead of calling ConditionProcess directly, so
    // that the sending which follows the server state is covered too.
    Events->ClientTrigger(ETT_Touch, static_cast<INT>(FEventScript::EventID), true);
    ASSERT_EQ(Net->CallsTo("Send_EventTrigger").size(), 1u);
    EXPECT_EQ(Events->CondState, S_Server);
    const std::vector<std::string> Lines = Trace();
    ASSERT_GE(Lines.size(), 3u);
    EXPECT_EQ(Lines[1], "狀況102_OK: 檢查遊戲時間起始月1,目前是5月");
    EXPECT_EQ(Lines[2], "狀況102_OK: 檢查遊戲時間終止月12,目前是5月");
    for (const std::string& Line : Lines)
        EXPECT_EQ(Line.find("**結束事件"), std::string::npos) << "no sending sentence: " << Line;
}

TEST_F(Conditions, GameTime)
{
    // Column 6 is the day's parity, 1 for odd and 2 for even; 11 to 16 is the month range, 12 to
    // 17 the day range and 13 to 18 the period range. With a parity set only the period range is
    // read besides it: the last case has a month start of 9 in May and still holds. The period
    // range is needed either way, so leaving its start unset is malformed.
    struct FCase
    {
        const char* Name;
        FScriptRow Row;
        INT Verdict;
    } Cases[] = {
        {"every range holds", TimeHolds, V_True},
        {"the month range misses", {102, {{11, 6}, {16, 8}, {12, 1}, {17, 31}, {13, 0}, {18, 11}}}, V_False},
        {"even day, period 4 to 4", {102, {{6, 2}, {13, 4}, {18, 4}}}, V_True},
        {"odd day wanted on the 12th", {102, {{6, 1}, {13, 0}, {18, 11}}}, V_False},
        {"parity 3", {102, {{6, 3}, {13, 0}, {18, 11}}}, V_Malformed},
        {"parity with the period's start unset", {102, {{6, 2}, {18, 11}}}, V_Malformed},
        {"parity: the month and day ranges are not read",
         {102, {{6, 2}, {11, 9}, {13, 0}, {18, 11}}},
         V_True},
    };
    for (const FCase& C : Cases)
        EXPECT_EQ(Verdict(C.Row), C.Verdict) << C.Name;
}

TEST_F(Conditions, SexAndInnerArts)
{
    // The role stores female as 1 while column 3 of the row states it as 2, so {3, 2} under "must"
    // holds and {3, 1} fails.
    Role().Bytes[97] = 1; // female
    Role().Attrib.Sect = 2;
    // Value 7 in column 8 means any master, so 3 satisfies it under "must" and fails it under
    // "must not".
    Role().Attrib.InnerMaster = 3;
    // Column 1 says whose role is tested, 1 for the own and 2 for the team leader's. Column 2 is
    // the mode: 1 must, 2 must not, 3 no test. Values the handler does not know are left to the
    // server here, where 102 calls a wrong parity malformed.
    struct FCase
    {
        const char* Name;
        FScriptRow Row;
        INT Verdict;
    } Cases[] = {
        {"must be female", {103, {{1, 1}, {2, 1}, {3, 2}}}, V_True},
        {"must be male", {103, {{1, 1}, {2, 1}, {3, 1}}}, V_False},
        {"must not be male", {103, {{1, 1}, {2, 2}, {3, 1}}}, V_True},
        {"must be righteous", {103, {{1, 1}, {2, 1}, {6, 2}}}, V_True},
        {"must not be righteous", {103, {{1, 1}, {2, 2}, {6, 2}}}, V_False},
        {"must have any master", {103, {{1, 1}, {2, 1}, {8, 7}}}, V_True},
        {"must have no master", {103, {{1, 1}, {2, 2}, {8, 7}}}, V_False},
        {"mode 3 tests nothing", {103, {{1, 1}, {2, 3}, {3, 1}}}, V_True},
        {"the leader without a team", {103, {{1, 2}, {2, 1}, {3, 2}}}, V_False},
        {"whose 4", {103, {{1, 4}, {2, 1}}}, V_Server},
        {"mode 9", {103, {{1, 1}, {2, 9}}}, V_Server},
        {"sex 4", {103, {{1, 1}, {2, 1}, {3, 4}}}, V_Server},
    };
    for (const FCase& C : Cases)
        EXPECT_EQ(Verdict(C.Row), C.Verdict) << C.Name;
}

TEST_F(Conditions, LevelAboveThirtyFailsALevelThirtyRoleWithSentence51)
{
    Role().Lobby.Level = 30;
    // Operator 6 is a strict "greater than", so 30 against 30 fails. The sentence states the
    // relation that was found, "<=", not the one the row asked for.
    EXPECT_EQ(StateOf({{105, {{1, 1}, {2, 6}, {6, 30}}}}), S_False);
    EXPECT_EQ(Trace(), std::vector<std::string>{"狀況105: 判斷玩家等級30 <= 檢查30"});
}

// The role values of 104, 105, 107 and 108 under the operators.
TEST_F(Conditions, RoleValues)
{
    _ZK_RoleDataType& R = Role();
    R.Lobby.Level = 30;
    R.Attrib.Money = 500;
    R.Attrib.Allocated[0] = 12;
    // Column 6 of 104 tests the room left, 100 - 40 = 60, not the weight carried.
    R.Obj.Weight = 40;
    R.Obj.WeightLimit = 100;
    // The craft values lie five bytes apart: blade at 7082 + 30 = 7112, shoes at 7082 + 65 = 7147.
    // Their different values, 3 and 5, show which one a column reads.
    R.Bytes[7082 + 5 * 6] = 3;  // blade crafting
    R.Bytes[7082 + 5 * 13] = 5; // shoes crafting
    // Column 2 is the operator for every value in the row: 1 is >=, 2 is =, 5 is <, 6 is >.
    // Operator 7 asks for one match and compares with >=: level 30 >= 31 fails, strength 12 >= 12
    // holds, so the row is true. An operator outside the list is malformed, while a column the
    // client cannot judge goes to the server.
    struct FCase
    {
        const char* Name;
        FScriptRow Row;
        INT Verdict;
    } Cases[] = {
        {"level >= 30", {105, {{1, 1}, {2, 1}, {6, 30}}}, V_True},
        {"any one: level 31 no, strength 12 yes", {105, {{1, 1}, {2, 7}, {6, 31}, {11, 12}}}, V_True},
        {"any one: none", {105, {{1, 1}, {2, 7}, {6, 31}, {11, 13}}}, V_False},
        {"operator 8", {105, {{1, 1}, {2, 8}, {6, 1}}}, V_Malformed},
        {"column 1 not 1", {105, {{1, 2}, {2, 1}, {6, 1}}}, V_Server},
        {"remaining load 60 >= 60", {104, {{1, 1}, {2, 1}, {6, 60}}}, V_True},
        {"remaining load 60 >= 61", {104, {{1, 1}, {2, 1}, {6, 61}}}, V_False},
        {"column 5 is the server's", {104, {{1, 1}, {2, 1}, {5, 0}}}, V_Server},
        {"money = 500", {104, {{1, 1}, {2, 2}, {11, 500}}}, V_True},
        {"team role 0 is skipped", {104, {{1, 1}, {2, 2}, {16, 0}}}, V_True},
        {"mark room 200 and column 9 with it", {104, {{1, 1}, {2, 2}, {8, 200}, {9, 200}}}, V_True},
        {"column 9 without column 8 reads 0", {104, {{1, 1}, {2, 2}, {9, 0}}}, V_True},
        {"column 14 compares 0", {104, {{1, 1}, {2, 2}, {14, 1}}}, V_False},
        {"no team: size 0", {104, {{1, 1}, {2, 2}, {15, 0}}}, V_True},
        {"not in a guild: 17 reads 2", {104, {{1, 1}, {2, 2}, {17, 2}}}, V_True},
        {"guild rank 0 is skipped", {104, {{1, 1}, {2, 2}, {18, 5}}}, V_True},
        {"operator 0", {104, {{1, 1}, {2, 0}, {11, 1}}}, V_Malformed},
        {"blade 3 < 3", {108, {{1, 1}, {2, 5}, {6, 3}}}, V_False},
        {"column 14 reads the shoes", {108, {{1, 1}, {2, 2}, {14, 5}}}, V_True},
        {"an art not learned: level 0 >= 1", {107, {{1, 1}, {2, 1}, {6, 77}, {11, 1}}}, V_False},
        {"an art without a level limit is not tested", {107, {{1, 1}, {2, 1}, {6, 77}}}, V_True},
    };
    // Some columns drop out instead of failing. Guild rank 0 is not compared, so a stated 5 under
    // "=" still passes, and art 77 passes without a limit in column 11, although with limit 1 its
    // level 0 fails.
    for (const FCase& C : Cases)
        EXPECT_EQ(Verdict(C.Row), C.Verdict) << C.Name;
}

TEST_F(Conditions, ANegativeRoomFailsWithItsSentence)
{
    Role().Obj.Weight = 120;
    Role().Obj.WeightLimit = 100;
    // The room is 100 - 120 = -20, and -20 < 0 would hold under operator 5. The verdict is false
    // because a negative room is turned down before the comparison.
    EXPECT_EQ(Verdict({104, {{1, 1}, {2, 5}, {6, 0}}}), V_False);
    EXPECT_EQ(Trace(), std::vector<std::string>{"狀況104: 判斷剩餘負重,結果小於0,異樣!!"});
}

TEST_F(Conditions, DynamicMarks)
{
    // Mark 500 at step 3 and time 7. It sits at position 1, not 0, so the handler has to search
    // for the ID.
    Role().DynaMarks[1] = _ZK_RoleEventDynaMark{500, 3, 7};
    // Column 2 is the operator for the steps and 3 the one for the times; the IDs start at column
    // 6, their steps at 11 and their times at 16. Under step operator 7 the absent mark 600 gives
    // 0 >= 1, no, and mark 500 gives 3 >= 3, yes, so one match is enough.
    struct FCase
    {
        const char* Name;
        FScriptRow Row;
        INT Verdict;
    } Cases[] = {
        {"step = 3, time <= 7", {109, {{1, 1}, {2, 2}, {3, 3}, {6, 500}, {11, 3}, {16, 7}}}, V_True},
        {"time < 7", {109, {{1, 1}, {2, 2}, {3, 5}, {6, 500}, {11, 3}, {16, 7}}}, V_False},
        {"step 7: the second mark's step matches",
         {109, {{1, 1}, {2, 7}, {3, 7}, {6, 600}, {7, 500}, {11, 1}, {12, 3}}},
         V_True},
        {"step operator 8", {109, {{1, 1}, {2, 8}, {3, 1}, {6, 500}, {11, 3}}}, V_Malformed},
        {"time operator 0", {109, {{1, 1}, {2, 1}, {3, 0}, {6, 500}, {11, 3}}}, V_Malformed},
        {"column 1 not 1", {109, {{2, 1}, {3, 1}, {6, 500}, {11, 3}}}, V_Server},
    };
    for (const FCase& C : Cases)
        EXPECT_EQ(Verdict(C.Row), C.Verdict) << C.Name;
}

TEST_F(Conditions, AnAbsentMarkReadsStepAndTimeZero)
{
    // Step 0 >= 1 fails, and that ends the row: the time, which would hold with 0 >= 0, leaves no
    // sentence.
    EXPECT_EQ(Verdict({109, {{1, 1}, {2, 1}, {3, 1}, {6, 600}, {11, 1}, {16, 0}}}), V_False);
    EXPECT_EQ(Trace(), std::vector<std::string>{"狀況109: 檢查動標ID=600,身上步驟0 < 檢查步驟1"});

    EXPECT_EQ(Verdict({109, {{1, 1}, {2, 7}, {3, 7}, {6, 600}, {11, 1}}}), V_False);
    // Only the last sentence is compared, the closing one that says no mark matched.
    EXPECT_EQ(Trace().back(), "狀況109: 判斷動標條件,其一符合,結果沒有一個符合");
}

TEST_F(Conditions, BoolMarks)
{
    Role().EventFlags[1] = 0x01; // mark 8: bit 0 of position 1
    Role().EventFlags[3] = 0x10; // mark 20
    // Column 2 is the mode: 1 every one, 2 none, 3 any one. Each mark ID from column 6 on pairs
    // with a stated value from column 11 on. The checks run per listed mark, so the unknown mode 4
    // is malformed only when there is a mark to test and passes without one.
    struct FCase
    {
        const char* Name;
        FScriptRow Row;
        INT Verdict;
    } Cases[] = {
        {"every one set: 8 and 20", {110, {{2, 1}, {6, 8}, {7, 20}, {11, 1}, {12, 1}}}, V_True},
        {"every one set: 8 and 9", {110, {{2, 1}, {6, 8}, {7, 9}, {11, 1}, {12, 1}}}, V_False},
        {"none set: 9", {110, {{2, 2}, {6, 9}, {11, 1}}}, V_True},
        {"any one set: 9 or 8", {110, {{2, 3}, {6, 9}, {7, 8}, {11, 1}, {12, 1}}}, V_True},
        {"mark 9001", {110, {{2, 1}, {6, 9001}, {11, 0}}}, V_Malformed},
        {"mark 0", {110, {{2, 1}, {6, 0}, {11, 0}}}, V_Malformed},
        {"stated 2", {110, {{2, 1}, {6, 8}, {11, 2}}}, V_Malformed},
        {"mode 4 at a listed mark", {110, {{2, 4}, {6, 8}, {11, 1}}}, V_Malformed},
        {"mode 4 without marks", {110, {{2, 4}}}, V_True},
    };
    for (const FCase& C : Cases)
        EXPECT_EQ(Verdict(C.Row), C.Verdict) << C.Name;
}

TEST_F(Conditions, AnyOneBoolMarkWithoutAMatchIsFalse)
{
    EXPECT_EQ(StateOf({{110, {{2, 3}, {6, 9}, {7, 10}, {11, 1}, {12, 1}}}}), S_False);
    // Both marks are traced, since under "any one" a miss does not end the search.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"狀況110: 檢查等於有永標ID=9,結果身上沒有永標",
                                                 "狀況110: 檢查等於有永標ID=10,結果身上沒有永標"}));
}

TEST_F(Conditions, BagCounts)
{
    GUI->Bag = {{1001, 0}, {1002, 2}};
    // Column 6 is the operator; item IDs in 2, 3 and on pair with counts in 7, 8 and on, and a
    // second group pairs 11 with 16. An unset column 2 skips the rest of the first group: item
    // 1001, with 0 where 5 is asked, would fail the third case if it were read. The count 65538 is
    // 65536 + 2 and keeps only the 2.
    struct FCase
    {
        const char* Name;
        FScriptRow Row;
        INT Verdict;
    } Cases[] = {
        {"any one: 0 of 5 no, 2 of 1 yes",
         {111, {{1, 1}, {6, 7}, {2, 1001}, {3, 1002}, {7, 5}, {8, 1}}},
         V_True},
        {"every one: 2 of 3 fails", {111, {{1, 1}, {6, 1}, {2, 1001}, {3, 1002}, {7, 0}, {8, 3}}}, V_False},
        {"column 2 unset: on to column 11",
         {111, {{1, 1}, {6, 2}, {3, 1001}, {8, 5}, {11, 1002}, {16, 2}}},
         V_True},
        {"the count is 16-bit: 65538 is 2", {111, {{1, 1}, {6, 2}, {2, 1002}, {7, 65538}}}, V_True},
        {"column 1 not 1", {111, {{6, 2}, {2, 1002}, {7, 2}}}, V_Server},
    };
    for (const FCase& C : Cases)
        EXPECT_EQ(Verdict(C.Row), C.Verdict) << C.Name;
}

TEST_F(Conditions, BagCountSentences)
{
    GUI->Bag = {{1002, 2}};
    // Operator 4 is "not equal", so 2 against 2 fails and the sentence shows "==".
    EXPECT_EQ(Verdict({111, {{1, 1}, {6, 4}, {2, 1002}, {7, 2}}}), V_False);
    EXPECT_EQ(Trace(), std::vector<std::string>{"狀況111: 檢查物品ID=1002,身上數量2 == 檢查數量2"});

    EXPECT_EQ(Verdict({111, {{1, 1}, {6, 9}, {2, 1002}, {7, 2}}}), V_Malformed);
    EXPECT_EQ(Trace().back(), "狀況111: 檢查物品ID=1002,判斷數量條件設錯");
}

TEST_F(Conditions, Formations)
{
    Role().Formations[0].FormationID = 4;
    Role().Formations[0].Level = 2;
    // A formation the role lacks reads as level -1, not 0, so it fails even a limit of 0. A
    // missing limit goes to the server here, whereas 107 skips an art without one.
    struct FCase
    {
        const char* Name;
        FScriptRow Row;
        INT Verdict;
    } Cases[] = {
        {"formation 4 at level 2", {112, {{1, 1}, {2, 1}, {6, 4}, {11, 2}}}, V_True},
        {"a formation the role lacks (-1) >= 0", {112, {{1, 1}, {2, 1}, {6, 5}, {11, 0}}}, V_False},
        {"a formation without its limit", {112, {{1, 1}, {2, 1}, {6, 4}}}, V_Server},
        {"operator 9", {112, {{1, 1}, {2, 9}, {6, 4}, {11, 2}}}, V_Malformed},
    };
    for (const FCase& C : Cases)
        EXPECT_EQ(Verdict(C.Row), C.Verdict) << C.Name;
    // Each Verdict call loads afresh and clears the trace, so this sees the last case alone. The
    // bag's handler does write a sentence for a wrong operator.
    EXPECT_TRUE(Trace().empty()) << "operator 9 writes no sentence";
}

TEST(EventConditionOperators, CompareEachOperator)
{
    // A is the role's value and P the row's. Operators outside the list, 0 and 8, pass nothing.
    struct FCase
    {
        INT Op, A, P;
        bool bPasses;
    } Cases[] = {
        {1, 5, 5, true},  {1, 4, 5, false}, {2, 5, 5, true},  {2, 4, 5, false}, {3, 5, 5, true},
        {3, 6, 5, false}, {4, 4, 5, true},  {4, 5, 5, false}, {5, 4, 5, true},  {5, 5, 5, false},
        {6, 6, 5, true},  {6, 5, 5, false}, {0, 5, 5, false}, {8, 5, 5, false},
    };
    for (const FCase& C : Cases)
        EXPECT_EQ(ZkEventCond::Compare(C.Op, C.A, C.P), C.bPasses)
            << C.Op << ": " << C.A << " against " << C.P;
    // The sentences follow the operators from a base code: 46 + 6 - 1 = 51.
    EXPECT_EQ(ZkEventCond::TraceCode(46, 6), 51);
    EXPECT_EQ(ZkEventCond::TraceCode(46, 7), 46) << "any one compares with >=";
}
} // namespace
