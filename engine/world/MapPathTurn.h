// A waypoint of movement on the map: a cell of the terrain or of one floor,
// with its world position. The game core's wire record of a path point has
// the same name, so the map's record lives in its own namespace and the map
// manager names it as its member type.
#pragma once

#include "Core.h"

namespace ZkMap
{
enum EPathTurnType
{
    PATHTURN_Terrain = 0,
    PATHTURN_Floor = 1,
};

struct FI_PathTurn
{
    INT Type = 0;       // EPathTurnType
    INT ID = 0;         // terrain: Yindex x width + Xindex; floor: its ID
    INT ContactIdx = 0; // the floor contact through which the route changes surface
    INT Xindex = 0;
    INT Yindex = 0;
    FVector Loc;
};
static_assert(sizeof(FI_PathTurn) == 32);
} // namespace ZkMap
