// The rectangle of one event block of the current scene, in world units:
// corners 1 to 4 are (x1, y2), (x1, y1), (x2, y1), (x2, y2) of the block's
// grid rectangle. Kept in the game manager's EvtBlockAreas.
#pragma once

#include "Core.h"

struct BlockRect
{
    FVector Corners[4];
    BYTE Kind;
    BYTE Floor;
    BYTE Index; // in the scene's block table
};
static_assert(sizeof(BlockRect) == 52);
