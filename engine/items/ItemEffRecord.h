// A record of "ItemEff.dat" as stored there, packed; ItemEffTable of FZkItemMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct ItemEffRecord
{
    WORD ID;
    BYTE Data[68];
};
#pragma pack(pop)

static_assert(sizeof(ItemEffRecord) == 70);
