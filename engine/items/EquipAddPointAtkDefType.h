// A record of "AtkRank_Val.dat" as stored there, packed: an item's attack
// (weapons) or defence (other equipment) at each refinement level, keyed by
// the item's AtkRankID. VORN_EquipAddPointAtkDefTable of FZkGameMgr reads
// them.
#pragma once

#include "CoreTypes.h"

#include <cstddef>

#pragma pack(push, 1)
struct EquipAddPointAtkDefType
{
    enum
    {
        LEVELS = 11, // refinement levels 0..10
    };
    WORD ID;
    WORD Value[LEVELS];
    WORD ForceID; // the item's "AtkRank_Val_2.dat" key
};
#pragma pack(pop)

static_assert(sizeof(EquipAddPointAtkDefType) == 26);
static_assert(offsetof(EquipAddPointAtkDefType, ForceID) == 24);
