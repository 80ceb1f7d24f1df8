// A block of at most 17 x 17 vertices (16 x 16 cells) of a map grid: its
// place in the grid, its box and, for floors, the triangles of its free cells.
#pragma once

#include "Core.h"

#include <vector>

struct CI_ZKMapSector
{
    std::vector<WORD> Indices; // six a free cell, relative to FirstVertex
    INT Columns = 0;           // vertices along X
    INT Rows = 0;              // vertices along Y
    FBox Box;
    INT FirstVertex = 0; // grid index of the corner with the smallest X and Y
    INT MinIndex = 0;
    INT MaxIndex = 0; // relative index of the far corner
    INT PrimitiveCount = 0;
};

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
