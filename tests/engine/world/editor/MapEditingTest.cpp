// Hand editing of the map data: the cell under the mouse, the dragged
// rectangles of the tool modes, the mouse position and the flood fill.
#include "MapEditingRig.h"

namespace
{
using MapEditingTest = MapEditingRig;

TEST_F(MapEditingTest, TheCellUnderTheMouseIsBlockedOrFreedByType)
{
    // The rig's MouseX and MouseY lie 2 pixels right and down of the view centre, and the edit
    // shifts its pick back by as much, so the ray lands on the aimed point, here (72, 56).
    Aim(Cell(4, 3));
    FCheckResult Hit;
    EXPECT_EQ(Map.GetObstacle(Viewport, MouseX(), MouseY(), Hit), 0);
    // Type 3 is neither block (1) nor free (2): the call answers false and must leave the modified
    // flag unset, so this check has to come before the first real edit.
    EXPECT_FALSE(Map.EditingObstacle(Viewport, 3, MouseX(), MouseY()));
    EXPECT_FALSE(Map.IsModified());
    EXPECT_TRUE(Map.EditingObstacle(Viewport, 1, MouseX(), MouseY()));
    EXPECT_EQ(Obstacle(4, 3), 1);
    EXPECT_EQ(CountBlocked(), 1);
    EXPECT_TRUE(Map.IsModified());
    EXPECT_EQ(Map.GetObstacle(Viewport, MouseX(), MouseY(), Hit), 1);
    EXPECT_NEAR(Hit.Location.X, Cell(4, 3).X, 0.01);
    EXPECT_TRUE(Map.EditingObstacle(Viewport, 2, MouseX(), MouseY()));
    EXPECT_EQ(Obstacle(4, 3), 0);

    // Off the grid nothing is hit; a side view picks nothing.
    Aim(FVector(-100, -100, 0));
    EXPECT_FALSE(Map.EditingObstacle(Viewport, 1, MouseX(), MouseY()));
    // Outside the grid the query answers 1, the same as for a blocked cell, so a caller can't tell
    // the two apart by the return value.
    EXPECT_EQ(Map.GetObstacle(Viewport, MouseX(), MouseY(), Hit), 1);
    // Aiming back at the cell that was editable above leaves the view mode as the sole reason for
    // the refusal that follows.
    Aim(Cell(4, 3));
    Viewport->RendMap = 14;
    EXPECT_FALSE(Map.EditingObstacle(Viewport, 1, MouseX(), MouseY()));
    EXPECT_EQ(CountBlocked(), 0);
}

TEST_F(MapEditingTest, PropertyTypesOneAndTwoBothStoreTheValueOnce)
{
    Aim(FVector(300, 20, 0)); // property cell 1
    // Unlike an obstacle edit, where type 2 frees the cell, type 2 here stores the value just as
    // type 1 does.
    EXPECT_TRUE(Map.EditingProperty(Viewport, 2, MouseX(), MouseY(), 6));
    EXPECT_EQ(Map.GetPropertyTable(), (std::vector<DWORD>{0, 6}));
    // The return value tells whether the table changed, not whether the pick hit: storing a 6 over
    // a 6 gives false.
    EXPECT_FALSE(Map.EditingProperty(Viewport, 1, MouseX(), MouseY(), 6)); // already held
    EXPECT_TRUE(Map.EditingProperty(Viewport, 1, MouseX(), MouseY(), 3));
    EXPECT_FALSE(Map.EditingProperty(Viewport, 4, MouseX(), MouseY(), 9));
    EXPECT_EQ(Map.GetPropertyTable(), (std::vector<DWORD>{0, 3}));
    // The last argument of BuildMeshes decides whether property cells exist. Without them a
    // property edit is refused, even over a valid cell with a valid type.
    CI_ZKMapDataManager Bare;
    Bare.BuildMeshes(FVector(0, 0, 0), FVector(Width, Height, 0), false);
    EXPECT_FALSE(Bare.EditingProperty(Viewport, 1, MouseX(), MouseY(), 1));
}

TEST_F(MapEditingTest, ObstacleDragsBlockTheRectangleAndOnlyModeOneOThreeMarksModified)
{
    Drag(101, Cell(2, 1), Cell(5, 3), 1);
    // Both end cells belong to the rectangle: columns 2 to 5 and rows 1 to 3 make 4 * 3 cells.
    EXPECT_EQ(CountBlocked(), 4 * 3);
    EXPECT_EQ(Obstacle(2, 1), 1);
    EXPECT_EQ(Obstacle(5, 3), 1);
    EXPECT_FALSE(Map.IsModified());
    EXPECT_FALSE(Map.IsSelecting());
    // The start point stays readable after the drag has ended. The ground lies at Z 0, so the
    // outline of an obstacle drag is lifted by 5, while the property drag below is lifted by 10.
    EXPECT_EQ(Map.GetSelectStart().Z, 5.f);

    // Reversed corners and freeing with type 2; mode 103 marks modified.
    Drag(103, Cell(5, 3), Cell(4, 1), 2);
    // Columns 4 and 5 of rows 1 to 3 are freed, 6 of the 12 blocked cells, so the corners are put
    // in order before they are used.
    EXPECT_EQ(CountBlocked(), 2 * 3);
    EXPECT_TRUE(Map.IsModified());

    // Without the left button the drag ends without applying.
    Aim(Cell(8, 8));
    Map.StartSelect(Viewport, CentreX(), CentreY(), 101);
    EXPECT_TRUE(Map.IsSelecting());
    // Drag releases the button when it finishes, so this direct EndSelect runs with the button up.
    // It must still leave the selecting state.
    Map.EndSelect(Viewport, 1, CentreX(), CentreY(), 101, 0);
    EXPECT_FALSE(Map.IsSelecting());
    EXPECT_EQ(CountBlocked(), 2 * 3);
}

TEST_F(MapEditingTest, APropertyDragSetsTheCellsAndMarksModified)
{
    Drag(104, FVector(10, 10, 0), FVector(300, 100, 0), 1, 0x40);
    // X 10 falls in property cell 0 and X 300 in cell 1 (300 / 256), so the drag covers both cells
    // of the table.
    EXPECT_EQ(Map.GetPropertyTable(), (std::vector<DWORD>{0x40, 0x40}));
    EXPECT_TRUE(Map.IsModified());
    EXPECT_EQ(Map.GetSelectStart().Z, 10.f);
}

TEST_F(MapEditingTest, ANewMapRectangleIsLaidOutOnTheGroundWithoutProperties)
{
    Viewport->MapDrawRadius = 3;
    Drag(102, FVector(-100, -50, 0), FVector(60, 30, 0), 1);
    EXPECT_EQ(Viewport->MapDrawRadius, 0);
    FVector Start, End;
    Map.GetStartEnd(Start, End);
    // The start lies outside the old rectangle, so this mode can't depend on hitting the existing
    // grid as the cell edits do.
    EXPECT_NEAR(Start.X, -100, 0.01);
    EXPECT_NEAR(Start.Y, -50, 0.01);
    EXPECT_NEAR(End.X, 60, 0.01);
    EXPECT_NEAR(End.Y, 30, 0.01);
    EXPECT_EQ(Map.GetPropertyMap(), nullptr);
    // 160 x 80 units in cells of 16 give 10 x 5. The obstacle table is sized anew and keeps
    // nothing of the former 20 x 10 layout.
    EXPECT_EQ(Map.GetObstacleTable().size(), 10u * 5u);
}

TEST_F(MapEditingTest, ADynamicObstacleDragAsksAndAddsOnOK)
{
    // With the answer 0 the question is still shown, but the obstacle is dropped. The message list
    // is read before the second drag, which asks again.
    appSetMsgAnswer(0);
    Drag(106, Cell(1, 1), Cell(3, 2), 1);
    EXPECT_EQ(Map.GetDynamicObstacleCount(), 0);
    EXPECT_EQ(Shown(), (std::vector<FString>{FString(TEXT("新增動態障礙點?"))}));
    appSetMsgAnswer(1);
    Drag(106, Cell(1, 1), Cell(3, 2), 1);
    ASSERT_EQ(Map.GetDynamicObstacleCount(), 1);
    int SX, SY, EX, EY;
    Map.GetDynamicObstacleAt(0)->GetStartEndIndex(SX, SY, EX, EY);
    EXPECT_EQ(std::vector<int>({SX, SY, EX, EY}), std::vector<int>({1, 1, 3, 2}));
    EXPECT_TRUE(Map.IsModified());
}

TEST_F(MapEditingTest, TheMousePositionOutlinesTheCellUnderIt)
{
    Aim(FVector(37, 21, 0));
    // The view centre is passed without the 2 pixel shift, because this call takes the pixel as it
    // is, unlike the editing picks.
    Map.CalculateMousePositionOnZKMap(Viewport, 0, static_cast<int>(CentreX()), static_cast<int>(CentreY()),
                                      0);
    EXPECT_NEAR(Map.GetMousePosition().X, 37, 0.01);
    EXPECT_EQ(Map.GetSelectedFloorID(), -1);
    const FVector* C = Map.GetCursorCell();
    // 37 / 16 is 2 and 21 / 16 is 1, so the cell runs from (32, 16) to (48, 32). Corners 0 and 2
    // are diagonal, both drawn 5 above the ground.
    EXPECT_EQ(C[0], FVector(32, 16, 5));
    EXPECT_EQ(C[2], FVector(48, 32, 5));
    // Without a hit nothing changes.
    Aim(FVector(-500, 0, 0));
    Map.CalculateMousePositionOnZKMap(Viewport, 0, static_cast<int>(CentreX()), static_cast<int>(CentreY()),
                                      0);
    EXPECT_NEAR(Map.GetMousePosition().X, 37, 0.01);
}

TEST_F(MapEditingTest, FloodFillBlocksTheEnclosedAreaOnly)
{
    // A wall around cells (2..4, 2..4).
    for (int i = 1; i <= 5; i++)
        for (auto [X, Y] : {std::pair{i, 1}, std::pair{i, 5}, std::pair{1, i}, std::pair{5, i}})
            Map.SetObstacle(X, Y, 1, true);
    // The ring has 16 cells. The loop sets its corners twice, so the count is taken from the
    // table.
    const int Walls = CountBlocked();
    Map.FillObstacle(Cell(1, 1)); // on the wall: nothing
    EXPECT_EQ(CountBlocked(), Walls);
    Map.FillObstacle(Cell(3, 3));
    EXPECT_EQ(CountBlocked(), Walls + 9);
    EXPECT_EQ(Obstacle(2, 2), 1);
    // Cell (6, 3) lies just beyond the wall, so a fill that leaked through would block it.
    EXPECT_EQ(Obstacle(6, 3), 0);
    Map.FillObstacle(FVector(-10, 0, 0)); // off the grid: nothing
    EXPECT_EQ(CountBlocked(), Walls + 9);
}

TEST_F(MapEditingTest, FloodFillOfAnAreaLargerThanTheQueueEnds)
{
    CI_ZKMapDataManager Big;
    Big.BuildMeshes(FVector(0, 0, 0), FVector(16 * 100, 16 * 80, 0), false); // 8000 cells
    // The open area has 8000 cells and the queue room for 5000, so the fill has to finish even
    // when cells are refused. The test asks for more than 5000 blocked cells, not for all of them.
    Big.FillObstacle(Cell(50, 40));
    int Blocked = 0;
    for (BYTE B : Big.GetObstacleTable())
        Blocked += B;
    EXPECT_GT(Blocked, 5000);
    EXPECT_EQ(Big.GetWaitFillingObstacle(50 + 40 * 100), -1);
}

TEST_F(MapEditingTest, TheFillQueueHoldsEachCellOnceAndAtMostFiveThousand)
{
    EXPECT_TRUE(Map.AddWaitFillingObstacle(7));
    EXPECT_TRUE(Map.AddWaitFillingObstacle(9));
    // Adding a queued cell again succeeds without a second entry, so 9 stays at position 1.
    // Removing 7 then moves 9 to position 0.
    EXPECT_TRUE(Map.AddWaitFillingObstacle(7));
    EXPECT_EQ(Map.GetWaitFillingObstacle(9), 1);
    Map.RemoveWaitFillingObstacle(7);
    EXPECT_EQ(Map.GetWaitFillingObstacle(9), 0);
    EXPECT_EQ(Map.GetWaitFillingObstacle(7), -1);
    // With 9 still queued, 4999 more entries reach the limit of 5000. A new cell is then refused,
    // while 9 is accepted because it needs no room.
    for (int i = 100; i < 100 + 4999; i++)
        ASSERT_TRUE(Map.AddWaitFillingObstacle(i));
    EXPECT_FALSE(Map.AddWaitFillingObstacle(1));
    EXPECT_TRUE(Map.AddWaitFillingObstacle(9));
}

TEST_F(MapEditingTest, TheObstacleDisplayKeepsSixLinesASlotForEachBlockedCell)
{
    Map.SetObstacle(3, 2, 1, true);
    const int Slot = Map.GetObstacleIndexTable()[3 + 2 * CellColumns];
    ASSERT_GE(Slot, 0);
    const CI_ZKMapSector& S = Map.GetObstacleSectors()[0];
    ASSERT_EQ(S.Indices.size(), 12u);
    EXPECT_EQ(S.PrimitiveCount, 6);
    // Vertices run 21 to a row, one more than the cells. For cell (3, 2) Q is 45, and the pairs
    // are the diagonals 45-67 and 46-66, then the four sides.
    const WORD Q = 3 + 2 * 21, W = 21;
    EXPECT_EQ(S.Indices,
              (std::vector<WORD>{Q, WORD(Q + W + 1), WORD(Q + 1), WORD(Q + W), Q, WORD(Q + 1), WORD(Q + 1),
                                 WORD(Q + W + 1), WORD(Q + W + 1), WORD(Q + W), WORD(Q + W), Q}));
    // Freeing clears the lines and keeps the slot; blocking reuses it.
    Map.SetObstacle(3, 2, 0, true);
    // Zeroed pairs are lines of no length, so nothing is drawn, while the slots of other cells
    // keep their offsets. S is a reference and sees each change in place.
    EXPECT_EQ(S.Indices, std::vector<WORD>(12, 0));
    Map.SetObstacle(3, 2, 1, true);
    EXPECT_EQ(S.Indices.size(), 12u);
    EXPECT_EQ(S.Indices[1], Q + W + 1);
    EXPECT_EQ(Map.GetObstacleIndexTable()[3 + 2 * CellColumns], Slot);

    // A rebuild keeps the blocked cells (exactly 1) only, in row order.
    Map.SetObstacle(19, 9, 1, false);
    Map.SetObstacle(0, 0, 2, false);
    Map.RefreshObstacleStreamsSectors();
    const CI_ZKMapSector& After = Map.GetObstacleSectors()[1]; // the second sector column holds (19, 9)
    EXPECT_EQ(Map.GetObstacleSectors()[0].Indices.size(), 12u);
    EXPECT_EQ(After.Indices.size(), 12u);
    EXPECT_EQ(Map.GetObstacleIndexTable()[0], -1);
    // The update pass adds the cells still without a slot.
    Map.UpdateObstacleVertexIndexTable();
    EXPECT_EQ(Map.GetObstacleIndexTable()[0], -1); // 2 is not "blocked"
    Map.SetObstacle(5, 5, 1, false);
    Map.UpdateObstacleVertexIndexTable();
    // A slot is the offset of the cell's first index within its sector: the 12 indices of cell (3,
    // 2) come first, so the new cell starts at 12.
    EXPECT_EQ(Map.GetObstacleIndexTable()[5 + 5 * CellColumns], 12);
}
} // namespace
