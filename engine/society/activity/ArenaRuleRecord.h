// A record of "ArenaRule.dat" as stored there, packed: one tab of an
// arena's rule page, its name and the rule text the pages read after it.
#pragma once

#include "CoreTypes.h"

#include <cstddef>

#pragma pack(push, 1)
struct ArenaRuleRecord
{
    BYTE ID;
    BYTE ArenaID;
    // Big5, zero-terminated within the field.
    char Name[22];
    BYTE TabID;
    BYTE Data[1043];
};
#pragma pack(pop)

static_assert(sizeof(ArenaRuleRecord) == 1068);
static_assert(offsetof(ArenaRuleRecord, TabID) == 24);
