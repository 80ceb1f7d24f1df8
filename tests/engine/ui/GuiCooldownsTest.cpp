// The model's cooldowns on the test clock: the common groups count the
// frame time DelayTimeSet is given, the list counts real time; both refuse
// a use while they run and show a 60-picture clock.
#include "ui/FZkGUIDataMgr.h"

#include <gtest/gtest.h>

#include <utility>

namespace GuiCooldownsTestLocal
{
// Each test gets a fresh Data, since gtest builds a new fixture object per test, so no cooldown
// carries over. There is no game manager or GUI here.
class GuiCooldownsTest : public ::testing::Test
{
protected:
    // One pump call after Seconds of real time, given as the frame time.
    void Pass(FLOAT Seconds)
    {
        // The clock has to move before the pump call, because DelayTimeSet counts the list down by
        // the clock and the groups by its argument. The other way round, the list would lag one
        // call behind.
        appAdvanceTestClock(Seconds);
        Data.DelayTimeSet(Seconds);
    }
    // The first pump call only starts the list's clock.
    void StartListClock() { Data.DelayTimeSet(0.f); }

    // An entry as at the moment of use: all of its time is still left, and picture 59 stands until
    // the first pass that counts.
    static CDStruct Entry(CDTIME_KIND Kind, WORD ID, FLOAT Seconds)
    {
        return CDStruct{Kind, ID, 59, Seconds, Seconds};
    }
    FLOAT Remaining(CDTIME_KIND Kind, WORD ID) const
    {
        // GetCDTime leaves its outputs alone for a pair that is not listed, so -1 tells a missing
        // entry from one with 0 s left.
        FLOAT Total = -1.f, Left = -1.f;
        Data.GetCDTime(Kind, ID, Total, Left);
        return Left;
    }
    BYTE Picture(CDTIME_KIND Kind, WORD ID) const
    {
        // 255 lies outside the pictures 0 to 59, so an output left unwritten cannot pass for a
        // picture.
        BYTE Index = 255;
        Data.GetCDTexIndex(Kind, ID, Index);
        return Index;
    }

    FZkGUIDataMgr Data;
};

TEST_F(GuiCooldownsTest, CommonGroupsRunForTheirLengthInTheirUnit)
{
    // The first three kinds take milliseconds, the last three whole seconds: 1500 gives 1.5 s, but
    // 80 gives 80 s.
    const struct
    {
        ECOMMONCDTIME_KIND Kind;
        INT Value;
        FLOAT Seconds;
    } Cases[] = {
        {ECCD_Wugon, 1500, 1.5f},    {ECCD_PetWugon, 250, 0.25f}, {ECCD_PetMedicine, 2000, 2.f},
        {ECCD_ItemAction, 80, 80.f}, {ECCD_Group0, 3, 3.f},       {ECCD_Group1, 1, 1.f},
    };
    for (const auto& C : Cases)
    {
        Data.ClearAllCommonCD();
        Data.SetInitialCommonCD(C.Kind, C.Value);
        FLOAT Total = -1.f, Elapsed = -1.f;
        Data.GetCommonCD(C.Kind, Total, Elapsed);
        EXPECT_FLOAT_EQ(Total, C.Seconds) << C.Kind;
        EXPECT_EQ(Elapsed, 0.f) << C.Kind;

        Pass(C.Seconds / 2);
        EXPECT_TRUE(Data.GetbCommonCDActived(C.Kind)) << C.Kind;
        EXPECT_EQ(Data.GetCommonCDTexIndex(C.Kind), 30) << C.Kind; // 59 - trunc(29.5)
        // Half the length plus 0.6 of it is 1.1 lengths, so the group is past its end whatever the
        // float rounding: 0.75 + 0.9 = 1.65 s for the 1.5 s group.
        Pass(C.Seconds * 0.6f);
        EXPECT_FALSE(Data.GetbCommonCDActived(C.Kind)) << C.Kind;
        Data.GetCommonCD(C.Kind, Total, Elapsed);
        EXPECT_EQ(Total, 0.f) << C.Kind;
        EXPECT_EQ(Elapsed, 0.f) << C.Kind;
        EXPECT_EQ(Data.GetCommonCDTexIndex(C.Kind), 0) << C.Kind;
    }
}

TEST_F(GuiCooldownsTest, CommonGroupEdges)
{
    Data.SetInitialCommonCD(ECCD_Wugon, 0);
    EXPECT_TRUE(Data.GetbCommonCDActived(ECCD_Wugon));
    // Starting a group does not check for its end; the pump does. A frame time of 0 is enough to
    // reach a length of 0.
    Pass(0.f);
    EXPECT_FALSE(Data.GetbCommonCDActived(ECCD_Wugon)) << "a group without a length ends at its first tick";

    Data.SetInitialCommonCD(ECCD_Wugon, 1000);
    Pass(0.75f);
    Data.SetInitialCommonCD(ECCD_Wugon, 1000);
    FLOAT Total = 0.f, Elapsed = 0.f;
    Data.GetCommonCD(ECCD_Wugon, Total, Elapsed);
    EXPECT_FLOAT_EQ(Elapsed, 0.75f) << "started again while running, a group keeps its elapsed time";
    EXPECT_FALSE(Data.GetbCommonCDActived(ECCD_PetWugon)) << "the other groups stay idle";

    // Values on both sides of the groups' range. Starting and clearing them must do nothing, and
    // GetCommonCD must leave its outputs at -2.
    for (const INT Kind : {-1, 6, 255})
    {
        const auto Outside = static_cast<ECOMMONCDTIME_KIND>(Kind);
        Data.SetInitialCommonCD(Outside, 1000);
        Data.ClearCommonCD(Outside);
        FLOAT T = -2.f, E = -2.f;
        Data.GetCommonCD(Outside, T, E);
        EXPECT_EQ(T, -2.f) << Kind;
        EXPECT_EQ(E, -2.f) << Kind;
        EXPECT_FALSE(Data.GetbCommonCDActived(Outside)) << Kind;
        EXPECT_EQ(Data.GetCommonCDTexIndex(Outside), 0) << Kind;
    }
}

TEST_F(GuiCooldownsTest, GroupsAreIdleWithoutTheirArrays)
{
    Data.SetInitialCommonCD(ECCD_Wugon, 1000);
    Data.DeleteAllCommonCD();
    // Starting, pumping and asking must all cope with the arrays being gone. This start is
    // dropped, not kept for the arrays made afterwards.
    Data.SetInitialCommonCD(ECCD_Wugon, 1000);
    Pass(0.5f);
    EXPECT_FALSE(Data.GetbCommonCDActived(ECCD_Wugon));
    Data.InitializeCommonCD();
    EXPECT_FALSE(Data.GetbCommonCDActived(ECCD_Wugon)) << "made again, the groups start idle";
}

TEST_F(GuiCooldownsTest, AnArtAddedTwiceKeepsItsCooldownUntilRemoved)
{
    StartListClock();
    Data.AddCDTime(Entry(CDTIME_Wugon, 100, 10.f));
    Pass(4.f);
    // The second add of a running pair is ignored, its 30 s included: 10 - 4 leaves 6 s.
    Data.AddCDTime(Entry(CDTIME_Wugon, 100, 30.f));
    EXPECT_EQ(Data.CDList.Num(), 1);
    EXPECT_FLOAT_EQ(Remaining(CDTIME_Wugon, 100), 6.f);

    Data.AddCDTime(Entry(CDTIME_Item, 100, 30.f));
    EXPECT_TRUE(Data.CheckCD(CDTIME_Item, 100)) << "an item and an art of one ID are two pairs";

    Data.RemoveCDTimeByID(CDTIME_Item, 100);
    EXPECT_TRUE(Data.CheckCD(CDTIME_Item, 100)) << "only arts are removed by ID";
    // The art stands at place 0 and the item at place 1. Removing the art moves the item to place
    // 0, where a look-up by kind and ID still has to find it.
    Data.RemoveCDTimeByID(CDTIME_Wugon, 100);
    EXPECT_FALSE(Data.CheckCD(CDTIME_Wugon, 100)) << "usable at once";
    EXPECT_FLOAT_EQ(Remaining(CDTIME_Item, 100), 30.f) << "the item moved to the art's place";

    Data.AddCDTime(Entry(CDTIME_None, 5, 3.f));
    Data.AddCDTime(Entry(static_cast<CDTIME_KIND>(3), 5, 3.f));
    EXPECT_EQ(Data.CDList.Num(), 1) << "other kinds are not listed";
    EXPECT_FALSE(Data.CheckCD(CDTIME_None, 5));
}

TEST_F(GuiCooldownsTest, EntriesExpiringInOnePassAreAllRemoved)
{
    StartListClock();
    Data.AddCDTime(Entry(CDTIME_Item, 1, 1.f));
    Data.AddCDTime(Entry(CDTIME_Wugon, 2, 2.f));
    Data.AddCDTime(Entry(CDTIME_Item, 3, 10.f));
    Data.AddCDTime(Entry(CDTIME_Wugon, 4, 1.5f));
    Data.AddCDTime(Entry(CDTIME_Wugon, 5, 20.f));
    // 2.5 s ends the entries of 1, 2 and 1.5 s, at places 0, 1 and 3. Two of them are neighbours,
    // so a loop that steps on after a removal would skip the second. The survivors keep 10 - 2.5 =
    // 7.5 s and 20 - 2.5 = 17.5 s.
    Pass(2.5f);
    ASSERT_EQ(Data.CDList.Num(), 2);
    for (const WORD ID : {1, 2, 4})
        EXPECT_FALSE(Data.CheckCD(ID == 1 ? CDTIME_Item : CDTIME_Wugon, ID)) << ID;
    EXPECT_FLOAT_EQ(Remaining(CDTIME_Item, 3), 7.5f) << "counted once, found at its new place";
    EXPECT_FLOAT_EQ(Remaining(CDTIME_Wugon, 5), 17.5f);
}

TEST_F(GuiCooldownsTest, TheListCountsRealTimeNotTheFrameTime)
{
    // StartListClock is left out on purpose, as the first count-down is itself under test: the 3 s
    // before it are not charged. After that, 2 s on the clock with a frame time of 0 take 10 s to
    // 8 s, and a frame time of 5 with the clock standing still takes nothing.
    Data.AddCDTime(Entry(CDTIME_Item, 9, 10.f));
    appAdvanceTestClock(3.f);
    Data.DelayTimeSet(3.f);
    EXPECT_FLOAT_EQ(Remaining(CDTIME_Item, 9), 10.f) << "the first count-down only starts the clock";
    appAdvanceTestClock(2.f);
    Data.DelayTimeSet(0.f);
    EXPECT_FLOAT_EQ(Remaining(CDTIME_Item, 9), 8.f);
    Data.DelayTimeSet(5.f);
    EXPECT_FLOAT_EQ(Remaining(CDTIME_Item, 9), 8.f);
}

TEST_F(GuiCooldownsTest, TenSecondEntryPictures)
{
    StartListClock();
    Data.AddCDTime(Entry(CDTIME_Wugon, 7, 10.f));
    EXPECT_EQ(Picture(CDTIME_Wugon, 7), 59) << "as added";
    // The pictures fit 59 - trunc(Left / 10 * 59): 9.99 s left gives 59 - 58 = 1, 5 s gives 59 -
    // 29 = 30 and 0.02 s gives 59 - 0 = 59. So the picture drops from the 59 it was added with to
    // 1, then climbs back.
    const struct
    {
        FLOAT Advance;
        FLOAT Left;
        BYTE Picture;
    } Steps[] = {{0.01f, 9.99f, 1}, {4.99f, 5.f, 30}, {4.98f, 0.02f, 59}};
    for (const auto& S : Steps)
    {
        Pass(S.Advance);
        EXPECT_NEAR(Remaining(CDTIME_Wugon, 7), S.Left, 1e-3) << S.Left;
        EXPECT_EQ(Picture(CDTIME_Wugon, 7), S.Picture) << S.Left;
    }
    Pass(0.05f);
    EXPECT_FALSE(Data.CheckCD(CDTIME_Wugon, 7));
}

TEST_F(GuiCooldownsTest, PairsNotRunningAndPlacesOutsideTheListReadAndChangeNothing)
{
    Data.AddCDTime(Entry(CDTIME_Item, 1, 5.f));
    Data.AddCDTime(Entry(CDTIME_Item, 2, 6.f));
    // Only ID 2 remains, now at place 0. The pairs below miss it by ID, by kind or by both.
    Data.RemoveCDTime(CDTIME_Item, 0);
    FLOAT Total = -1.f, Left = -1.f;
    BYTE Index = 200;
    for (const auto& [Kind, ID] : {std::pair{CDTIME_Item, WORD(1)}, std::pair{CDTIME_Wugon, WORD(2)},
                                   std::pair{CDTIME_None, WORD(2)}, std::pair{CDTIME_Item, WORD(65535)}})
    {
        // The outputs are shared by all four pairs and checked once after the loop, so a write by
        // any of them would show.
        Data.GetCDTime(Kind, ID, Total, Left);
        Data.GetCDTexIndex(Kind, ID, Index);
    }
    EXPECT_EQ(Total, -1.f);
    EXPECT_EQ(Left, -1.f);
    EXPECT_EQ(Index, 200);

    // With one entry left, 1 is the first place past the end and 65535 the largest a WORD can
    // hold.
    for (const WORD Position : {1, 2, 65535})
        Data.RemoveCDTime(CDTIME_Item, Position);
    ASSERT_EQ(Data.CDList.Num(), 1);
    EXPECT_FLOAT_EQ(Remaining(CDTIME_Item, 2), 6.f);
}

TEST_F(GuiCooldownsTest, LoginResetsClearEveryCooldown)
{
    Data.SetInitialCommonCD(ECCD_ItemAction, 80);
    Data.AddCDTime(Entry(CDTIME_Wugon, 8, 10.f));
    Data.AddCDTime(Entry(CDTIME_Item, 9, 10.f));
    // 90 minutes give a text that is not empty, so the check after ClearPkCD has something to
    // lose.
    Data.PkCDMinutes = 90;
    Data.SetPkCDStr();
    Data.bAutoGoldHP = 1;
    Data.GoldMPStock = 500;
    Data.AutoGoldRebuy[3] = 1;

    Data.ClearAllCommonCD();
    Data.ClearCDTime();
    Data.ClearPkCD();
    Data.ClearAuto_Gold();

    EXPECT_FALSE(Data.GetbCommonCDActived(ECCD_ItemAction));
    EXPECT_EQ(Data.CDList.Num(), 0);
    EXPECT_FALSE(Data.CheckCD(CDTIME_Wugon, 8));
    EXPECT_FALSE(Data.CheckCD(CDTIME_Item, 9));
    EXPECT_EQ(Data.PkCDMinutes, 0);
    EXPECT_TRUE(Data.PkCDStr.IsEmpty());
    EXPECT_EQ(Data.bAutoGoldHP, 0);
    EXPECT_EQ(Data.GoldMPStock, 0u);
    EXPECT_EQ(Data.AutoGoldRebuy[3], 0);
    // AddCDTime ignores a pair that is still running, so a successful add shows that ClearCDTime
    // forgot the pair as well as emptying the list.
    Data.AddCDTime(Entry(CDTIME_Wugon, 8, 10.f));
    EXPECT_TRUE(Data.CheckCD(CDTIME_Wugon, 8)) << "the art can be listed again";
}
} // namespace GuiCooldownsTestLocal
