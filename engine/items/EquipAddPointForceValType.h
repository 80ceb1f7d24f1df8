// A record of "AtkRank_Val_2.dat" as stored there, packed: the internal
// damage a weapon adds at each refinement level.
// VORN_EquipAddPointForceTable of FZkGameMgr reads them.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct EquipAddPointForceValType
{
    enum
    {
        LEVELS = 11, // refinement levels 0..10
    };
    WORD ID;
    WORD Value[LEVELS];
};
#pragma pack(pop)

static_assert(sizeof(EquipAddPointForceValType) == 24);
