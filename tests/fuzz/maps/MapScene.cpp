/*
 * Puts one input's packs into the map data folder, then drives a new map manager over them.
 * WritePacks has to run before ArriveAndWalk, as the two share only that folder and the scene
 * number. The walk ends early if the scene does not load; otherwise it adds the obstacles, probes
 * points taken from the scene's own bounds, switches the dynamic obstacles and searches two
 * routes. No answer is compared with an expected one.
 */
#include "MapScene.h"

#include "world/CI_ZKGameMapDataManager.h"

#include <memory>

namespace ZkFuzz
{
namespace
{
using FI_PathTurn = CI_ZKGameMapDataManager::FI_PathTurn;

// The points asked about: the corners, the centre, a cell inside each corner
// and points outside the scene.
std::vector<FVector> Probes(const CI_ZKGameMapDataManager& Map)
{
    FVector Start, End;
    Map.GetStartEnd(Start, End);
    const FVector Mid = (Start + End) * 0.5f;
    // The order matters: ArriveAndWalk picks its route ends by index (0, 2, 3 and 4).
    return {Start,
            End,
            Mid,
            Start + FVector(8, 8, 0),
            End - FVector(8, 8, 0),
            FVector(Start.X, End.Y, 0),
            FVector(End.X, Start.Y, 0),
            Start - FVector(100, 100, 0),
            End + FVector(100, 100, 0)};
}

void AskGround(CI_ZKGameMapDataManager& Map, const FVector& P)
{
    int Height = 0;
    Map.GetTerrainHeight(P, Height);
    Map.IsObstacle(P);
    for (int i = 0; i < Map.GetFloorCount(); i++)
    {
        const int FloorID = Map.GetFloor(i)->GetID();
        Map.GetFloorHeight(FloorID, P, Height);
        Map.GetHeight(P, Height, FloorID);
        FI_PathTurn Turn;
        Map.GetFloorPathTurn(P, FloorID, Turn, false);
    }
    int FloorID = 0;
    Map.TerrainIsContactToFloor(P, FloorID);
    FI_PathTurn Turn;
    const float HalfHeight = 40.f;
    Map.LocToPathTurn(P, HalfHeight, Turn);
    FI_PathTurn Near;
    if (Map.GetTerrainPathTurn(P, Turn))
        Map.GetValidNearestTurn(Turn, Near);
    // Picking: a ray from above the point straight down.
    FCheckResult Hit;
    Map.LineCheckRay(P + FVector(0, 0, 2000), P - FVector(0, 0, 2000), Turn, Hit);
}

// A click-to-move route from one point to another, and its turns read.
void Route(CI_ZKGameMapDataManager& Map, const FVector& From, const FVector& To)
{
    static FI_PathTurn Out[CI_ZKGameMapDataManager::MAX_ROUTE_TURNS];
    FI_PathTurn A, B, CheckedA, CheckedB;
    const float HalfHeight = 40.f;
    if (!Map.LocToPathTurn(From, HalfHeight, A) || !Map.LocToPathTurn(To, HalfHeight, B))
        return;
    // The answer is dropped, so the path search below runs for straight lines too.
    Map.IsStraightLine(From, To);
    if (!Map.CheckStartEndTurn(A, B, CheckedA, CheckedB))
        return;
    int Count = 0;
    if (Map.PathFinding(CheckedA, CheckedB, Out, CI_ZKGameMapDataManager::MAX_ROUTE_TURNS, Count))
    {
        FI_PathTurn Turn;
        // The turns come from the manager, not from Out; Guard ends the loop even if the manager
        // never reports the last one.
        for (int Guard = 0; Guard < CI_ZKGameMapDataManager::MAX_ROUTE_TURNS && Map.GetNextPathTurn(Turn);
             Guard++)
        {
        }
    }
}
} // namespace

void WritePacks(const std::vector<std::pair<const char*, std::string>>& Packs)
{
    // Writing alone would replace only packs of the same name, so an earlier input's
    // MapObstacle.mos would still be there for a scene-only input.
    ZkTest::RemovePacks();
    for (const auto& [Name, Bytes] : Packs)
        ZkTest::WritePack(Name, Bytes);
}

std::string PackOfOneEntry(const uint8_t* Data, size_t Size)
{
    return ZkTest::BuildPack(
        {{std::to_string(FuzzScene), std::string(reinterpret_cast<const char*>(Data), Size)}});
}

std::string PlainSceneEntry()
{
    const auto Scene = ZkTest::FMapSceneSpec::Grid(0.f, 0.f, 8, 8, [](int, int) { return 0; });
    return ZkTest::BuildSceneEntry(Scene);
}

void ArriveAndWalk()
{
    auto Map = std::make_unique<CI_ZKGameMapDataManager>();
    Map->CheckFileExists(FuzzScene);
    if (!Map->Load(FuzzScene))
        return;
    // Neither result is checked: a scene whose obstacle entries are absent or unreadable is still
    // walked.
    Map->LoadStaticObsData(FuzzScene);
    Map->LoadDynamicObsData(FuzzScene);
    const std::vector<FVector> Points = Probes(*Map);
    for (const FVector& P : Points)
        AskGround(*Map, P);
    for (int i = 0; i < Map->GetDynamicObstacleCount(); i++)
    {
        // Off, then on again, so the routes below run with the obstacles switched on.
        const BYTE ID = Map->GetDynamicObstacle(i).ID;
        Map->SwitchDynamicObstacle(ID, false);
        Map->SwitchDynamicObstacle(ID, true);
    }
    Route(*Map, Points[3], Points[4]);
    Route(*Map, Points[2], Points[0]);
    // Sixteen positions, with x and y each taking 0, 7, 14 and 21.
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 4; x++)
            Map->GetZKWorldPos(x * 7, y * 7, nullptr, 0);
}
} // namespace ZkFuzz
