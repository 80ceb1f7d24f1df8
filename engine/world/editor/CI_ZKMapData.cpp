/*
 * Lays a flat, regular grid of vertices over a rectangle, cuts it into sectors with their own
 * index lists, and answers position and height queries on it. BuildMeshes runs from the
 * constructor and fixes the counts, the vertices and the sectors, in that order; the queries rely
 * on these and share the start corner and the row width. Vertices lie row by row, X fastest. Later
 * height changes have to reach three places: the vertex, the box of each sector that touches it,
 * and the revision number.
 */
#include "world/editor/CI_ZKMapData.h"

#include <cmath>
#include <cstring>

#include "world/editor/MapGridLayout.h"
#include "world/editor/MapSectorLayout.h"

CI_ZKMapData::CI_ZKMapData(EPrimitiveType Type, FVector A, FVector B, INT InCellSizeX, INT InCellSizeY,
                           INT InSizeZ, FColor InWireColor, FLOAT InExtra)
    : CacheId(MakeCacheID(CID_RenderVertices)), WireColor(InWireColor),
      Start(std::fmin(A.X, B.X), std::fmin(A.Y, B.Y), 0), End(std::fmax(A.X, B.X), std::fmax(A.Y, B.Y), 0),
      PrimitiveType(Type), CellSizeX(InCellSizeX), CellSizeY(InCellSizeY), SizeZ(InSizeZ), Extra(InExtra)
{
    guard(CI_ZKMapData::CI_ZKMapData);
    // The result is not kept: a rectangle without a whole cell leaves zero counts and no vertices,
    // for which GetXYIndex gives false and GetHeight 0.
    BuildMeshes(Start, End);
    LocalToWorld = FMatrix();
    unguard;
}

CI_ZKMapData::~CI_ZKMapData()
{
    Vertices.clear();
    Sectors.clear();
}

bool CI_ZKMapData::BuildMeshes(FVector A, FVector B)
{
    guard(CI_ZKMapData::BuildMeshes);
    Start = FVector(std::fmin(A.X, B.X), std::fmin(A.Y, B.Y), 0);
    End = FVector(std::fmax(A.X, B.X), std::fmax(A.Y, B.Y), 0);
    // Emptied before the layout is tried, so that a failed rebuild does not leave the old vertices
    // under the new rectangle.
    Vertices.clear();
    Sectors.clear();
    Columns = Rows = SectorColumns = SectorRows = 0;
    FMapGridLayout L;
    if (!MakeMapGridLayout(Start, End, CellSizeX, CellSizeY, L))
        return false;
    Columns = L.VertexColumns, Rows = L.VertexRows;
    SectorColumns = L.SectorColumns, SectorRows = L.SectorRows;
    // Every inside test uses this end: one cell beyond the last vertex.
    End = Start + FVector(static_cast<FLOAT>(Columns) * CellSizeX, static_cast<FLOAT>(Rows) * CellSizeY, 0);

    // The positions must be there before the sectors are built, because each sector takes its
    // first box from them.
    Vertices.resize(static_cast<size_t>(Columns) * Rows);
    for (int j = 0; j < Rows; j++)
        for (int i = 0; i < Columns; i++)
            GetVertex(i, j).Position = FVector(Start.X + static_cast<FLOAT>(i) * CellSizeX,
                                               Start.Y + static_cast<FLOAT>(j) * CellSizeY, Start.Z);
    Revision++;

    // Row by row, so a sector lies at column + row x SectorColumns; UpdateSectorBoundingBox finds
    // it by that sum.
    for (int r = 0; r < SectorRows; r++)
        for (int m = 0; m < SectorColumns; m++)
        {
            Sectors.emplace_back();
            if (!BuildSector(Sectors.back(), r, m, L.SectorVertexColumns(m), L.SectorVertexRows(r)))
                return false;
        }
    return true;
    unguard;
}

bool CI_ZKMapData::BuildSector(CI_ZKMapSector& S, int Row, int Column, int U, int V)
{
    if (PrimitiveType != PT_TriangleList && PrimitiveType != PT_LineList)
        return false;
    const int W = Columns;
    PlaceGridSector(S, Row, Column, U, V, W);
    if (PrimitiveType == PT_TriangleList)
    {
        // Two triangles a cell: 17 x 17 vertices give 2 x 16 x 16 = 512 triangles and 1536
        // indices.
        S.PrimitiveCount = 2 * (V - 1) * (U - 1);
        FSectorIndexWriter Out(S.Indices, 3 * static_cast<size_t>(S.PrimitiveCount));
        for (int j = 0; j < V - 1; j++)
            for (int i = 0; i < U - 1; i++)
            {
                // The indices count from the sector's first vertex but step by the row width of
                // the whole grid. With W = 33, cell 0 becomes 0, 33, 34 and 0, 34, 1: two
                // triangles on one diagonal, wound the same way.
                const int q = j * W + i;
                for (int k : {q, q + W, q + W + 1, q, q + W + 1, q + 1})
                    Out.Add(k);
            }
    }
    else
    {
        // Each edge once: (U - 1) x V along X and U x (V - 1) along Y. For 17 x 17 vertices that
        // is 544 lines; the loop below adds 512, and the 32 of the first row and the last column
        // are left to AddSectorEdgeLines.
        S.PrimitiveCount = 2 * U * V - U - V;
        FSectorIndexWriter Out(S.Indices, 2 * static_cast<size_t>(S.PrimitiveCount));
        AddSectorEdgeLines(Out, U, V, W);
        for (int j = 1; j < V; j++)
            for (int i = 0; i < U - 1; i++)
            {
                const int q = j * W + i;
                Out.Line(q, q - W);
                Out.Line(q, q + 1);
            }
    }
    // Comes after the indices, since a sector without any keeps an empty box.
    S.ResetBoundingBox(this);
    S.Revision++;
    return true;
}

// Spans only the vertices at the lowest and the highest index and looks at no height between them,
// which is enough for a freshly built, flat grid.
void CI_ZKMapSector::ResetBoundingBox(CI_ZKMapData* Grid)
{
    Box = FBox();
    if (Indices.empty() || !Grid)
        return;
    const std::vector<FI_HIVertex>& V = Grid->GetVertices();
    const size_t First = static_cast<size_t>(FirstVertex) + MinIndex,
                 Far = static_cast<size_t>(FirstVertex) + MaxIndex;
    if (First < V.size() && Far < V.size())
    {
        Box += V[First].Position;
        Box += V[Far].Position;
    }
}

bool CI_ZKMapData::IsOutSide(const FVector& P) const
{
    // Written so that a point without a number (NaN) is outside too.
    return !(P.X >= Start.X && P.Y >= Start.Y && P.X <= End.X && P.Y <= End.Y);
}

// X and Y may name the last vertex column or row, which has no cell beyond it. With 33 columns of
// 16 units, an offset of 520 still gives 32, while 528, the end itself, gives 33 and so false.
bool CI_ZKMapData::GetXYIndex(const FVector& P, int& X, int& Y) const
{
    if (IsOutSide(P))
        return false;
    X = static_cast<int>(std::floor((P.X - Start.X) / CellSizeX));
    Y = static_cast<int>(std::floor((P.Y - Start.Y) / CellSizeY));
    return X < Columns && Y < Rows;
}

int CI_ZKMapData::GetVertexIndex(const FVector& P) const
{
    if (P.X < Start.X && P.Y < Start.Y)
        return -1;
    // Adding a half before the floor picks the nearest vertex: with 16-unit cells the offset (40,
    // 24) gives column 3 and row 2.
    return static_cast<int>(std::floor((P.X - Start.X) / CellSizeX + 0.5f)) +
           static_cast<int>(std::floor((P.Y - Start.Y) / CellSizeY + 0.5f)) * Columns;
}

float CI_ZKMapData::GetHeight(const FVector& P) const
{
    if (IsOutSide(P) || Vertices.empty())
        return 0.f;
    // The cell and the fraction along one axis; past the last vertex (the
    // stored end lies a cell beyond it) the last vertex holds.
    auto Axis = [](FLOAT Offset, int Size, int Count, int& Index, FLOAT& T)
    {
        const FLOAT F = Offset / Size;
        // The cast may stand for a floor because the offset is not negative here. Offset 40 with
        // 16-unit cells gives index 2 and fraction 0.5.
        Index = static_cast<int>(F);
        T = F - Index;
        if (Index >= Count - 1)
            Index = Count - 1, T = 0.f;
    };
    int x, y;
    FLOAT tx, ty;
    Axis(P.X - Start.X, CellSizeX, Columns, x, tx);
    Axis(P.Y - Start.Y, CellSizeY, Rows, y, ty);
    auto Z = [this](int i, int j) { return GetVertex(i, j).Position.Z; };
    // The last column and row have no neighbour: x + 1 would read the start of the next row, y + 1
    // past the array.
    const bool bLastColumn = x == Columns - 1, bLastRow = y == Rows - 1;
    if (bLastColumn && bLastRow)
        return Z(x, y);
    if (bLastColumn)
        return Z(x, y) + ty * (Z(x, y + 1) - Z(x, y));
    if (bLastRow)
        return Z(x, y) + tx * (Z(x + 1, y) - Z(x, y));
    // Blends along X on both rows, then along Y. Corner heights 0 and 10 below, 20 and 30 above,
    // in the middle of the cell: H0 = 5, H1 = 25, result 15.
    const FLOAT H0 = Z(x, y) + tx * (Z(x + 1, y) - Z(x, y));
    const FLOAT H1 = Z(x, y + 1) + tx * (Z(x + 1, y + 1) - Z(x, y + 1));
    return H0 + ty * (H1 - H0);
}

// The corners go round the cell: A at its start, B next along X, C opposite A, D next along Y.
bool CI_ZKMapData::GetVertexSquare(const FVector& P, FVector& A, FVector& B, FVector& C, FVector& D) const
{
    int x, y;
    if (!GetXYIndex(P, x, y))
        return false;
    // Past the last vertex the last whole cell answers: of 33 columns, index 32 becomes 31.
    x = std::min(x, Columns - 2);
    y = std::min(y, Rows - 2);
    A = GetVertex(x, y).Position;
    B = GetVertex(x + 1, y).Position;
    C = GetVertex(x + 1, y + 1).Position;
    D = GetVertex(x, y + 1).Position;
    return true;
}

void CI_ZKMapData::Init(float Z)
{
    for (FI_HIVertex& V : Vertices)
        V.Position.Z = Z;
    for (CI_ZKMapSector& S : Sectors)
        S.Box.Min.Z = S.Box.Max.Z = Z;
    Revision++;
}

// Boxes only grow here. A vertex on a border belongs to the sectors on both sides, at a crossing
// to four: with 16-unit cells a sector spans 256 units, so offset (256, 100) grows columns 1 and 0
// of row 0.
bool CI_ZKMapData::UpdateSectorBoundingBox(FVector& Vertex)
{
    const int dx = static_cast<int>(Vertex.X - Start.X), dy = static_cast<int>(Vertex.Y - Start.Y);
    const int SpanX = 16 * CellSizeX, SpanY = 16 * CellSizeY;
    const int Column = dx / SpanX, Row = dy / SpanY;
    // A vertex before the start has no sector either (its index would be
    // negative).
    if (dx < 0 || dy < 0 || Column >= SectorColumns || Row >= SectorRows)
        return false;
    auto Grow = [&](int M, int R) { Sectors[M + R * SectorColumns].Box += Vertex; };
    Grow(Column, Row);
    const bool bLeft = dx % SpanX == 0 && Column > 0, bBelow = dy % SpanY == 0 && Row > 0;
    if (bLeft)
        Grow(Column - 1, Row);
    if (bBelow)
        Grow(Column, Row - 1);
    if (bLeft && bBelow)
        Grow(Column - 1, Row - 1);
    return true;
}

// Dest must have room for GetSize() bytes; an empty grid writes nothing.
void CI_ZKMapData::GetStreamData(void* Dest) const
{
    if (!Vertices.empty())
        std::memcpy(Dest, Vertices.data(), Vertices.size() * sizeof(FI_HIVertex));
}
