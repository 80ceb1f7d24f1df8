// The map data manager's lifetime, rectangle, cells and properties, the
// slope test and the scan for shut-in cells.
#include "MapDataBuildRig.h"

namespace
{
using MapDataManagerTest = MapDataBuildRig;

TEST_F(MapDataManagerTest, KeepsItsTerrainsOnceAndStartsAtTheFirstOnesHeight)
{
    ATerrainInfo* A = MakeTerrain(2, 16, FVector(0, 0, -40), [](int, int) { return 0.f; });
    ATerrainInfo* B = MakeTerrain(2, 16, FVector(0, 0, 0), [](int, int) { return 0.f; });
    CI_ZKMapDataManager Manager(A);
    EXPECT_FLOAT_EQ(Manager.GetLowest(), -40.f);
    Manager.AddTerrainInfo(B);
    Manager.AddTerrainInfo(A);
    Manager.AddTerrainInfo(nullptr);
    EXPECT_EQ(Manager.GetTerrainInfoCount(), 2);
    EXPECT_EQ(Manager.GetTerrainInfoIdx(B), 1);
    EXPECT_EQ(Manager.GetTerrainInfoIdx(nullptr), -1);
    EXPECT_EQ(Manager.GetTerrainInfo(2), nullptr);
    EXPECT_EQ(Manager.GetTerrainInfo(-1), nullptr);

    CI_ZKMapDataManager Empty;
    EXPECT_EQ(Empty.GetTerrainInfoCount(), 0);
    EXPECT_FLOAT_EQ(Empty.GetLowest(), 0.f);
}

// A 100 x 100 rectangle: 8 x 8 height vertices, 7 x 7 cells and one
// property cell of 256 units.
TEST_F(MapDataManagerTest, BuildMeshesLaysOutTheGridsAndTablesAndInitForgetsThem)
{
    Map.BuildMeshes(FVector(100, 100, 0), FVector(0, 0, 0), true);
    FVector Start, End;
    Map.GetStartEnd(Start, End);
    EXPECT_EQ(Start.X, 0.f);
    EXPECT_EQ(End.Y, 100.f);
    int Columns, Rows;
    Map.GetHeightMap()->GetQuad(Columns, Rows);
    EXPECT_EQ(Columns, 8);
    EXPECT_EQ(Map.GetObstacleTable(), std::vector<BYTE>(49, 0));
    ASSERT_NE(Map.GetPropertyMap(), nullptr);
    EXPECT_EQ(Map.GetPropertyTable().size(), 1u);
    EXPECT_EQ(Map.GetRelative2DLocation(FVector(30, 40, 5)).Z, 5.f);

    Map.BuildMeshes(FVector(0, 0, 0), FVector(64, 32, 0), false);
    EXPECT_EQ(Map.GetPropertyMap(), nullptr);
    EXPECT_TRUE(Map.GetPropertyTable().empty());
    EXPECT_EQ(Map.GetObstacleTable().size(), 4u * 2u);

    Map.SetLowest(-7.f);
    Map.SetModified();
    Map.Init(nullptr);
    EXPECT_EQ(Map.GetHeightMap(), nullptr);
    EXPECT_TRUE(Map.GetObstacleTable().empty());
    EXPECT_FALSE(Map.IsModified());
    EXPECT_FLOAT_EQ(Map.GetLowest(), -7.f);
    Map.GetStartEnd(Start, End);
    EXPECT_EQ(End.X, 0.f);
}

TEST_F(MapDataManagerTest, CellsAreSetOnceAndOnlyInsideTheTable)
{
    Map.BuildMeshes(FVector(0, 0, 0), FVector(64, 48, 0), false); // 4 x 3 cells
    EXPECT_TRUE(Map.SetObstacle(3, 2, 1, false));
    EXPECT_FALSE(Map.SetObstacle(3, 2, 1, false)); // already so
    EXPECT_EQ(Obstacle(3, 2), 1);
    // A column past the last is refused, not taken as the next row's first.
    EXPECT_FALSE(Map.SetObstacle(4, 0, 1, false));
    EXPECT_EQ(Obstacle(0, 1), 0);
    EXPECT_FALSE(Map.SetObstacle(0, 3, 1, false));
    EXPECT_FALSE(Map.SetObstacle(-1, 1, 1, false));

    FVector Inside(20, 40, 0), Outside(-1, 5, 0), PastLastVertex(70, 5, 0);
    EXPECT_TRUE(Map.SetObstacle(Inside, 1, false));
    EXPECT_EQ(Obstacle(1, 2), 1);
    EXPECT_EQ(Map.GetObstacle(Inside), 1);
    EXPECT_FALSE(Map.SetObstacle(Outside, 1, false));
    EXPECT_EQ(Map.GetObstacle(Outside), 1);
    // Between the last vertex and the grid's end: inside the grid, no cell.
    EXPECT_TRUE(Map.SetObstacle(PastLastVertex, 1, false));
    EXPECT_EQ(Obstacle(0, 1), 0);
    EXPECT_EQ(Map.GetObstacle(PastLastVertex), 1);
}

TEST_F(MapDataManagerTest, PropertiesLiveInTheirOwnCells)
{
    FVector P(300, 10, 0);
    EXPECT_FALSE(Map.SetPositionProperty(P, 1));                   // no property grid yet
    Map.BuildMeshes(FVector(0, 0, 0), FVector(512, 512, 0), true); // 2 x 2 cells
    EXPECT_TRUE(Map.SetPositionProperty(P, 6));
    EXPECT_FALSE(Map.SetPositionProperty(P, 6));
    EXPECT_EQ(Map.GetPropertyTable(), (std::vector<DWORD>{0, 6, 0, 0}));
    FVector SameCell(511, 255, 0);
    EXPECT_EQ(Map.GetPositionProperty(SameCell), 6u);
    // Off an edge is no cell, not the neighbour row's.
    FVector Left(-10, 300, 0), Right(530, 10, 0);
    EXPECT_FALSE(Map.SetPositionProperty(Left, 9));
    EXPECT_FALSE(Map.SetPositionProperty(Right, 9));
    EXPECT_EQ(Map.GetPositionProperty(Left), 0u);
    EXPECT_EQ(Map.GetPropertyTable(), (std::vector<DWORD>{0, 6, 0, 0}));
}

// The centre vertex of a flat 4 x 4-cell grid raised by Rise; with
// bRingToo its four orthogonal neighbours too, so only the diagonals fall.
TEST_F(MapDataManagerTest, ASlopeOfOneUnitAUnitIsAnObstacle)
{
    struct Case
    {
        float Rise;
        bool bRingToo, bObstacle;
    } Cases[] = {
        {15.9f, false, false}, {16.f, false, true}, {-16.f, false, true},
        {22.f, true, false},   {23.f, true, true},
    };
    for (const Case& C : Cases)
    {
        Map.BuildMeshes(FVector(0, 0, 0), FVector(64, 64, 0), false);
        if (C.bRingToo)
            for (auto [X, Y] : {std::pair{1, 2}, {3, 2}, {2, 1}, {2, 3}})
                Map.GetHeightMap()->GetVertex(X, Y).Position.Z = C.Rise;
        const FVector P(32, 32, C.Rise);
        EXPECT_EQ(Map.ShouldBeObstacle(&P), C.bObstacle) << C.Rise;
    }
}

// A ramp rising 20 units a cell along X from column 2 on: its cells are
// steep, the flat ones before it are not.
TEST_F(MapDataManagerTest, AutoSetObstacleBlocksSteepCellsAndClearsOthersUnlessOnlyAdding)
{
    Map.BuildMeshes(FVector(0, 0, 0), FVector(96, 32, 0), false); // 6 x 2 cells
    for (int j = 0; j < 3; j++)
        for (int i = 3; i < 7; i++)
            Map.GetHeightMap()->GetVertex(i, j).Position.Z = 20.f * (i - 2);
    Map.SetObstacle(0, 0, 1, false);
    FVector A(95, 31, 0), B(0, 0, 0); // either order
    Map.AutoSetObstacle(A, B, true, false, false);
    EXPECT_EQ(Obstacle(0, 0), 1); // kept
    EXPECT_EQ(Obstacle(4, 1), 1);
    Map.AutoSetObstacle(A, B, false, false, true);
    EXPECT_EQ(Obstacle(0, 0), 0);
    EXPECT_EQ(Obstacle(1, 0), 0);
    EXPECT_EQ(Obstacle(4, 0), 1);
    EXPECT_EQ(GWarn->StatusLines.Last(), FString(TEXT("自動計算障礙點:1/2")));
}

// 3 x 3 cells with (1, 0) and (0, 1) blocked: the corners (0, 0), (2, 0)
// and (0, 2) are shut in on three or four sides, the grid's border counting.
TEST_F(MapDataManagerTest, ScanListsFreeCellsShutInOnThreeSides)
{
    Map.BuildMeshes(FVector(0, 0, 0), FVector(48, 48, 0), false);
    Map.SetObstacle(1, 0, 1, false);
    Map.SetObstacle(0, 1, 1, false);
    const int Depth = GWarn->SlowTaskDepth;
    Map.ScanObstacleTable(2, 5);
    ASSERT_EQ(Map.GetSuspiciousCells().size(), 3u);
    EXPECT_EQ(Map.GetSuspiciousCells()[0], FVector(0, 0, 0));
    EXPECT_EQ(Map.GetSuspiciousCells()[1], FVector(32, 0, 0));
    EXPECT_EQ(Map.GetSuspiciousCells()[2], FVector(0, 32, 0));
    EXPECT_EQ(GWarn->SlowTasks.Last(), FString(TEXT("掃描障礙點")));
    EXPECT_EQ(GWarn->StatusLines.Last(), FString(TEXT("掃描障礙點2/5: 9/9")));
    EXPECT_EQ(GWarn->SlowTaskDepth, Depth);
    // A second scan starts afresh.
    Map.SetObstacle(1, 0, 0, false);
    Map.ScanObstacleTable(2, 5);
    EXPECT_EQ(Map.GetSuspiciousCells().size(), 2u);
}
} // namespace
