// The map data manager's lifetime, terrains, rectangle and cell properties.
#include "world/editor/CI_ZKMapDataManager.h"

#include <algorithm>
#include <cmath>

#include "InfoActors.h"
#include "world/CI_ZKGameMapDataManager.h"
#include "world/editor/CI_ZKMapData.h"
#include "world/editor/CI_ZKMapFloor.h"

namespace
{
const FColor HeightWire(255, 255, 0), PropertyWire(0, 255, 255);
constexpr int PropertyCellSize = 256;

// Cells of a grid: one fewer than its vertices each way, none without a
// whole cell.
int CellCount(const CI_ZKMapData& Grid)
{
    int Columns, Rows;
    Grid.GetQuad(Columns, Rows);
    // 33 x 17 vertices enclose 32 x 16 = 512 cells.
    return Columns > 1 && Rows > 1 ? (Columns - 1) * (Rows - 1) : 0;
}

// The property cell under P, or -1. Each axis must lie inside the table, so
// that a point off one edge does not land on a cell of the next row.
int PropertyCell(const CI_ZKMapData* Grid, const std::vector<DWORD>& Table, const FVector& Start,
                 const FVector& P)
{
    // Without a property grid no cell is found, whatever the table still holds.
    if (!Grid)
        return -1;
    int Columns, Rows;
    Grid->GetQuad(Columns, Rows);
    // Kept as doubles until the range test has passed, since converting a huge value or NaN to an
    // integer first would be undefined.
    const double X = std::floor((P.X - Start.X) / PropertyCellSize),
                 Y = std::floor((P.Y - Start.Y) / PropertyCellSize);
    // The negated form also turns NaN away, as every comparison with it is false.
    if (!(X >= 0 && Y >= 0 && X < Columns - 1 && Y < Rows - 1))
        return -1;
    // A row holds one cell fewer than vertices: with 5 vertex columns, cell (2, 1) is 2 + 1 x 4 =
    // 6.
    const size_t Cell = static_cast<size_t>(X) + static_cast<size_t>(Y) * (Columns - 1);
    return Cell < Table.size() ? static_cast<int>(Cell) : -1;
}
} // namespace

CI_ZKMapDataManager::CI_ZKMapDataManager(ATerrainInfo* Terrain)
{
    if (Terrain)
    {
        TerrainInfos.push_back(Terrain);
        // The first terrain's own height serves as the lowest until another is set.
        Lowest = Terrain->Location.Z;
    }
}

CI_ZKMapDataManager::~CI_ZKMapDataManager()
{
    TerrainInfos.clear();
    // Frees the grids, floors and dynamic obstacles, which the manager owns; the terrains are only
    // forgotten.
    Init(nullptr);
    PropertyTable.clear();
    SuspiciousCells.clear();
    FillQueue.clear();
}

void CI_ZKMapDataManager::Init(ATerrainInfo* Terrain)
{
    guard(CI_ZKMapDataManager::Init);
    TerrainInfos.clear();
    if (Terrain)
        TerrainInfos.push_back(Terrain);
    ObstacleTable.clear();
    ObstacleIndexTable.clear();
    ObstacleSectors.clear();
    StartPos = EndPos = FVector();
    delete HeightMap;
    delete PropertyMap;
    // Cleared at once, so that a later Init, BuildMeshes or the destructor does not delete the
    // grids twice.
    HeightMap = PropertyMap = nullptr;
    for (CI_ZKMapFloor* Floor : Floors)
        delete Floor;
    Floors.clear();
    for (CI_ZKDynamicObstacle* Obstacle : DynamicObstacles)
        delete Obstacle;
    DynamicObstacles.clear();
    bModified = false;
    unguard;
}

// Null and terrains already listed are ignored; new ones go to the end, so the first one keeps its
// place.
void CI_ZKMapDataManager::AddTerrainInfo(ATerrainInfo* Terrain)
{
    if (Terrain && GetTerrainInfoIdx(Terrain) < 0)
        TerrainInfos.push_back(Terrain);
}

void CI_ZKMapDataManager::ClearTerrainInfos()
{
    TerrainInfos.clear();
}

int CI_ZKMapDataManager::GetTerrainInfoCount() const
{
    return static_cast<int>(TerrainInfos.size());
}

ATerrainInfo* CI_ZKMapDataManager::GetTerrainInfo(int Index) const
{
    return Index >= 0 && Index < GetTerrainInfoCount() ? TerrainInfos[Index] : nullptr;
}

int CI_ZKMapDataManager::GetTerrainInfoIdx(ATerrainInfo* Terrain) const
{
    if (!Terrain)
        return -1;
    const auto It = std::find(TerrainInfos.begin(), TerrainInfos.end(), Terrain);
    return It == TerrainInfos.end() ? -1 : static_cast<int>(It - TerrainInfos.begin());
}

// Replaces the grids and their tables only; unlike Init it keeps the terrains, floors and dynamic
// obstacles.
void CI_ZKMapDataManager::BuildMeshes(FVector A, FVector B, bool bWithProperties)
{
    guard(CI_ZKMapDataManager::BuildMeshes);
    StartPos = FVector(std::fmin(A.X, B.X), std::fmin(A.Y, B.Y), 0);
    EndPos = FVector(std::fmax(A.X, B.X), std::fmax(A.Y, B.Y), 0);
    delete HeightMap;
    delete PropertyMap;
    // Null before the new grids are made: PropertyMap stays so without properties, and
    // SetPositionProperty then returns false.
    HeightMap = PropertyMap = nullptr;
    ObstacleTable.clear();
    ObstacleIndexTable.clear();
    ObstacleSectors.clear();
    PropertyTable.clear();
    HeightMap = new CI_ZKMapData(PT_LineList, A, B, HeightCellSize, HeightCellSize, 1, HeightWire, 0.f);
    // One byte a cell, not a vertex, and 0 means free; a rectangle without a whole cell gives an
    // empty table.
    ObstacleTable.assign(CellCount(*HeightMap), 0);
    if (bWithProperties)
    {
        PropertyMap =
            new CI_ZKMapData(PT_LineList, A, B, PropertyCellSize, PropertyCellSize, 1, PropertyWire, 10.f);
        PropertyTable.assign(CellCount(*PropertyMap), 0);
    }
    // Must follow the filling of the obstacle table, from which the sectors are rebuilt.
    RefreshObstacleStreamsSectors();
    unguard;
}

void CI_ZKMapDataManager::GetStartEnd(FVector& OutStart, FVector& OutEnd) const
{
    OutStart = StartPos;
    OutEnd = EndPos;
}

FVector CI_ZKMapDataManager::GetRelative2DLocation(FVector P) const
{
    // StartPos has Z 0, so the height passes through unchanged, here and on the way back.
    return P - StartPos;
}

FVector CI_ZKMapDataManager::GetAbsoulte2DLocation(FVector P) const
{
    return P + StartPos;
}

// Does nothing without a height grid, and lasts until the next BuildMeshes, which starts again
// with the default colour.
void CI_ZKMapDataManager::SetHeightMapWireColor(FColor Color)
{
    if (HeightMap)
        HeightMap->SetWireColor(Color);
}

CI_ZKMapFloor* CI_ZKMapDataManager::GetFloor(int Index) const
{
    return Index >= 0 && Index < GetFloorCount() ? Floors[Index] : nullptr;
}

// True only when the stored value changed: a point off the table and a value already there both
// give false, so a caller cannot tell them apart by the result.
bool CI_ZKMapDataManager::SetPositionProperty(FVector& P, DWORD Value)
{
    const int Cell = PropertyCell(PropertyMap, PropertyTable, StartPos, P);
    if (Cell < 0 || PropertyTable[Cell] == Value)
        return false;
    PropertyTable[Cell] = Value;
    return true;
}

DWORD CI_ZKMapDataManager::GetPositionProperty(FVector& P)
{
    const int Cell = PropertyCell(PropertyMap, PropertyTable, StartPos, P);
    // 0 off the table, the same as for a cell that was never set.
    return Cell < 0 ? 0 : PropertyTable[Cell];
}
