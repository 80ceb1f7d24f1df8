// Flood fill of the obstacle table: blocks the free cells reachable from a
// point through free cells, with a bounded queue of cells still to visit.
#include "world/editor/CI_ZKMapDataManager.h"

#include "world/editor/CI_ZKMapData.h"

namespace
{
constexpr size_t MaxFillQueue = 5000;
} // namespace

// A cell waits at most once: one already queued counts as success, and false means only that the
// queue is full.
bool CI_ZKMapDataManager::AddWaitFillingObstacle(int Cell)
{
    if (GetWaitFillingObstacle(Cell) >= 0)
        return true;
    if (FillQueue.size() >= MaxFillQueue)
        return false;
    FillQueue.push_back(Cell);
    return true;
}

void CI_ZKMapDataManager::RemoveWaitFillingObstacle(int Cell)
{
    const int Position = GetWaitFillingObstacle(Cell);
    if (Position >= 0)
        FillQueue.erase(FillQueue.begin() + Position);
}

int CI_ZKMapDataManager::GetWaitFillingObstacle(int Cell) const
{
    // The search starts at the back because FillObstacle works there, with the current cell at
    // most four places from the end.
    for (int i = static_cast<int>(FillQueue.size()) - 1; i >= 0; i--)
        if (FillQueue[i] == Cell)
            return i;
    return -1;
}

void CI_ZKMapDataManager::FillObstacle(FVector P)
{
    guard(CI_ZKMapDataManager::FillObstacle);
    FillQueue.clear();
    if (!HeightMap || GetObstacle(P) != 0)
        return;
    int Columns, Rows, X, Y;
    HeightMap->GetQuad(Columns, Rows);
    const int CellColumns = Columns - 1, Cells = static_cast<int>(ObstacleTable.size());
    if (!HeightMap->GetXYIndex(P, X, Y) || X >= CellColumns || X + Y * CellColumns >= Cells)
        return;
    auto Visit = [&](int Cell)
    {
        // A dropped cell can still be queued later, when another of its neighbours is visited.
        if (ObstacleTable[Cell] == 0 && GetWaitFillingObstacle(Cell) < 0)
            AddWaitFillingObstacle(Cell); // dropped when the queue is full
    };
    AddWaitFillingObstacle(X + Y * CellColumns);
    while (!FillQueue.empty())
    {
        // Taking the newest cell makes the fill depth-first. With 10 cells a row, cell 23 is
        // column 3 and its neighbours are 13, 33, 22 and 24.
        const int C = FillQueue.back(), Column = C % CellColumns;
        if (C >= CellColumns)
            Visit(C - CellColumns);
        if (C + CellColumns < Cells)
            Visit(C + CellColumns);
        // Without the column tests, cell 20 would spread to 19, at the far end of the row above.
        if (Column > 0)
            Visit(C - 1);
        if (Column + 1 < CellColumns)
            Visit(C + 1);
        SetObstacle(Column, C / CellColumns, 1, true);
        // Removed by value, since neighbours may have been queued behind it.
        RemoveWaitFillingObstacle(C);
    }
    unguard;
}
