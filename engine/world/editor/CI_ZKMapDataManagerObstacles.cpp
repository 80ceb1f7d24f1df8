// The obstacle table of the map data manager: single cells, the slope test,
// the full rebuild and the scan for cells shut in by blocked ones.
#include "world/editor/CI_ZKMapDataManager.h"

#include <algorithm>
#include <cmath>

#include "world/editor/CI_ZKMapData.h"
#include "world/editor/MapBuildProgress.h"

namespace
{
// A rise of one unit a unit: tan(45 degrees).
const double SteepSlope = std::tan(3.14159265358979323846 / 4);

// The eight neighbours of a cell, in the order the slope test samples them.
constexpr int Neighbours[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};

// Vertex counts turned into cell counts, one fewer on each axis. The lower bound of 0 keeps an
// empty grid from giving -1.
void CellCounts(const CI_ZKMapData& Grid, int& Columns, int& Rows)
{
    Grid.GetQuad(Columns, Rows);
    Columns = std::max(0, Columns - 1);
    Rows = std::max(0, Rows - 1);
}
} // namespace

bool CI_ZKMapDataManager::SetObstacle(int Column, int Row, BYTE Value, bool bUpdateDisplay)
{
    guard(CI_ZKMapDataManager::SetObstacle);
    if (!HeightMap)
        return false;
    int Columns, Rows;
    CellCounts(*HeightMap, Columns, Rows);
    // Each axis inside the table, so that a column past the last does not
    // land on the next row's first cell.
    if (Column < 0 || Row < 0 || Column >= Columns || Row >= Rows)
        return false;
    const size_t Cell = static_cast<size_t>(Column) + static_cast<size_t>(Row) * Columns;
    // The table's own size is checked too, since it is kept apart from the grid. An unchanged
    // value returns false as well, so false does not always mean a bad position.
    if (Cell >= ObstacleTable.size() || ObstacleTable[Cell] == Value)
        return false;
    ObstacleTable[Cell] = Value;
    // With the display update the result is that of UpdateObstacleDisplay; by then the table is
    // already changed either way.
    return !bUpdateDisplay || UpdateObstacleDisplay(static_cast<int>(Cell), Value);
    unguard;
}

bool CI_ZKMapDataManager::SetObstacle(FVector& P, BYTE Value, bool bUpdateDisplay)
{
    int X, Y;
    if (!HeightMap || HeightMap->IsOutSide(P))
        return false;
    // The cell's own result is dropped: this overload returns true for a position inside the grid
    // even if the value was already there.
    if (HeightMap->GetXYIndex(P, X, Y))
        SetObstacle(X, Y, Value, bUpdateDisplay);
    return true;
}

BYTE CI_ZKMapDataManager::GetObstacle(FVector& P)
{
    int X, Y, Columns, Rows;
    // Whatever cannot be looked up reads as blocked, so callers need no separate test for leaving
    // the map.
    if (!HeightMap || !HeightMap->GetXYIndex(P, X, Y))
        return 1;
    CellCounts(*HeightMap, Columns, Rows);
    const size_t Cell = static_cast<size_t>(X) + static_cast<size_t>(Y) * Columns;
    // The column is tested by itself, since X equal to Columns would otherwise read the first cell
    // of the next row.
    if (X >= Columns || Y >= Rows || Cell >= ObstacleTable.size())
        return 1;
    return ObstacleTable[Cell];
}

bool CI_ZKMapDataManager::ShouldBeObstacle(const FVector* P)
{
    if (!HeightMap || !P)
        return false;
    int SX, SY, SZ;
    HeightMap->GetScale(SX, SY, SZ);
    for (const auto& N : Neighbours)
    {
        const double DX = N[0] * SX, DY = N[1] * SY;
        const FVector Sample(P->X + static_cast<FLOAT>(DX), P->Y + static_cast<FLOAT>(DY), 0.f);
        const double Rise = static_cast<double>(P->Z) - HeightMap->GetHeight(Sample);
        // The rise is divided by the true distance, which is longer on a diagonal. At a scale of
        // 100, a rise of 100 towards a side neighbour is slope 1 and blocks, but towards a corner
        // neighbour it is 100 / 141.4, about 0.71, and does not. The absolute value makes drops
        // count like climbs.
        if (std::fabs(Rise / std::sqrt(DX * DX + DY * DY)) >= SteepSlope)
            return true;
    }
    return false;
}

void CI_ZKMapDataManager::AutoSetObstacle(FVector& A, FVector& B, bool bOnlyAdd, bool bUpdateDisplay,
                                          bool bShowProgress)
{
    guard(CI_ZKMapDataManager::AutoSetObstacle);
    if (!HeightMap)
        return;
    int Columns, Rows, SX, SY, SZ;
    CellCounts(*HeightMap, Columns, Rows);
    HeightMap->GetScale(SX, SY, SZ);
    if (!Columns || !Rows)
        return;
    auto Cells = [](FLOAT From, FLOAT To, FLOAT Start, int Size, int Count, int& First, int& Last)
    {
        double F = std::floor((From - Start) / Size), L = std::floor((To - Start) / Size);
        // The corners may come in either order: from 650 to 120 at a scale of 100 gives 6 and 1,
        // swapped to 1 and 6. A range beside the grid is clamped to its edge cell.
        if (F > L)
            std::swap(F, L);
        First = static_cast<int>(std::clamp(F, 0.0, Count - 1.0));
        Last = static_cast<int>(std::clamp(L, 0.0, Count - 1.0));
    };
    int X0, X1, Y0, Y1;
    Cells(A.X, B.X, StartPos.X, SX, Columns, X0, X1);
    Cells(A.Y, B.Y, StartPos.Y, SY, Rows, Y0, Y1);
    for (int j = Y0; j <= Y1; j++)
    {
        if (bShowProgress)
            GWarn->StatusUpdatef(j - Y0, Y1 - Y0 + 1, TEXT("自動計算障礙點:%d/%d"), j - Y0, Y1 - Y0 + 1);
        for (int i = X0; i <= X1; i++)
        {
            // The vertex is the cell's lower corner, so half the scale on both axes leads to the
            // middle. The height is then read there, as the corner's own Z would misstate a
            // sloping cell.
            FVector Centre = HeightMap->GetVertex(i, j).Position + FVector(SX / 2.f, SY / 2.f, 0.f);
            Centre.Z = HeightMap->GetHeight(Centre);
            const bool bSteep = ShouldBeObstacle(&Centre);
            // With bOnlyAdd, cells that are not steep are left alone, which keeps blocks set by
            // other means; without it they are freed.
            if (bSteep || !bOnlyAdd)
                SetObstacle(i, j, bSteep ? 1 : 0, bUpdateDisplay);
        }
    }
    unguard;
}

void CI_ZKMapDataManager::ReBuildObstacleTable(const ULevel* Level, int Number)
{
    guard(CI_ZKMapDataManager::ReBuildObstacleTable);
    if (ObstacleTable.empty() || !HeightMap)
        return;
    bModified = true;
    // The steps that follow build on each other: slopes first, then holes, then meshes, where a
    // later step overrides an earlier one.
    std::fill(ObstacleTable.begin(), ObstacleTable.end(), 0);
    FVector Start, End;
    HeightMap->GetStartEnd(Start, End);
    // bOnlyAdd is false and the corners are those of the grid, so the slope test decides every
    // cell.
    AutoSetObstacle(Start, End, false, false, true);
    // Terrain holes and ground outside every terrain.
    int Columns, Rows;
    CellCounts(*HeightMap, Columns, Rows);
    // Holes can only add blocks here. The table is written directly, with no display update.
    for (int j = 0; j < Rows; j++)
        for (int i = 0; i < Columns; i++)
            if (!GetTerrainVisiblility(HeightMap->GetVertex(i, j).Position))
                ObstacleTable[i + static_cast<size_t>(j) * Columns] = 1;
    FMapBuildProgress Meshes{TEXT("更新 ZKMapData%d 的障礙點表-物件:%d%c "), Number};
    // Obstacles only; the heights were settled before and the slope test above has already used
    // them.
    ImprintLevelMeshes(Level, false, true, Meshes);
    unguard;
}

void CI_ZKMapDataManager::SetAllObstacle(BYTE Value)
{
    // Fills the table alone and leaves the display as it is.
    std::fill(ObstacleTable.begin(), ObstacleTable.end(), Value);
}

void CI_ZKMapDataManager::ScanObstacleTable(int Number, int Count)
{
    guard(CI_ZKMapDataManager::ScanObstacleTable);
    if (!HeightMap)
        return;
    // Cleared before the size check, so a scan that cannot run leaves no results from an earlier
    // one.
    SuspiciousCells.clear();
    int Columns, Rows;
    CellCounts(*HeightMap, Columns, Rows);
    const int Total = Columns * Rows;
    if (static_cast<size_t>(Total) > ObstacleTable.size())
        return;
    // Begun after the early returns, so that it is matched by EndSlowTask on the normal way out.
    GWarn->BeginSlowTask(TEXT("掃描障礙點"), 1);
    // The border counts as blocked.
    auto Blocked = [&](int i, int j)
    { return i < 0 || j < 0 || i >= Columns || j >= Rows || ObstacleTable[i + j * Columns] != 0; };
    // About a hundred progress updates in all: 2500 cells report every 25. The minimum of 1
    // prevents a modulo by zero on grids of fewer than 100 cells.
    const int Step = std::max(1, Total / 100);
    for (int j = 0; j < Rows; j++)
        for (int i = 0; i < Columns; i++)
        {
            const int Cell = i + j * Columns;
            if (ObstacleTable[Cell] != 0)
                continue;
            // Each blocked side adds 1, so 3 is a dead end and 4 a closed cell. In a corner of the
            // map the border already gives 2, and one blocked neighbour is enough. The position
            // kept is the cell's corner vertex, not its middle.
            if (Blocked(i, j - 1) + Blocked(i, j + 1) + Blocked(i - 1, j) + Blocked(i + 1, j) >= 3)
                SuspiciousCells.push_back(HeightMap->GetVertex(i, j).Position);
            if ((Cell + 1) % Step == 0)
                GWarn->StatusUpdatef(Cell + 1, Total, TEXT("掃描障礙點%d/%d: %d/%d"), Number, Count, Cell + 1,
                                     Total);
        }
    GWarn->EndSlowTask();
    unguard;
}
