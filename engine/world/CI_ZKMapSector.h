// The sector record of the map grids, shared with the editor, and the sector
// layout of the run-time grids.
#pragma once

#include "Core.h"

#include "world/editor/CI_ZKMapSector.h"

// The sector layout of a grid of Columns x Rows vertices: how many sectors
// along one axis, and how many vertices the sector at Pos has along it.
inline INT MapSectorCount(INT Vertices)
{
    return Vertices < 2 ? 0 : (Vertices - 1) / 16 + ((Vertices - 1) % 16 ? 1 : 0);
}
inline INT MapSectorVertices(INT Vertices, INT Pos)
{
    const INT Left = Vertices - 1 - Pos * 16;
    return (Left >= 16 ? 16 : Left) + 1;
}
