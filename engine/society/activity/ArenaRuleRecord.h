// A record of "ArenaRule.dat" as stored there, packed; ArenaRuleTable of FTzActivity reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct ArenaRuleRecord
{
    BYTE ID;
    BYTE Data[1067];
};
#pragma pack(pop)

static_assert(sizeof(ArenaRuleRecord) == 1068);
