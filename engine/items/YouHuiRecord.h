// A record of "YouHui.dat" as stored there, packed: the contents of a shop
// bundle. A gift set (item mode 2) holds up to three suits of nine items; a
// lucky weapon box reads the first nine, a pet box the first six.
// YouHuiTable of FWTreasureMgr reads them.
#pragma once

#include "CoreTypes.h"

#include <cstddef>

#pragma pack(push, 1)
struct YouHuiRecord
{
    enum
    {
        GROUPS = 3,
        GROUP_ITEMS = 9,
    };
    WORD ID;
    WORD Items[GROUPS][GROUP_ITEMS]; // item IDs, 0 for none
};
#pragma pack(pop)

static_assert(sizeof(YouHuiRecord) == 56);
static_assert(offsetof(YouHuiRecord, Items) == 2);
