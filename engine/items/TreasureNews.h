// A record of "Hang.dat" as stored there, packed; TreasureNewsTable of FWTreasureMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct TreasureNews
{
    BYTE ID;
    BYTE Data[1216];
};
#pragma pack(pop)

static_assert(sizeof(TreasureNews) == 1217);
