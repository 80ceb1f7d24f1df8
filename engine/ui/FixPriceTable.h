// A repair price step of "FixTable.dat" as stored there, packed;
// StoreFixPriceTable of FZkGUIDataMgr reads them: the first step whose level
// limit reaches an item's level gives its repair price.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct FixPriceTable
{
    BYTE ID;
    BYTE Unused;
    WORD LevelLimit;
    WORD Price;
};
#pragma pack(pop)

static_assert(sizeof(FixPriceTable) == 6);
