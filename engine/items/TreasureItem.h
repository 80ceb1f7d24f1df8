// A record of "JQ_Treasure.dat" as stored there, packed; TreasureItemTable of FWTreasureMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct TreasureItem
{
    WORD ID;
    BYTE Data[3094];
};
#pragma pack(pop)

static_assert(sizeof(TreasureItem) == 3096);
