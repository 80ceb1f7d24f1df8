// How a rectangle is cut into cells and 17 x 17-vertex sectors: shared by
// the editor grids, the static-mesh map data and the dynamic obstacles.
#pragma once

#include "Core.h"

struct FMapGridLayout
{
    INT CellsX = 0, CellsY = 0;
    INT VertexColumns = 0, VertexRows = 0;
    INT SectorColumns = 0, SectorRows = 0;
    // Vertices along X of the last sector column and along Y of the last
    // sector row (17 when the cells fill it).
    INT LastSectorColumns = 0, LastSectorRows = 0;

    // Vertices along X of sector column M and along Y of sector row R.
    INT SectorVertexColumns(INT M) const { return M == SectorColumns - 1 ? LastSectorColumns : 17; }
    INT SectorVertexRows(INT R) const { return R == SectorRows - 1 ? LastSectorRows : 17; }
};

// Lays out the rectangle of A and B with cells of SizeX x SizeY units; false
// when it has no whole cell along an axis.
ENGINE_API bool MakeMapGridLayout(const FVector& A, const FVector& B, INT SizeX, INT SizeY,
                                  FMapGridLayout& Out);
