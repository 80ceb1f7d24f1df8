// A record of "TreaHokng.dat" as stored there, packed; TreasureHoknTable of FWTreasureMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct TreasureHokn
{
    BYTE ID;
    BYTE Data[6078];
};
#pragma pack(pop)

static_assert(sizeof(TreasureHokn) == 6079);
