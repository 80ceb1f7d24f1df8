// The map data manager's dynamic obstacles: IDs, groups, deleting, the
// check against the static obstacles, picking and the scene file.
#include "MapEditingRig.h"

#include "InfoActors.h"
#include "TestEnv.h"

#include <string>

namespace
{
// Follows dynamic obstacles through the map data manager, from creation with an ID taken from a
// cyclic cursor to grouping, checking, picking, deletion and the scene file. Obstacles are looked
// up by ID or by their place in the list, and the two numbers are independent. Groups refer to
// their head by its ID. Shown messages and the answer to questions are shared state, so tests
// clear the messages before comparing new ones and set the answer before a call that may ask.
class MapDynamicObstaclesTest : public MapEditingRig
{
protected:
    CI_ZKDynamicObstacle* Add(int X0, int Y0, int X1, int Y1)
    {
        return Map.AddDynamicObstacle(Cell(X0, Y0), Cell(X1, Y1));
    }
    // Obstacles with the given IDs, each over one cell.
    void AddWithIDs(std::initializer_list<int> IDs)
    {
        for (int ID : IDs)
        {
            // The cursor holds the last ID given and the search starts one past it, so ID - 1
            // makes ID the next one. The ID must be unused and between 1 and 255; a used one would
            // be passed over and fail the check below.
            BYTE Cursor = static_cast<BYTE>(ID - 1);
            Map.SetLastDynObsID(Cursor);
            // The remainder keeps the column inside the grid for large IDs such as 255. A failing
            // ASSERT here leaves only this helper, not the test that called it.
            ASSERT_NE(Add(ID % CellColumns, 0, ID % CellColumns, 0), nullptr);
            ASSERT_EQ(Map.GetDynamicObstacleAt(Map.GetDynamicObstacleCount() - 1)->GetID(), ID);
        }
    }
};

TEST_F(MapDynamicObstaclesTest, IDsAreHandedOutCyclicallyPassingOverZeroAndUsedOnes)
{
    AddWithIDs({255, 1});
    struct
    {
        // With 255 and 1 taken, a cursor of 254 passes 255, 0 and 1 and stops at 2, while 3 simply
        // moves on to 4.
        BYTE Cursor, Expected;
    } Cases[] = {{254, 2}, {255, 2}, {0, 2}, {3, 4}};
    for (auto C : Cases)
    {
        // The found ID is written back into the argument, so a copy is passed and the starting
        // value stays available for the failure message.
        BYTE Cursor = C.Cursor;
        EXPECT_TRUE(Map.FindEmptyDynObsID(Cursor));
        EXPECT_EQ(Cursor, C.Expected) << int(C.Cursor);
    }
}

TEST_F(MapDynamicObstaclesTest, AtMost255ObstaclesAreMade)
{
    // All of them cover the same cell: dynamic obstacles may overlap each other, and only the IDs
    // run out.
    for (int i = 0; i < 255; i++)
        ASSERT_NE(Add(0, 0, 0, 0), nullptr);
    EXPECT_EQ(Map.GetLastDynObsID(), 1); // 2 to 255, then 1
    appClearShownMessages();
    EXPECT_EQ(Add(0, 0, 0, 0), nullptr);
    EXPECT_EQ(Shown(), (std::vector<FString>{FString(TEXT("動態障礙點超過255個，請刪除部份動態障礙點"))}));
    // 17 is now the one free ID, so the search has to come round to it wherever the cursor stands.
    Map.DeleteDynamicObstacle(17);
    EXPECT_EQ(Map.GetDynamicObstacle(17), nullptr);
    ASSERT_NE(Add(0, 0, 0, 0), nullptr);
    EXPECT_NE(Map.GetDynamicObstacle(17), nullptr);
}

TEST_F(MapDynamicObstaclesTest, AnObstacleOverStaticObstaclesIsKeptAndReported)
{
    // (6, 4) lies inside the first obstacle's cells, columns 5 to 7 and rows 3 to 4, and outside
    // the second's.
    Map.SetObstacle(6, 4, 1, true);
    ATerrainInfo* Terrain = ConstructObject<ATerrainInfo>(ATerrainInfo::StaticClass(), GetTransientPackage());
    // The messages below name the scene by this number.
    Terrain->SceneNo = 1201;
    Map.AddTerrainInfo(Terrain);
    ASSERT_NE(Add(5, 3, 7, 4), nullptr);
    EXPECT_NE(Add(8, 3, 9, 4), nullptr);
    EXPECT_EQ(Shown(),
              (std::vector<FString>{FString(TEXT("場景1201的動態障礙區塊ID=2上有原始障礙點，請重設"))}));
    EXPECT_EQ(Map.GetDynamicObstacleCount(), 2);
    EXPECT_TRUE(Map.IsModified());

    appClearShownMessages();
    Map.CheckDynamicObstacles();
    EXPECT_EQ(Shown(),
              (std::vector<FString>{FString(TEXT("場景1201的動態障礙區塊ID=2上有原始障礙點，請重設"))}));
    const TArray<FString>& Status = GWarn->StatusLines;
    ASSERT_GE(Status.Num(), 2);
    // The last status line names ID 3, so the check carries on after reporting ID 2.
    EXPECT_EQ(Status(Status.Num() - 1), FString(TEXT("檢查場景1201的動態障礙區塊ID = 3")));
    EXPECT_EQ(GWarn->SlowTasks.Last(), FString(TEXT("檢查動態障礙區塊")));
}

TEST_F(MapDynamicObstaclesTest, GroupsHaveOneHeadAndAHeadOfAnotherGroupIsRefused)
{
    AddWithIDs({3, 7, 9});
    CI_ZKDynamicObstacle *O3 = Map.GetDynamicObstacle(3), *O7 = Map.GetDynamicObstacle(7),
                         *O9 = Map.GetDynamicObstacle(9);
    Map.SetDynamicObstacleGroupID(O7, 3);
    EXPECT_EQ(O7->GetGroupID(), 3);
    // 3 was never assigned itself: taking its first member made it the head, and a head carries
    // its own ID as its group.
    EXPECT_EQ(O3->GetGroupID(), 3);
    appClearShownMessages();
    // 7 belongs to group 3 and so cannot head another; 9 stays without a group.
    Map.SetDynamicObstacleGroupID(O9, 7);
    EXPECT_EQ(O9->GetGroupID(), 0);
    EXPECT_EQ(Shown(), (std::vector<FString>{FString(TEXT("ID=7的動態障礙點已加入別的群組"))}));
    Map.SetDynamicObstacleGroupID(O9, 3);
    EXPECT_EQ(O9->GetGroupID(), 3);

    // A member leaves alone; the head, on yes only, takes the whole group.
    Map.ClearDynamicObstacleGroupID(O9);
    EXPECT_EQ(O9->GetGroupID(), 0);
    EXPECT_EQ(O3->GetGroupID(), 3);
    appSetMsgAnswer(0);
    // An answer of 0 is a no, which leaves both the head and its remaining member grouped.
    Map.ClearDynamicObstacleGroupID(O3);
    EXPECT_EQ(O7->GetGroupID(), 3);
    appSetMsgAnswer(1);
    Map.ClearDynamicObstacleGroupID(O3);
    EXPECT_EQ(O7->GetGroupID(), 0);
    EXPECT_EQ(O3->GetGroupID(), 0);
}

TEST_F(MapDynamicObstaclesTest, DeletingSelectedObstaclesAsksForAHead)
{
    AddWithIDs({3, 4, 5, 6});
    Map.SetDynamicObstacleGroupID(Map.GetDynamicObstacle(6), 3);
    // 4 and 5 are neighbours in the list, so removing the one must not make the walk step over the
    // other. 6 is in 3's group but not selected.
    for (int ID : {3, 4, 5})
        Map.GetDynamicObstacle(ID)->SetSelected(true);
    appSetMsgAnswer(0);
    Map.DeleteSelectedDynamicObstacle();
    // Both neighbours went, the head stayed (and so its group).
    EXPECT_EQ(Map.GetDynamicObstacleCount(), 2);
    EXPECT_EQ(Map.GetSelectedDynamicObstacles(), Map.GetDynamicObstacle(3));
    appSetMsgAnswer(1);
    Map.DeleteSelectedDynamicObstacle();
    ASSERT_EQ(Map.GetDynamicObstacleCount(), 1);
    // 6 survives its head's deletion but loses its group, as no member may refer to a head that is
    // gone.
    EXPECT_EQ(Map.GetDynamicObstacle(6)->GetGroupID(), 0);
    Map.GetDynamicObstacle(6)->SetSelected(true);
    Map.SelectNoneDynamicObstacles();
    EXPECT_EQ(Map.GetSelectedDynamicObstacles(), nullptr);
}

TEST_F(MapDynamicObstaclesTest, TheObstacleUnderTheMouseIsPicked)
{
    Add(1, 1, 3, 3);
    CI_ZKDynamicObstacle* Second = Add(10, 2, 12, 4);
    // (11, 3) lies only in the second obstacle, so the pick cannot simply return the first in the
    // list.
    Aim(Cell(11, 3));
    EXPECT_EQ(
        Map.LineCheckDynamicObstacles(Viewport, static_cast<int>(CentreX()), static_cast<int>(CentreY())),
        Second);
    Aim(Cell(6, 6));
    EXPECT_EQ(
        Map.LineCheckDynamicObstacles(Viewport, static_cast<int>(CentreX()), static_cast<int>(CentreY())),
        nullptr);
}

TEST_F(MapDynamicObstaclesTest, TheSectorUnderTheViewCentreIsFoundInTopAndPerspectiveViews)
{
    CI_ZKDynamicObstacle* Wide = Add(0, 0, 19, 2); // two sector columns
    Aim(Cell(18, 1));
    // Column 18 lies in the second sector column, hence index 1.
    EXPECT_EQ(Wide->HitSector(Viewport), 1);
    Viewport->RendMap = 0;
    EXPECT_EQ(Wide->HitSector(Viewport), 1);
    Aim(Cell(18, 6));
    // Row 6 is below the obstacle's rows 0 to 2, so no sector is hit.
    EXPECT_EQ(Wide->HitSector(Viewport), -1);
    Viewport->RendMap = 15;
    Aim(Cell(2, 1));
    // (2, 1) does lie on the obstacle; the -1 comes from the view mode alone.
    EXPECT_EQ(Wide->HitSector(Viewport), -1);
}

TEST_F(MapDynamicObstaclesTest, TheSceneFileKeepsTheCursorAndTheRecords)
{
    // Set on the obstacle directly, bypassing the manager's group rules, as only the stored value
    // matters here.
    Add(1, 1, 3, 2)->SetGroupID(1);
    Add(4, 4, 4, 4)->SetGroupID(1);
    Map.SetLastDynObsID(40);
    const std::string Path = ZkTest::NewScratchDir("dyo") + "/1201.dyo";
    ASSERT_TRUE(Map.SaveDynamicObstacles(Path.c_str()));
    const std::string Bytes = ZkTest::ReadFile(Path);
    // One byte for the cursor, four for the count and 22 for each record: 49 bytes for two
    // obstacles.
    ASSERT_EQ(Bytes.size(), 1u + 4u + 2u * 22u);
    EXPECT_EQ(Bytes[0], 40);
    // The count's low byte comes first.
    EXPECT_EQ(Bytes[1], 2);

    CI_ZKMapDataManager Other;
    Other.BuildMeshes(FVector(0, 0, 0), FVector(Width, Height, 0), true);
    ASSERT_TRUE(Other.LoadDynamicObstacles(Path.c_str()));
    EXPECT_EQ(Other.GetLastDynObsID(), 40);
    ASSERT_EQ(Other.GetDynamicObstacleCount(), 2);
    int SX, SY, EX, EY;
    Other.GetDynamicObstacleAt(0)->GetStartEndIndex(SX, SY, EX, EY);
    EXPECT_EQ(std::vector<int>({SX, SY, EX, EY}), std::vector<int>({1, 1, 3, 2}));
    EXPECT_EQ(Other.GetDynamicObstacleAt(1)->GetGroupID(), 1);
    // Loading a complete file does not count as a change.
    EXPECT_FALSE(Other.IsModified());

    // A count beyond the records: the cut record is dropped, the manager
    // marked modified.
    ZkTest::WriteFile(Path, Bytes.substr(0, 1 + 4 + 22 + 10));
    ASSERT_TRUE(Other.LoadDynamicObstacles(Path.c_str()));
    // The second load replaces the two obstacles already there. The count still says 2, but only
    // 10 of the second record's 22 bytes are left, so one obstacle remains.
    EXPECT_EQ(Other.GetDynamicObstacleCount(), 1);
    EXPECT_TRUE(Other.IsModified());
    EXPECT_FALSE(Other.LoadDynamicObstacles((Path + ".missing").c_str()));
}
} // namespace
