// The aura grade of a role's 15 equipment entries, from each entry's
// enchant points, item level and quality.
#pragma once

#include "Core.h"

struct FZkAuraItem
{
    bool bPresent; // an item with a record in the item table
    BYTE Points;   // enchant points
    INT Level;     // 1 to 5
    INT Quality;   // 4 or more: a high item
};

// Writes the aura class and level into Out[0] and Out[1]; (0, 0) for none.
ENGINE_API void ZkGradeEquipAura(const FZkAuraItem (&Items)[15], BYTE* Out);
