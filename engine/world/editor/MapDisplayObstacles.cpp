// The display of the obstacle table: one index buffer a height sector over
// the height grid's vertices, each blocked cell six lines (both diagonals
// and the four edges), kept up to date cell by cell.
#include "world/editor/CI_ZKMapDataManager.h"

#include <algorithm>

#include "Client.h"
#include "Material.h"
#include "SceneNode.h"
#include "world/editor/CI_ZKMapData.h"

namespace
{
// Six lines with two indices each.
constexpr int IndicesPerCell = 12;
constexpr DWORD ShowObstacles = 2;
constexpr FLOAT ObstacleLift = 5.f;
const FColor ObstacleColour(255, 0, 0);

// The six lines of the cell whose corner has relative index Q, in rows of
// W vertices; a free cell's lines have no length.
void WriteCellLines(WORD* Out, int Q, int W, bool bBlocked)
{
    // Example with Q = 10 and W = 65: the diagonals are 10-76 and 11-75, and the edges 10-11,
    // 11-76, 76-75 and 75-10. Q counts from the sector's first vertex, which keeps the numbers
    // small enough for 16-bit indices.
    const int Lines[IndicesPerCell] = {Q,     Q + W + 1, Q + 1,     Q + W, Q,     Q + 1,
                                       Q + 1, Q + W + 1, Q + W + 1, Q + W, Q + W, Q};
    // A free cell keeps its twelve entries, all 0, instead of giving them up. Removing them would
    // shift the cells behind it and break their offsets in ObstacleIndexTable.
    for (int i = 0; i < IndicesPerCell; i++)
        Out[i] = bBlocked ? static_cast<WORD>(Lines[i]) : 0;
}

// The obstacle display's own flat-colour material (as the grids draw with).
UMaterial* ObstacleMaterial()
{
    // Built at the first use and kept for the rest of the run. Both objects are added to the root
    // set because the garbage collector does not see a static C++ pointer and could otherwise
    // destroy them.
    static UFinalBlend* Blend = nullptr;
    if (!Blend)
    {
        UColorModifier* Constant =
            ConstructObject<UColorModifier>(UColorModifier::StaticClass(), GetTransientPackage());
        Blend = ConstructObject<UFinalBlend>(UFinalBlend::StaticClass(), GetTransientPackage());
        Blend->Material = Constant;
        Constant->Color = ObstacleColour;
        Constant->AddToRoot();
        Blend->AddToRoot();
    }
    return Blend;
}

// Copies only the sector's place in the grid and its bounds. Indices, PrimitiveCount, CacheId and
// Revision belong to the obstacle display and are left alone, so this can also refresh a sector
// that already holds lines.
void CopyBlock(CI_ZKMapSector& To, const CI_ZKMapSector& From)
{
    To.Columns = From.Columns, To.Rows = From.Rows;
    To.Box = From.Box;
    To.FirstVertex = From.FirstVertex;
    To.MinIndex = From.MinIndex, To.MaxIndex = From.MaxIndex;
}
} // namespace

// Builds the whole display anew from ObstacleTable. It makes one obstacle sector for each height
// sector, in the same order, and the other methods rely on that: UpdateObstacleSectors pairs them
// by index and RenderObstacle uses the height grid's sector numbers.
void CI_ZKMapDataManager::RefreshObstacleStreamsSectors()
{
    guard(CI_ZKMapDataManager::RefreshObstacleStreamsSectors);
    // One entry a cell: -1 means that the cell has no lines yet, any other value is where its
    // twelve indices start within its own sector's Indices. The tables are reset before the test
    // for a grid, so without one no stale display remains.
    ObstacleIndexTable.assign(ObstacleTable.size(), -1);
    ObstacleSectors.clear();
    if (!HeightMap)
        return;
    int W, Rows;
    HeightMap->GetQuad(W, Rows);
    const int CellColumns = W - 1;
    for (const CI_ZKMapSector& Height : HeightMap->GetSectors())
    {
        ObstacleSectors.emplace_back();
        CI_ZKMapSector& S = ObstacleSectors.back();
        CopyBlock(S, Height);
        S.CacheId = MakeCacheID(CID_RenderIndices);
        const int FirstX = S.FirstVertex % W, FirstY = S.FirstVertex / W;
        for (int j = 0; j < S.Rows - 1; j++)
            for (int i = 0; i < S.Columns - 1; i++)
            {
                const size_t Cell =
                    static_cast<size_t>(FirstX + i) + static_cast<size_t>(FirstY + j) * CellColumns;
                // Only the value 1 gives a cell lines here; the others keep -1.
                if (Cell >= ObstacleTable.size() || ObstacleTable[Cell] != 1)
                    continue;
                // The offset has to be taken before the resize: a sector's first blocked cell gets
                // 0, its second 12. The address of the slot is formed after the resize, because
                // growing the vector may move its storage.
                ObstacleIndexTable[Cell] = static_cast<int>(S.Indices.size());
                S.Indices.resize(S.Indices.size() + IndicesPerCell);
                // The stride is the whole grid's W, not the sector's Columns, since the indices
                // address the height grid's own vertices.
                WriteCellLines(&S.Indices[ObstacleIndexTable[Cell]], j * W + i, W, true);
            }
        // Counts lines: three blocked cells give 36 indices and 18 lines.
        S.PrimitiveCount = static_cast<INT>(S.Indices.size() / 2);
        S.Revision++;
    }
    unguard;
}

// Takes over the bounds and places of the height sectors, for instance after heights have changed,
// without touching the lines. It stops at the shorter list if the two differ in length.
void CI_ZKMapDataManager::UpdateObstacleSectors()
{
    if (!HeightMap)
        return;
    const std::vector<CI_ZKMapSector>& Heights = HeightMap->GetSectors();
    for (size_t i = 0; i < ObstacleSectors.size() && i < Heights.size(); i++)
        CopyBlock(ObstacleSectors[i], Heights[i]);
}

// Finds the sector by position, not by arithmetic on the cell. The caller has to make sure that
// HeightMap is set and that neither number is negative. Returns -1 when no sector holds the cell.
int CI_ZKMapDataManager::ObstacleSectorOfCell(int Column, int Row) const
{
    const std::vector<FI_HIVertex>& V = HeightMap->GetVertices();
    int W, Rows;
    HeightMap->GetQuad(W, Rows);
    // A cell needs a vertex on its far side as well, so with W = 65 the last valid column is 63.
    if (Column + 1 >= W || Row + 1 >= Rows)
        return -1;
    const FVector& Corner = HeightMap->GetVertex(Column, Row).Position;
    for (size_t i = 0; i < ObstacleSectors.size(); i++)
    {
        const CI_ZKMapSector& S = ObstacleSectors[i];
        // MaxIndex counts from FirstVertex, so the sum names the vertex at the sector's far
        // corner.
        const size_t Far = static_cast<size_t>(S.FirstVertex) + S.MaxIndex;
        if (Far >= V.size())
            continue;
        const FVector& A = V[S.FirstVertex].Position;
        const FVector& B = V[Far].Position;
        // The near border belongs to the sector and the far one does not. Neighbouring sectors
        // share a row or column of vertices, and this gives a cell on the seam to just one: with
        // sectors from X = 0 to 1024 and from 1024 to 2048, a corner at 1024 falls in the second.
        if (A.X <= Corner.X && Corner.X < B.X && A.Y <= Corner.Y && Corner.Y < B.Y)
            return static_cast<int>(i);
    }
    return -1;
}

// Brings one cell's lines in step with Value, without a rebuild. Any value but 0 draws the cell.
// Returns false, with nothing changed, when there is no grid or no sector for the cell.
bool CI_ZKMapDataManager::UpdateObstacleDisplay(int Cell, BYTE Value)
{
    if (!HeightMap || Cell < 0 || static_cast<size_t>(Cell) >= ObstacleTable.size())
        return false;
    int W, Rows;
    HeightMap->GetQuad(W, Rows);
    // Splits the cell number by cells a row: with W = 65, cell 70 is column 6 of row 1.
    const int Column = Cell % (W - 1), Row = Cell / (W - 1);
    const int Sector = ObstacleSectorOfCell(Column, Row);
    if (Sector < 0)
        return false;
    CI_ZKMapSector& S = ObstacleSectors[Sector];
    if (ObstacleIndexTable.size() != ObstacleTable.size())
        ObstacleIndexTable.resize(ObstacleTable.size(), -1);
    // A reference into the table, so the offset assigned below is stored there for the next call.
    int& Slot = ObstacleIndexTable[Cell];
    // The first change of a cell appends its twelve indices at the end of the sector; later
    // changes overwrite them in place. Slots are not handed back here, only
    // RefreshObstacleStreamsSectors starts over.
    if (Slot < 0)
    {
        Slot = static_cast<int>(S.Indices.size());
        S.Indices.resize(S.Indices.size() + IndicesPerCell, 0);
        S.PrimitiveCount = static_cast<INT>(S.Indices.size() / 2);
    }
    // The same relative index as j * W + i in the full rebuild. With W = 65, FirstVertex = 32 and
    // cell (40, 2) it is 40 + 130 - 32 = 138, which equals 2 * 65 + 8.
    const int Q = Column + Row * W - S.FirstVertex;
    WriteCellLines(&S.Indices[Slot], Q, W, Value != 0);
    S.Revision++;
    return true;
}

// Adds lines for blocked cells that have none yet and leaves existing slots as they are. It does
// not clear cells that have become free; UpdateObstacleDisplay does that.
void CI_ZKMapDataManager::UpdateObstacleVertexIndexTable()
{
    guard(CI_ZKMapDataManager::UpdateObstacleVertexIndexTable);
    if (!HeightMap)
        return;
    int W, Rows, SizeX, SizeY, SizeZ;
    HeightMap->GetQuad(W, Rows);
    HeightMap->GetScale(SizeX, SizeY, SizeZ);
    const int CellColumns = W - 1;
    if (ObstacleIndexTable.size() != ObstacleTable.size())
        ObstacleIndexTable.resize(ObstacleTable.size(), -1);
    FVector Start, End;
    HeightMap->GetStartEnd(Start, End);
    const std::vector<FI_HIVertex>& V = HeightMap->GetVertices();
    for (CI_ZKMapSector& S : ObstacleSectors)
    {
        if (static_cast<size_t>(S.FirstVertex) >= V.size())
            continue;
        // The sector's first cell, from its first vertex's position.
        const FVector& First = V[S.FirstVertex].Position;
        const int FirstX = static_cast<int>((First.X - Start.X) / 16),
                  FirstY = static_cast<int>((First.Y - Start.Y) / 16);
        bool bAdded = false;
        for (int j = 0; j < S.Rows - 1; j++)
            for (int i = 0; i < S.Columns - 1; i++)
            {
                const size_t Cell =
                    static_cast<size_t>(FirstX + i) + static_cast<size_t>(FirstY + j) * CellColumns;
                // The column test comes first because a column past the row's end would still give
                // a valid number, that of a cell in the next row: with 64 cells a row, column 64
                // of row 0 would read as column 0 of row 1. The last test keeps a cell from
                // getting a second slot.
                if (FirstX + i >= CellColumns || Cell >= ObstacleTable.size() || ObstacleTable[Cell] != 1 ||
                    ObstacleIndexTable[Cell] >= 0)
                    continue;
                ObstacleIndexTable[Cell] = static_cast<int>(S.Indices.size());
                S.Indices.resize(S.Indices.size() + IndicesPerCell);
                WriteCellLines(&S.Indices[ObstacleIndexTable[Cell]], j * W + i, W, true);
                bAdded = true;
            }
        // A sector that gained nothing keeps its Revision, since its index data is the same.
        if (bAdded)
        {
            S.PrimitiveCount = static_cast<INT>(S.Indices.size() / 2);
            S.Revision++;
        }
    }
    unguard;
}

void CI_ZKMapDataManager::RenderObstacle(UViewport* Viewport, FVisibilityInterface* Visibility)
{
    guard(CI_ZKMapDataManager::RenderObstacle);
    FRenderInterface* RI = Viewport ? Viewport->RI : nullptr;
    if (!RI || !HeightMap || ObstacleSectors.empty() || !(Viewport->MapShowFlags & ShowObstacles))
        return;
    // The display shares the height grid's vertices, so the lines are raised above the grid by the
    // transform and not by changing positions.
    RI->SetTransform(FMatrix::Translation(FVector(0, 0, ObstacleLift)));
    RI->SetMaterial(ObstacleMaterial());
    const std::vector<FI_HIVertex>& V = HeightMap->GetVertices();
    RI->SetVertexStream(V.data(), sizeof(FI_HIVertex), static_cast<INT>(V.size()));
    auto Draw = [RI](const CI_ZKMapSector& S)
    {
        if (S.Indices.empty())
            return;
        // The indices count from the sector's first vertex, so FirstVertex is handed over as the
        // base to add to them.
        RI->SetIndexBuffer(S.Indices.data(), S.FirstVertex);
        RI->DrawPrimitive(PT_LineList, 0, S.PrimitiveCount, S.MinIndex, S.MaxIndex);
    };
    // The sectors the height grid itself would draw.
    const int Radius = Viewport->MapDrawRadius;
    // A radius of 0 means no limit by distance: each sector that passes the visibility test is
    // drawn.
    if (Radius == 0)
    {
        for (const CI_ZKMapSector& S : ObstacleSectors)
            if (!Visibility || Visibility->Visible(S.Box))
                Draw(S);
        return;
    }
    const int Centre = HeightMap->HitSector(Viewport);
    int Columns, Rows;
    HeightMap->GetXYCount(Columns, Rows);
    // Without a sector under the view there is nothing to centre on. The column count is tested as
    // well because it divides below.
    if (Centre < 0 || Columns <= 0)
        return;
    const int CM = Centre % Columns, CR = Centre / Columns;
    // Draws the square of sectors round the centre, cut off at the grid's borders. With 10
    // columns, centre 37 is column 7 of row 3, and a radius of 2 covers columns 5 to 9 and rows 1
    // to 5, as far as they exist. Visibility is not asked in this case.
    for (int r = std::max(0, CR - Radius); r <= std::min(Rows - 1, CR + Radius); r++)
        for (int m = std::max(0, CM - Radius); m <= std::min(Columns - 1, CM + Radius); m++)
            if (static_cast<size_t>(m + r * Columns) < ObstacleSectors.size())
                Draw(ObstacleSectors[m + r * Columns]);
    unguard;
}
