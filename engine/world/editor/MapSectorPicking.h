// Picking on a grid of sectors, shared by the editor's map grids and the
// dynamic obstacles: the segment against a sector's triangles, and the
// sector whose cells hold a point.
#pragma once

#include "world/editor/CI_ZKMapSector.h"
#include "world/editor/FI_HIVertex.h"

#include <vector>

struct FCheckResult;

// Tries the segment on the sector's triangles, its own list when
// bIndexedTriangles, else two per grid cell (Columns vertices a row), and
// keeps in Hit the hit nearest Eye across the ground (bHit, Best: so far).
void LineCheckGridSector(const CI_ZKMapSector& S, const std::vector<FI_HIVertex>& Vertices, int Columns,
                         bool bIndexedTriangles, const FVector& Eye, FCheckResult& Hit, const FVector& End,
                         const FVector& Start, bool& bHit, FLOAT& Best);

// The index of the first sector whose corners enclose P across the ground,
// or -1.
int GridSectorEnclosing(const std::vector<CI_ZKMapSector>& Sectors, const std::vector<FI_HIVertex>& Vertices,
                        const FVector& P);
