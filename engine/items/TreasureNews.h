// A record of "Hang.dat" as stored there, packed: one news line of the
// treasure shop. TreasureNewsTable of FWTreasureMgr reads them; the bytes
// after the value are the shop pages' own.
#pragma once

#include "CoreTypes.h"

#include <cstddef>

#pragma pack(push, 1)
struct TreasureNews
{
    BYTE ID;
    WORD Value; // of the first record: kept as FWTreasureMgr::FirstNewsValue
    BYTE PageData[1214];
};
#pragma pack(pop)

static_assert(sizeof(TreasureNews) == 1217);
static_assert(offsetof(TreasureNews, Value) == 1);
