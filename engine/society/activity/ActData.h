// A record of "ActData.dat" as stored there, packed; FTzActivity reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct ActData
{
    BYTE ID;
    BYTE Data[30];
};
#pragma pack(pop)

static_assert(sizeof(ActData) == 31);
