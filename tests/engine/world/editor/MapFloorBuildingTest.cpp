// Building an editor floor over the grid from the ground a mesh gives.
#include "Actor.h"
#include "world/editor/CI_ZKMapData.h"
#include "world/editor/CI_ZKMapFloor.h"

#include <gtest/gtest.h>

namespace
{
using FGround = CI_ZKMapFloor::FFloorGround;

// A mesh over (20, 20)-(60, 40): height 30 west of X 50 and none beyond, its
// cells east of X 40 blocked; the actor stands at Z 7.
FGround Deck()
{
    FGround G;
    G.Min = FVector(20, 20, 0);
    G.Max = FVector(60, 40, 0);
    G.OriginZ = 7.f;
    G.Height = [](const FVector& P, FLOAT& H)
    {
        H = P.X < 50 ? 30.f : 0.f;
        return H != 0.f;
    };
    G.Obstacle = [](const FVector& P) -> BYTE { return P.X > 40 ? 1 : 0; };
    return G;
}

class MapFloorBuildingTest : public ::testing::Test
{
protected:
    // 8 x 8 cells of 16 units.
    CI_ZKMapData Grid{PT_LineList, FVector(0, 0, 0), FVector(128, 128, 0), 16, 16, 1, FColor(255, 255, 0),
                      0.f};
    CI_ZKMapFloor Floor;
};

TEST_F(MapFloorBuildingTest, TakesTheGridCellsUnderTheMeshAndItsHeights)
{
    ASSERT_TRUE(Floor.InitFromGround(nullptr, Deck(), &Grid));
    int SX, SY, EX, EY, Columns, Rows;
    Floor.GetStartEndId(SX, SY, EX, EY);
    Floor.GetQuad(Columns, Rows);
    EXPECT_EQ(SX, 1); // floor(20 / 16)
    EXPECT_EQ(SY, 1);
    EXPECT_EQ(EX, 4); // ceil(60 / 16)
    EXPECT_EQ(EY, 3); // ceil(40 / 16)
    EXPECT_EQ(Columns, 4);
    EXPECT_EQ(Rows, 3);
    EXPECT_EQ(Floor.GetVertex(0, 0).X, 16.f);
    EXPECT_EQ(Floor.GetVertex(0, 0).Z, 35.f);
    // Where the mesh has no height the actor's origin holds.
    EXPECT_EQ(Floor.GetVertex(3, 0).Z, 12.f);
    // Free: cells whose centre has a height and no obstacle (X 24 and 40).
    EXPECT_EQ(Floor.GetObstacles(), (std::vector<BYTE>{0, 0, 1, 0, 0, 1}));
    EXPECT_TRUE(Floor.GetBox().IsValid);
    EXPECT_TRUE(Floor.GetContacts().empty());
}

TEST_F(MapFloorBuildingTest, TheRangeIsClampedToTheGrid)
{
    FGround G = Deck();
    G.Min = FVector(-100, 100, 0);
    G.Max = FVector(30, 300, 0);
    ASSERT_TRUE(Floor.InitFromGround(nullptr, G, &Grid));
    int SX, SY, EX, EY;
    Floor.GetStartEndId(SX, SY, EX, EY);
    EXPECT_EQ(SX, 0);
    EXPECT_EQ(SY, 6);
    EXPECT_EQ(EX, 2);
    EXPECT_EQ(EY, 8);
}

TEST_F(MapFloorBuildingTest, AMeshOffTheGridGivesNoFloor)
{
    FGround G = Deck();
    G.Min = FVector(200, 20, 0);
    G.Max = FVector(260, 40, 0);
    EXPECT_FALSE(Floor.InitFromGround(nullptr, G, &Grid));
    G.Min = FVector(-60, 20, 0);
    G.Max = FVector(0, 40, 0);
    EXPECT_FALSE(Floor.InitFromGround(nullptr, G, &Grid));
}

TEST_F(MapFloorBuildingTest, AMeshWithoutWalkableCellsGivesAFloorWithoutTriangles)
{
    FGround G = Deck();
    G.Obstacle = [](const FVector&) -> BYTE { return 1; };
    ASSERT_TRUE(Floor.InitFromGround(nullptr, G, &Grid));
    EXPECT_FALSE(Floor.GetBox().IsValid);
    for (const CI_ZKMapSector& S : Floor.GetSectors())
        EXPECT_EQ(S.PrimitiveCount, 0);
}

TEST_F(MapFloorBuildingTest, AnActorWithoutAMeshGivesNoFloor)
{
    EXPECT_FALSE(Floor.Init(nullptr, &Grid));
    AActor* Actor = ConstructObject<AActor>(AActor::StaticClass(), GetTransientPackage());
    EXPECT_FALSE(Floor.Init(Actor, &Grid));
}
} // namespace
