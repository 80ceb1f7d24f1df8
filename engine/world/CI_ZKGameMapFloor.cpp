/*
 * Reads one floor of a scene from a pack entry and answers point, cell, region and line queries
 * about it. Loading takes X and Y from the terrain's vertices and Z from the floor's own heights,
 * then groups the unblocked cells into sectors of triangles with a box around them. The point
 * queries test that box in X and Y, then turn the point into a 16-unit cell counted from StartPos.
 * Contacts link floor cells to the terrain or to other floors, and their terrain targets are
 * checked at load.
 */
#include "world/CI_ZKGameMapFloor.h"

#include <cmath>
#include <cstdint>

#include "Client.h"
#include "Controller.h"
#include "world/CI_ZKGameMapData.h"
#include "world/MapEntryReader.h"
#include "world/MapGeometry.h"
#include "world/SectorLineCheck.h"

// Reads in stored order: nine DWORDs, the heights, the obstacle bitmap, the contacts. A false
// return leaves the members read so far in place, so a refused floor must not be queried.
bool CI_ZKGameMapFloor::LoadFromFILE(CI_MergeFile* Pack, int Entry, CI_ZKGameMapData* Terrain)
{
    guard(CI_ZKGameMapFloor::LoadFromFILE);
    FMapEntryReader In(Pack, Entry);
    DWORD Head[9] = {};
    In.Get(Head);
    ID = static_cast<int>(Head[0]);
    Columns = static_cast<int>(Head[1]);
    Rows = static_cast<int>(Head[2]);
    StartX = static_cast<int>(Head[3]);
    StartY = static_cast<int>(Head[4]);
    EndX = static_cast<int>(Head[5]);
    EndY = static_cast<int>(Head[6]);
    Unused = static_cast<int>(Head[7]);
    const DWORD VertexCount = Head[8];

    // The vertex count must be the grid's, as the heights are read row by row,
    // and the floor's terrain indices must stay within int along its grid.
    if (!In.Ok() || Columns < 0 || Rows < 0 ||
        static_cast<unsigned long long>(Columns) * Rows != VertexCount ||
        static_cast<long long>(StartX) + Columns > INT32_MAX ||
        static_cast<long long>(StartY) + Rows > INT32_MAX || !In.Fits(VertexCount, sizeof(SWORD)))
        return false;
    // A grid without vertices on one side has none on the other either, as
    // the terrain's: its rows (or columns) alone would be walked for nothing.
    if (VertexCount == 0)
        Columns = Rows = 0;
    std::vector<SWORD> Heights(VertexCount);
    In.Bytes(Heights.data(), VertexCount * sizeof(SWORD));

    DWORD ObstacleBytes = 0, InStride = 0;
    In.Get(ObstacleBytes);
    // The stride is stored only with a non-empty bitmap. Without one it stays 0, IsObstacle
    // reports every cell blocked, and the floor gets no triangles.
    if (ObstacleBytes > 0)
        In.Get(InStride);
    if (!In.Fits(ObstacleBytes, 1))
        return false;
    Obstacles.assign(ObstacleBytes, 0);
    In.Bytes(Obstacles.data(), ObstacleBytes);
    Stride = static_cast<int>(InStride);

    DWORD ContactCount = 0;
    In.Get(ContactCount);
    if (!In.Fits(ContactCount, sizeof(FI_ContactData)))
        return false;
    Contacts.resize(ContactCount);
    In.Bytes(Contacts.data(), ContactCount * sizeof(FI_ContactData));
    if (!In.Ok() || !TerrainContactsOnGrid(Terrain))
        return false;

    Vertices.assign(VertexCount, FI_HIVertex{});
    for (int j = 0; j < Rows; j++)
        for (int i = 0; i < Columns; i++)
        {
            FI_HIVertex& V = Vertices[i + j * Columns];
            // Floor cell i lies over terrain column StartX + i: with StartX 100, column 3 takes
            // its X and Y from terrain column 103. Only Z is the floor's own.
            V.Position = Terrain ? Terrain->VertexPosition(StartX + i, StartY + j) : FVector();
            V.Position.Z = Heights[i + j * Columns];
        }
    // front() and back() need at least one vertex.
    if (VertexCount > 0)
    {
        StartPos = Vertices.front().Position;
        EndPos = Vertices.back().Position;
    }
    // Has to come last, as it reads the grid size, the bitmap with its stride, and the vertices.
    BuildSectors();
    return true;
    unguard;
}

// A terrain contact leads to a vertex of the terrain grid: one off the grid
// (or without a grid) would send a route to a cell that does not exist.
bool CI_ZKGameMapFloor::TerrainContactsOnGrid(const CI_ZKGameMapData* Terrain) const
{
    // These stay 0 without a terrain, so the bounds test refuses any terrain contact, while a
    // floor with only other contacts still passes.
    int TerrainColumns = 0, TerrainRows = 0;
    if (Terrain)
        Terrain->GetQuad(TerrainColumns, TerrainRows);
    for (const FI_ContactData& C : Contacts)
        if (C.Type == CONTACT_Terrain &&
            (C.TargetX < 0 || C.TargetY < 0 || C.TargetX >= TerrainColumns || C.TargetY >= TerrainRows))
            return false;
    return true;
}

void CI_ZKGameMapFloor::BuildSectors()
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
            // The sector's first vertex in the whole grid: with 40 columns, sector (1, 2) starts
            // at (1 + 80) * 16 = 1296, which is row 32, column 16.
            S.FirstVertex = (SX + SY * Columns) * 16;
            S.MaxIndex = (S.Rows - 1) * Columns + S.Columns - 1;
            for (int j = 0; j < S.Rows - 1; j++)
                for (int i = 0; i < S.Columns - 1; i++)
                {
                    // A blocked cell adds no triangles and does not widen the box.
                    if (IsObstacle(SX * 16 + i, SY * 16 + j))
                        continue;
                    // Indices count from FirstVertex but step by the full grid's row. With 40
                    // columns, cell (2, 1) has A = 42 and gives the triangles 42, 82, 83 and 42,
                    // 83, 43.
                    const WORD A = static_cast<WORD>(i + j * Columns);
                    const WORD Cols = static_cast<WORD>(Columns);
                    S.Indices.insert(S.Indices.end(), {A, WORD(A + Cols), WORD(A + Cols + 1), A,
                                                       WORD(A + Cols + 1), WORD(A + 1)});
                    S.PrimitiveCount += 2;
                    S.Box += Vertices[S.FirstVertex + A].Position;
                    S.Box += Vertices[S.FirstVertex + A + Columns + 1].Position;
                }
            // A sector with every cell blocked has no corners in its box, so it must not extend
            // the floor's.
            if (S.PrimitiveCount > 0)
            {
                Box += S.Box.Min;
                Box += S.Box.Max;
            }
        }
}

// The box covers unblocked cells only, so a point over a blocked rim of the grid is outside too.
// Its edges count as inside, and Z is ignored.
bool CI_ZKGameMapFloor::IsOutSide(const FVector& Loc) const
{
    // Written so that a point without a number (NaN) is outside too.
    return !Box.IsValid ||
           !(Loc.X >= Box.Min.X && Loc.Y >= Box.Min.Y && Loc.X <= Box.Max.X && Loc.Y <= Box.Max.Y);
}

bool CI_ZKGameMapFloor::GetXYIndex(const FVector& Loc, int& X, int& Y, bool bCheckBox) const
{
    if (bCheckBox && IsOutSide(Loc))
        return false;
    // Rounding down puts a point 5 units before StartPos in cell -1, which IsObstacle treats as
    // blocked; a plain cast would give cell 0.
    const FLOAT FX = std::floor((Loc.X - StartPos.X) / 16), FY = std::floor((Loc.Y - StartPos.Y) / 16);
    // Tested before the casts, because converting a float beyond int's range is undefined.
    if (!MapFitsInt(FX) || !MapFitsInt(FY))
        return false;
    X = static_cast<int>(FX);
    Y = static_cast<int>(FY);
    return X < Columns && Y < Rows;
}

bool CI_ZKGameMapFloor::GetHeight(const FVector& Loc, int& Height) const
{
    if (IsOutSide(Loc))
        return false;
    // Kept fractional for the interpolation: 24 units past StartPos is 1.5, halfway between
    // vertices 1 and 2.
    const FLOAT FX = (Loc.X - StartPos.X) / 16, FY = (Loc.Y - StartPos.Y) / 16;
    if (FX < 0 || FY < 0 || FX >= Columns || FY >= Rows)
        return false;
    Height = MapBilinearHeight(FX, FY, Columns, Rows, [this](int I, int J) { return GetVertex(I, J).Z; });
    return true;
}

bool CI_ZKGameMapFloor::GetLocation(int X, int Y, FVector& Out) const
{
    if (X < 0 || X >= Columns || Y < 0 || Y >= Rows)
        return false;
    const FVector& V = GetVertex(X, Y);
    // Half a cell of 16 leads to the centre, but Z stays that of the cell's first vertex, not
    // interpolated.
    Out = FVector(V.X + 8, V.Y + 8, V.Z);
    return true;
}

bool CI_ZKGameMapFloor::IsObstacle(int X, int Y) const
{
    if (X < 0 || X >= Columns || Y < 0 || Y >= Rows)
        return true;
    // A cell past the stored bitmap is blocked rather than read past it.
    const size_t Byte = static_cast<size_t>(Y) * Stride + X / 8;
    if (X / 8 >= Stride || Byte >= Obstacles.size())
        return true;
    // The lowest bit is the leftmost cell: X = 13 is bit 5 of the row's second byte.
    return (Obstacles[Byte] >> (X % 8)) & 1;
}

bool CI_ZKGameMapFloor::IsObstacle(const FVector& Loc) const
{
    int X, Y;
    // The box has just been tested, so GetXYIndex is told to skip it.
    if (IsOutSide(Loc) || !GetXYIndex(Loc, X, Y, false))
        return true;
    return IsObstacle(X, Y);
}

bool CI_ZKGameMapFloor::InRegion(FVector& A, FVector& B, bool bWithZ) const
{
    if (!Box.IsValid)
        return false;
    // A and B may be opposite corners in either order. The comparisons are strict, so a region
    // that merely touches the box's edge is not in it.
    const bool bXY = std::fmax(A.X, B.X) > Box.Min.X && std::fmax(A.Y, B.Y) > Box.Min.Y &&
                     std::fmin(A.X, B.X) < Box.Max.X && std::fmin(A.Y, B.Y) < Box.Max.Y;
    if (!bXY || !bWithZ)
        return bXY;
    return std::fmax(A.Z, B.Z) > Box.Min.Z && std::fmin(A.Z, B.Z) < Box.Max.Z;
}

bool CI_ZKGameMapFloor::LineIntersectFloor(const FVector& From, const FVector& To, FVector& First,
                                           FVector& Last) const
{
    return ZkFloorLineSpan(
        From, To, [this](const FVector& P) { return IsOutSide(P); }, First, Last);
}

bool CI_ZKGameMapFloor::GetClosedContact(FVector& Pos, int Type, int& Index, bool bMatchFloor,
                                         int FloorID) const
{
    bool bFound = false;
    int Best = 0;
    for (size_t i = 0; i < Contacts.size(); i++)
    {
        const FI_ContactData& C = Contacts[i];
        // Loading checks a contact's terrain target but not its own floor cell, so that is tested
        // here before GetVertex.
        if (C.Type != Type || (bMatchFloor && C.OtherID != FloorID) || C.X < 0 || C.X >= Columns || C.Y < 0 ||
            C.Y >= Rows)
            continue;
        const FVector& V = GetVertex(C.X, C.Y);
        const int Dist = static_cast<int>((V.X - Pos.X) * (V.X - Pos.X) + (V.Y - Pos.Y) * (V.Y - Pos.Y));
        // Distances are squared, in X and Y only. On a tie the earlier contact stays, and Index is
        // written only when one is found.
        if (!bFound || Dist < Best)
            bFound = true, Best = Dist, Index = static_cast<int>(i);
    }
    return bFound;
}

bool CI_ZKGameMapFloor::IsTerrainContact(int X, int Y) const
{
    // X and Y are a terrain cell, so they are compared with the contact's target and not with its
    // cell on this floor.
    for (const FI_ContactData& C : Contacts)
        if (C.Type == CONTACT_Terrain && C.TargetX == X && C.TargetY == Y)
            return true;
    return false;
}

bool CI_ZKGameMapFloor::HaveContact(EContactType Type) const
{
    for (const FI_ContactData& C : Contacts)
        if (C.Type == Type)
            return true;
    return false;
}

bool CI_ZKGameMapFloor::LineCheck(UViewport* Viewport, FCheckResult& Result, FVector& FarPoint,
                                  FVector& NearPoint) const
{
    // Without a viewport actor there is no eye to measure from, so it is a miss and Result is
    // untouched.
    if (!Viewport || !Viewport->Actor)
        return false;
    return LineCheckFrom(Viewport->Actor->Location, Result, FarPoint, NearPoint);
}

bool CI_ZKGameMapFloor::LineCheckFrom(const FVector& Eye, FCheckResult& Result, const FVector& FarPoint,
                                      const FVector& NearPoint) const
{
    return ZkSectorsLineCheck(Box, Sectors, Vertices, Eye, Result, FarPoint, NearPoint);
}
