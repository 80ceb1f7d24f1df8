// The editor grid taking the terrain's heights after an edit.
#include "InfoActors.h"
#include "world/editor/CI_ZKMapData.h"

#include <gtest/gtest.h>

namespace
{
// A terrain of 5 x 5 vertices 32 units apart, height 10 x column + row; and
// a grid of 16-unit cells over (0, 0)-(160, 32), one vertex column past the
// terrain's last.
class MapGridTerrainTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Terrain = ConstructObject<ATerrainInfo>(ATerrainInfo::StaticClass(), GetTransientPackage());
        Terrain->HeightmapX = Terrain->HeightmapY = 5;
        for (int j = 0; j < 5; j++)
            for (int i = 0; i < 5; i++)
                Terrain->Vertices.AddItem(FVector(32.f * i, 32.f * j, 10.f * i + j));
        Terrain->ToHeightmap.M[0][0] = Terrain->ToHeightmap.M[1][1] = 1.f / 32;
        Grid.Init(-1.f);
    }
    ATerrainInfo* Terrain = nullptr;
    CI_ZKMapData Grid{PT_LineList, FVector(0, 0, 0), FVector(160, 32, 0), 16, 16, 1, FColor(255, 255, 0),
                      0.f};
};

TEST_F(MapGridTerrainTest, HeightsAreInterpolatedFromTheTerrainInsideTheRectangle)
{
    FVector Min(0, 0, 0), Max(200, 200, 0);
    const int Revision = Grid.GetRevision();
    Grid.UpdateVertices(Terrain, Min, Max);
    EXPECT_FLOAT_EQ(Grid.GetVertex(0, 0).Position.Z, 0.f);
    EXPECT_FLOAT_EQ(Grid.GetVertex(1, 0).Position.Z, 5.f);
    EXPECT_FLOAT_EQ(Grid.GetVertex(1, 1).Position.Z, 5.5f);
    // On the terrain's last column only the row neighbour is used.
    EXPECT_FLOAT_EQ(Grid.GetVertex(8, 1).Position.Z, 40.5f);
    // Past the terrain the vertex keeps its height.
    EXPECT_FLOAT_EQ(Grid.GetVertex(10, 0).Position.Z, -1.f);
    EXPECT_GT(Grid.GetRevision(), Revision);
    EXPECT_EQ(Grid.GetSectors()[0].Box.Max.Z, 41.f); // vertex (8, 2) on terrain row 1
}

TEST_F(MapGridTerrainTest, OnlyTheRectanglesVerticesChange)
{
    FVector Min(20, 0, 0), Max(40, 0, 0);
    Grid.UpdateVertices(Terrain, Min, Max);
    // Columns floor(20 / 16) = 1 to ceil(40 / 16) = 3, row 0 only.
    EXPECT_FLOAT_EQ(Grid.GetVertex(0, 0).Position.Z, -1.f);
    EXPECT_FLOAT_EQ(Grid.GetVertex(1, 0).Position.Z, 5.f);
    EXPECT_FLOAT_EQ(Grid.GetVertex(3, 0).Position.Z, 15.f);
    EXPECT_FLOAT_EQ(Grid.GetVertex(4, 0).Position.Z, -1.f);
    EXPECT_FLOAT_EQ(Grid.GetVertex(1, 1).Position.Z, -1.f);
}

TEST_F(MapGridTerrainTest, ATerrainWithoutItsWholeVertexTableChangesNothing)
{
    Terrain->Vertices.Remove(24);
    FVector Min(0, 0, 0), Max(200, 200, 0);
    Grid.UpdateVertices(Terrain, Min, Max);
    EXPECT_FLOAT_EQ(Grid.GetVertex(8, 2).Position.Z, -1.f);
}
} // namespace
