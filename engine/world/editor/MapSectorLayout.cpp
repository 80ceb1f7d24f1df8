/*
 * Places a sector on a wider vertex grid and writes its edge lines with indices relative to the
 * sector's first vertex.
 */
#include "world/editor/MapSectorLayout.h"

void PlaceGridSector(CI_ZKMapSector& S, int Row, int Column, int U, int V, int Columns)
{
    const int W = Columns;
    S.Columns = U, S.Rows = V;
    // With 33 columns, sector (1, 1) starts at (33 + 1) * 16 = 544.
    S.FirstVertex = (Row * W + Column) * 16;
    S.MinIndex = 0;
    S.MaxIndex = (V - 1) * W + U - 1;
    S.CacheId = MakeCacheID(CID_RenderIndices);
}

void AddSectorEdgeLines(FSectorIndexWriter& Out, int U, int V, int Columns)
{
    for (int i = 0; i < U - 1; i++)
        Out.Line(i, i + 1);
    for (int j = 0, k = U - 1; j < V - 1; j++, k += Columns)
        Out.Line(k, k + Columns);
}
