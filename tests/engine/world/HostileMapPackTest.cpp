// Map packs built to break the reader: scene corners that are not numbers or
// lie too far apart, grids larger than their entry, floor contacts and
// obstacle bitmaps that reach past the terrain grid. Each is refused with the
// message of a damaged entry and nothing of it is kept, without a large
// allocation on the way; what a route or a query meets on such ground
// answers as off the map.
#include "LargestAllocation.h"
#include "MapFixture.h"

#include <climits>
#include <functional>
#include <limits>

using namespace ZkTest;
using ZkMap::PATHTURN_Floor;
using ZkMap::PATHTURN_Terrain;

namespace
{
constexpr FLOAT NaN = std::numeric_limits<FLOAT>::quiet_NaN();
constexpr FLOAT Infinity = std::numeric_limits<FLOAT>::infinity();
// Requests above this fail while a damaged pack is read, so that a reader
// that sizes an array from the header fails its case at once.
constexpr size_t AllocationLimit = size_t(64) << 20;
// Far more than any of these small packs needs.
constexpr size_t SmallAllocation = size_t(1) << 20;

// An 8 x 8-cell scene (9 x 9 vertices) with every block: a floor with a
// terrain contact, a dynamic obstacle and a blocked terrain cell (1, 1).
FMapSceneSpec FullScene()
{
    FMapSceneSpec S = FMapSceneSpec::Grid(1000.f, 2000.f, 8, 8, [](int, int) { return 0; });
    S.Obstacles.Block(1, 1);
    S.bBlock4 = true;
    S.Block4 = {1, 2};
    S.bFloors = true;
    S.Floors = {FMapFloorSpec::Flat(1, 2, 2, 3, 3, 40)};
    S.Floors[0].Contacts = {{CONTACT_Terrain, 1, 0, 0, 0, 2, 2}};
    S.bDynObstacles = true;
    S.DynObstacles = {{1, 0, 0, 0, 1, 1}};
    return S;
}

// A bitmap block whose sides are given as the file would hold them, without
// the rows they claim.
FMapBits ClaimedBits(int Width, int Height)
{
    FMapBits Bits;
    Bits.Width = Width, Bits.Height = Height;
    return Bits;
}

struct FDamage
{
    const char* What;
    std::function<void(FMapSceneSpec&)> Apply;
};

void SetContactTarget(FMapSceneSpec& S, INT X, INT Y)
{
    S.Floors[0].Contacts[0].TargetX = X;
    S.Floors[0].Contacts[0].TargetY = Y;
}
} // namespace

class HostileMapPack : public MapFixture
{
protected:
    void ExpectNothingKept(const CI_ZKGameMapDataManager& M)
    {
        EXPECT_EQ(M.GetTerrain(), nullptr);
        EXPECT_EQ(M.GetFloorCount(), 0);
        EXPECT_EQ(M.GetDynamicObstacleCount(), 0);
        EXPECT_EQ(M.GetObstacleBits(), nullptr);
    }
};

TEST_F(HostileMapPack, DamagedSceneEntriesAreRefused)
{
    const FDamage Cases[] = {
        {"start X not a number", [](FMapSceneSpec& S) { S.StartX = NaN; }},
        {"end Y infinite", [](FMapSceneSpec& S) { S.EndY = Infinity; }},
        {"a side longer than an int", [](FMapSceneSpec& S) { S.EndX = 3e9f; }},
        {"header alone, a corner not a number",
         [](FMapSceneSpec& S)
         {
             S = FMapSceneSpec{};
             S.StartY = NaN, S.EndX = 64, S.EndY = 64;
         }},
        // 23301 x 23301 vertices: 6.5 GB of grid from an entry of a few
        // hundred bytes.
        {"a grid the entry cannot hold", [](FMapSceneSpec& S) { S.EndX = S.EndY = 16.f * 23300; }},
        {"a terrain contact past the last column", [](FMapSceneSpec& S) { SetContactTarget(S, 9, 0); }},
        {"a terrain contact on a negative row", [](FMapSceneSpec& S) { SetContactTarget(S, 0, -1); }},
        {"a terrain contact whose cell number overflows",
         [](FMapSceneSpec& S) { SetContactTarget(S, INT_MAX, INT_MAX); }},
        {"a terrain contact without a terrain grid", [](FMapSceneSpec& S) { S.bHeights = false; }},
        {"a floor whose terrain indices overflow", [](FMapSceneSpec& S) { S.Floors[0].StartX = 0x7FFFFFFF; }},
        {"a terrain bitmap wider than the grid", [](FMapSceneSpec& S) { S.Obstacles = FMapBits(10, 8); }},
        {"a terrain bitmap taller than the grid", [](FMapSceneSpec& S) { S.Obstacles = FMapBits(8, 10); }},
        // 0xFFFFFFF9 cells: the stride would wrap to 0 bytes.
        {"a terrain bitmap wider than an int", [](FMapSceneSpec& S) { S.Obstacles = ClaimedBits(-7, 0); }},
    };
    const std::string Whole = BuildSceneEntry(FullScene());
    for (const FDamage& C : Cases)
    {
        SCOPED_TRACE(C.What);
        FMapSceneSpec S = FullScene();
        C.Apply(S);
        appClearShownMessages();
        WritePack("CLI_ZKMAP.cli", BuildPack({{"100", BuildSceneEntry(S)}, {"101", Whole}}));
        CI_ZKGameMapDataManager M;
        LargestAllocation::Watch(AllocationLimit);
        const bool bLoaded = M.Load(100);
        EXPECT_LT(LargestAllocation::Stop(), SmallAllocation);
        EXPECT_FALSE(bLoaded);
        EXPECT_TRUE(ShownMessage(TEXT("100 的地圖資料長度不符!")));
        ExpectNothingKept(M);
        EXPECT_TRUE(M.Load(101));
    }
}

// A static-obstacle entry replaces the scene's bitmap only when it fits the
// grid; the bitmap may reach the grid's last vertex, not beyond.
TEST_F(HostileMapPack, StaticObstaclesMustFitTheTerrainGrid)
{
    const struct
    {
        const char* What;
        FMapBits Bits;
        bool bTaken;
    } Cases[] = {
        {"the grid's cells", FMapBits(8, 8), true},       {"the grid's vertices", FMapBits(9, 9), true},
        {"wider than the grid", FMapBits(10, 8), false},  {"taller than the grid", FMapBits(8, 10), false},
        {"wider than an int", ClaimedBits(-7, 0), false},
    };
    WritePack("CLI_ZKMAP.cli", BuildPack({{"100", BuildSceneEntry(FullScene())}}));
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.What);
        appClearShownMessages();
        WritePack("MapObstacle.mos", BuildPack({{"100", BuildStaticObstacleEntry(C.Bits)}}));
        CI_ZKGameMapDataManager M;
        ASSERT_TRUE(M.Load(100));
        EXPECT_EQ(M.LoadStaticObsData(100), C.bTaken);
        EXPECT_EQ(ShownMessage(TEXT("100 的地圖資料長度不符!")), !C.bTaken);
        // Refused: the scene's own bitmap stays, with its blocked cell.
        EXPECT_EQ(M.GetObstacleWidth(), C.bTaken ? C.Bits.Width : 8);
        EXPECT_EQ(M.IsObstacle(1, 1), !C.bTaken);
    }
}

// A floor's bitmap whose stride times its rows passes the int range: 4 rows
// of 2^30 bytes held in 8. A route on it is refused rather than read past it.
TEST_F(HostileMapPack, RouteOverAFloorBitmapShorterThanItsRowsIsRefused)
{
    FMapSceneSpec S = FullScene();
    FMapFloorSpec& F = S.Floors[0] = FMapFloorSpec::Flat(1, 2, 2, 5, 5, 40);
    F.Bits = FMapBits();
    F.Bits.Stride = 1 << 30;
    F.Bits.Bytes.assign(8, 0);
    CI_ZKGameMapDataManager& M = LoadScene(S);
    FTurn Start, End, Route[100];
    ASSERT_TRUE(M.GetFloorPathTurn(At(2.5f, 2.5f, 40), 1, Start, false));
    ASSERT_TRUE(M.GetFloorPathTurn(At(5.5f, 2.5f, 40), 1, End, false));
    ASSERT_TRUE(M.CheckStartTurn(Start));
    int Count = 0;
    EXPECT_FALSE(M.PathFinding(Start, End, Route, 100, Count));
}

// Queries at points that are not numbers, or far off the map, and prime
// turns off the grid, answer as off the map.
TEST_F(HostileMapPack, PointsOffTheMapAnswerAsOffTheMap)
{
    CI_ZKGameMapDataManager& M = LoadScene(FullScene());
    const FVector Points[] = {FVector(NaN, 2010, 0), FVector(1010, NaN, 0), FVector(1e12f, 1e12f, 0)};
    for (const FVector& P : Points)
    {
        SCOPED_TRACE(P.X);
        int Height = -1;
        EXPECT_TRUE(M.IsObstacle(P));
        EXPECT_FALSE(M.GetTerrainHeight(P, Height));
        EXPECT_FALSE(M.GetFloorHeight(1, P, Height));
        FTurn Turn;
        EXPECT_FALSE(M.LocToPathTurn(P, 40.f, Turn));
        EXPECT_FALSE(M.GetFloorPathTurn(P, 1, Turn, true));
        FCheckResult Hit;
        EXPECT_FALSE(M.LineCheckRay(FVector(P.X, P.Y, 800), FVector(P.X, P.Y, -800), Turn, Hit));
    }
    EXPECT_FALSE(M.AddPrimePathTurn(1, PATHTURN_Terrain, INT_MAX, INT_MAX, 0, -1));
    EXPECT_FALSE(M.AddPrimePathTurn(1, PATHTURN_Terrain, 9, 0, 0, -1));
    EXPECT_TRUE(M.AddPrimePathTurn(1, PATHTURN_Terrain, 8, 8, 0, -1));
    EXPECT_FALSE(M.AddPrimePathTurn(1, PATHTURN_Floor, 3, 0, 0, -1));
}
