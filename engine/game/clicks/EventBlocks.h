// The rectangle of one event block of the current scene, in world units:
// corners 1 to 4 are (x1, y2), (x1, y1), (x2, y1), (x2, y2) of the block's
// grid rectangle. Kept in the game manager's EvtBlockAreas.
#pragma once

#include "Core.h"

struct BlockRect
{
    FVector Corners[4];
    BYTE Kind; // the block's kind (KIND_)
    BYTE Floor;
    BYTE Index; // in the scene's block table

    // Kinds the touch tells apart: a block that stops only under a mission
    // hint, and one that triggers again while the player stays in it.
    static constexpr BYTE KIND_HintStop = 1;
    static constexpr BYTE KIND_Repeating = 3;
};
static_assert(sizeof(BlockRect) == 52);
