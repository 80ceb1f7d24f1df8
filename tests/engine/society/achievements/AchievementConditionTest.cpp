// Condition evaluation and reporting: which values meet which conditions,
// the queue of achievements found complete, the ten-second reports of at
// most five and the server's answers.
#include "AchieveFixture.h"

#include "ui/FZkGUIDataMgr.h"
#include "world/SceneAttrRecord.h"

using AchieveFiles::Achievement;
using AchieveFiles::Cond;

using AchieveConditions = AchieveWorld;

// Feeds values and marks to the achievement manager and checks which condition slots they meet,
// what gets queued and what is sent. A test loads its tables first, sets role data that the login
// pass should see, then calls Login and reports values. A value that changed is evaluated against
// the conditions of its kind; once all slots of an achievement are met its ID is queued, and
// ticking sends the queue in batches. The server's answers are played by hand through
// UpdateAchieveCompleteData, bCanReport and WaitReplyNum.
TEST(AchieveCompare, EachComparison)
{
    struct
    {
        DWORD Value, Target;
        // 1 is equal, 2 greater, 3 at least, 4 less, 5 at most and 6 unequal; 0 and 7 are never
        // met. The row with 0xFFFFFFFF shows the values are compared unsigned, as a signed -1
        // would not be greater than 1.
        BYTE Compare;
        bool bMet;
    } Cases[] = {
        {10, 10, 1, true},  {9, 10, 1, false},  {11, 10, 2, true},        {10, 10, 2, false},
        {10, 10, 3, true},  {9, 10, 3, false},  {9, 10, 4, true},         {10, 10, 4, false},
        {10, 10, 5, true},  {11, 10, 5, false}, {9, 10, 6, true},         {10, 10, 6, false},
        {10, 10, 0, false}, {10, 10, 7, false}, {0xFFFFFFFF, 1, 2, true},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(FVORN_AchievementMgr::IsConditionComplete(C.Value, C.Target, C.Compare), C.bMet)
            << C.Value << " " << int(C.Compare) << " " << C.Target;
}

TEST_F(AchieveConditions, AValueIsEvaluatedOnlyWhenItChanges)
{
    Load({});
    EXPECT_TRUE(A->CheckValueChanged(5, 7));
    EXPECT_FALSE(A->CheckValueChanged(5, 7));
    EXPECT_FALSE(A->CheckValueChanged(0, 7)) << "kind 0 is no value";
    EXPECT_FALSE(A->CheckValueChanged(47, 7));
}

TEST_F(AchieveConditions, ACounterMeetsAndUnmeetsItsCondition)
{
    // Both conditions use comparison 3, so they ask for a kind 3 value of at least 10 and a kind 4
    // value of at least 1.
    Load({Achievement(1, {Cond(3, 0, 3, 10), Cond(4, 0, 3, 1)})});
    Login();
    Value(3, 10);
    EXPECT_EQ(Entry(1).SlotDone[0], 1);
    EXPECT_EQ(Entry(1).bDone, 0);
    Value(3, 9);
    EXPECT_EQ(Entry(1).SlotDone[0], 0) << "falling back before the achievement is done";
    Value(3, 10);
    Value(4, 1);
    EXPECT_EQ(Entry(1).bDone, 1);
    EXPECT_EQ(Reports(), (std::vector<WORD>{1}));
    // 2 also meets "at least 1". It is given so that the following 1 counts as a change and is
    // evaluated again.
    Value(4, 2);
    Value(4, 1);
    EXPECT_EQ(Reports(), (std::vector<WORD>{1})) << "queued once";
}

TEST_F(AchieveConditions, NothingIsEvaluatedWhileAReportIsOut)
{
    Load({Achievement(1, {Cond(3, 0, 3, 10)}), Achievement(2, {Cond(3, 0, 3, 20)})});
    Login();
    Value(3, 10);
    // Seconds ticks in half-second steps, so 10.5 makes 21 ticks, the last of which passes the
    // ten-second mark.
    Seconds(10.5f);
    ASSERT_EQ(Sent(), (std::vector<std::vector<WORD>>{{1}}));
    EXPECT_EQ(A->WaitReplyNum, 1);
    // The value 20 is remembered although nothing is evaluated. Giving it again would count as
    // unchanged, which is why the test later calls CondiCaculator directly.
    Value(3, 20);
    EXPECT_EQ(Entry(2).SlotDone[0], 0);
    A->UpdateAchieveCompleteData(1, 0);
    A->WaitReplyNum = 0;
    A->CondiCaculator(3, 0);
    EXPECT_EQ(Entry(2).bDone, 1) << "evaluated again after the answer";
}

TEST_F(AchieveConditions, SevenQueuedGoAsFiveThenTwo)
{
    std::vector<AchievementDataType> Seven;
    for (WORD ID = 1; ID <= 7; ID++)
        Seven.push_back(Achievement(ID, {Cond(3, 0, 3, 1)}));
    Load(Seven);
    Login();
    Value(3, 1);
    ASSERT_EQ(Reports().size(), 7u);
    // Twenty ticks add up to exactly 10.0, which is not yet enough; the single tick below brings
    // the report.
    Seconds(10.f);
    EXPECT_TRUE(Sent().empty()) << "only after more than ten seconds";
    A->Tick(0.5f);
    EXPECT_EQ(Sent(), (std::vector<std::vector<WORD>>{{1, 2, 3, 4, 5}}));
    EXPECT_EQ(A->WaitReplyNum, 5);
    Seconds(30.f);
    EXPECT_EQ(Sent().size(), 1u) << "no report before an answer";

    A->bCanReport = 1; // the answer
    // Only one of the five answers is counted off, leaving 4, yet the next report may go. Its
    // count then replaces the old one: 2, not 4 + 2.
    A->WaitReplyNum--;
    Seconds(10.5f);
    EXPECT_EQ(Sent(), (std::vector<std::vector<WORD>>{{1, 2, 3, 4, 5}, {6, 7}}));
    EXPECT_EQ(A->WaitReplyNum, 2);
}

TEST_F(AchieveConditions, AForbiddingSceneKeepsTheQueue)
{
    Load({Achievement(1, {Cond(3, 0, 3, 1)})});
    Login();
    Value(3, 1);
    SceneAttrRecord Scene{};
    Scene.NoAchievementPopup = 1;
    Mgr->m_SceneAttr = &Scene;
    Seconds(25.f);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Reports(), (std::vector<WORD>{1}));
    // Scene lives on this test's stack, so the pointer is taken back before it goes out of scope.
    Mgr->m_SceneAttr = nullptr;
    Seconds(10.5f);
    EXPECT_EQ(Sent(), (std::vector<std::vector<WORD>>{{1}}));
}

TEST_F(AchieveConditions, AnUnmetAnswerClearsThatSlotOnly)
{
    Load({Achievement(1, {Cond(3, 0, 3, 1), Cond(4, 0, 3, 1), Cond(5, 0, 3, 1)})});
    Login();
    Value(3, 1);
    Value(4, 1);
    Value(5, 1);
    Seconds(10.5f);
    A->bCanReport = 1;
    A->WaitReplyNum = 0;
    // The second argument is a slot counted from 1, so 3 clears SlotDone[2]; 0 would mean the
    // achievement is complete. The fourth slot has no condition and counts as done.
    A->UpdateAchieveCompleteData(1, 3);
    EXPECT_EQ(std::vector<BYTE>(Entry(1).SlotDone, Entry(1).SlotDone + 4), (std::vector<BYTE>{1, 1, 0, 1}));
    EXPECT_EQ(Entry(1).bDone, 0);
    A->UpdateAchieveCompleteData(1, 11);
    EXPECT_EQ(Entry(1).SlotDone[2], 0) << "a slot beyond ten is ignored";
    // Kind 5 already holds 1, and repeating it would not be evaluated. 2 is a change and still
    // meets "at least 1".
    Value(5, 2);
    EXPECT_EQ(Reports(), (std::vector<WORD>{1})) << "queued again once that condition is met";
}

TEST_F(AchieveConditions, ACompletionDisarmsAndCounts)
{
    AchievementDataType R = Achievement(1, {Cond(3, 0, 3, 1), Cond(19, 0, 3, 5)});
    R.TitleID = 30;
    Load({R}, {{30, 6}});
    Login();
    // No value is given here; the answer 0 alone completes the achievement.
    A->UpdateAchieveCompleteData(1, 0);
    // The lists are indexed by kind minus 1. Both are empty because a completed achievement's
    // conditions are taken out of them.
    EXPECT_EQ(A->CondList[3 - 1].Num() + A->CondList[19 - 1].Num(), 0);
    EXPECT_EQ(Entry(1).bDone, 1);
    EXPECT_EQ(A->CategoryAmount[0].Completed, 1);
    EXPECT_EQ(A->ReputationGot, 6);
    EXPECT_EQ(Mgr->m_FZkGUIDataMgr->RecentAchievements[3], 1);
}

TEST_F(AchieveConditions, MarkConditions)
{
    // Kind 2 compares the value of the dynamic mark named by Param. Kind 1 asks only whether the
    // mark is held: its comparison is 0, which no compared value could meet.
    Load({Achievement(1, {Cond(2, 500, 3, 4)}), Achievement(2, {Cond(2, 600, 3, 0)}),
          Achievement(3, {Cond(1, 40, 0, 0), Cond(1, 41, 0, 0)})});
    Login();
    EXPECT_EQ(Entry(2).bDone, 1) << "an unheld dynamic mark's value is 0";
    A->ReportList.Empty();
    SetDynMark(500, 4);
    A->CondiCaculator(2, 500);
    EXPECT_EQ(Entry(1).bDone, 1) << "the changed mark's condition is evaluated";

    HoldMark(40);
    A->CondiCaculator(1, 0);
    EXPECT_EQ(Entry(3).SlotDone[0], 1);
    EXPECT_EQ(Entry(3).bDone, 0) << "every mark condition must hold";
    HoldMark(41);
    A->CondiCaculator(1, 0);
    EXPECT_EQ(Entry(3).bDone, 1);
}

TEST_F(AchieveConditions, AnotherMarksChangeUnmeetsAMarkCondition)
{
    // The kind 3 condition stays unmet, so neither achievement completes and only the mark slots
    // move.
    Load({Achievement(1, {Cond(2, 500, 3, 4), Cond(3, 0, 3, 1)}),
          Achievement(2, {Cond(2, 600, 3, 0), Cond(3, 0, 3, 1)})});
    Login();
    SetDynMark(500, 4);
    A->CondiCaculator(2, 500);
    EXPECT_EQ(Entry(1).SlotDone[0], 1);
    EXPECT_EQ(Entry(2).SlotDone[0], 0) << "mark 600's condition counts as not met";
}

TEST_F(AchieveConditions, MarkGroupsOfTheSecondTable)
{
    AchievementDataType_Two Groups{};
    Groups.ID = 8;
    // Places 1 and 2 of the record keep mark 0 and don't hold the condition back; marks 60 and 61
    // decide it.
    Groups.Groups[0].Mark = 60;
    Groups.Groups[3].Mark = 61;
    Load({Achievement(1, {Cond(36, 8, 0, 0)}), Achievement(2, {Cond(36, 9, 0, 0)})}, {}, {}, {Groups});
    Login();
    HoldMark(60);
    A->CondiCaculator(36, 0);
    EXPECT_EQ(Entry(1).bDone, 0);
    HoldMark(61);
    A->CondiCaculator(36, 0);
    EXPECT_EQ(Entry(1).bDone, 1);
    EXPECT_EQ(Entry(2).SlotDone[0], 0) << "a missing record is skipped";
}

TEST_F(AchieveConditions, TheFullPassTakesTheRolesValues)
{
    Load({Achievement(1, {Cond(19, 0, 3, 30), Cond(34, 0, 1, 7), Cond(37, 0, 2, 0)})});
    // The role's values must be set before Login, whose full pass reads them. Here 30 is at least
    // 30, 7 equals 7 and 1 is greater than 0.
    _ZK_RoleDataType& Role = *Mgr->GetMyRoleData();
    Role.Lobby.Level = 30;
    Role.Attrib.AchieveValue34 = 7;
    Role.Attrib.AchieveValue37 = 1;
    Login();
    EXPECT_EQ(Entry(1).bDone, 1);
}

TEST_F(AchieveConditions, ExtraValuesByType)
{
    Load({Achievement(1, {Cond(4, 0, 1, 0x22)}), Achievement(2, {Cond(45, 0, 1, 0x4433)})});
    Login();
    const char Data[4] = {0x22, 0x33, 0x44, 0x55};
    // Kind 5's bytes start right behind the one byte that type 2 writes, so a write that is too
    // wide would show here.
    std::memcpy(A->ExtraCondVal + 2, "\x01\x02\x03\x04", 4);
    A->CondValue[5] = 0x04030201;
    A->UpdateExtraCondVal(Data, 2);
    EXPECT_EQ(A->ExtraCondVal[1], 0x22);
    EXPECT_EQ(A->ExtraCondVal[0], 0);
    EXPECT_EQ(std::memcmp(A->ExtraCondVal + 2, "\x01\x02\x03\x04", 4), 0) << "kind 5's value untouched";
    EXPECT_EQ(Entry(1).bDone, 1);

    // Type 16 takes two bytes, low byte first: 0x33 and 0x44 become 0x4433, the target of the
    // second achievement.
    A->UpdateExtraCondVal(Data + 1, 16);
    EXPECT_EQ(A->ExtraCondVal[30], 0x33);
    EXPECT_EQ(A->ExtraCondVal[31], 0x44);
    EXPECT_EQ(Entry(2).bDone, 1);

    BYTE Before[FVORN_AchievementMgr::EXTRA_BYTES];
    std::memcpy(Before, A->ExtraCondVal, sizeof(Before));
    A->UpdateExtraCondVal(Data, 17);
    A->UpdateExtraCondVal(Data, 0);
    EXPECT_EQ(std::memcmp(Before, A->ExtraCondVal, sizeof(Before)), 0) << "types 0 and 17 do nothing";

    // The log is emptied so that the update message found below can only come from the type 8
    // call.
    GUI->Log.clear();
    A->UpdateExtraCondVal(Data, 8);
    EXPECT_EQ(A->CondValue[10], 0x3322u);
    EXPECT_TRUE(GUI->Saw("update ZKGUI.VORN_AchievementGUI 0"));
}
