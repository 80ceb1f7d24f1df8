// The run-time terrain grid and floors through the map manager: grid and
// sector layout, bilinear heights, obstacle bits, floors and their
// contacts, dynamic obstacles, world positions of server offsets and the
// mouse pick.
#include "MapFixture.h"

#include "Engine.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"

using namespace ZkTest;

namespace
{
// Heights that tell the vertices apart: 10 along X, 100 along Y.
int Sloped(int I, int J)
{
    return 10 * I + 100 * J;
}
} // namespace

TEST_F(MapFixture, GridAndSectorLayout)
{
    const struct
    {
        FLOAT Width, Height;
        int Columns, Rows, SectorColumns, SectorRows, LastSectorColumns;
    } Cases[] = {
        {100, 100, 8, 8, 1, 1, 8},
        {512, 512, 33, 33, 2, 2, 17},
        {520, 256, 34, 17, 3, 1, 2},
    };
    for (const auto& C : Cases)
    {
        FMapSceneSpec S;
        S.EndX = C.Width, S.EndY = C.Height, S.bHeights = true;
        S.Heights.assign(static_cast<size_t>(C.Columns) * C.Rows, 0);
        CI_ZKGameMapData* T = LoadScene(S).GetTerrain();
        ASSERT_NE(T, nullptr);
        int Columns, Rows;
        T->GetQuad(Columns, Rows);
        EXPECT_EQ(Columns, C.Columns);
        EXPECT_EQ(Rows, C.Rows);
        ASSERT_EQ(T->GetSectorCount(), C.SectorColumns * C.SectorRows);
        const CI_ZKMapSector& Last = T->GetSector(C.SectorColumns - 1);
        EXPECT_EQ(Last.Columns, C.LastSectorColumns);
        EXPECT_EQ(Last.FirstVertex, (C.SectorColumns - 1) * 16);
        EXPECT_EQ(Last.MaxIndex, (Last.Rows - 1) * Columns + Last.Columns - 1);
    }
}

TEST_F(MapFixture, SectorIndexFindsEverySectorTheLastToo)
{
    FMapSceneSpec S = FMapSceneSpec::Grid(0, 0, 32, 32, [](int, int) { return 0; });
    CI_ZKGameMapData* T = LoadScene(S).GetTerrain();
    int SX, SY, Index;
    const struct
    {
        FLOAT X, Y;
        int Index;
    } Cases[] = {{0, 0, 0}, {300, 10, 1}, {10, 300, 2}, {300, 300, 3}, {511, 511, 3}};
    for (const auto& C : Cases)
    {
        EXPECT_TRUE(T->GetSectorIndex(FVector(C.X, C.Y, 0), SX, SY, Index));
        EXPECT_EQ(Index, C.Index);
    }
    EXPECT_FALSE(T->GetSectorIndex(FVector(10, 600, 0), SX, SY, Index));
}

TEST_F(MapFixture, HeightsAreBilinear)
{
    FMapSceneSpec S = FMapSceneSpec::Grid(1000, 2000, 4, 3, Sloped);
    S.Heights[1] = 50; // vertex (1, 0): a bend inside cell (0, 0)
    CI_ZKGameMapDataManager& M = LoadScene(S);
    const struct
    {
        FLOAT X, Y;
        bool bFound;
        int Height;
    } Cases[] = {
        {0, 0, true, 0},          {1, 0, true, 50},
        {0.5f, 0, true, 25},      {0.5f, 0.5f, true, 65}, // u = 25, v = 105: 25 + 0.5 x 80
        {2.5f, 1.5f, true, 175},  {4, 1.5f, true, 190},   // the last column blends along Y only
        {2.5f, 3, true, 325},                             // the last row along X only
        {4, 3, true, 340},                                // the end corner
        {4.03125f, 3, false, 0},                          // half a unit past it
        {-0.03125f, 0, false, 0},
    };
    for (const auto& C : Cases)
    {
        int H = -1;
        EXPECT_EQ(M.GetTerrainHeight(At(C.X, C.Y), H), C.bFound) << C.X << "," << C.Y;
        if (C.bFound)
        {
            EXPECT_EQ(H, C.Height) << C.X << "," << C.Y;
        }
    }
}

TEST_F(MapFixture, ObstacleBitsAndBounds)
{
    FMapSceneSpec S = FlatScene(20, 10);
    S.Obstacles.Block(9, 2);
    S.Obstacles.Block(19, 9);
    EXPECT_EQ(S.Obstacles.Bytes[7], 0x02); // bit 1 of byte 2 x 3 + 1
    CI_ZKGameMapDataManager& M = LoadScene(S);
    const struct
    {
        int X, Y;
        bool bBlocked;
    } Cells[] = {{9, 2, true},  {8, 2, false}, {10, 2, false}, {9, 3, false}, {19, 9, true},
                 {0, 0, false}, {-1, 0, true}, {20, 0, true},  {0, 10, true}};
    for (const auto& C : Cells)
        EXPECT_EQ(M.IsObstacle(C.X, C.Y), C.bBlocked) << C.X << "," << C.Y;
    const struct
    {
        FVector Loc;
        bool bBlocked;
    } Points[] = {{At(9.5f, 2.5f), true},  {At(8.5f, 2.5f), false}, {At(0, 0), false},
                  {At(19.9f, 9.9f), true}, {At(-0.1f, 1), true},    {At(1, 10.1f), true}};
    for (const auto& P : Points)
        EXPECT_EQ(M.IsObstacle(P.Loc), P.bBlocked) << P.Loc.X << "," << P.Loc.Y;
}

TEST_F(MapFixture, EndCornerIsInsideTheScene)
{
    FMapSceneSpec S = FlatScene(20, 10);
    CI_ZKGameMapDataManager& M = LoadScene(S);
    // The end corner's cell is one past the bitmap: blocked there, but the
    // point itself is on the grid.
    int X, Y;
    EXPECT_TRUE(M.GetTerrain()->GetXYIndex(At(20, 10), X, Y));
    EXPECT_EQ(X, 20);
    EXPECT_FALSE(M.GetTerrain()->GetXYIndex(At(20.1f, 10), X, Y));
}

// One floor 40 units above a flat terrain, over cells (4..7, 4..7), with a
// terrain contact at its corner vertex (0, 0) = terrain (4, 4) and a blocked
// cell (2, 2).
class FloorScene : public MapFixture
{
protected:
    CI_ZKGameMapDataManager& Build()
    {
        FMapSceneSpec S = FlatScene();
        S.bFloors = true;
        FMapFloorSpec F = FMapFloorSpec::Flat(7, 4, 4, 5, 5, 40);
        F.Heights[1] = 48;
        F.Bits.Block(2, 2);
        F.Contacts = {{CONTACT_Terrain, 7, 0, 0, 0, 4, 4}, {CONTACT_Terrain, 7, 0, 4, 4, 8, 8}};
        S.Floors = {F};
        return LoadScene(S);
    }
};

TEST_F(FloorScene, FloorHeightsObstaclesAndBox)
{
    CI_ZKGameMapDataManager& M = Build();
    ASSERT_EQ(M.GetFloorCount(), 1);
    EXPECT_EQ(M.GetFloorIndex(7), 0);
    EXPECT_EQ(M.GetFloorIndex(8), -1);
    CI_ZKGameMapFloor* F = M.GetFloor(0);
    EXPECT_EQ(F->GetBox().Min, At(4, 4, 40));
    EXPECT_EQ(F->GetBox().Max, At(8, 8, 48));
    EXPECT_EQ(F->GetSector(0).PrimitiveCount, 2 * 15);
    const struct
    {
        FVector Loc;
        int FloorID;
        bool bFound;
        int Height;
    } Cases[] = {
        {At(4, 4), 7, true, 40},    {At(4.5f, 4), 7, true, 44}, {At(6.5f, 6.5f), 7, false, 0},
        {At(3.9f, 4), 7, false, 0}, {At(5, 5), 8, false, 0},    {At(8, 8), 7, true, 40},
    };
    for (const auto& C : Cases)
    {
        int H = -1;
        EXPECT_EQ(M.GetFloorHeight(C.FloorID, C.Loc, H), C.bFound) << C.Loc.X << "," << C.Loc.Y;
        EXPECT_EQ(H, C.Height);
    }
    // A floor miss falls back to the terrain.
    int H = -1;
    EXPECT_TRUE(M.GetHeight(At(6.5f, 6.5f), H, 7));
    EXPECT_EQ(H, 0);
    EXPECT_TRUE(F->IsObstacle(2, 2));
    EXPECT_FALSE(F->IsObstacle(1, 2));
    EXPECT_TRUE(F->IsObstacle(5, 0));
}

TEST_F(FloorScene, ContactsJoinTheFloorToTheTerrain)
{
    CI_ZKGameMapDataManager& M = Build();
    int FloorID;
    EXPECT_TRUE(M.TerrainIsContactToFloor(At(4.5f, 4.5f), FloorID));
    EXPECT_EQ(FloorID, 7);
    EXPECT_FALSE(M.TerrainIsContactToFloor(At(5.5f, 4.5f), FloorID));
    EXPECT_EQ(FloorID, -1);
    CI_ZKGameMapFloor* F = M.GetFloor(0);
    EXPECT_TRUE(F->HaveContact(CONTACT_Terrain));
    EXPECT_FALSE(F->HaveContact(CONTACT_Floor));
    int Index = -1;
    FVector Near = At(10, 10);
    EXPECT_TRUE(F->GetClosedContact(Near, CONTACT_Terrain, Index, false, 0));
    EXPECT_EQ(Index, 1);
    FVector Far = At(0, 0);
    EXPECT_TRUE(F->GetClosedContact(Far, CONTACT_Terrain, Index, false, 0));
    EXPECT_EQ(Index, 0);
    EXPECT_FALSE(F->GetClosedContact(Far, CONTACT_Floor, Index, false, 0));

    int Count = 4, Indices[4];
    FVector A = At(0, 0), B = At(5, 5);
    M.GetFloorsInRegion(A, B, Indices, Count);
    EXPECT_EQ(Count, 1);
    FVector C = At(0, 0), D = At(3, 3);
    M.GetFloorsInRegion(C, D, Indices, Count = 4);
    EXPECT_EQ(Count, 0);
}

TEST_F(MapFixture, FloorRecordWithoutHeightsOrBitmap)
{
    FMapSceneSpec S = FlatScene();
    S.bFloors = true;
    FMapFloorSpec Empty;
    Empty.ID = 3;
    Empty.Contacts = {{CONTACT_Terrain, 3, 0, 0, 0, 1, 1}};
    S.Floors = {Empty, FMapFloorSpec::Flat(4, 1, 1, 3, 3, 20)};
    S.bDynObstacles = true;
    S.DynObstacles = {{9, 0, 0, 0, 0, 0}};
    CI_ZKGameMapDataManager& M = LoadScene(S);
    ASSERT_EQ(M.GetFloorCount(), 2);
    EXPECT_EQ(M.GetFloor(0)->GetContacts().size(), 1u);
    EXPECT_EQ(M.GetFloor(1)->GetID(), 4);
    EXPECT_EQ(M.GetDynamicObstacleIndex(9), 0);
}

// A floor of no vertices that names two billion rows: it has no grid at
// all, and nothing walks its rows.
TEST_F(MapFixture, FloorWithoutVerticesHasNoRowsEither)
{
    FMapSceneSpec S = FlatScene();
    S.bFloors = true;
    FMapFloorSpec Empty;
    Empty.ID = 3;
    Empty.Rows = 0x7FFFFFF0;
    S.Floors = {Empty};
    CI_ZKGameMapDataManager& M = LoadScene(S);
    ASSERT_EQ(M.GetFloorCount(), 1);
    int Columns = -1, Rows = -1;
    M.GetFloor(0)->GetQuad(Columns, Rows);
    EXPECT_EQ(Columns, 0);
    EXPECT_EQ(Rows, 0);
    int Height = 0;
    EXPECT_FALSE(M.GetFloorHeight(3, At(1.5f, 1.5f), Height));
}

TEST_F(MapFixture, FloorWithEveryCellBlockedIsNeverStoodOn)
{
    FMapSceneSpec S = FlatScene();
    S.bFloors = true;
    FMapFloorSpec F = FMapFloorSpec::Flat(2, 1, 1, 3, 3, 20);
    F.Bits.BlockRect(0, 0, 2, 2);
    S.Floors = {F};
    CI_ZKGameMapDataManager& M = LoadScene(S);
    CI_ZKGameMapFloor* Floor = M.GetFloor(0);
    EXPECT_FALSE(Floor->GetBox().IsValid);
    EXPECT_TRUE(Floor->IsOutSide(At(2, 2)));
    EXPECT_TRUE(Floor->IsObstacle(At(2, 2)));
    FCheckResult Hit;
    EXPECT_FALSE(Floor->LineCheckFrom(At(2, 2, 500), Hit, At(2, 2, -500), At(2, 2, 500)));
}

TEST_F(MapFixture, DynamicObstaclesSwitchByIdAndGroup)
{
    FMapSceneSpec S = FlatScene();
    S.Obstacles.Block(2, 0);
    S.bDynObstacles = true;
    S.DynObstacles = {{5, 0, 0, 0, 2, 0}, {6, 5, 0, 2, 0, 2}, {7, 0, 0, 4, 0, 4}, {8, 0, 38, 28, 60, 60}};
    CI_ZKGameMapDataManager& M = LoadScene(S);
    auto Blocked = [&] {
        return std::vector<bool>{M.IsObstacle(0, 0), M.IsObstacle(2, 0), M.IsObstacle(0, 2),
                                 M.IsObstacle(0, 4)};
    };
    M.SwitchDynamicObstacle(5, false);
    EXPECT_EQ(Blocked(), (std::vector<bool>{true, true, true, false}));
    M.SwitchDynamicObstacle(5, false);
    EXPECT_EQ(Blocked(), (std::vector<bool>{true, true, true, false}));
    // Opening clears every cell of the rectangle, the static one too.
    M.SwitchDynamicObstacle(5, true);
    EXPECT_EQ(Blocked(), (std::vector<bool>{false, false, false, false}));
    M.SwitchDynamicObstacle(0, false);
    EXPECT_EQ(Blocked(), (std::vector<bool>{false, false, false, false}));
    // A rectangle past the bitmap's edge writes only the cells on it.
    M.SwitchDynamicObstacle(8, false);
    EXPECT_TRUE(M.IsObstacle(39, 29));
    EXPECT_FALSE(M.IsObstacle(37, 29));
}

class WorldPosScene : public FloorScene
{
protected:
    void SetUp() override
    {
        FloorScene::SetUp();
        // Only whether a game manager exists is asked here.
        SavedMgr = GZkGameMgr;
        GZkGameMgr = reinterpret_cast<FZkGameMgr*>(&SavedMgr);
    }
    void TearDown() override
    {
        GZkGameMgr = SavedMgr;
        FloorScene::TearDown();
    }
    FZkGameMgr* SavedMgr = nullptr;
};

TEST_F(WorldPosScene, OffsetsBecomeWorldPositions)
{
    CI_ZKGameMapDataManager& M = Build();
    const struct
    {
        int X, Y, FloorID;
        FVector Expected;
    } Cases[] = {
        {8, 8, 0, At(0.5f, 0.5f, 100)},   // terrain 0, no level: ground + 2 x 50
        {72, 72, 0, At(4.5f, 4.5f, 142)}, // a terrain contact: the floor is higher
        {88, 72, 0, At(5.5f, 4.5f, 100)}, // under the floor, not a contact
        {88, 72, 7, At(5.5f, 4.5f, 142)}, // on the floor
        {-10, 8, 0, At(-0.625f, 0.5f, 100)},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(M.GetZKWorldPos(C.X, C.Y, nullptr, C.FloorID), C.Expected) << C.X << "," << C.Y;
    GZkGameMgr = nullptr;
    EXPECT_EQ(M.GetZKWorldPos(8, 8, nullptr, 0), FVector(8, 8, 100));
}

TEST_F(WorldPosScene, TraceFindsTheGroundUnderTheActor)
{
    CI_ZKGameMapDataManager& M = Build();
    ULevel* Level = ULevel::Create(nullptr, FURL(TEXT("MapTest")), GetTransientPackage());
    Level->bHasGround = 1;
    Level->GroundZ = 40;
    AActor* Actor = Level->SpawnActor(AActor::StaticClass(), NAME_None, At(0, 0, 500));
    ASSERT_NE(Actor, nullptr);
    Actor->CollisionHeight = 44;
    EXPECT_EQ(M.GetZKWorldPos(72, 72, Actor, 0), At(4.5f, 4.5f, 84)); // the ground under the cylinder
    // The trace starts at ground + 2 x 44: a ground above that is missed.
    Level->GroundZ = 200;
    EXPECT_EQ(M.GetZKWorldPos(8, 8, Actor, 0), At(0.5f, 0.5f, 88));
}

// Rays from an eye through a target point; a floor hit wins only when the
// terrain hit lies farther from the eye, so the rays are slanted.
TEST_F(FloorScene, MousePickPrefersTheNearerSurface)
{
    CI_ZKGameMapDataManager& M = Build();
    const struct
    {
        FVector Eye, Target;
        bool bHit;
        int Type, ID, X, Y;
        FLOAT Z;
    } Cases[] = {
        {At(1.5f, 1.0f, 800), At(1.5f, 1.5f, 0), true, 0, 1 + 1 * 40, 1, 1, 0},
        {At(5.5f, 5.0f, 800), At(5.5f, 5.5f, 40), true, 1, 7, 1, 1, 40},
        // The floor's blocked cell lets the ray through to the terrain.
        {At(6.5f, 6.0f, 800), At(6.5f, 6.5f, 40), true, 0, 6 + 6 * 40, 6, 6, 0},
        {At(-5, -5, 800), At(-5, -4, 0), false, 0, 0, 0, 0, 0},
        // The eye is off the map: the search starts where the ray reaches it.
        {At(-20, 1.5f, 800), At(20, 1.5f, 0), true, 0, 20 + 1 * 40, 20, 1, 0},
    };
    for (const auto& C : Cases)
    {
        FTurn Turn;
        FCheckResult Hit;
        const FVector Far = C.Eye + (C.Target - C.Eye) * 4.f;
        ASSERT_EQ(M.LineCheckRay(C.Eye, Far, Turn, Hit), C.bHit) << C.Eye.X;
        if (!C.bHit)
            continue;
        EXPECT_EQ(Turn.Type, C.Type);
        EXPECT_EQ(Turn.ID, C.ID);
        EXPECT_EQ(Turn.Xindex, C.X);
        EXPECT_EQ(Turn.Yindex, C.Y);
        EXPECT_NEAR(Turn.Loc.Z, C.Z, 0.01f);
    }
    FTurn Turn;
    EXPECT_FALSE(M.LineCheck(nullptr, 0, 0, Turn));
}
