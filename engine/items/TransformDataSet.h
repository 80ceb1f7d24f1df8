// A record of "Closet_Trans.dat" as stored there, packed: a ride
// transformation set, the costume pieces that complete it for one mount.
#pragma once

#include "CoreTypes.h"

#include <cstddef>

#pragma pack(push, 1)
struct TransformDataSet
{
    enum
    {
        GROUPS = 3,
        GROUP_ITEMS = 9,
        EXTRA_ITEMS = 9,
    };
    BYTE ID;
    BYTE Unread1[21];
    WORD GroupItems[GROUPS][GROUP_ITEMS]; // 22: the pieces that must all be owned
    WORD ExtraItems[EXTRA_ITEMS];         // 76: of which at least one must be owned
    WORD MountID;                         // 94: the mount the set belongs to
};
#pragma pack(pop)

static_assert(sizeof(TransformDataSet) == 96);
static_assert(offsetof(TransformDataSet, GroupItems) == 22);
static_assert(offsetof(TransformDataSet, ExtraItems) == 76);
static_assert(offsetof(TransformDataSet, MountID) == 94);
