// The status container: good statuses in front of bad ones, the server's
// index cache, the kind counters, the count-down, the copy and the two views.
#include "../RoleFixture.h"

#include "roles/status/FZkStatusArray.h"

namespace StatusArrayTestLocal
{
using namespace RoleTest;

// Checks the status container through a small set of definitions, whose IDs are named here. The
// array keeps the good statuses in front, so GoodCount is also the position of the first bad one,
// and the good and bad views are windows on the two parts of one source array. An insertion or
// removal shifts entries, so the server index table and the kind counters have to change in the
// same step. The tests read these fields directly beside the getters to catch the two drifting
// apart.
enum
{
    GOOD_A = 1,
    GOOD_B = 2,
    BAD_A = 3,
    BAD_B = 4,
    MED_A = 5, // medicine group 9
    MED_B = 6, // medicine group 9
    MED_C = 7, // medicine group 0
    NOT_MED = 8,
};

class StatusArrayTest : public RoleFixture
{
protected:
    // Defs is filled before the fixture's SetUp, so that the set-up finds the complete list.
    void SetUp() override
    {
        auto Med = [](WORD ID, BYTE Group)
        {
            StatusDataType D = Def(ID);
            D.bSimMedicine = 1;
            D.MedicineTestB = 3;
            D.MedicineGroup = Group;
            return D;
        };
        // GOOD_A and BAD_A share kind 5 on purpose: a kind counter counts good and bad entries
        // together.
        Defs = {Def(GOOD_A, 5), Def(GOOD_B, 6), Def(BAD_A, 5, true), Def(BAD_B, 27, true),
                Med(MED_A, 9),  Med(MED_B, 9),  Med(MED_C, 0),       Def(NOT_MED)};
        RoleFixture::SetUp();
    }
    // Takes the base type, so the same helper lists the array and both views.
    static std::vector<WORD> IDs(FZkStatusArray& A)
    {
        std::vector<WORD> Out;
        for (INT i = 0; i < A.GetStatusCount(); i++)
            Out.push_back(A.GetStatus(i).StatusID);
        return Out;
    }
    FZkStatusArray A;
};

TEST_F(StatusArrayTest, GoodStatusesStayInFrontAndTheBadViewKeepsItsOrder)
{
    // The bad ones are added first, so the good ones must be inserted: GOOD_A goes to position 0
    // and GOOD_B to 1, behind the good ones already there.
    A.AddStatus(BAD_A, 5.f, 0, 0, 0, 0);
    A.AddStatus(BAD_B, 5.f, 0, 0, 0, 0);
    A.AddStatus(GOOD_A, 5.f, 1, 2, 3, 0);
    A.AddStatus(GOOD_B, 5.f, 0, 0, 0, 0);
    EXPECT_EQ(IDs(A), (std::vector<WORD>{GOOD_A, GOOD_B, BAD_A, BAD_B}));
    EXPECT_EQ(A.GoodCount, 2);
    const Status First = A.GetStatus(0);
    EXPECT_EQ(First.Param1 + First.Param2 + First.Param3, 6u);
    EXPECT_EQ(First.TotalTime, 5.f);

    FZkGoodStatusArray Good;
    FZkBadStatusArray Bad;
    EXPECT_EQ(Good.GetStatus(0).StatusID, 0) << "no source: nothing";
    EXPECT_EQ(Bad.GetStatusCount(), 0);
    Good.Initialize(&A);
    Bad.Initialize(&A);
    EXPECT_EQ(IDs(Good), (std::vector<WORD>{GOOD_A, GOOD_B}));
    EXPECT_EQ(IDs(Bad), (std::vector<WORD>{BAD_A, BAD_B}));
    // Index 2 of the bad view is source position 2 + 2 = 4, one past the last entry.
    EXPECT_EQ(Bad.GetStatus(2).StatusID, 0);
    EXPECT_TRUE(Good.IsInStatus(BAD_A)) << "a view answers for the whole source";
    EXPECT_FALSE(Good.IsInStatusKind(5)) << "a view counts no kinds of its own";
    // Setters on a view reach the whole source, even a good status through the bad view.
    Bad.SetPauseCountDown(GOOD_A, true);
    EXPECT_EQ(A.GetStatus(0).bPaused, 1);
}

TEST_F(StatusArrayTest, TheFortyFirstAddIsRefusedAndDuplicatesAreKept)
{
    // The result tells whether the ID was already present, not whether the add worked: a first add
    // gives false, and so does a refused one.
    EXPECT_FALSE(A.AddStatus(GOOD_A, 1.f, 0, 0, 0, 0));
    EXPECT_TRUE(A.AddStatus(GOOD_A, 1.f, 0, 0, 0, 0)) << "the ID was there already";
    EXPECT_EQ(A.GetStatusCount(), 2);
    for (INT i = 2; i < FZkStatusArray::MAX_STATUS; i++)
        A.AddStatus(BAD_A, 1.f, 0, 0, 0, 0);
    // By now 2 GOOD_A and 38 BAD_A make 40 of kind 5. The refusal must come before any counter is
    // raised.
    const BYTE KindBefore = A.KindCount[5];
    EXPECT_FALSE(A.AddStatus(GOOD_B, 1.f, 0, 0, 0, 0));
    EXPECT_EQ(A.GetStatusCount(), 40);
    EXPECT_EQ(A.GoodCount, 2);
    EXPECT_EQ(A.KindCount[5], KindBefore);
    EXPECT_EQ(A.KindCount[6], 0);
    EXPECT_FALSE(A.AddStatus(999, 1.f, 0, 0, 0, 0)) << "no definition";
}

TEST_F(StatusArrayTest, RemovalByServerIndexFollowsTheCacheOrTheFirstEntry)
{
    // The last argument is the server's index, counted from 1, with 0 for none; index n is kept in
    // ServerIndexTable[n - 1]. Here slot 2 starts at position 0 and ends at 2 after two good
    // entries are inserted in front.
    A.AddStatus(BAD_A, 1.f, 0, 0, 0, 3);
    A.AddStatus(GOOD_A, 1.f, 0, 0, 0, 1); // moves the bad entry up
    A.AddStatus(GOOD_A, 1.f, 0, 0, 0, 2);
    EXPECT_EQ(A.ServerIndexTable[2], 2) << "the moved entry's cache follows it";
    EXPECT_FALSE(A.AddStatus(GOOD_B, 1.f, 0, 0, 0, 41)) << "server indexes end at 40";

    // The result tells whether the ID is still present afterwards: the other GOOD_A remains. BAD_A
    // moves down from position 2 to 1.
    EXPECT_TRUE(A.RemoveStatus(GOOD_A, 2));
    EXPECT_EQ(A.ServerIndexTable[1], FZkStatusArray::NO_POSITION);
    EXPECT_EQ(IDs(A), (std::vector<WORD>{GOOD_A, BAD_A}));
    // Index 3's cache names position 1 (BAD_A); asked for GOOD_A, the first
    // GOOD_A goes and its own table entry is cleared.
    EXPECT_FALSE(A.RemoveStatus(GOOD_A, 3));
    EXPECT_EQ(IDs(A), (std::vector<WORD>{BAD_A}));
    EXPECT_EQ(A.ServerIndexTable[0], FZkStatusArray::NO_POSITION);
    EXPECT_FALSE(A.RemoveStatus(BAD_A, 41));
    EXPECT_EQ(A.GetStatusCount(), 1) << "an index above 40 removes nothing";
    // Without a server index the first entry with the ID goes.
    EXPECT_FALSE(A.RemoveStatus(BAD_A, 0));
    EXPECT_EQ(A.GetStatusCount(), 0);
    EXPECT_EQ(A.KindCount[5], 0);
}

TEST_F(StatusArrayTest, TicksStopAtZeroAndSkipPausedEntries)
{
    A.AddStatus(GOOD_A, 1.f, 0, 0, 0, 0);
    A.AddStatus(BAD_A, 1.f, 0, 0, 0, 0);
    A.SetPauseCountDown(BAD_A, true);
    // ID 0 matches no entry, so BAD_A must stay paused.
    A.SetPauseCountDown(0, false);
    A.Tick(0.4f);
    EXPECT_FLOAT_EQ(A.GetStatus(0).RemainTime, 0.6f);
    // 0.6 less 5 stops at 0. The expired entry stays in the array with its total time; Tick does
    // not remove it.
    A.Tick(5.f);
    EXPECT_EQ(A.GetStatus(0).RemainTime, 0.f);
    EXPECT_EQ(A.GetStatus(0).TotalTime, 1.f);
    EXPECT_EQ(A.GetStatus(1).RemainTime, 1.f) << "paused";
    // Setting the time works on a paused entry as well.
    A.SetStatusTime(BAD_A, 7.f);
    EXPECT_EQ(A.GetStatusByID(BAD_A).RemainTime, 7.f);
    EXPECT_EQ(A.GetStatusByID(BAD_B).StatusID, 0);
}

TEST_F(StatusArrayTest, OutOfRangeAndUnknownAskingGiveNothing)
{
    A.AddStatus(BAD_B, 1.f, 0, 0, 0, 0);
    EXPECT_EQ(A.GetStatus(-1).StatusID, 0);
    EXPECT_EQ(A.GetStatus(1).StatusID, 0);
    EXPECT_TRUE(A.IsInStatusKind(27));
    EXPECT_FALSE(A.IsInStatusKind(28));
    // A negative kind must be answered before it is used as an index into KindCount.
    EXPECT_FALSE(A.IsInStatusKind(-1));
}

TEST_F(StatusArrayTest, CloneReplacesEverythingCountersIncluded)
{
    A.AddStatus(GOOD_A, 1.f, 0, 0, 0, 1);
    A.AddStatus(BAD_B, 1.f, 0, 0, 0, 0);
    FZkStatusArray B;
    B.AddStatus(BAD_A, 2.f, 0, 0, 0, 5);
    // A's server index 1 and kind 27 must vanish, while B's index 5 arrives in slot 4. A merge
    // would leave the old ones behind.
    A.Clone(&B);
    EXPECT_EQ(IDs(A), (std::vector<WORD>{BAD_A}));
    EXPECT_EQ(A.GoodCount, 0);
    EXPECT_EQ(A.KindCount[5], 1);
    EXPECT_EQ(A.KindCount[27], 0);
    EXPECT_EQ(A.ServerIndexTable[4], 0);
    EXPECT_EQ(A.ServerIndexTable[0], FZkStatusArray::NO_POSITION);
    A.ClearStatus();
    EXPECT_EQ(A.GetStatusCount(), 0);
    EXPECT_FALSE(A.IsInStatusKind(5));
}

TEST_F(StatusArrayTest, MedicinesOfOneGroupDoNotStack)
{
    struct FCase
    {
        std::vector<WORD> Active;
        WORD Asked;
        bool bExists;
    } Cases[] = {
        {{MED_A}, MED_B, true},    // same group
        {{MED_C}, MED_C, true},    // the same status
        {{MED_C}, MED_A, false},   // group 0 never matches
        {{MED_A}, NOT_MED, false}, // not a medicine
        {{NOT_MED}, MED_A, false}, {{}, MED_A, false},
    };
    for (const FCase& C : Cases)
    {
        // A new array for each case, so medicines of earlier rows cannot match.
        FZkStatusArray M;
        for (WORD ID : C.Active)
            M.AddStatus(ID, 1.f, 0, 0, 0, 0);
        EXPECT_EQ(M.IsSimMedStatusExist(C.Asked), C.bExists) << C.Asked;
    }
}
} // namespace StatusArrayTestLocal
