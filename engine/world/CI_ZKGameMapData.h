// The terrain grid of the current scene: one vertex every 16 units over the
// whole scene rectangle, split into sectors for picking.
#pragma once

#include "Core.h"

#include <vector>

#include "EngineTypes.h"
#include "world/CI_ZKMapSector.h"

class CI_MergeFile;
class UViewport;

class ENGINE_API CI_ZKGameMapData
{
public:
    static constexpr int CELL_SIZE = 16;
    static constexpr int SECTOR_SIZE = 256;

    // Builds the grid over Start-End and reads its heights (block 1) from the
    // entry. False when the rectangle has no grid (nothing read), or when the
    // heights, or the grid's vertices at one height each, do not fit the
    // entry (nothing is allocated for them then).
    bool Load(CI_MergeFile* Pack, int Entry, const FVector& Start, const FVector& End);
    // Whether a scene rectangle's corners are numbers whose sides fit an int,
    // as the grid's vertex counts are taken from them.
    static bool CanCarryGrid(const FVector& Start, const FVector& End);
    // The vertex columns and rows of the grid over a rectangle; both 0 when it
    // has no extent on an axis or cannot carry a grid.
    static void GridSize(const FVector& Start, const FVector& End, int& Columns, int& Rows);

    bool IsOutSide(const FVector& Loc) const;
    bool GetXYIndex(const FVector& Loc, int& X, int& Y);
    bool GetLocation(int X, int Y, FVector& Out) const;
    bool GetHeight(const FVector& Loc, int& Height) const;
    bool GetSectorIndex(const FVector& Loc, int& SX, int& SY, int& Index) const;
    bool GetNearSectorIndex(FVector& Pos, const FVector& FarPoint, const FVector& NearPoint, int& SX, int& SY,
                            int& Index) const;
    bool LineCheck(UViewport* Viewport, FCheckResult& Result, FVector& FarPoint, FVector& NearPoint);
    // The pick from an explicit eye; LineCheck takes the eye from the viewport.
    bool LineCheckFrom(const FVector& Eye, FCheckResult& Result, const FVector& FarPoint,
                       const FVector& NearPoint);
    bool LineCheckSector(FCheckResult& Result, const FVector& Eye, int Sector, const FVector& FarPoint,
                         const FVector& NearPoint);

    void GetQuad(int& OutColumns, int& OutRows) const { OutColumns = Columns, OutRows = Rows; }
    int GetScaleX() const { return ScaleX; }
    int GetScaleY() const { return ScaleY; }
    int GetSectorCount() const { return static_cast<int>(Sectors.size()); }
    const CI_ZKMapSector& GetSector(int Index) const { return Sectors[Index]; }
    // The grid vertex (X, Y): its place and its height.
    FVector GetVertex(int X, int Y) const
    {
        const FVector At = VertexPosition(X, Y);
        return FVector(At.X, At.Y, Height(X, Y));
    }
    // The position of grid vertex (X, Y), also for vertices off the grid.
    FVector VertexPosition(int X, int Y) const;
    const FVector& GetStart() const { return Start; }
    const FVector& GetEnd() const { return End; }

private:
    void BuildSectors();
    FLOAT Height(int X, int Y) const { return Heights[X + static_cast<size_t>(Y) * Columns]; }

    FVector Start, End;
    FVector Min, Max; // the corners as the queries see them
    int ScaleX = CELL_SIZE, ScaleY = CELL_SIZE;
    static constexpr int ScaleZ = 1; // the grid's third size, which no query uses
    int Columns = 0, Rows = 0;
    int SectorColumns = 0, SectorRows = 0;
    std::vector<SWORD> Heights; // a vertex's height, a row after another
    std::vector<CI_ZKMapSector> Sectors;
};

// Whether a float lies strictly within the range of int (false for NaN), so
// that it may be converted.
inline bool MapFitsInt(FLOAT V)
{
    return V > -2147483648.f && V < 2147483648.f;
}

// The bilinear height at fractional grid position (FX, FY) over a grid of
// Columns x Rows vertices whose heights Height(i, j) gives, truncated.
template <typename HeightFn> int MapBilinearHeight(FLOAT FX, FLOAT FY, int Columns, int Rows, HeightFn Height)
{
    int I = static_cast<int>(FX), J = static_cast<int>(FY);
    FLOAT DX = FX - I, DY = FY - J;
    const bool bLastColumn = I >= Columns - 1, bLastRow = J >= Rows - 1;
    if (bLastColumn)
        I = Columns - 1, DX = 0;
    if (bLastRow)
        J = Rows - 1, DY = 0;
    const FLOAT H = Height(I, J);
    if (bLastColumn && bLastRow)
        return static_cast<int>(H);
    if (bLastColumn)
        return static_cast<int>(H + DY * (Height(I, J + 1) - H));
    if (bLastRow)
        return static_cast<int>(H + DX * (Height(I + 1, J) - H));
    const FLOAT U = H + DX * (Height(I + 1, J) - H);
    const FLOAT V = Height(I, J + 1) + DX * (Height(I + 1, J + 1) - Height(I, J + 1));
    return static_cast<int>(U + DY * (V - U));
}
