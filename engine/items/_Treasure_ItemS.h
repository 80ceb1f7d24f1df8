// One of the goods the server sells now, as the shop's goods message carries
// it, packed: the server's index of the good and its shop item ID.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct _Treasure_ItemS
{
    WORD ServerIndex;
    WORD ShopItemID;
};
#pragma pack(pop)
static_assert(sizeof(_Treasure_ItemS) == 4);
