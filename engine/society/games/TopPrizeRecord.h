// A record of "LaBalist2.dat" and "LaBalist.dat" as stored there, packed: a
// top prize of the slot machine, keyed by its number.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct TopPrizeRecord
{
    BYTE ID; // the prize number
    WORD ItemID;
    BYTE Value;
    BYTE bNewItem; // 1: the prize is a new item
};
#pragma pack(pop)

static_assert(sizeof(TopPrizeRecord) == 5);
