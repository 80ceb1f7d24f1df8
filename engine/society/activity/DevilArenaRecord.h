// A record of "DevilArena.dat" as stored there, packed; DevilArenaRecordTable of FTzActivity reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct DevilArenaRecord
{
    BYTE ID;
    BYTE Data[44];
};
#pragma pack(pop)

static_assert(sizeof(DevilArenaRecord) == 45);
