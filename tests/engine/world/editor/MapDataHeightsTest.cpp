// The height grid and the obstacle table rebuilt from the terrains, and the
// heights of a mesh seen from above.
#include "MapDataBuildRig.h"

namespace
{
// A terrain of 5 x 5 vertices 32 units apart, 10 x column + row high, under
// a 12 x 4-cell grid whose columns from X 160 on lie off the terrain.
class MapDataHeightsTest : public MapDataBuildRig
{
protected:
    void SetUp() override
    {
        MapDataBuildRig::SetUp();
        Terrain = MakeTerrain(5, 32, FVector(0, 0, 0), [](int i, int j) { return 10.f * i + j; });
        Map.Init(Terrain);
        Map.SetLowest(-50.f);
        Map.BuildMeshes(FVector(0, 0, 0), FVector(192, 64, 0), true);
    }
    ATerrainInfo* Terrain = nullptr;
};

TEST_F(MapDataHeightsTest, RebuildTakesVisibleTerrainAndGivesTheRestTheLowestHeight)
{
    Terrain->SetQuadVisibilityBitmap(0, 0, 0);
    Map.ReBuildHeightTable(Level, 3);
    EXPECT_TRUE(Map.IsModified());
    EXPECT_FLOAT_EQ(Z(2, 1), 10.5f);
    EXPECT_FLOAT_EQ(Z(3, 3), 16.5f);  // between four terrain vertices
    EXPECT_FLOAT_EQ(Z(8, 0), 40.f);   // the terrain's last column
    EXPECT_FLOAT_EQ(Z(9, 1), 40.5f);  // past it, inside its last quad: along Y only
    EXPECT_FLOAT_EQ(Z(10, 0), -50.f); // off the terrain
    EXPECT_FLOAT_EQ(Z(1, 1), -50.f);  // under the hidden quad
    const FBox& Box = Map.GetHeightMap()->GetSectors()[0].Box;
    EXPECT_FLOAT_EQ(Box.Min.Z, -50.f);
    EXPECT_FLOAT_EQ(Box.Max.Z, 42.f);
    EXPECT_FLOAT_EQ(Map.GetPropertyMap()->GetVertex(0, 0).Position.Z, -50.f);
    EXPECT_TRUE(StatusShown(TEXT("更新 ZKMapData3 的高度表-Terrain: 100%")));
}

TEST_F(MapDataHeightsTest, LowestFollowsTheVertices)
{
    Map.ReBuildHeightTable(Level, -1);
    Map.SetLowest(100.f);
    FVector Min(32, 0, 0), Max(48, 16, 0);
    Map.UpdateLowest(Min, Max); // columns 2..3, rows 0..1
    EXPECT_FLOAT_EQ(Map.GetLowest(), 10.f);
    Map.CalculateLowest();
    EXPECT_FLOAT_EQ(Map.GetLowest(), -50.f);
}

// A flat terrain at the lowest height, so that no slope blocks a cell: the
// hidden quad's cells and the cells off the terrain are blocked.
TEST_F(MapDataHeightsTest, ObstacleRebuildBlocksHolesAndGroundOffEveryTerrain)
{
    for (int i = 0; i < Terrain->Vertices.Num(); i++)
        Terrain->Vertices(i).Z = 0.f;
    Map.SetLowest(0.f);
    Terrain->SetQuadVisibilityBitmap(2, 1, 0);
    Map.ReBuildHeightTable(Level, -1);
    Map.SetModified(false);
    Map.ReBuildObstacleTable(Level, 1);
    EXPECT_TRUE(Map.IsModified());
    for (auto [X, Y] : {std::pair{4, 2}, {5, 2}, {4, 3}, {5, 3}, {10, 0}, {11, 3}})
        EXPECT_EQ(Obstacle(X, Y), 1) << X << "," << Y;
    for (auto [X, Y] : {std::pair{3, 2}, {6, 2}, {9, 0}, {0, 0}})
        EXPECT_EQ(Obstacle(X, Y), 0) << X << "," << Y;
}

// A square at height 100 over (30, 30)-(66, 66) covers the vertices of
// columns and rows 2..4; a one-vertex border takes their height.
TEST_F(MapDataHeightsTest, BuildHeightCastsTheMeshDownAndSpreadsItsBorderOnce)
{
    Map.BuildMeshes(FVector(0, 0, 0), FVector(128, 128, 0), false);
    UStaticMesh* Mesh = ConstructObject<UStaticMesh>();
    Objects.push_back(Mesh);
    Mesh->VertexStream = {{FVector(30, 30, 100), {}},
                          {FVector(66, 30, 100), {}},
                          {FVector(66, 66, 100), {}},
                          {FVector(30, 66, 100), {}}};
    Mesh->IndexBuffer.Indices = {0, 1, 2, 0, 2, 3, 0, 1, 9}; // the last names no vertex
    Map.BuildHeight(nullptr, Mesh);
    for (int r = 2; r <= 4; r++)
        for (int c = 2; c <= 4; c++)
            EXPECT_FLOAT_EQ(Z(c, r), 100.5f) << c << "," << r;
    EXPECT_FLOAT_EQ(Z(1, 3), 100.5f);
    EXPECT_FLOAT_EQ(Z(3, 5), 100.5f);
    EXPECT_FLOAT_EQ(Z(1, 1), 100.5f); // the row's copy, copied again along the column
    EXPECT_FLOAT_EQ(Z(0, 3), 0.f);
    EXPECT_FLOAT_EQ(Z(6, 6), 0.f);
    EXPECT_FLOAT_EQ(Map.GetHeightMap()->GetSectors()[0].Box.Max.Z, 100.5f);

    Map.DestroyHeight(nullptr);
    EXPECT_FLOAT_EQ(Z(3, 3), 0.f);
    EXPECT_FLOAT_EQ(Map.GetHeightMap()->GetSectors()[0].Box.Max.Z, 0.f);
}
} // namespace
