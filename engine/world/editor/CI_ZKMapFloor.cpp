/*
 * Holds one walkable floor as a grid of lifted vertices with one obstacle byte a cell, and answers
 * point, contact and picking queries on it. LoadFromFILE fills the counts, obstacles, contacts and
 * vertices from a record, and BuildSectors then derives the index lists and the box from them, so
 * it has to run last. World points go through GetXYIndex to become a cell. The two contact
 * builders compare free cells with the terrain or with another floor and hand each match to
 * AddContacts, which stores the contact together with its display geometry.
 */
#include "world/editor/CI_ZKMapFloor.h"

#include <cmath>
#include <cstdint>

#include "Client.h"
#include "Controller.h"
#include "world/CI_ZKGameMapData.h"
#include "world/MapGeometry.h"
#include "world/FileBytesLeft.h"
#include "world/SectorLineCheck.h"
#include "world/editor/CI_ZKMapData.h"

namespace
{
// The floor's vertices lie this far above the mesh, so that the wire frame
// shows over it; the file keeps the mesh heights.
constexpr FLOAT HeightLift = 5.f;
// The largest step between the corners of a contact cell and the surface
// below, and how far lower (over four corners) a neighbour may lie before
// the side between them is an edge.
constexpr int ContactStep = 10;
// Negative because the sum is the floor's height minus the surface's, so a neighbour lying below
// the surface counts downwards.
constexpr FLOAT EdgeDrop = -40.f;

bool WriteDword(FILE* File, DWORD V)
{
    return std::fwrite(&V, sizeof(V), 1, File) == 1;
}
bool ReadDword(FILE* File, DWORD& V)
{
    return std::fread(&V, sizeof(V), 1, File) == 1;
}

// Whether a corner lies within ContactStep of the surface below, the drop
// rounded up; taken in floats, since the heights come from files and need
// not fit an int (a NaN is never within).
bool WithinStep(FLOAT Drop)
{
    // Rounding up makes the range lopsided: a drop of 10 passes and 10.2 becomes 11 and fails,
    // while -10.9 becomes -10 and still passes.
    return std::fabs(std::ceil(Drop)) <= ContactStep;
}
} // namespace

// Leaves ID, the counts, the cell sizes and the start indices as they were, so Columns and Rows
// may still be set while Vertices is empty.
void CI_ZKMapFloor::Clear()
{
    Vertices.clear();
    Sectors.clear();
    Obstacles.clear();
    Contacts.clear();
    ContactVertices.clear();
    ContactIndices.clear();
    ContactPrimitiveCount = 0;
    Box = FBox();
    ContactBox = FBox();
}

// --- sectors ---

void CI_ZKMapFloor::BuildSectors()
{
    const int SectorColumns = MapSectorCount(Columns), SectorRows = MapSectorCount(Rows);
    Sectors.assign(static_cast<size_t>(SectorColumns) * SectorRows, CI_ZKMapSector{});
    Box = FBox();
    for (int SY = 0; SY < SectorRows; SY++)
        for (int SX = 0; SX < SectorColumns; SX++)
        {
            CI_ZKMapSector& S = Sectors[SX + SY * SectorColumns];
            S.Columns = MapSectorVertices(Columns, SX);
            S.Rows = MapSectorVertices(Rows, SY);
            // Vertex index of the sector's first corner, column SX * 16 of row SY * 16. With 40
            // columns, sector (1, 2) starts at (1 + 80) * 16 = 1296, which is 16 + 32 * 40.
            S.FirstVertex = (SX + SY * Columns) * 16;
            // Highest index counted from FirstVertex. Rows are still a whole floor width apart, so
            // a sector of 17 by 17 vertices in a 40-column floor gives 16 * 40 + 16 = 656.
            S.MaxIndex = (S.Rows - 1) * Columns + S.Columns - 1;
            for (int j = 0; j < S.Rows - 1; j++)
                for (int i = 0; i < S.Columns - 1; i++)
                {
                    // Blocked cells get no triangles, which leaves holes in the sector's index
                    // list.
                    if (!CellFree(SX * 16 + i, SY * 16 + j))
                        continue;
                    // Counted from FirstVertex rather than from the start of Vertices, which keeps
                    // the values small enough for 16-bit indices on floors with far more vertices.
                    const int A = i + j * Columns;
                    for (int k : {A, A + Columns, A + Columns + 1, A, A + Columns + 1, A + 1})
                        S.Indices.push_back(static_cast<WORD>(k));
                    S.PrimitiveCount += 2;
                    S.Box += Vertices[S.FirstVertex + A].Position;
                    S.Box += Vertices[S.FirstVertex + A + Columns + 1].Position;
                }
            S.Revision++;
            // A sector without a free cell has had no point added to its box, so merging it would
            // stretch the floor's box to corners that belong to no cell.
            if (S.PrimitiveCount > 0)
            {
                Box += S.Box.Min;
                Box += S.Box.Max;
            }
        }
}

// --- queries ---

bool CI_ZKMapFloor::IsOutSide(const FVector& P) const
{
    // Written so that a point without a number (NaN) is outside too.
    return Vertices.empty() ||
           !(P.X >= FirstPos.X && P.Y >= FirstPos.Y && P.X <= LastPos.X && P.Y <= LastPos.Y);
}

// Accepts the far border: with 5 columns of 16 units starting at 0, X = 64 yields index 4, the
// last vertex column, which has no cell. Callers that need a real cell must narrow the result
// themselves.
bool CI_ZKMapFloor::GetXYIndex(const FVector& P, int& X, int& Y) const
{
    if (IsOutSide(P))
        return false;
    // The cell sizes come from the file: a size of 0 gives no number, a tiny
    // one no int, a negative one a negative index, and none is a cell.
    const FLOAT FX = std::floor((P.X - FirstPos.X) / CellSizeX),
                FY = std::floor((P.Y - FirstPos.Y) / CellSizeY);
    // Converting a float outside the int range is undefined in C++, so the check has to come
    // before the casts.
    if (!MapFitsInt(FX) || !MapFitsInt(FY))
        return false;
    X = static_cast<int>(FX);
    Y = static_cast<int>(FY);
    return X >= 0 && Y >= 0 && X < Columns && Y < Rows;
}

BYTE CI_ZKMapFloor::GetObstacle(int X, int Y) const
{
    // Off the cells (the last vertex column and row have none) is blocked.
    if (X < 0 || Y < 0 || X >= Columns - 1 || Y >= Rows - 1)
        return 1;
    // A row of the table is one shorter than a row of vertices: 5 columns of vertices enclose 4
    // cells.
    const size_t Index = static_cast<size_t>(X) + static_cast<size_t>(Y) * (Columns - 1);
    return Index < Obstacles.size() ? Obstacles[Index] : 1;
}

// A point off the floor counts as blocked, the same answer the index form gives for a missing
// cell.
BYTE CI_ZKMapFloor::GetObstacle(const FVector& P) const
{
    int X, Y;
    if (!GetXYIndex(P, X, Y))
        return 1;
    return GetObstacle(X, Y);
}

void CI_ZKMapFloor::SetObstacle(const FVector& P, BYTE Value)
{
    int X, Y;
    if (!GetXYIndex(P, X, Y) || X >= Columns - 1 || Y >= Rows - 1)
        return;
    // The index is taken directly, so the table must hold one byte a cell, a rule LoadFromFILE
    // enforces.
    BYTE& Cell = Obstacles[static_cast<size_t>(X) + static_cast<size_t>(Y) * (Columns - 1)];
    if (Cell != Value)
        Cell = Value;
}

bool CI_ZKMapFloor::GetVertexSquare(const FVector& P, FVector& A, FVector& B, FVector& C, FVector& D) const
{
    int X, Y;
    if (Columns < 2 || Rows < 2 || !GetXYIndex(P, X, Y))
        return false;
    // A point on the far border has no cell of its own and is given the last one: with 5 columns,
    // index 4 becomes 3, so X + 1 stays a valid vertex.
    X = std::min(X, Columns - 2);
    Y = std::min(Y, Rows - 2);
    A = GetVertex(X, Y), B = GetVertex(X + 1, Y), C = GetVertex(X + 1, Y + 1), D = GetVertex(X, Y + 1);
    return true;
}

// Scans every contact and keeps the nearest by squared distance in X and Y, ignoring height.
// Distance is measured to the cell's first corner, not its centre. On a tie the earlier contact
// wins, and Index is left untouched when nothing matches.
bool CI_ZKMapFloor::GetClosedContact(FVector& Pos, int Type, int& Index, bool bMatchFloor, int FloorID) const
{
    bool bFound = false;
    FLOAT Best = 0;
    for (size_t i = 0; i < Contacts.size(); i++)
    {
        const FI_ContactData& C = Contacts[i];
        // Contacts may come from a file, so their cell is checked against the grid before
        // GetVertex indexes with it.
        if (C.Type != Type || (bMatchFloor && C.OtherID != FloorID) || C.X < 0 || C.X >= Columns || C.Y < 0 ||
            C.Y >= Rows)
            continue;
        const FVector& V = GetVertex(C.X, C.Y);
        const FLOAT Dist = (V.X - Pos.X) * (V.X - Pos.X) + (V.Y - Pos.Y) * (V.Y - Pos.Y);
        if (!bFound || Dist < Best)
            bFound = true, Best = Dist, Index = static_cast<int>(i);
    }
    return bFound;
}

bool CI_ZKMapFloor::InRegion(FVector& A, FVector& B) const
{
    // A and B may be any two opposite corners, as the larger and smaller coordinates are picked
    // here. A region that only touches the floor's first border is out, while one touching the
    // last border is in.
    return std::fmax(A.X, B.X) > FirstPos.X && std::fmax(A.Y, B.Y) > FirstPos.Y &&
           std::fmin(A.X, B.X) <= LastPos.X && std::fmin(A.Y, B.Y) <= LastPos.Y;
}

// --- contacts ---

void CI_ZKMapFloor::AddContacts(FI_ContactData Contact, FVector C0, FVector C1, FVector C2, FVector C3)
{
    Contacts.push_back(Contact);
    // Taken before the four corners are pushed, so that the local numbers 0 to 3 below can be
    // shifted to this contact's own vertices.
    const int Base = static_cast<int>(ContactVertices.size());
    for (const FVector& C : {C0, C1, C2, C3})
    {
        ContactVertices.push_back(FI_HIVertex{C, ContactColor});
        ContactBox += C;
    }
    // Lines: the four edges and both diagonals; triangles: the cell's two.
    static const int Lines[] = {0, 1, 1, 2, 2, 3, 3, 0, 0, 2, 1, 3};
    static const int Triangles[] = {0, 1, 2, 0, 2, 3};
    // The mode is read for each contact but the indices share one list, so it must stay the same
    // from the first contact until Clear.
    const bool bLines = ContactPrimitiveType == PT_LineList;
    for (int k : bLines ? std::vector<int>(std::begin(Lines), std::end(Lines))
                        : std::vector<int>(std::begin(Triangles), std::end(Triangles)))
        ContactIndices.push_back(static_cast<WORD>(Base + k));
    // Recounted from the whole list: three contacts give 36 indices and 18 lines, or 18 indices
    // and 6 triangles.
    ContactPrimitiveCount = static_cast<int>(ContactIndices.size()) / (bLines ? 2 : 3);
}

// Below takes vertex indices of this floor and returns the height of the surface there, which lets
// the terrain and floor passes share this test.
template <class FBelow> bool CI_ZKMapFloor::IsEdge(int X, int Y, int DX, int DY, FBelow Below) const
{
    const int NX = X + DX, NY = Y + DY;
    if (NX < 0 || NY < 0 || NX >= Columns - 1 || NY >= Rows - 1 || !CellFree(NX, NY))
        return true;
    FLOAT Sum = 0.f;
    for (int j = 0; j < 2; j++)
        for (int i = 0; i < 2; i++)
            Sum += GetVertex(NX + i, NY + j).Z - Below(NX + i, NY + j);
    // Four corners each 10 below the surface sum to -40 and are no edge; each 11 below sum to -44
    // and are one.
    return Sum < EdgeDrop;
}

// Appends to the list, so a second call on the same floor would enter each terrain contact again.
void CI_ZKMapFloor::AddHeightMapContacts(CI_ZKMapData* Grid, const BYTE* TerrainObstacles)
{
    guard(CI_ZKMapFloor::AddHeightMapContacts);
    if (!Grid || !TerrainObstacles)
        return;
    int GridColumns, GridRows;
    Grid->GetQuad(GridColumns, GridRows);
    // A floor laid out past the grid (a stale record) has no terrain below.
    if (StartX < 0 || StartY < 0 || static_cast<long long>(StartX) + Columns > GridColumns ||
        static_cast<long long>(StartY) + Rows > GridRows)
        return;
    // Translates this floor's vertex indices to the grid's by adding the floor's start.
    auto Terrain = [&](int i, int j) { return Grid->GetVertex(StartX + i, StartY + j).Position.Z; };
    for (int y = 1; y < Rows; y++)
        for (int x = 1; x < Columns; x++)
        {
            const int CX = x - 1, CY = y - 1;
            const int TX = StartX + CX, TY = StartY + CY;
            // The terrain table covers the whole grid and has GridColumns - 1 cells a row, unlike
            // this floor's own narrower table.
            if (!CellFree(CX, CY) || TerrainObstacles[TX + TY * (GridColumns - 1)] != 0)
                continue;
            // All four corners must be within reach; one corner too high or too low rejects the
            // cell.
            bool bClose = true;
            for (int j = 0; j < 2; j++)
                for (int i = 0; i < 2; i++)
                    bClose = bClose && WithinStep(GetVertex(CX + i, CY + j).Z - Terrain(CX + i, CY + j));
            // A cell whose four sides are all edges is cut off from the rest of the floor and
            // makes no contact; a single open side is enough to keep it.
            if (!bClose || (IsEdge(CX, CY, -1, 0, Terrain) && IsEdge(CX, CY, 1, 0, Terrain) &&
                            IsEdge(CX, CY, 0, -1, Terrain) && IsEdge(CX, CY, 0, 1, Terrain)))
                continue;
            // Terrain has no floor ID, so 0 stands where a floor contact stores the other floor's.
            AddContacts(FI_ContactData{CONTACT_Terrain, ID, 0, CX, CY, TX, TY}, GetVertex(CX, CY),
                        GetVertex(CX + 1, CY), GetVertex(CX + 1, CY + 1), GetVertex(CX, CY + 1));
        }
    unguard;
}

// Adds contacts to this floor only; the other one gets its matching entries from a call of its own
// with the roles swapped.
void CI_ZKMapFloor::AddFloorContacts(CI_ZKMapFloor* Other)
{
    guard(CI_ZKMapFloor::AddFloorContacts);
    if (!Other || Other == this)
        return;
    // The overlap of the two floors' cells, in grid indices, taken wide: a
    // floor's start is read from its file.
    using Wide = long long;
    // The lower bounds are the larger starts and the upper bounds the smaller last vertices.
    // Starts 10 and 12 with 5 and 6 columns cover vertices 10 to 14 and 12 to 17, so the overlap
    // runs from 12 to 14 and holds cells 12 and 13.
    const Wide GX0 = std::max<Wide>(StartX, Other->StartX), GY0 = std::max<Wide>(StartY, Other->StartY);
    const Wide GX1 = std::min(Wide{StartX} + Columns - 1, Wide{Other->StartX} + Other->Columns - 1);
    const Wide GY1 = std::min(Wide{StartY} + Rows - 1, Wide{Other->StartY} + Other->Rows - 1);
    // Goes from this floor's index to the grid and then to the other floor's index: with starts 10
    // and 12, column 2 here is grid column 12 and column 0 there. Valid inside the overlap only.
    auto OtherZ = [&](int i, int j)
    {
        return Other
            ->GetVertex(static_cast<int>(Wide{StartX} + i - Other->StartX),
                        static_cast<int>(Wide{StartY} + j - Other->StartY))
            .Z;
    };
    // Beyond the overlap the other floor gives no surface: the sum is then
    // taken against this floor itself, so only blocked or missing cells are
    // edges there.
    auto Below = [&](int i, int j)
    {
        const Wide GX = Wide{StartX} + i, GY = Wide{StartY} + j;
        if (GX < GX0 || GY < GY0 || GX > GX1 || GY > GY1)
            return GetVertex(i, j).Z;
        return OtherZ(i, j);
    };
    for (Wide GY = GY0; GY < GY1; GY++)
        for (Wide GX = GX0; GX < GX1; GX++)
        {
            const int CX = static_cast<int>(GX - StartX), CY = static_cast<int>(GY - StartY);
            const int OX = static_cast<int>(GX - Other->StartX), OY = static_cast<int>(GY - Other->StartY);
            if (!CellFree(CX, CY) || !Other->CellFree(OX, OY))
                continue;
            // Both heights carry the same HeightLift, so it cancels out of the difference.
            bool bClose = true;
            for (int j = 0; j < 2; j++)
                for (int i = 0; i < 2; i++)
                    bClose = bClose && WithinStep(GetVertex(CX + i, CY + j).Z - OtherZ(CX + i, CY + j));
            if (!bClose || (IsEdge(CX, CY, -1, 0, Below) && IsEdge(CX, CY, 1, 0, Below) &&
                            IsEdge(CX, CY, 0, -1, Below) && IsEdge(CX, CY, 0, 1, Below)))
                continue;
            AddContacts(FI_ContactData{CONTACT_Floor, ID, Other->ID, CX, CY, OX, OY}, GetVertex(CX, CY),
                        GetVertex(CX + 1, CY), GetVertex(CX + 1, CY + 1), GetVertex(CX, CY + 1));
        }
    unguard;
}

// --- file record ---

bool CI_ZKMapFloor::SaveToFILE(FILE* File) const
{
    guard(CI_ZKMapFloor::SaveToFILE);
    if (!File)
        return false;
    bool bOk = true;
    // This order is the file format and must match Fields in LoadFromFILE. Once a write fails, bOk
    // stops all later ones.
    for (int V : {ID, Columns, Rows, CellSizeX, CellSizeY, CellSizeZ, StartX, StartY, EndX, EndY, Stored})
        bOk = bOk && WriteDword(File, static_cast<DWORD>(V));
    bOk = bOk && WriteDword(File, static_cast<DWORD>(Vertices.size()));
    for (const FI_HIVertex& V : Vertices)
    {
        // Only the height is stored, without the lift: a vertex at 105 is written as 100, and
        // loading adds the 5 back.
        const FLOAT Z = V.Position.Z - HeightLift;
        bOk = bOk && std::fwrite(&Z, sizeof(Z), 1, File) == 1;
    }
    bOk = bOk && WriteDword(File, static_cast<DWORD>(Obstacles.size()));
    if (!Obstacles.empty())
        bOk = bOk && std::fwrite(Obstacles.data(), 1, Obstacles.size(), File) == Obstacles.size();
    bOk = bOk && WriteDword(File, static_cast<DWORD>(Contacts.size()));
    // The contacts are written as raw memory, so the layout of FI_ContactData is part of the file
    // format.
    if (!Contacts.empty())
        bOk = bOk &&
              std::fwrite(Contacts.data(), sizeof(FI_ContactData), Contacts.size(), File) == Contacts.size();
    return bOk;
    unguard;
}

bool CI_ZKMapFloor::LoadFromFILE(FILE* File, CI_ZKMapData* Grid)
{
    guard(CI_ZKMapFloor::LoadFromFILE);
    Clear();
    if (!File || !Grid)
        return false;
    // Eleven fields and the vertex count. The members are assigned only once all twelve words have
    // been read.
    DWORD Head[12];
    for (DWORD& V : Head)
        if (!ReadDword(File, V))
            return false;
    int* Fields[] = {&ID,     &Columns, &Rows, &CellSizeX, &CellSizeY, &CellSizeZ,
                     &StartX, &StartY,  &EndX, &EndY,      &Stored};
    for (int i = 0; i < 11; i++)
        *Fields[i] = static_cast<int>(Head[i]);
    const DWORD VertexCount = Head[11];
    // The record must fit the grid it is laid on and hold one height a vertex
    // and one byte a cell: the vertices are placed on the grid's, and the
    // queries index the obstacles by cell.
    int GridColumns, GridRows;
    Grid->GetQuad(GridColumns, GridRows);
    // Tested before anything is allocated, so a bad count cannot ask for more memory than the file
    // could fill. A floor of 5 by 4 needs a count of 20 and at least 80 bytes left.
    const bool bFits = Columns >= 0 && Rows >= 0 && StartX >= 0 && StartY >= 0 &&
                       static_cast<long long>(StartX) + Columns <= GridColumns &&
                       static_cast<long long>(StartY) + Rows <= GridRows &&
                       static_cast<unsigned long long>(Columns) * Rows == VertexCount &&
                       VertexCount <= FileBytesLeft(File) / sizeof(FLOAT);
    // Clear does not reset the counts, so they are zeroed here to agree with the empty vertex
    // list.
    auto Fail = [this]
    {
        Clear();
        Columns = Rows = 0;
        return false;
    };
    if (!bFits)
        return Fail();
    std::vector<FLOAT> Heights(VertexCount);
    if (VertexCount && std::fread(Heights.data(), sizeof(FLOAT), VertexCount, File) != VertexCount)
        return Fail();
    DWORD ObstacleCount = 0, ContactCount = 0;
    // Without vertices a count may be 0, and 0 - 1 would turn into a huge unsigned number. A floor
    // of 5 by 4 vertices has 4 * 3 = 12 cells.
    const unsigned long long Cells =
        VertexCount ? static_cast<unsigned long long>(Columns - 1) * static_cast<unsigned long long>(Rows - 1)
                    : 0;
    if (!ReadDword(File, ObstacleCount) || ObstacleCount != Cells)
        return Fail();
    Obstacles.resize(ObstacleCount);
    if (ObstacleCount && std::fread(Obstacles.data(), 1, ObstacleCount, File) != ObstacleCount)
        return Fail();
    if (!ReadDword(File, ContactCount) || ContactCount > FileBytesLeft(File) / sizeof(FI_ContactData))
        return Fail();
    Contacts.resize(ContactCount);
    if (ContactCount &&
        std::fread(Contacts.data(), sizeof(FI_ContactData), ContactCount, File) != ContactCount)
        return Fail();

    Vertices.resize(VertexCount);
    for (int j = 0; j < Rows; j++)
        for (int i = 0; i < Columns; i++)
        {
            FI_HIVertex& V = Vertices[i + j * Columns];
            // X and Y follow the grid the floor is laid on; the record supplies just the height.
            V.Position = Grid->GetVertex(StartX + i, StartY + j).Position;
            V.Position.Z = Heights[i + j * Columns] + HeightLift;
            V.Color = FloorColor;
        }
    // A record with no vertices is valid and keeps the old corners, which is harmless as IsOutSide
    // looks at the empty list first.
    if (!Vertices.empty())
        FirstPos = Vertices.front().Position, LastPos = Vertices.back().Position;
    // Needs the vertices and obstacles in place, since it reads both.
    BuildSectors();
    return true;
    unguard;
}

// --- picking ---

bool CI_ZKMapFloor::LineIntersectFloor(const FVector& From, const FVector& To, FVector& First,
                                       FVector& Last) const
{
    // IsOutSide looks at X and Y alone, so the height of the line plays no part in this test.
    return ZkFloorLineSpan(
        From, To, [this](const FVector& P) { return IsOutSide(P); }, First, Last);
}

bool CI_ZKMapFloor::LineCheck(UViewport* Viewport, FCheckResult& Result, FVector& FarPoint,
                              FVector& NearPoint) const
{
    // The viewport's actor supplies the eye position, so without one there is nothing to cast
    // from.
    if (!Viewport || !Viewport->Actor)
        return false;
    return LineCheckFrom(Viewport->Actor->Location, Result, FarPoint, NearPoint);
}

bool CI_ZKMapFloor::LineCheckFrom(const FVector& Eye, FCheckResult& Result, const FVector& FarPoint,
                                  const FVector& NearPoint) const
{
    // Relies on what BuildSectors left behind: sector indices that cover free cells only, and the
    // box around them.
    return ZkSectorsLineCheck(Box, Sectors, Vertices, Eye, Result, FarPoint, NearPoint);
}
