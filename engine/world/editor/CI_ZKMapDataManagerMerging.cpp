// Merging: another manager's heights, free cells and properties copied into
// this one where its rectangle lies over this one's.
#include "world/editor/CI_ZKMapDataManager.h"

#include <algorithm>
#include <cmath>

#include "world/editor/CI_ZKMapData.h"

namespace
{
// Each vertex of Grid inside Other's rectangle takes Other's height there;
// then every sector box is reset.
void CopyHeights(CI_ZKMapData& Grid, const CI_ZKMapData& Other, const FVector& OtherStart,
                 const FVector& OtherEnd)
{
    FVector Start, End;
    Grid.GetStartEnd(Start, End);
    int SX, SY, SZ, Columns, Rows;
    Grid.GetScale(SX, SY, SZ);
    Grid.GetQuad(Columns, Rows);
    // An empty grid would give the clamp an upper bound below zero.
    if (Columns > 0 && Rows > 0)
    {
        auto Clamp = [](double V, int Count) { return static_cast<int>(std::clamp(V, 0.0, Count - 1.0)); };
        // Rounded inwards, so that just the vertices within the other rectangle are written. With
        // a start of 0 and a scale of 100, 250..610 gives columns 3 to 6, while 250..290 gives 3
        // to 2 and the loop does not run.
        const int X0 = Clamp(std::ceil((OtherStart.X - Start.X) / SX), Columns);
        const int Y0 = Clamp(std::ceil((OtherStart.Y - Start.Y) / SY), Rows);
        const int X1 = Clamp(std::floor((OtherEnd.X - Start.X) / SX), Columns);
        const int Y1 = Clamp(std::floor((OtherEnd.Y - Start.Y) / SY), Rows);
        for (int j = Y0; j <= Y1; j++)
            for (int i = X0; i <= X1; i++)
            {
                FVector& V = Grid.GetVertex(i, j).Position;
                V.Z = Other.GetHeight(V);
            }
    }
    for (CI_ZKMapSector& S : Grid.GetSectors())
        S.ResetBoundingBox(&Grid);
    Grid.BumpRevision();
}
} // namespace

void CI_ZKMapDataManager::UpdateByZKMapDataManager(CI_ZKMapDataManager* Other)
{
    guard(CI_ZKMapDataManager::UpdateByZKMapDataManager);
    if (!Other || !Other->HeightMap || !HeightMap)
        return;
    const FVector& OS = Other->StartPos;
    // The overlap test below uses the managers' rectangles, and the same corners then bound the
    // copying of both grids.
    const FVector& OE = Other->EndPos;
    // Rectangles that only touch share no cell.
    if (!(OS.X < EndPos.X && OS.Y < EndPos.Y && OE.X > StartPos.X && OE.Y > StartPos.Y))
        return;
    CopyHeights(*HeightMap, *Other->HeightMap, OS, OE);

    // Only free cells travel: a merge target starts with every cell blocked.
    int Columns, Rows;
    Other->HeightMap->GetQuad(Columns, Rows);
    for (int j = 0; j + 1 < Rows; j++)
        for (int i = 0; i + 1 < Columns; i++)
        {
            // A row has one cell fewer than it has vertices: with 5 vertices across there are 4
            // cells, and cell (1, 2) is entry 9.
            const size_t Cell = static_cast<size_t>(i) + static_cast<size_t>(j) * (Columns - 1);
            // The cell is found again by its corner's position, because the two grids can start at
            // different places. SetObstacle ignores a position outside this grid, and the display
            // is left for the refresh at the end.
            if (Cell < Other->ObstacleTable.size() && Other->ObstacleTable[Cell] == 0)
                SetObstacle(Other->HeightMap->GetVertex(i, j).Position, 0, false);
        }

    if (PropertyMap && Other->PropertyMap && !Other->PropertyTable.empty())
    {
        CopyHeights(*PropertyMap, *Other->PropertyMap, OS, OE);
        // Columns and Rows now describe the other property grid, whose size need not match its
        // height grid.
        Other->PropertyMap->GetQuad(Columns, Rows);
        for (int j = 0; j + 1 < Rows; j++)
            for (int i = 0; i + 1 < Columns; i++)
            {
                const size_t Cell = static_cast<size_t>(i) + static_cast<size_t>(j) * (Columns - 1);
                // A zero property is not copied, so this manager's own value stays in that place.
                if (Cell < Other->PropertyTable.size() && Other->PropertyTable[Cell] != 0)
                    SetPositionProperty(Other->PropertyMap->GetVertex(i, j).Position,
                                        Other->PropertyTable[Cell]);
            }
    }

    // Copied first, because inserting a vector's own range into itself is not allowed, and that is
    // what would happen if Other were this manager. Terrains present in both lists are not
    // filtered out.
    const std::vector<ATerrainInfo*> Theirs = Other->TerrainInfos;
    TerrainInfos.insert(TerrainInfos.end(), Theirs.begin(), Theirs.end());
    RefreshObstacleStreamsSectors();
    unguard;
}
