// A record of "ItemEff.dat" as stored there, packed: one emitter that a
// mount or a shop preview attaches to an item. The records of one item
// stand next to each other; the item's EffFirst and EffCount point at them.
#pragma once

#include "CoreTypes.h"

#include <cstddef>

#pragma pack(push, 1)
struct ItemEffRecord
{
    enum
    {
        NAME_LEN = 21,
    };
    WORD ID;
    WORD ItemID;
    char EmitterName[NAME_LEN]; // Big5
    char BoneName[NAME_LEN];    // the bone or socket the emitter hangs on
    DWORD Params[5];            // handed to the emitter as they stand
    DWORD Param6;
};
#pragma pack(pop)

static_assert(sizeof(ItemEffRecord) == 70);
static_assert(offsetof(ItemEffRecord, BoneName) == 25);
static_assert(offsetof(ItemEffRecord, Params) == 46);
static_assert(offsetof(ItemEffRecord, Param6) == 66);
