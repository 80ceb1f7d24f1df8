// A record of "Arena.dat" as stored there, packed; ArenaRecordTable of FTzActivity reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct ArenaRecord
{
    BYTE ID;
    BYTE Data[24];
};
#pragma pack(pop)

static_assert(sizeof(ArenaRecord) == 25);
