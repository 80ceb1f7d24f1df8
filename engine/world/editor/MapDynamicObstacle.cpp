// A dynamic obstacle's building over the editor's height grid, its record in
// the scene file and the packs, and its test against the static obstacles.
#include "world/CI_ZKGameMapDataManager.h"

#include <algorithm>
#include <cstring>

#include "world/editor/CI_ZKMapData.h"
#include "world/editor/MapGridLayout.h"
#include "world/editor/MapSectorLayout.h"

namespace
{
const FColor UnselectedLine(128, 0, 128), SelectedLine(255, 0, 255);
const FColor UnselectedLabel(128, 128, 128), SelectedLabel(255, 255, 255);

// Drawn this far above the height grid.
constexpr FLOAT DrawLift = 5.f;

// True only if the whole value was read, so a chain of these calls stops at the first field that
// the file cuts short. The bytes are taken as they lie in memory.
template <typename T> bool ReadField(FILE* File, T& Value)
{
    return std::fread(&Value, sizeof(T), 1, File) == 1;
}

// Reports nothing; the caller finds a failed write through the stream's error state once all is
// written.
template <typename T> void WriteField(FILE* File, const T& Value)
{
    std::fwrite(&Value, sizeof(T), 1, File);
}

// A record's cell index as an int: a stored value past int range (or below
// 0) becomes 0, then at most Last.
INT ClampIndex(DWORD Stored, int Last)
{
    // Examples with Last = 512: a stored 0xFFFFFFFF turns into -1 and gives 0, a stored 900 gives
    // 512.
    const INT Index = static_cast<INT>(Stored);
    return Index < 0 ? 0 : std::min(Index, Last);
}
} // namespace

CI_ZKDynamicObstacle::CI_ZKDynamicObstacle()
    : CacheId(MakeCacheID(CID_RenderVertices)), LineColor(UnselectedLine), LabelColor(UnselectedLabel),
      LocalToWorld(FMatrix::Translation(FVector(0, 0, DrawLift)))
{
}

CI_ZKDynamicObstacle::~CI_ZKDynamicObstacle()
{
    Vertices.clear();
    Sectors.clear();
}

// Dest must have room for all the vertices. The test avoids a copy from the null pointer that an
// empty vector may return.
void CI_ZKDynamicObstacle::GetStreamData(void* Dest) const
{
    if (!Vertices.empty())
        std::memcpy(Dest, Vertices.data(), Vertices.size() * sizeof(FI_HIVertex));
}

void CI_ZKDynamicObstacle::SetSelected(bool bSelect)
{
    bSelected = bSelect;
    LineColor = bSelect ? SelectedLine : UnselectedLine;
    LabelColor = bSelect ? SelectedLabel : UnselectedLabel;
}

// Builds the obstacle over the cells under A and B, which may be any two opposite corners. The old
// geometry goes first, so a call that fails does not leave the former shape to be drawn. InID is
// cut to a byte.
bool CI_ZKDynamicObstacle::Initialize(CI_ZKMapData* Grid, const int& InID, const FVector& A, const FVector& B)
{
    guard(CI_ZKDynamicObstacle::Initialize);
    Vertices.clear();
    Sectors.clear();
    ID = static_cast<BYTE>(InID);
    if (!Grid)
        return false;
    Grid->GetScale(CellSizeX, CellSizeY, SizeZ);
    int GridColumns, GridRows;
    Grid->GetQuad(GridColumns, GridRows);
    // Two vertices each way are the least that make one cell.
    if (GridColumns < 2 || GridRows < 2)
        return false;
    // A point outside the grid leaves its corner's cell as it was.
    int AX = StartX, AY = StartY, BX = EndX, BY = EndY;
    Grid->GetXYIndex(A, AX, AY);
    Grid->GetXYIndex(B, BX, BY);
    // Every cell lies on the grid's last cell at most, so that the far
    // vertices copied below exist (a point in the grid's last vertex column
    // or row, or a record clamped to it, would name one past them).
    auto Cell = [](int V, int Last) { return std::clamp(V, 0, Last); };
    // The last cell is two below the vertex count: with 65 columns of vertices the cells run from
    // 0 to 63, and EndX + 1 is then at most 64, the last vertex.
    StartX = Cell(std::min(AX, BX), GridColumns - 2), EndX = Cell(std::max(AX, BX), GridColumns - 2);
    StartY = Cell(std::min(AY, BY), GridRows - 2), EndY = Cell(std::max(AY, BY), GridRows - 2);
    StartPos = Grid->GetVertex(StartX, StartY).Position;
    EndPos = Grid->GetVertex(EndX + 1, EndY + 1).Position;

    FMapGridLayout L;
    // The layout is made in units of cells, with a step of 1. The end cell is included, hence the
    // + 1: cells 3 to 6 give an extent of 4, and the copy below takes vertices 3 to 7, five a row.
    // Columns has to agree with that number, because the sectors use it as their stride.
    MakeMapGridLayout(FVector(0, 0, 0), FVector(EndX - StartX + 1, EndY - StartY + 1, 0), 1, 1, L);
    Columns = L.VertexColumns, Rows = L.VertexRows;
    SectorColumns = L.SectorColumns, SectorRows = L.SectorRows;
    if (!Columns || !Rows || !SectorColumns || !SectorRows)
        return false;

    Vertices.reserve(static_cast<size_t>(Columns) * Rows);
    // These are copies, row by row. A later change of the grid's heights reaches the obstacle only
    // through another Initialize.
    for (int j = StartY; j <= EndY + 1; j++)
        for (int i = StartX; i <= EndX + 1; i++)
            Vertices.push_back(Grid->GetVertex(i, j));
    Revision++;

    // Comes after the vertices are complete, since BuildSector reads their positions for the
    // boxes.
    for (int r = 0; r < SectorRows; r++)
        for (int m = 0; m < SectorColumns; m++)
        {
            Sectors.emplace_back();
            BuildSector(Sectors.back(), r, m, L.SectorVertexColumns(m), L.SectorVertexRows(r));
        }
    return true;
    unguard;
}

// U and V are the sector's vertex counts across and down, while W is the stride of the obstacle's
// own vertex block, not of the height grid.
bool CI_ZKDynamicObstacle::BuildSector(CI_ZKMapSector& S, int Row, int Column, int U, int V)
{
    const int W = Columns;
    PlaceGridSector(S, Row, Column, U, V, W);
    S.Box = FBox();
    for (int Corner : {0, U - 1, (V - 1) * W, (V - 1) * W + U - 1})
        S.Box += Vertices[S.FirstVertex + Corner].Position;

    S.Indices.clear();
    // The sum of all edges and both diagonals of each cell. For U = V = 3 it is 36 - 9 - 9 + 2 =
    // 20: six lines across, six down and eight diagonals.
    S.PrimitiveCount = 4 * U * V - 3 * U - 3 * V + 2;
    FSectorIndexWriter Out(S.Indices, 2 * static_cast<size_t>(S.PrimitiveCount));
    AddSectorEdgeLines(Out, U, V, W);
    // Four lines a cell: both diagonals, the side at the smaller column and the side at the larger
    // row. Sides shared by two cells are thus written once. What this leaves out is the sector's
    // first row and last column, in the 3 by 3 example 20 - 16 = 4 lines, which the edge lines
    // have to supply.
    for (int j = 1; j < V; j++)
        for (int i = 0; i < U - 1; i++)
        {
            const int q = (j - 1) * W + i, r = q + W;
            Out.Line(q, r + 1);
            Out.Line(q + 1, r);
            Out.Line(q, r);
            Out.Line(r, r + 1);
        }
    S.Revision++;
    return true;
}

// Reads the fields in the order in which SaveToFILE writes them, then builds the geometry. False
// means that the record was cut short or could not be built, and the caller should discard the
// obstacle.
bool CI_ZKDynamicObstacle::LoadFromFILE(FILE* File, CI_ZKMapData* Grid)
{
    guard(CI_ZKDynamicObstacle::LoadFromFILE);
    if (!File || !Grid)
        return false;
    DWORD SX, SY, EX, EY;
    if (!ReadField(File, ID) || !ReadField(File, GroupID) || !ReadField(File, Stored) ||
        !ReadField(File, SX) || !ReadField(File, SY) || !ReadField(File, EX) || !ReadField(File, EY))
        return false;
    Grid->GetScale(CellSizeX, CellSizeY, SizeZ);
    int GridColumns, GridRows;
    Grid->GetQuad(GridColumns, GridRows);
    StartX = ClampIndex(SX, GridColumns - 1), EndX = ClampIndex(EX, GridColumns - 1);
    StartY = ClampIndex(SY, GridRows - 1), EndY = ClampIndex(EY, GridRows - 1);
    if (GridColumns < 1 || GridRows < 1)
        return false;
    // The centre of a cell: its corner vertex plus half a cell.
    auto Centre = [&](int X, int Y)
    { return Grid->GetVertex(X, Y).Position + FVector(CellSizeX / 2, CellSizeY / 2, 0); };
    // Initialize takes positions, so the cells are turned into points and it turns them back. The
    // half cell keeps the point away from the border, where it could land in the neighbouring
    // cell.
    const FVector A = Centre(StartX, StartY), B = Centre(EndX, EndY);
    return Initialize(Grid, ID, A, B);
    unguard;
}

// Takes only the record. No grid is at hand, so the cells are neither clamped nor given vertices,
// and CheckObstacle has to cope with cells outside the table.
void CI_ZKDynamicObstacle::LoadFromFILE(CI_MergeFile* Pack, int Entry)
{
    guard(CI_ZKDynamicObstacle::LoadFromFILE);
    if (!Pack || Entry < 0 || Entry >= Pack->GetCount())
        return;
    // A field past the entry's end keeps its value.
    DWORD Fields[4] = {static_cast<DWORD>(StartX), static_cast<DWORD>(StartY), static_cast<DWORD>(EndX),
                       static_cast<DWORD>(EndY)};
    Pack->Read(Entry, &ID, sizeof(ID));
    Pack->Read(Entry, &GroupID, sizeof(GroupID));
    Pack->Read(Entry, &Stored, sizeof(Stored));
    for (DWORD& F : Fields)
        Pack->Read(Entry, &F, sizeof(F));
    StartX = static_cast<INT>(Fields[0]), StartY = static_cast<INT>(Fields[1]);
    EndX = static_cast<INT>(Fields[2]), EndY = static_cast<INT>(Fields[3]);
    unguard;
}

// The order of the fields is the file format and must match both loaders. Stored goes out as it
// came in, and the cells are written as 32-bit values.
void CI_ZKDynamicObstacle::SaveToFILE(FILE* File) const
{
    if (!File)
        return;
    WriteField(File, ID);
    WriteField(File, GroupID);
    for (DWORD F : {Stored, static_cast<DWORD>(StartX), static_cast<DWORD>(StartY), static_cast<DWORD>(EndX),
                    static_cast<DWORD>(EndY)})
        WriteField(File, F);
}

// Tells whether any cell of the rectangle, both ends included, is nonzero in Table. Stride is the
// number of cells a row, not of vertices, and Count the table's length. A missing table or a
// stride of 0 or less gives false.
bool CI_ZKDynamicObstacle::CheckObstacle(const BYTE* Table, int Stride, int Count) const
{
    if (!Table || Stride <= 0 || EndX < StartX || EndY < StartY)
        return false;
    for (int y = StartY; y <= EndY; y++)
        for (int x = StartX; x <= EndX; x++)
        {
            // Computed in 64 bits so that large cell numbers from a record cannot overflow.
            const long long Index = static_cast<long long>(y) * Stride + x;
            // Each coordinate is tested by itself, because a column past the stride would pass the
            // Count test and read a cell of the next row.
            if (x >= 0 && y >= 0 && x < Stride && Index < Count && Table[Index])
                return true;
        }
    return false;
}
