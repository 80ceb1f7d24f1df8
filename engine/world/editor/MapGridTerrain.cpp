// The editor grid takes its heights from a terrain after an edit.
#include <algorithm>
#include <cmath>

#include "InfoActors.h"
#include "world/editor/CI_ZKMapData.h"
#include "world/editor/MapTerrainHeight.h"

namespace
{
// Truncates V and limits it to 0..Count - 1: with Count 5, 3.7 gives 3 and 9.0 gives 4.
int ClampedIndex(double V, int Count)
{
    // The negated test also catches NaN, which would otherwise reach the cast.
    if (!(V > 0))
        return 0;
    // The limit is tested before the cast, so a V too large for int is never converted.
    return V >= Count - 1 ? Count - 1 : static_cast<int>(V);
}
} // namespace

FLOAT MapTerrainHeight(const ATerrainInfo& T, int X, int Y, FLOAT FX, FLOAT FY)
{
    auto Z = [&T](int i, int j) { return T.Vertices(i + j * T.HeightmapX).Z; };
    const bool bLastColumn = X >= T.HeightmapX - 1, bLastRow = Y >= T.HeightmapY - 1;
    if (bLastColumn && bLastRow)
        return Z(X, Y);
    if (bLastColumn)
        return Z(X, Y) + FY * (Z(X, Y + 1) - Z(X, Y));
    if (bLastRow)
        return Z(X, Y) + FX * (Z(X + 1, Y) - Z(X, Y));
    // Blends along X on both rows, then along Y: corners 0 and 10 on row Y, 20 and 30 on the next,
    // with FX 0.5 and FY 0.25 give H0 = 5, H1 = 25 and a height of 10.
    const FLOAT H0 = Z(X, Y) + FX * (Z(X + 1, Y) - Z(X, Y));
    const FLOAT H1 = Z(X, Y + 1) + FX * (Z(X + 1, Y + 1) - Z(X, Y + 1));
    return H0 + FY * (H1 - H0);
}

bool MapTerrainIsWhole(const ATerrainInfo& T)
{
    return T.HeightmapX > 0 && T.HeightmapY > 0 && T.Vertices.Num() >= T.HeightmapX * T.HeightmapY;
}

void CI_ZKMapData::UpdateVertices(ATerrainInfo* Terrain, FVector& Min, FVector& Max)
{
    guard(CI_ZKMapData::UpdateVertices);
    if (Sectors.empty() || !Terrain)
        return;
    // The terrain's vertex table must hold its whole height map.
    const bool bTerrainWhole = MapTerrainIsWhole(*Terrain);
    // Floor for the near corner and ceil for the far one, so vertices of partly touched cells are
    // included.
    const int X0 = ClampedIndex(std::floor((Min.X - Start.X) / CellSizeX), Columns);
    const int Y0 = ClampedIndex(std::floor((Min.Y - Start.Y) / CellSizeY), Rows);
    const int X1 = ClampedIndex(std::ceil((Max.X - Start.X) / CellSizeX), Columns);
    const int Y1 = ClampedIndex(std::ceil((Max.Y - Start.Y) / CellSizeY), Rows);
    for (int j = Y0; bTerrainWhole && j <= Y1; j++)
        for (int i = X0; i <= X1; i++)
        {
            // A reference into the grid: setting Z below changes the stored vertex.
            FVector& V = GetVertex(i, j).Position;
            const FVector P = Terrain->ToHeightmap.TransformFVector(V);
            const FLOAT TX = std::floor(P.X), TY = std::floor(P.Y);
            // Vertices off the height map, or with NaN coordinates, keep their old height.
            if (!(TX >= 0 && TY >= 0 && TX < Terrain->HeightmapX && TY < Terrain->HeightmapY))
                continue;
            V.Z = MapTerrainHeight(*Terrain, static_cast<int>(TX), static_cast<int>(TY), P.X - TX, P.Y - TY);
            UpdateSectorBoundingBox(V);
        }
    // Rises even when the terrain was not whole and no height was taken.
    Revision++;
    unguard;
}
