// Route planning: the ends' check, the choice between the route through the
// floors and the plain terrain route, the turns' cells and contacts, and the
// splitting of long segments every 4,500 units.
#include "MapFixture.h"

#include "../FightDataFiles.h"
#include "GameEngine.h"
#include "combat/FZkFightMgr.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"

#include <tuple>

namespace RoutePlanningTestLocal
{
using namespace ZkTest;
using ZkMap::PATHTURN_Floor;
using ZkMap::PATHTURN_Terrain;

// (Type, Xindex, Yindex) of a turn.
using FCell = std::tuple<int, int, int>;
constexpr int T = PATHTURN_Terrain, F = PATHTURN_Floor;

class RoutePlanning : public MapFixture
{
protected:
    FTurn Terrain(FLOAT X, FLOAT Y)
    {
        FTurn Turn;
        EXPECT_TRUE(Map->GetTerrainPathTurn(At(X, Y), Turn));
        return Turn;
    }
    FTurn Floor(int ID, FLOAT X, FLOAT Y)
    {
        FTurn Turn;
        EXPECT_TRUE(Map->GetFloorPathTurn(At(X, Y), ID, Turn, false));
        return Turn;
    }
    bool Plan(const FTurn& From, const FTurn& To, int Capacity = 100)
    {
        Count = -1;
        return Map->PathFinding(From, To, Out, Capacity, Count);
    }
    std::vector<FCell> Cells() const
    {
        std::vector<FCell> Result;
        for (int i = 0; i < Count; i++)
            Result.emplace_back(Out[i].Type, Out[i].Xindex, Out[i].Yindex);
        return Result;
    }
    // A flat scene with floor A (ID 7, 6 x 6 vertices) from terrain vertex
    // (4, 4) at height 40, joined to the terrain at its (0, 0) = terrain
    // (4, 4) and (4, 4) = terrain (8, 8).
    CI_ZKGameMapDataManager& FloorScene(bool bWallAcrossTerrain)
    {
        FMapSceneSpec S = FlatScene();
        if (bWallAcrossTerrain)
            S.Obstacles.BlockRect(6, 0, 6, 29);
        S.bFloors = true;
        FMapFloorSpec A = FMapFloorSpec::Flat(7, 4, 4, 6, 6, 40);
        A.Contacts = {{CONTACT_Terrain, 7, 0, 0, 0, 4, 4}, {CONTACT_Terrain, 7, 0, 4, 4, 8, 8}};
        S.Floors = {A};
        return LoadScene(S);
    }

    FTurn Out[100];
    int Count = -1;
};

TEST_F(RoutePlanning, OpenGroundIsOneStraightSegmentToCellCentres)
{
    LoadScene(FlatScene());
    ASSERT_TRUE(Plan(Terrain(2.5f, 6.5f), Terrain(30.5f, 6.5f)));
    EXPECT_EQ(Cells(), (std::vector<FCell>{{T, 2, 6}, {T, 30, 6}}));
    EXPECT_EQ(Out[0].Loc, At(2, 6) + FVector(8, 8, 0));
    EXPECT_EQ(Out[1].Loc, At(30, 6) + FVector(8, 8, 0));
    EXPECT_EQ(Out[1].ID, 6 * 40 + 30);
}

TEST_F(RoutePlanning, EndsAreCheckedFirst)
{
    FMapSceneSpec S = FlatScene();
    S.Obstacles.BlockRect(20, 0, 29, 29); // a wall between the player and the clicks
    S.Obstacles.BlockRect(0, 0, 1, 1);
    LoadScene(S);
    const struct
    {
        const char* What;
        FTurn Start, End;
        bool bPlanned;
        FCell Last;
    } Cases[] = {
        {"a click on a blocked cell ends at the first free cell back towards the player",
         Terrain(2.5f, 6.5f),
         Terrain(25.5f, 6.5f),
         true,
         {T, 19, 6}},
        {"the same with the player on the far side",
         Terrain(35.5f, 6.5f),
         Terrain(25.5f, 6.5f),
         true,
         {T, 30, 6}},
        {"diagonally", Terrain(10.5f, 2.5f), Terrain(24.5f, 16.5f), true, {T, 19, 11}},
        {"a click on the player's own cell", Terrain(2.5f, 6.5f), Terrain(2.9f, 6.1f), false, {}},
        {"a start on a blocked cell", Terrain(0.5f, 0.5f), Terrain(5.5f, 6.5f), false, {}},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.What);
        EXPECT_EQ(Plan(C.Start, C.End), C.bPlanned);
        if (C.bPlanned)
        {
            EXPECT_EQ(Cells().back(), C.Last);
        }
    }
}

// A 600-cell row: the finder keeps x = 0, 282, 564 and 599, and every
// segment longer than 4,500 units gets a turn at 4,500 units from its start,
// on that cell's vertex.
TEST_F(RoutePlanning, LongSegmentsAreCutEvery4500Units)
{
    LoadScene(FlatScene(600, 4));
    ASSERT_TRUE(Plan(Terrain(0.5f, 1.5f), Terrain(599.5f, 1.5f)));
    EXPECT_EQ(Cells(), (std::vector<FCell>{
                           {T, 0, 1}, {T, 281, 1}, {T, 282, 1}, {T, 563, 1}, {T, 564, 1}, {T, 599, 1}}));
    EXPECT_EQ(Out[1].Loc, At(281, 1));
    for (int i = 1; i < Count; i++)
        EXPECT_LE((Out[i].Loc - Out[i - 1].Loc).Size2D(), 4500.f) << "segment " << i;

    // A short buffer holds the route's first turns, and a cut in a full
    // buffer drops its last turn.
    ASSERT_TRUE(Plan(Terrain(0.5f, 1.5f), Terrain(599.5f, 1.5f), 3));
    EXPECT_EQ(Cells(), (std::vector<FCell>{{T, 0, 1}, {T, 281, 1}, {T, 282, 1}}));
}

TEST_F(RoutePlanning, TerrainRouteWinsWhenTheFloorsAreTheLongWay)
{
    FloorScene(false);
    ASSERT_TRUE(Plan(Terrain(2.5f, 6.5f), Terrain(9.5f, 6.5f)));
    EXPECT_EQ(Cells(), (std::vector<FCell>{{T, 2, 6}, {T, 9, 6}}));
}

// With the terrain cut by a wall the only way leads over the floor: the
// route climbs at one contact and comes down at the other; floor turns
// carry the floor's ID and the contact they head for.
TEST_F(RoutePlanning, RouteOverAFloorWhenTheTerrainIsCut)
{
    FloorScene(true);
    ASSERT_TRUE(Plan(Terrain(2.5f, 6.5f), Terrain(9.5f, 6.5f)));
    EXPECT_EQ(Cells(),
              (std::vector<FCell>{{T, 2, 6}, {T, 4, 4}, {F, 0, 0}, {F, 4, 4}, {T, 8, 8}, {T, 9, 6}}));
    EXPECT_EQ(Out[2].ID, 7);
    EXPECT_EQ(Out[2].ContactIdx, 0);
    EXPECT_EQ(Out[3].ContactIdx, 1);
    EXPECT_EQ(Out[4].ContactIdx, -1);
    EXPECT_EQ(Out[3].Loc, Map->GetFloor(0)->GetVertex(4, 4) + FVector(8, 8, 0));
}

// While a click-ground martial art waits for its point and its record asks
// for a straight approach, the terrain legs of the way over the floors run
// straight, past the block that a search walks round: the fight manager's
// setter of the waiting art tells the engine's map manager, whose planner
// reads it; the wait ended (as at world entry) or an art without the
// approach searches again.
TEST_F(RoutePlanning, AWaitingStraightApproachArtWalksTheTerrainLegsStraight)
{
    FMapSceneSpec S = FlatScene();
    S.Obstacles.BlockRect(6, 0, 6, 29);
    S.Obstacles.BlockRect(3, 5, 3, 5);
    S.bFloors = true;
    FMapFloorSpec A = FMapFloorSpec::Flat(7, 4, 4, 6, 6, 40);
    A.Contacts = {{CONTACT_Terrain, 7, 0, 0, 0, 4, 4}, {CONTACT_Terrain, 7, 0, 4, 4, 8, 8}};
    S.Floors = {A};
    LoadScene(S);
    UGameEngine* Engine = static_cast<UGameEngine*>(StaticConstructObject(UGameEngine::StaticClass()));
    Engine->AddToRoot();
    Engine->MapDataManager = Map.get();
    GGameEngine = Engine;
    FZkGameMgr Mgr;
    GZkGameMgr = &Mgr;
    WogonDataType Straight = FightDataFiles::Art(40), Searched = FightDataFiles::Art(41);
    Straight.bStraightApproach = 1;
    FightDataFiles::WriteArts({Straight, Searched});
    FZkFightMgr& Fight = *Mgr.m_FZkFightMgr;
    Fight.LoadWogonData();
    const std::vector<FCell> StraightCells{{T, 2, 6}, {T, 4, 4}, {F, 0, 0}, {F, 4, 4}, {T, 8, 8}, {T, 9, 6}};
    const auto Planned = [&]
    {
        EXPECT_TRUE(Plan(Terrain(2.5f, 6.5f), Terrain(9.5f, 6.5f)));
        return Cells();
    };

    EXPECT_GT(Planned().size(), StraightCells.size()) << "no art waits: round the block";
    Fight.SetClickGroundStatus(FZkFightMgr::CLICKGROUND_Waiting, 40, 1, 0);
    EXPECT_EQ(Planned(), StraightCells);
    Fight.SetClickGroundStatus(0, 0, 0, 0);
    EXPECT_GT(Planned().size(), StraightCells.size()) << "the wait is over";
    Fight.SetClickGroundStatus(FZkFightMgr::CLICKGROUND_Waiting, 41, 1, 0);
    EXPECT_GT(Planned().size(), StraightCells.size()) << "the art's record asks for no straight approach";

    GZkGameMgr = nullptr;
    GGameEngine = nullptr;
    Engine->MapDataManager = nullptr;
    Engine->RemoveFromRoot();
    Engine->ConditionalDestroy();
}

TEST_F(RoutePlanning, TwoFloorsAcrossTheWayPlanOnlyTheTerrainRoute)
{
    FMapSceneSpec S = FlatScene();
    S.bFloors = true;
    S.Floors = {FMapFloorSpec::Flat(7, 4, 4, 5, 5, 40), FMapFloorSpec::Flat(9, 10, 4, 5, 5, 60)};
    S.Floors[0].Contacts = {{CONTACT_Terrain, 7, 0, 0, 0, 4, 4}};
    LoadScene(S);
    ASSERT_TRUE(Plan(Terrain(2.5f, 6.5f), Terrain(16.5f, 6.5f)));
    EXPECT_EQ(Map->GetPrimeCount(1), 0);
    EXPECT_EQ(Cells(), (std::vector<FCell>{{T, 2, 6}, {T, 16, 6}}));
}

TEST_F(RoutePlanning, BlockedFloorEndMovesToAFreeFloorCell)
{
    FMapSceneSpec S = FlatScene();
    S.bFloors = true;
    FMapFloorSpec A = FMapFloorSpec::Flat(7, 4, 4, 9, 5, 40);
    A.Bits.BlockRect(3, 0, 5, 3);
    S.Floors = {A};
    LoadScene(S);
    // The picking's turn on the blocked floor cell (4, 2).
    FTurn End;
    End.Type = F;
    End.ID = 7;
    End.Xindex = 4;
    End.Yindex = 2;
    End.Loc = At(8.5f, 6.5f, 40);
    FTurn Start = Floor(7, 5.5f, 6.5f), CheckedStart, CheckedEnd;
    ASSERT_TRUE(Map->CheckStartEndTurn(Start, End, CheckedStart, CheckedEnd));
    EXPECT_EQ(FCell(CheckedEnd.Type, CheckedEnd.Xindex, CheckedEnd.Yindex), FCell(F, 2, 2));
    EXPECT_EQ(CheckedEnd.ID, 7);
}

TEST_F(RoutePlanning, StraightLines)
{
    FMapSceneSpec S = FlatScene();
    S.Obstacles.BlockRect(10, 10, 12, 12);
    LoadScene(S);
    EXPECT_TRUE(Map->IsStraightLine(At(2.5f, 2.5f, 0), At(30.5f, 2.5f, 0)));
    EXPECT_FALSE(Map->IsStraightLine(At(2.5f, 2.5f, 0), At(20.5f, 20.5f, 0)));
    EXPECT_FALSE(Map->IsStraightLine(At(2.5f, 2.5f, 0), At(2.6f, 2.6f, 0))) << "one cell";
}
} // namespace RoutePlanningTestLocal
