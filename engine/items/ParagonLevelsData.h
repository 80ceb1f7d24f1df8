// A record of "limit.dat" as stored there, packed: paragon entry ID (1-25),
// the attribute kind it raises and the value a point gives.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct ParagonLevelsData
{
    BYTE ID;
    BYTE Kind;
    WORD ValuePerPoint;
    BYTE Unread4[12];
};
#pragma pack(pop)

static_assert(sizeof(ParagonLevelsData) == 16);
