// A record of "LaBalist2.dat" and "LaBalist.dat" as stored there, packed; VORN_Top_Prize_Table of CZkSlotMgr
// reads them. The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct TopPrizeRecord
{
    BYTE ID;
    BYTE Data[4];
};
#pragma pack(pop)

static_assert(sizeof(TopPrizeRecord) == 5);
