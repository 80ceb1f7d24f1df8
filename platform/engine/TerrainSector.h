// One sector of a terrain: a block of its quads, drawn from the terrain's
// vertex stream (its (QuadsX + 1) x (QuadsY + 1) vertices, row by row, from
// VertexStreamOffset).
#pragma once

#include "InfoActors.h"

class ENGINE_API UTerrainSector : public UObject
{
    DECLARE_CLASS(UTerrainSector, UObject, Engine)
public:
    ATerrainInfo* Info = nullptr;
    // The sector's first height-map column and row, and its size in quads.
    INT OffsetX = 0;
    INT OffsetY = 0;
    INT QuadsX = 0;
    INT QuadsY = 0;
    INT VertexStreamOffset = 0;
    // --- The game's fields and members.
#if __has_include("widen/TerrainSectorFields.h")
#include "widen/TerrainSectorFields.h"
#endif
    // ---
};
