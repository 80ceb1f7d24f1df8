// Picking on the editor grid: the nearest triangle hit of a segment and the
// sector under an editor view's centre.
#include "SceneNode.h"
#include "world/editor/CI_ZKMapData.h"

#include <gtest/gtest.h>

namespace
{
// A grid 64 x 16 units (4 x 1 cells) with a ridge of height 100 along
// vertex column 2, as a line list or a triangle list.
class MapGridPickingTest : public ::testing::TestWithParam<EPrimitiveType>
{
protected:
    void SetUp() override
    {
        for (int j = 0; j < 2; j++)
            Grid.GetVertex(2, j).Position.Z = 100.f;
        for (int j = 0; j < 2; j++)
        {
            FVector V = Grid.GetVertex(2, j).Position;
            Grid.UpdateSectorBoundingBox(V);
        }
    }
    CI_ZKMapData Grid{GetParam(), FVector(0, 0, 0), FVector(64, 16, 0), 16, 16, 1, FColor(255, 255, 0), 0.f};
};

TEST_P(MapGridPickingTest, DownwardSegmentHitsTheSurface)
{
    FCheckResult Hit;
    EXPECT_TRUE(Grid.LineCheckFrom(FVector(24, 8, 500), Hit, FVector(24, 8, -500), FVector(24, 8, 500)));
    EXPECT_NEAR(Hit.Location.Z, 50.f, 1e-3f);
    EXPECT_NEAR(Hit.Location.X, 24.f, 1e-3f);
}

TEST_P(MapGridPickingTest, OfTwoCrossingsTheOneNearestTheEyeInXYIsKept)
{
    // Level at Z 50 the segment crosses the ridge's rising side (X 24) and
    // its falling side (X 40); the eye decides which is kept.
    FCheckResult Hit;
    const FVector West(-100, 8, 50), East(200, 8, 50);
    ASSERT_TRUE(Grid.LineCheckFrom(West, Hit, East, West));
    EXPECT_NEAR(Hit.Location.X, 24.f, 1e-3f);
    ASSERT_TRUE(Grid.LineCheckFrom(East, Hit, West, East));
    EXPECT_NEAR(Hit.Location.X, 40.f, 1e-3f);
}

TEST_P(MapGridPickingTest, SegmentsThatMissHitNothing)
{
    FCheckResult Hit;
    // Beside the grid, above the ridge, and stopping short of the surface.
    EXPECT_FALSE(Grid.LineCheckFrom(FVector(80, 8, 500), Hit, FVector(80, 8, -500), FVector(80, 8, 500)));
    EXPECT_FALSE(Grid.LineCheckFrom(FVector(-100, 8, 150), Hit, FVector(200, 8, 150), FVector(-100, 8, 150)));
    EXPECT_FALSE(Grid.LineCheckFrom(FVector(8, 8, 500), Hit, FVector(8, 8, 10), FVector(8, 8, 500)));
}

INSTANTIATE_TEST_SUITE_P(Primitives, MapGridPickingTest, ::testing::Values(PT_LineList, PT_TriangleList));

// A flat 512 x 512 grid: 2 x 2 sectors of 256 units.
class MapGridHitSectorTest : public ::testing::Test
{
protected:
    FSceneNode ViewAt(const FVector& Eye, const FRotator& Rotation) const
    {
        FSceneNode View(nullptr, nullptr, Eye, Rotation, 90.f);
        View.SizeX = 640;
        View.SizeY = 480;
        return View;
    }
    CI_ZKMapData Grid{PT_LineList, FVector(0, 0, 0), FVector(512, 512, 0), 16, 16, 1, FColor(255, 255, 0),
                      0.f};
    const FRotator Down{-16384, 0, 0};
};

TEST_F(MapGridHitSectorTest, TopViewsTakeTheSectorUnderTheCamera)
{
    for (int RendMap : {13, 37})
    {
        EXPECT_EQ(Grid.HitSectorFrom(ViewAt(FVector(300, 100, 1000), Down), RendMap), 1);
        EXPECT_EQ(Grid.HitSectorFrom(ViewAt(FVector(100, 300, 1000), Down), RendMap), 2);
        EXPECT_EQ(Grid.HitSectorFrom(ViewAt(FVector(900, 100, 1000), Down), RendMap), -1);
    }
}

TEST_F(MapGridHitSectorTest, SideViewsHaveNoSector)
{
    for (int RendMap : {14, 15})
        EXPECT_EQ(Grid.HitSectorFrom(ViewAt(FVector(300, 300, 1000), Down), RendMap), -1);
}

TEST_F(MapGridHitSectorTest, PerspectiveViewsCastARayThroughTheCentre)
{
    EXPECT_EQ(Grid.HitSectorFrom(ViewAt(FVector(300, 300, 1000), Down), 0), 3);
    // Looking up, the ray never meets the grid.
    EXPECT_EQ(Grid.HitSectorFrom(ViewAt(FVector(300, 300, 1000), FRotator(16384, 0, 0)), 0), -1);
}

TEST_F(MapGridHitSectorTest, AViewportWithoutCameraOrAGridWithoutSectorsHasNone)
{
    EXPECT_EQ(Grid.HitSector(nullptr), -1);
    CI_ZKMapData Empty(PT_LineList, FVector(0, 0, 0), FVector(0, 0, 0), 16, 16, 1, FColor(), 0.f);
    EXPECT_EQ(Empty.HitSectorFrom(ViewAt(FVector(0, 0, 100), Down), 13), -1);
}
} // namespace
