// Merging: another manager's heights, free cells, properties and terrains
// copied into a target that starts blocked at its lowest height.
#include "MapDataBuildRig.h"

namespace
{
// The target covers (0, 0)-(192, 64), the other (64, 0)-(128, 64) at 30
// with its first cell blocked and a property 5.
class MapDataMergingTest : public MapDataBuildRig
{
protected:
    void SetUp() override
    {
        MapDataBuildRig::SetUp();
        Map.Init(MakeTerrain(2, 16, FVector(), [](int, int) { return 0.f; }));
        Map.BuildMeshes(FVector(0, 0, 0), FVector(192, 64, 0), true);
        Map.SetAllHeight(-10.f);
        Map.SetAllObstacle(1);
        Other.Init(OtherTerrain = MakeTerrain(2, 16, FVector(), [](int, int) { return 0.f; }));
        Other.BuildMeshes(FVector(64, 0, 0), FVector(128, 64, 0), true);
        Other.SetAllHeight(30.f);
        Other.SetObstacle(0, 0, 1, false);
        FVector Corner(64, 0, 0);
        Other.SetPositionProperty(Corner, 5);
    }
    CI_ZKMapDataManager Other;
    ATerrainInfo* OtherTerrain = nullptr;
};

TEST_F(MapDataMergingTest, CopiesHeightsFreeCellsPropertiesAndTerrains)
{
    Map.UpdateByZKMapDataManager(&Other);
    EXPECT_FLOAT_EQ(Z(3, 2), -10.f);
    EXPECT_FLOAT_EQ(Z(4, 2), 30.f);
    EXPECT_FLOAT_EQ(Z(8, 4), 30.f);
    EXPECT_FLOAT_EQ(Z(9, 0), -10.f);
    EXPECT_EQ(Obstacle(4, 0), 1); // blocked there too: not copied, stays
    EXPECT_EQ(Obstacle(5, 0), 0);
    EXPECT_EQ(Obstacle(7, 3), 0);
    EXPECT_EQ(Obstacle(3, 0), 1);
    EXPECT_EQ(Obstacle(8, 0), 1);
    FVector Corner(64, 0, 0);
    EXPECT_EQ(Map.GetPositionProperty(Corner), 5u);
    ASSERT_EQ(Map.GetTerrainInfoCount(), 2);
    EXPECT_EQ(Map.GetTerrainInfo(1), OtherTerrain);
    Map.UpdateByZKMapDataManager(&Other);
    EXPECT_EQ(Map.GetTerrainInfoCount(), 3); // repeats are kept
}

TEST_F(MapDataMergingTest, RectanglesThatOnlyTouchOrAnEmptyOtherCopyNothing)
{
    CI_ZKMapDataManager Touching;
    Touching.BuildMeshes(FVector(192, 0, 0), FVector(256, 64, 0), false);
    Touching.SetAllHeight(30.f);
    Map.UpdateByZKMapDataManager(&Touching);
    CI_ZKMapDataManager Empty(OtherTerrain);
    Map.UpdateByZKMapDataManager(&Empty);
    Map.UpdateByZKMapDataManager(nullptr);
    for (int i = 0; i < 13; i++)
        EXPECT_FLOAT_EQ(Z(i, 0), -10.f) << i;
    EXPECT_EQ(Obstacle(11, 0), 1);
    EXPECT_EQ(Map.GetTerrainInfoCount(), 1);
}
} // namespace
