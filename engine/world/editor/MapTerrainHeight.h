// The terrain's height between its height-map vertices, as the editor grids
// take it.
#pragma once

#include "Core.h"

class ATerrainInfo;

// The height at height-map point (X + FX, Y + FY), X and Y inside the map:
// bilinear between its vertices; on the last column or row only the
// neighbour that exists is used.
ENGINE_API FLOAT MapTerrainHeight(const ATerrainInfo& T, int X, int Y, FLOAT FX, FLOAT FY);
// Whether the terrain's vertex table holds its whole height map.
ENGINE_API bool MapTerrainIsWhole(const ATerrainInfo& T);
