// The arena messages' lists as the arena pages read them: the battlefield's
// roster (and its ranking, the same entries sorted) and its top list.
#pragma once

#include "CoreTypes.h"

#include <cstddef>

#pragma pack(push, 1)
// Entries 0 to 19 are one half of the field, 20 to 39 the other.
struct FArenaRosterEntry
{
    BYTE Spare;
    // Big5, at most 14 bytes and a zero.
    char Name[15];
    DWORD Value16;
    WORD Value20;
    WORD Value22;
    WORD Value24;
    // The ranking's key, largest first within each half.
    WORD RankKey;
    BYTE Value28;
};
struct FArenaTopEntry
{
    char Name[15];
    WORD Value15;
    BYTE Kept[4];
    BYTE Value21;
};
#pragma pack(pop)

static_assert(sizeof(FArenaRosterEntry) == 29 && offsetof(FArenaRosterEntry, RankKey) == 26);
static_assert(sizeof(FArenaTopEntry) == 22 && offsetof(FArenaTopEntry, Value21) == 21);
