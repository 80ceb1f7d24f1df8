// The alliance challenge's evaluation: the three top-ten lists and the own
// places built from 660 records, compared with the literal bubble sorts;
// the setters' ranges and the 15-second pacing of the ranking requests.
#include "AllyFixture.h"

#include "ReferenceACEvaluate.h"

#include <random>
#include <vector>

namespace
{
constexpr int Records = 660;

AllyCha_Evaluate Record(DWORD RoleID, WORD A, WORD B, WORD C)
{
    return AllyCha_Evaluate{RoleID, A, B, C};
}

bool Same(const AllyCha_Evaluate& A, const AllyCha_Evaluate& B)
{
    return std::memcmp(&A, &B, sizeof(A)) == 0;
}
} // namespace

using ACEvaluate = AllyWorld;

// Twelve records with values among 648 empty ones: each list's element 9 is
// the best, and the own role in eleventh place gets place 11 (element 9 of
// no list holds it).
TEST_F(ACEvaluate, TwelveRecordsAndTheEleventhPlace)
{
    std::vector<AllyCha_Evaluate> All(Records);
    for (int i = 0; i < 12; i++)
        All[i * 50] = Record(100 + i, WORD(10 + i), WORD(100 - i), WORD(i == 0 ? 500 : 1 + i));
    All[50].RoleID = OWN; // value 1: 11, the eleventh best of value 1
    Society->SortACEvaluateData(All.data());
    const AllyCha_Evaluate* Best1 = Society->GetAllyChaEvaluateData(0);
    ASSERT_NE(Best1, nullptr);
    EXPECT_EQ(Best1->RoleID, 111u);
    EXPECT_EQ((Best1 - 9)->RoleID, 102u); // element 0: the tenth best
    EXPECT_EQ(Society->GetAllyChaEvaluateData(1)->RoleID, 100u);
    EXPECT_EQ(Society->GetAllyChaEvaluateData(2)->RoleID, 100u);
    EXPECT_EQ(Society->GetMyACEvaRank(0), 11);
    EXPECT_EQ(Society->GetMyACEvaRank(1), 2);  // 99, behind 100
    EXPECT_EQ(Society->GetMyACEvaRank(2), 12); // 2, the lowest of the twelve
    EXPECT_EQ(Society->GetAllyChaEvaluateData(3), nullptr);
    EXPECT_EQ(Society->GetAllyChaEvaluateData(-1), nullptr);
}

// Random records with many equal values: the same array, lists and places
// as the bubble sorts, for the own role found and not found.
TEST_F(ACEvaluate, SameListsAndPlacesAsTheBubbleSorts)
{
    std::mt19937 Random(7);
    for (int Round = 0; Round < 20; Round++)
    {
        SCOPED_TRACE(Round);
        std::vector<AllyCha_Evaluate> Mine(Records);
        for (int i = 0; i < Records; i++)
            Mine[i] = Record(DWORD(i + 1000), WORD(Random() % 40), WORD(Random() % 5), WORD(Random() % 700));
        if (Round % 2)
            Mine[Random() % Records].RoleID = OWN;
        std::vector<AllyCha_Evaluate> Theirs = Mine;
        ZkTest::FReferenceACEvaluate Expected;
        const WORD Before[3] = {77, 88, 99};
        std::copy(Before, Before + 3, Expected.Ranks);
        Society->SetMyACEvaRank(Before);
        ZkTest::ReferenceSortACEvaluate(Theirs.data(), OWN, Expected);
        Society->SortACEvaluateData(Mine.data());
        EXPECT_EQ(std::memcmp(Mine.data(), Theirs.data(), Records * sizeof(AllyCha_Evaluate)), 0);
        EXPECT_EQ(std::memcmp(Society->m_ACEvaluate, Expected.Lists, sizeof(Expected.Lists)), 0);
        for (int List = 0; List < 3; List++)
            EXPECT_EQ(Society->GetMyACEvaRank(List), Expected.Ranks[List]) << List;
    }
}

TEST_F(ACEvaluate, SettersKeepToTheirRanges)
{
    AllyCha_Evaluate R = Record(9, 1, 2, 3);
    Society->SetAllyChaEvaluateData(2, 9, &R);
    EXPECT_TRUE(Same(*Society->GetAllyChaEvaluateData(2), R));
    Society->Setm_ACEvaluate(R, 10); // list 1, element 0
    EXPECT_TRUE(Same(Society->m_ACEvaluate[1][0], R));
    AllyCha_Evaluate Other = Record(5, 5, 5, 5);
    Society->SetAllyChaEvaluateData(3, 0, &Other);
    Society->SetAllyChaEvaluateData(0, 10, &Other);
    Society->SetAllyChaEvaluateData(0, 0, nullptr);
    Society->Setm_ACEvaluate(Other, 30);
    Society->Setm_ACEvaluate(Other, -1);
    for (const auto& List : Society->m_ACEvaluate)
        for (const AllyCha_Evaluate& E : List)
            EXPECT_NE(E.RoleID, 5u);
    Society->SortACEvaluateData(nullptr);
    Society->ClearAllyChaEvaluateData();
    EXPECT_EQ(Society->GetAllyChaEvaluateData(2)->RoleID, 0u);

    const WORD Ranks[3] = {4, 5, 6};
    Society->SetMyACEvaRank(Ranks);
    Society->SetMyACEvaRank(nullptr);
    EXPECT_EQ(Society->GetMyACEvaRank(-3), 4);
    EXPECT_EQ(Society->GetMyACEvaRank(1), 5);
    EXPECT_EQ(Society->GetMyACEvaRank(7), 6);
    Society->SetMyACEvaluateData(&R);
    Society->SetMyACEvaluateData(nullptr);
    EXPECT_TRUE(Same(*Society->GetMyACEvaluateData(), R));
}

// True at most once until 15 seconds of frame time have passed, counted by
// the manager's tick.
TEST_F(ACEvaluate, AskedAtMostOnceIn15Seconds)
{
    Society->Tick(0.1f);
    EXPECT_TRUE(Society->CheckACEvaluateSec());
    EXPECT_FALSE(Society->CheckACEvaluateSec()); // the same frame
    for (int Frame = 0; Frame < 149; Frame++)
    {
        Society->Tick(0.1f);
        ASSERT_FALSE(Society->CheckACEvaluateSec()) << Frame;
    }
    Society->Tick(0.2f); // 15.1 s
    EXPECT_TRUE(Society->CheckACEvaluateSec());
    Society->Reset();
    EXPECT_TRUE(Society->CheckACEvaluateSec()); // a login makes it ready
}
