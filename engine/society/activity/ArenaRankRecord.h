// A record of "ArenaRank.dat" as stored there, packed; ArenaRankTable of FTzActivity reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct ArenaRankRecord
{
    BYTE ID;
    BYTE Data[16];
};
#pragma pack(pop)

static_assert(sizeof(ArenaRankRecord) == 17);
