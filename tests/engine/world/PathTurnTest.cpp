// Path turns: the surface under a point or an actor, the start-turn check,
// the nearest free neighbour and the prime path turns through floor
// contacts.
#include "MapFixture.h"

#include "Engine.h"

#include <tuple>

using namespace ZkTest;
using ZkMap::PATHTURN_Floor;
using ZkMap::PATHTURN_Terrain;

namespace
{
// (Type, Xindex, Yindex, ContactIdx) of a turn.
using FTurnKey = std::tuple<int, int, int, int>;
constexpr int T = PATHTURN_Terrain, F = PATHTURN_Floor;
} // namespace

// A flat 40 x 30-cell terrain with floors over it:
// A (ID 7) over cells 4..8 x 4..8 at 40, terrain contacts at its vertices
//   (0, 0) = terrain (4, 4) and (4, 4) = terrain (8, 8);
// B (ID 9) over 10..14 x 4..8 at 60, a floor contact from its (0, 2) to A's
//   (4, 2), and a terrain contact (4, 4) = terrain (14, 8);
// C (ID 11) over 20..24 x 4..8 at 30, a terrain contact (0, 2) = (20, 6);
// D (ID 13) over 4..8 x 20..24 at 30, no contacts.
class PathTurnScene : public MapFixture
{
protected:
    // Loads a fresh scene into the fixture's map. Each test calls it first, because Terrain and
    // Floor look their points up in that map, also when they run inside a case table's
    // initialisers.
    CI_ZKGameMapDataManager& Build(bool bBlockTerrain = false)
    {
        FMapSceneSpec S = FlatScene();
        // Both corners are included, so cells (0, 0) to (2, 2) are blocked. That shuts in cell (1,
        // 1) completely and leaves (3, 3) free.
        if (bBlockTerrain)
            S.Obstacles.BlockRect(0, 0, 2, 2);
        S.bFloors = true;
        // The arguments are the ID, the terrain vertex of the floor's (0, 0), 5 x 5 vertices and
        // the height. A floor's own coordinates are terrain ones less that origin: terrain (7, 4)
        // is (3, 0) on A.
        FMapFloorSpec A = FMapFloorSpec::Flat(7, 4, 4, 5, 5, 40);
        // A contact names its kind, its own floor, the other floor (0 for the terrain), the vertex
        // on its own floor and the vertex on the other side. Its place in this list is the
        // ContactIdx that the turns carry.
        A.Contacts = {{CONTACT_Terrain, 7, 0, 0, 0, 4, 4}, {CONTACT_Terrain, 7, 0, 4, 4, 8, 8}};
        A.Bits.Block(3, 0);
        FMapFloorSpec B = FMapFloorSpec::Flat(9, 10, 4, 5, 5, 60);
        // Only B records the link to A; A has no contact for it. The route from A to B below
        // therefore has to find it from B's side, and its turn on B carries B's index 0.
        B.Contacts = {{CONTACT_Floor, 9, 7, 0, 2, 4, 2}, {CONTACT_Terrain, 9, 0, 4, 4, 14, 8}};
        FMapFloorSpec C = FMapFloorSpec::Flat(11, 20, 4, 5, 5, 30);
        C.Contacts = {{CONTACT_Terrain, 11, 0, 0, 2, 20, 6}};
        // The order matters: AddPrimePathTurn takes a floor by its index here, so index 1 is B,
        // while turns carry the floor's ID, 9.
        S.Floors = {A, B, C, FMapFloorSpec::Flat(13, 4, 20, 5, 5, 30)};
        return LoadScene(S);
    }
    FTurn Terrain(FLOAT X, FLOAT Y)
    {
        FTurn Turn;
        EXPECT_TRUE(Map->GetTerrainPathTurn(At(X, Y), Turn));
        return Turn;
    }
    // The last argument keeps the box check on, so a point beside the floor fails the test here.
    FTurn Floor(int ID, FLOAT X, FLOAT Y)
    {
        FTurn Turn;
        EXPECT_TRUE(Map->GetFloorPathTurn(At(X, Y), ID, Turn, false));
        return Turn;
    }
    // Reduces prime list N to keys that compare as a whole. Loc and ID are left out, so tests that
    // care for them read the turn itself.
    std::vector<FTurnKey> List(int N) const
    {
        std::vector<FTurnKey> Out;
        for (int i = 0; i < Map->GetPrimeCount(N); i++)
        {
            const FTurn& Turn = Map->GetPrimeTurn(N, i);
            Out.emplace_back(Turn.Type, Turn.Xindex, Turn.Yindex, Turn.ContactIdx);
        }
        return Out;
    }
    // Creates the level at the first call and reuses it for later actors of the same test. The
    // height is set on the actor because LocToPathTurn takes it from there.
    AActor* SpawnActor(const FVector& Loc, FLOAT CollisionHeight)
    {
        if (!Level)
            Level = ULevel::Create(nullptr, FURL(TEXT("PathTurnTest")), GetTransientPackage());
        AActor* Actor = Level->SpawnActor(AActor::StaticClass(), NAME_None, Loc, FRotator(), nullptr, 1);
        EXPECT_NE(Actor, nullptr);
        Actor->CollisionHeight = CollisionHeight;
        return Actor;
    }
    ULevel* Level = nullptr;
};

TEST_F(PathTurnScene, TerrainAndFloorTurns)
{
    Build();
    FTurn Turn = Terrain(3.5f, 2.5f);
    EXPECT_EQ(Turn.Type, T);
    // Terrain IDs number the cells row by row, 40 to a row: 2 * 40 + 3 = 83.
    EXPECT_EQ(Turn.ID, 83);
    EXPECT_EQ(Turn.Loc, At(3.5f, 2.5f));
    EXPECT_FALSE(Map->GetTerrainPathTurn(At(-1, 0), Turn));

    Turn = Floor(9, 12.5f, 5.5f);
    EXPECT_EQ(Turn.ID, 9);
    // B starts at terrain (10, 4), so (12.5, 5.5) is (2.5, 1.5) on the floor, in cell (2, 1).
    EXPECT_EQ(std::make_pair(Turn.Xindex, Turn.Yindex), std::make_pair(2, 1));
    FTurn Missing;
    EXPECT_FALSE(Map->GetFloorPathTurn(At(5, 5), 99, Missing, false));
    // The type is filled in even though no floor has ID 99, so only the return value tells whether
    // a turn is usable.
    EXPECT_EQ(Missing.Type, F);
    // Off the floor's box only without the box check.
    EXPECT_FALSE(Map->GetFloorPathTurn(At(9.5f, 5.5f), 9, Turn, false));
    EXPECT_TRUE(Map->GetFloorPathTurn(At(9.5f, 5.5f), 9, Turn, true));
    // 9.5 - 10 = -0.5 gives cell -1: the index is rounded down, not towards zero, which would
    // wrongly give cell 0.
    EXPECT_EQ(Turn.Xindex, -1);
}

TEST_F(PathTurnScene, SurfaceUnderAPoint)
{
    Build();
    // The surface nearer in height wins, on either side of the point. A floor turn's ID is the
    // floor's, a terrain turn's the cell number.
    const struct
    {
        FVector Loc;
        bool bFound;
        int Type, ID;
        FLOAT Z;
    } Cases[] = {
        {At(6.5f, 5.5f, 75), true, F, 7, 50},          // 35 above the floor, 75 above the terrain
        {At(6.5f, 5.5f, 35), true, F, 7, 50},          // 5 against 35
        {At(6.5f, 5.5f, 20), true, T, 6 + 5 * 40, 10}, // 20 against 20: the terrain wins
        {At(6.5f, 5.5f, -50), true, T, 6 + 5 * 40, 10},
        {At(2.5f, 2.5f, 35), true, T, 2 + 2 * 40, 10}, // no floor there
        {At(-2, 2, 0), false, 0, 0, 0},
    };
    for (const auto& C : Cases)
    {
        FTurn Turn;
        ASSERT_EQ(Map->LocToPathTurn(C.Loc, 10.f, Turn), C.bFound) << C.Loc.Z;
        // The zeros in the case without a turn are fillers and are not compared.
        if (!C.bFound)
            continue;
        EXPECT_EQ(Turn.Type, C.Type) << C.Loc.Z;
        EXPECT_EQ(Turn.ID, C.ID);
        // The 10 passed in is added to the surface's height: 40 + 10 on the floor, 0 + 10 on the
        // terrain.
        EXPECT_EQ(Turn.Loc.Z, C.Z);
    }
}

TEST_F(PathTurnScene, SurfaceUnderAnActor)
{
    Build();
    // Unlike for a point, the nearer surface need not win: at height 0 the actor's location is
    // level with the terrain, yet the floor 40 above is taken. It is still taken from 88 above it,
    // twice the collision height, but not from 100 above or below. The turn's Z is the surface
    // plus the collision height, 40 + 44 = 84.
    const struct
    {
        FLOAT Z;
        int Type;
        FLOAT TurnZ;
    } Cases[] = {{140, T, 44}, {128, F, 84}, {40, F, 84}, {0, F, 84}, {-60, T, 44}};
    for (const auto& C : Cases)
    {
        FTurn Turn;
        ASSERT_TRUE(Map->LocToPathTurn(SpawnActor(At(6.5f, 5.5f, C.Z), 44), Turn)) << C.Z;
        EXPECT_EQ(Turn.Type, C.Type) << C.Z;
        EXPECT_EQ(Turn.Loc.Z, C.TurnZ) << C.Z;
    }
    FTurn Turn;
    // The cast selects the actor overload; a null actor gives no turn.
    EXPECT_FALSE(Map->LocToPathTurn(static_cast<const AActor*>(nullptr), Turn));
}

TEST_F(PathTurnScene, StartTurnMustStandOnAFreeCell)
{
    Build(true);
    FTurn Other;
    Other.Type = 5;
    FTurn NoFloor;
    NoFloor.Type = F, NoFloor.ID = 99, NoFloor.Loc = At(5, 5);
    // Terrain and Floor find turns on blocked cells too; it is CheckStartTurn that refuses them.
    // Floor A's blocked cell (3, 0) is the one under (7.5, 4.5).
    const struct
    {
        FTurn Turn;
        bool bValid;
    } Cases[] = {{Terrain(3.5f, 3.5f), true},
                 {Terrain(1.5f, 1.5f), false},
                 {Floor(7, 5.5f, 5.5f), true},
                 {Floor(7, 7.5f, 4.5f), false},
                 {NoFloor, false},
                 {Other, false}};
    for (const auto& C : Cases)
        EXPECT_EQ(Map->CheckStartTurn(C.Turn), C.bValid) << C.Turn.Type << " " << C.Turn.Xindex;
}

TEST_F(PathTurnScene, NearestFreeNeighbour)
{
    Build(true);
    FTurn Out;
    // Cell (1, 1): all eight neighbours blocked or off the grid.
    EXPECT_FALSE(Map->GetValidNearestTurn(Terrain(1.5f, 1.5f), Out));
    EXPECT_EQ(Out.Type, 0);
    EXPECT_EQ(Out.Loc, FVector());
    // From near the top of cell (2, 3): (1, 2) and (2, 2) are blocked; (3, 3)
    // and (1, 3) are equally near, and the first in order is kept.
    ASSERT_TRUE(Map->GetValidNearestTurn(Terrain(2.5f, 3.1f), Out));
    EXPECT_EQ(Out.Type, T);
    EXPECT_EQ(std::make_pair(Out.Xindex, Out.Yindex), std::make_pair(3, 3));
    EXPECT_EQ(Out.Loc, At(3.5f, 3.5f));
    // The neighbour's terrain turn carries no cell number; GetTerrainPathTurn would give 3 * 40 +
    // 3 = 123 for this cell. A floor neighbour, below, does keep its floor's ID.
    EXPECT_EQ(Out.ID, 0);
    // On floor A, from near the top of cell (3, 1): (4, 1) comes before the
    // equally near (2, 1).
    ASSERT_TRUE(Map->GetValidNearestTurn(Floor(7, 7.5f, 5.2f), Out));
    EXPECT_EQ(Out.ID, 7);
    EXPECT_EQ(Out.Type, F);
    // The nearest cell, (3, 0), is blocked. Column 4 is the last of A's five and still counts as a
    // cell.
    EXPECT_EQ(std::make_pair(Out.Xindex, Out.Yindex), std::make_pair(4, 1));
}

TEST_F(PathTurnScene, PrimeListsHoldAHundredTurns)
{
    Build();
    FTurn Turn = Terrain(1, 1);
    // Only lists 1 and 2 are accepted here; 3 is refused without adding anything.
    EXPECT_FALSE(Map->AddPrimePathTurn(3, Turn));
    for (int i = 0; i < 100; i++)
        ASSERT_TRUE(Map->AddPrimePathTurn(2, Turn));
    EXPECT_FALSE(Map->AddPrimePathTurn(2, Turn));
    EXPECT_EQ(Map->GetPrimeCount(2), 100);
    // The built form takes the vertex of the cell.
    ASSERT_TRUE(Map->AddPrimePathTurn(1, PATHTURN_Floor, 1, 2, 1, 4));
    const FTurn& Built = Map->GetPrimeTurn(1, 0);
    EXPECT_EQ(Built.ID, 9);
    // Vertex (1, 2) of B lies at its origin (10, 4) plus (1, 2), at B's height of 60.
    EXPECT_EQ(Built.Loc, At(11, 6, 60));
    EXPECT_EQ(Built.ContactIdx, 4);
}

TEST_F(PathTurnScene, PrimeTurnsThroughContacts)
{
    Build();
    // List 1 holds the way that may use floors, list 2 the plain terrain way kept beside it when
    // floors lie between two terrain ends. Across A both are filled; across A and B only list 2
    // is. With no floor between, list 1 is itself the terrain way. In the first crossing the route
    // climbs at contact 0, terrain (4, 4) to floor (0, 0), and comes down at contact 1, floor (4,
    // 4) to terrain (8, 8).
    const struct
    {
        const char* What;
        FTurn S, E;
        bool bResult;
        // All cases share one map, so an expected empty list also shows that the turns of the case
        // before are gone.
        std::vector<FTurnKey> List1, List2;
    } Cases[] = {
        {"same floor", Floor(7, 5.5f, 5.5f), Floor(7, 7.5f, 7.5f), true, {{F, 1, 1, -1}, {F, 3, 3, -1}}, {}},
        {"no floor between",
         Terrain(1.5f, 1.5f),
         Terrain(3.5f, 20.5f),
         true,
         {{T, 1, 1, -1}, {T, 3, 20, -1}},
         {}},
        {"terrain across one floor",
         Terrain(2.5f, 6.5f),
         Terrain(9.5f, 6.5f),
         true,
         {{T, 2, 6, -1}, {T, 4, 4, -1}, {F, 0, 0, 0}, {F, 4, 4, 1}, {T, 8, 8, -1}, {T, 9, 6, -1}},
         {{T, 2, 6, -1}, {T, 9, 6, -1}}},
        {"terrain across two floors",
         Terrain(2.5f, 6.5f),
         Terrain(12.5f, 6.5f) /* over B */,
         true,
         {},
         {{T, 2, 6, -1}, {T, 12, 6, -1}}},
        {"terrain to floor",
         Terrain(2.5f, 6.5f),
         Floor(7, 6.5f, 6.5f),
         true,
         {{T, 2, 6, -1}, {T, 4, 4, -1}, {F, 0, 0, 0}, {F, 2, 2, -1}},
         {}},
        {"floor to terrain",
         Floor(7, 6.5f, 6.5f),
         Terrain(9.5f, 9.5f),
         true,
         {{F, 2, 2, 1}, {F, 4, 4, 1}, {T, 8, 8, -1}, {T, 9, 9, -1}},
         {}},
        {"floor to floor by a floor contact",
         Floor(7, 6.5f, 6.5f),
         Floor(9, 12.5f, 6.5f),
         true,
         {{F, 2, 2, -1}, {F, 4, 2, -1}, {F, 0, 2, 0}, {F, 2, 2, -1}},
         {}},
        {"floor to floor through the terrain",
         Floor(7, 6.5f, 6.5f),
         Floor(11, 22.5f, 6.5f),
         true,
         {{F, 2, 2, -1}, {F, 4, 4, -1}, {T, 8, 8, 1}, {T, 20, 6, -1}, {F, 0, 2, 0}, {F, 2, 2, -1}},
         {}},
        {"floor without contacts", Terrain(2.5f, 22.5f), Floor(13, 6.5f, 22.5f), false, {}, {}},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.What);
        // GetPrimePathTurns takes no arguments: it reads both ends from the map, so they must be
        // set before each call.
        Map->StartTurn = C.S;
        Map->EndTurn = C.E;
        EXPECT_EQ(Map->GetPrimePathTurns(), C.bResult);
        EXPECT_EQ(List(1), C.List1);
        EXPECT_EQ(List(2), C.List2);
    }
}
