// A record of WorldMapTable, which no code loads.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct WorldMapRecord
{
    WORD ID;
    BYTE Data[24];
};
#pragma pack(pop)

static_assert(sizeof(WorldMapRecord) == 26);
