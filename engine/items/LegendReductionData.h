// A record of "litems.dat" as stored there, packed; FZkItemMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct LegendReductionData
{
    WORD ID;
    BYTE Data[6];
};
#pragma pack(pop)

static_assert(sizeof(LegendReductionData) == 8);
