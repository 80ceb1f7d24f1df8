// A record of "Arena.dat" as stored there, packed: the arena an entry
// belongs to; the rest is read by the arena pages.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct ArenaRecord
{
    BYTE ID;
    BYTE ArenaID;
    BYTE Data[23];
};
#pragma pack(pop)

static_assert(sizeof(ArenaRecord) == 25);
