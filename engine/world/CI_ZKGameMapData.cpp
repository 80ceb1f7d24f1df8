#include "world/CI_ZKGameMapData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Client.h"
#include "Controller.h"
#include "world/MapEntryReader.h"
#include "world/MapGeometry.h"

namespace
{
// Vertices along one axis of a rectangle side of Length units (a side that
// cannot carry a grid has none).
int GridVertices(FLOAT Length)
{
    if (!MapFitsInt(Length))
        return 0;
    const int Units = static_cast<int>(std::fabs(Length));
    return Units == 0 ? 0 : (Units + CI_ZKGameMapData::CELL_SIZE - 1) / CI_ZKGameMapData::CELL_SIZE + 1;
}

// The lowest and highest height of a sector's vertices in a grid of
// Columns a row.
void SectorHeights(const std::vector<SWORD>& Heights, int Columns, const CI_ZKMapSector& S, FLOAT& Low,
                   FLOAT& High)
{
    SWORD L = Heights[S.FirstVertex], H = L;
    for (int j = 0; j < S.Rows; j++)
    {
        const SWORD* Row = &Heights[S.FirstVertex + static_cast<size_t>(j) * Columns];
        for (int i = 0; i < S.Columns; i++)
        {
            L = Row[i] < L ? Row[i] : L;
            H = Row[i] > H ? Row[i] : H;
        }
    }
    Low = L, High = H;
}
} // namespace

bool CI_ZKGameMapData::CanCarryGrid(const FVector& Start, const FVector& End)
{
    return std::isfinite(Start.X) && std::isfinite(Start.Y) && std::isfinite(End.X) && std::isfinite(End.Y) &&
           MapFitsInt(End.X - Start.X) && MapFitsInt(End.Y - Start.Y);
}

void CI_ZKGameMapData::GridSize(const FVector& Start, const FVector& End, int& OutColumns, int& OutRows)
{
    OutColumns = OutRows = 0;
    if (!CanCarryGrid(Start, End))
        return;
    OutColumns = GridVertices(End.X - Start.X);
    OutRows = GridVertices(End.Y - Start.Y);
    if (OutColumns == 0 || OutRows == 0)
        OutColumns = OutRows = 0;
}

bool CI_ZKGameMapData::Load(CI_MergeFile* Pack, int Entry, const FVector& InStart, const FVector& InEnd)
{
    guard(CI_ZKGameMapData::Load);
    Start = InStart;
    End = InEnd;
    Min = FVector(std::fmin(Start.X, End.X), std::fmin(Start.Y, End.Y), 0);
    Max = FVector(std::fmax(Start.X, End.X), std::fmax(Start.Y, End.Y), 0);
    Heights.clear();
    Sectors.clear();
    GridSize(Start, End, Columns, Rows);
    if (Columns == 0)
        return false;

    FMapEntryReader In(Pack, Entry);
    DWORD Unused[2], Count = 0;
    In.Get(Unused);
    In.Get(Count);
    // The header sizes the grid: the entry must be long enough to give every
    // vertex a height, so a damaged header cannot ask for more memory than
    // the entry's own bytes justify.
    const unsigned long long GridVertexCount = static_cast<unsigned long long>(Columns) * Rows;
    if (!In.Fits(Count, sizeof(SWORD)) || !In.Fits(GridVertexCount, sizeof(SWORD)) ||
        GridVertexCount > INT32_MAX)
    {
        Columns = Rows = 0;
        return false;
    }
    // The grid keeps the entry's heights as they are (a vertex's X and Y
    // follow from its column and row): read in one go, heights beyond the
    // grid dropped, vertices without one at 0.
    Heights.assign(std::max<size_t>(Count, GridVertexCount), 0);
    In.Bytes(Heights.data(), Count * sizeof(SWORD));
    Heights.resize(GridVertexCount);
    SectorColumns = MapSectorCount(Columns);
    SectorRows = MapSectorCount(Rows);
    BuildSectors();
    return true;
    unguard;
}

FVector CI_ZKGameMapData::VertexPosition(int X, int Y) const
{
    const FLOAT SX = End.X >= Start.X ? 1.f : -1.f;
    const FLOAT SY = End.Y >= Start.Y ? 1.f : -1.f;
    // In floats: an index far off the grid must not overflow.
    const FLOAT Cell = static_cast<FLOAT>(CELL_SIZE);
    return FVector(Start.X + Cell * static_cast<FLOAT>(X) * SX, Start.Y + Cell * static_cast<FLOAT>(Y) * SY,
                   0);
}

void CI_ZKGameMapData::BuildSectors()
{
    Sectors.resize(static_cast<size_t>(SectorColumns) * SectorRows);
    for (int SY = 0; SY < SectorRows; SY++)
        for (int SX = 0; SX < SectorColumns; SX++)
        {
            CI_ZKMapSector& S = Sectors[SX + SY * SectorColumns];
            S.Columns = MapSectorVertices(Columns, SX);
            S.Rows = MapSectorVertices(Rows, SY);
            S.FirstVertex = (SX + SY * Columns) * 16;
            S.MaxIndex = (S.Rows - 1) * Columns + S.Columns - 1;
            S.Box = FBox();
            if (S.Rows <= 0 || S.Columns <= 0)
                continue;
            // X and Y step evenly along the columns and rows: the corners
            // bound them.
            const FVector First = GetVertex(S.FirstVertex % Columns, S.FirstVertex / Columns);
            const int Last = S.FirstVertex + S.MaxIndex;
            const FVector Final = GetVertex(Last % Columns, Last / Columns);
            FLOAT Low, High;
            SectorHeights(Heights, Columns, S, Low, High);
            S.Box.Min = FVector(std::fmin(First.X, Final.X), std::fmin(First.Y, Final.Y), Low);
            S.Box.Max = FVector(std::fmax(First.X, Final.X), std::fmax(First.Y, Final.Y), High);
            S.Box.IsValid = 1;
        }
}

bool CI_ZKGameMapData::IsOutSide(const FVector& Loc) const
{
    // Written so that a point without a number (NaN) is outside too.
    return Columns == 0 || !(Loc.X >= Min.X && Loc.Y >= Min.Y && Loc.X <= Max.X && Loc.Y <= Max.Y);
}

bool CI_ZKGameMapData::GetXYIndex(const FVector& Loc, int& X, int& Y)
{
    if (IsOutSide(Loc))
        return false;
    X = static_cast<int>(std::floor((Loc.X - Min.X) / ScaleX));
    Y = static_cast<int>(std::floor((Loc.Y - Min.Y) / ScaleY));
    return X < Columns && Y < Rows;
}

bool CI_ZKGameMapData::GetLocation(int X, int Y, FVector& Out) const
{
    if (X < 0 || X >= Columns || Y < 0 || Y >= Rows)
        return false;
    const FVector& V = GetVertex(X, Y);
    Out = FVector(V.X + ScaleX / 2, V.Y + ScaleY / 2, V.Z);
    return true;
}

bool CI_ZKGameMapData::GetHeight(const FVector& Loc, int& OutHeight) const
{
    if (IsOutSide(Loc))
        return false;
    OutHeight = MapBilinearHeight((Loc.X - Min.X) / ScaleX, (Loc.Y - Min.Y) / ScaleY, Columns, Rows,
                                  [this](int I, int J) { return Height(I, J); });
    return true;
}

bool CI_ZKGameMapData::GetSectorIndex(const FVector& Loc, int& SX, int& SY, int& Index) const
{
    const FLOAT FX = (Loc.X - Min.X) / SECTOR_SIZE, FY = (Loc.Y - Min.Y) / SECTOR_SIZE;
    // A point far off any map (an eye moved along a pick ray) has no sector;
    // the limit keeps the rings of sectors around it within int.
    constexpr FLOAT Far = static_cast<FLOAT>(1 << 24);
    if (!(std::fabs(FX) < Far && std::fabs(FY) < Far))
        return false;
    SX = static_cast<int>(FX);
    SY = static_cast<int>(FY);
    const long long At = static_cast<long long>(SY) * SectorColumns + SX;
    // Every sector counts, the last one too.
    if (At < 0 || At >= GetSectorCount())
        return false;
    Index = static_cast<int>(At);
    return true;
}

bool CI_ZKGameMapData::GetNearSectorIndex(FVector& Pos, const FVector& FarPoint, const FVector& NearPoint,
                                          int& SX, int& SY, int& Index) const
{
    FVector Dir = FarPoint - NearPoint;
    Dir = Dir.SizeSquared() < 1e-8f ? FVector() : Dir / Dir.Size();
    for (FLOAT Moved = 0.f; Moved <= 2000.f; Moved += 10.f)
    {
        if (GetSectorIndex(Pos, SX, SY, Index))
            return true;
        Pos += Dir * 10.f;
    }
    return false;
}

bool CI_ZKGameMapData::LineCheck(UViewport* Viewport, FCheckResult& Result, FVector& FarPoint,
                                 FVector& NearPoint)
{
    if (!Viewport || !Viewport->Actor)
        return false;
    return LineCheckFrom(Viewport->Actor->Location, Result, FarPoint, NearPoint);
}

bool CI_ZKGameMapData::LineCheckFrom(const FVector& Eye, FCheckResult& Result, const FVector& FarPoint,
                                     const FVector& NearPoint)
{
    guard(CI_ZKGameMapData::LineCheck);
    int SX, SY, Index;
    FVector Pos = Eye;
    if (!GetSectorIndex(Pos, SX, SY, Index) && !GetNearSectorIndex(Pos, FarPoint, NearPoint, SX, SY, Index))
        return false;
    auto Test = [&](int X, int Y)
    {
        return X >= 0 && X < SectorColumns && Y >= 0 && Y < SectorRows &&
               LineCheckSector(Result, Eye, X + Y * SectorColumns, FarPoint, NearPoint);
    };
    // Rings of sectors around the starting one, nearest first.
    for (int A = 0; A <= 30; A++)
    {
        const int X0 = SX - A, X1 = SX + A, Y0 = SY - A, Y1 = SY + A;
        if (X0 < 0 && Y0 < 0 && X1 >= SectorColumns && Y1 >= SectorRows)
            break;
        for (int X = X0; X <= X1; X++)
            if (Test(X, Y0) || (Y1 != Y0 && Test(X, Y1)))
                return true;
        for (int Y = Y0 + 1; Y < Y1; Y++)
            if (Test(X0, Y) || (X1 != X0 && Test(X1, Y)))
                return true;
    }
    return false;
    unguard;
}

bool CI_ZKGameMapData::LineCheckSector(FCheckResult& Result, const FVector& Eye, int Sector,
                                       const FVector& FarPoint, const FVector& NearPoint)
{
    const CI_ZKMapSector& S = Sectors[Sector];
    if (!SegmentRectOverlaps(NearPoint, FarPoint, S.Box) ||
        !BoundingBoxLineCheck(NearPoint, FarPoint, S.Box.Min, S.Box.Max, true))
        return false;
    bool bHit = false;
    FLOAT Best = 0.f;
    const int X0 = S.FirstVertex % Columns, Y0 = S.FirstVertex / Columns;
    for (int j = 0; j < S.Rows - 1; j++)
        for (int i = 0; i < S.Columns - 1; i++)
        {
            const FVector& A = GetVertex(X0 + i, Y0 + j);
            const FVector& B = GetVertex(X0 + i + 1, Y0 + j);
            const FVector& C = GetVertex(X0 + i + 1, Y0 + j + 1);
            const FVector& D = GetVertex(X0 + i, Y0 + j + 1);
            FCheckResult Hit;
            for (int T = 0; T < 2; T++)
            {
                if (!LineCheckResult(Hit, A, T ? C : B, T ? D : C, FarPoint, NearPoint, true))
                    continue;
                const FLOAT Dist = (Hit.Location - Eye).Size2D();
                if (!bHit || Dist < Best)
                    bHit = true, Best = Dist, Result = Hit;
            }
        }
    return bHit;
}
