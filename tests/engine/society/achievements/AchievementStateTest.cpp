// The achievement tables and state: the page's lists, the login's
// rebuilding of every achievement, the set-aside ones that a prerequisite
// mark releases, counts and reputation.
#include "AchieveFixture.h"

using AchieveFiles::Achievement;
using AchieveFiles::Cond;

namespace
{
// An achievement placed in the page's lists; its single condition is the same for every ID, so the
// tests differ in category and order alone.
AchievementDataType Listed(WORD ID, BYTE Category, BYTE Sub, BYTE Sort)
{
    AchievementDataType R = Achievement(ID, {Cond(3, 0, 3, 10)});
    R.Category = Category;
    R.SubCategory = Sub;
    R.SortOrder = Sort;
    return R;
}

// An achievement that waits for a mark: until the role holds it, the login puts the ID in
// UnableList and neither counts nor arms it.
AchievementDataType Behind(WORD ID, WORD Mark, WORD TitleID = 0)
{
    AchievementDataType R = Achievement(ID, {Cond(3, 0, 3, 10)});
    R.PrerequisiteType = AchievementDataType::PREREQUISITE_Mark;
    R.PrerequisiteMark = Mark;
    R.TitleID = TitleID;
    return R;
}

// Copies a list into a vector so that gtest can compare and print it; an empty list gives an empty
// vector.
std::vector<WORD> Ids(const TArray<WORD>& List)
{
    return std::vector<WORD>(List.GetData(), List.GetData() + List.Num());
}
} // namespace

using AchieveState = AchieveWorld;

// Sort orders 3, 1, 2 of IDs 1, 2, 3 give the list 2, 3, 1. Categories run from 1 to 10 and
// subcategories from 1 to 30, so 10/30 is the last valid pair, and a question outside the range
// gets an empty list.
TEST_F(AchieveState, ListsFollowSortOrderAndSkipOutOfRangeCategories)
{
    Load({Listed(1, 2, 5, 3), Listed(2, 2, 5, 1), Listed(3, 2, 5, 2), Listed(4, 0, 1, 0), Listed(5, 11, 1, 0),
          Listed(6, 10, 30, 0)});
    EXPECT_EQ(Ids(A->GetAchievementData(2, 5)), (std::vector<WORD>{2, 3, 1}));
    EXPECT_EQ(Ids(A->GetAchievementData(10, 30)), (std::vector<WORD>{6}));
    for (auto [Category, Sub] : {std::pair{0, 1}, {1, 31}, {11, 1}, {1, 0}})
        EXPECT_EQ(A->GetAchievementData(BYTE(Category), BYTE(Sub)).Num(), 0) << Category << "/" << Sub;
    // Goes through every list, since a category out of range must not end up in a neighbouring one
    // either.
    for (const auto& Category : A->CategoryList)
        for (const TArray<WORD>& List : Category)
            for (WORD ID : Ids(List))
                EXPECT_TRUE(ID != 4 && ID != 5) << "category 0 or 11 is in no list";
}

// 65535 is the largest WORD, so the storage must reach the end of the range, and a WORD counter
// running up to and including it would never stop. IDs missing from the table, 0 among them, give
// null.
TEST_F(AchieveState, TheLastIDHasAnEntry)
{
    Load({Achievement(65535, {Cond(3, 0, 3, 1)}), Achievement(1)});
    Login();
    ASSERT_NE(A->GetAchieveCompleteData(65535), nullptr);
    EXPECT_EQ(A->GetAchieveCompleteData(65535)->ID, 65535);
    EXPECT_EQ(A->GetAchieveCompleteData(0), nullptr);
    EXPECT_EQ(A->GetAchieveCompleteData(2), nullptr);
}

TEST_F(AchieveState, LoginRebuildsEachAchievement)
{
    AchievementDataType Done = Achievement(2, {Cond(3, 0, 3, 10)});
    Done.CompleteMark = 77;
    Load({Achievement(
              1, {Cond(3, 0, 3, 10), Cond(4, 0, 3, 1), Cond(5, 0, 3, 1), Cond(6, 0, 3, 1), Cond(7, 0, 3, 1)}),
          Done});
    // The mark must be held before Login, because the login decides from it that achievement 2 is
    // already completed.
    HoldMark(77);
    Login();

    // Five conditions fill the first five of the ten slots.
    const AcheiveCompleteListType& Open = Entry(1);
    EXPECT_EQ(std::vector<BYTE>(Open.SlotDone, Open.SlotDone + 10),
              (std::vector<BYTE>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1}))
        << "unused slots start met";
    EXPECT_EQ(Entry(2).bDone, 1);
    EXPECT_EQ(std::vector<BYTE>(Entry(2).SlotDone, Entry(2).SlotDone + 10), std::vector<BYTE>(10, 1));
    // CondList is indexed by condition type less one, so conditions of type 3 lie at index 2.
    ASSERT_EQ(A->CondList[3 - 1].Num(), 1) << "the completed one is not armed";
    EXPECT_EQ(A->CondList[3 - 1](0).ID, 1);
    EXPECT_EQ(A->bCalcEnabled, 1);
    EXPECT_EQ(A->CategoryAmount[0].Total, 2);
    EXPECT_EQ(A->CategoryAmount[0].Completed, 1);
    EXPECT_EQ(A->TotalComplete, 1);
}

// The titles carry the reputations 5, 7 and 11. At login only achievement 1 counts; mark 500 then
// releases 2 and 3 and raises the sum to 23, while 4 goes on waiting for 501.
TEST_F(AchieveState, APrerequisiteMarkReleasesSetAsideAchievements)
{
    AchievementDataType Open = Achievement(1, {Cond(3, 0, 3, 10)});
    Open.TitleID = 30;
    Load({Open, Behind(2, 500, 31), Behind(3, 500, 32), Behind(4, 501)}, {{30, 5}, {31, 7}, {32, 11}});
    Login();
    EXPECT_EQ(Ids(A->UnableList), (std::vector<WORD>{2, 3, 4}));
    EXPECT_EQ(A->CategoryAmount[0].Total, 1) << "not counted while the mark is missing";
    EXPECT_EQ(A->ReputationAll, 5);
    EXPECT_EQ(A->CondList[3 - 1].Num(), 1);

    HoldMark(500);
    A->CheckUnableList();
    // IDs 2 and 3 lie side by side, so a pass that removes an entry and then steps on would miss
    // the second.
    EXPECT_EQ(Ids(A->UnableList), (std::vector<WORD>{4})) << "both neighbours released in one pass";
    EXPECT_EQ(A->CondList[3 - 1].Num(), 3);
    EXPECT_EQ(A->ReputationAll, 5 + 7 + 11);
    EXPECT_EQ(A->ReputationGot, 0);
    EXPECT_TRUE(GUI->Saw("update ZKGUI.VORN_AchievementGUI 0"));
}

// The role's restriction is 1. Mine matches it and Done is completed, so each adds 4 to the full
// sum of 8, and Done alone makes up the 4 already earned. Other has restriction 2 and is open, so
// it adds nothing; neither does Untitled, whose title 99 is not in the table.
TEST_F(AchieveState, ReputationCountsOnlyTheRolesAchievements)
{
    AchievementDataType Other = Achievement(1, {Cond(3, 0, 3, 10)});
    Other.TitleID = 30;
    Other.RoleRestriction = 2;
    AchievementDataType Mine = Other;
    Mine.ID = 2;
    Mine.RoleRestriction = 1;
    AchievementDataType Done = Other;
    Done.ID = 3;
    Done.CompleteMark = 9;
    AchievementDataType Untitled = Achievement(4, {Cond(3, 0, 3, 10)});
    Untitled.TitleID = 99;
    Load({Other, Mine, Done, Untitled}, {{30, 4}});
    Mgr->GetMyRoleData()->Lobby.Restriction = 1;
    HoldMark(9);
    Login();
    EXPECT_EQ(A->ReputationGot, 4) << "a completed one counts whatever its restriction";
    EXPECT_EQ(A->ReputationAll, 8);
}

// Of the titles under parent 5, number 2 is passed over for its level 1, and 3 comes before 4 in
// the file. Parent 0 is answered with 0 although title 1 has it, and an unknown parent gives 0 as
// well.
TEST_F(AchieveState, TitleParents)
{
    auto Title = [](BYTE ID, BYTE Parent, BYTE TitleLevel)
    {
        AchievementTitleType T{};
        T.ID = ID;
        T.ParentID = Parent;
        T.Level = TitleLevel;
        return T;
    };
    // The title file has to be there before Load, since the title table is filled from it.
    ZkTest::WriteFile(
        ManagerTables::DataPath("AchieveTitle.dat"),
        AchieveFiles::Table(std::vector{Title(1, 0, 0), Title(2, 5, 1), Title(3, 5, 0), Title(4, 5, 0)}));
    Load({});
    EXPECT_EQ(A->TitleTable->FindParentByParentID(5), 3) << "the first of level 0";
    EXPECT_EQ(A->TitleTable->FindParentByParentID(0), 0);
    EXPECT_EQ(A->TitleTable->FindParentByParentID(6), 0);
}
