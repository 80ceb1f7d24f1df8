// A block of at most 17 x 17 vertices (16 x 16 cells) of a map grid: an
// index buffer of indices relative to its first vertex, its place in the
// grid and its box. Shared by the editor grids, the floors and the run-time
// grid.
#pragma once

#include "Core.h"

#include "RenderResources.h"

class CI_ZKMapData;

class ENGINE_API CI_ZKMapSector : public FRawIndexBuffer
{
public:
    INT Columns = 0; // vertices along X
    INT Rows = 0;    // vertices along Y
    FBox Box;
    INT FirstVertex = 0; // grid index of the corner with the smallest X and Y
    INT MinIndex = 0;
    INT MaxIndex = 0; // relative index of the far corner
    INT PrimitiveCount = 0;

    // The box of the first and the far corner vertex of the grid; empty when
    // the sector has no indices.
    void ResetBoundingBox(CI_ZKMapData* Grid);
};
