// A record of "DevilArena.dat" as stored there, packed: a devil arena and
// its name, which the sign-up notice shows.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct DevilArenaRecord
{
    BYTE ID;
    // Big5; a name that fills the field has no terminator.
    char Name[44];
};
#pragma pack(pop)

static_assert(sizeof(DevilArenaRecord) == 45);
