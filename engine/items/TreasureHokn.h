// A record of "TreaHokng.dat" as stored there, packed: a bonus of the
// treasure shop. TreasureHoknTable of FWTreasureMgr reads them; the bytes
// before the item are the shop pages' own.
#pragma once

#include "CoreTypes.h"

#include <cstddef>

#pragma pack(push, 1)
struct TreasureHokn
{
    BYTE ID;
    BYTE PageData1[4073];
    WORD ItemID; // the bonus item a purchase of it brings (record 1)
    BYTE PageData2[2003];
};
#pragma pack(pop)

static_assert(sizeof(TreasureHokn) == 6079);
static_assert(offsetof(TreasureHokn, ItemID) == 4074);
