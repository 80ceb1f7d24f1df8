// A record of "litems.dat" as stored there, packed; FZkItemMgr hands its
// bytes after the ID to the script GUI as they stand.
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
