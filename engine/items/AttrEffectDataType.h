// A record of "AttrEffect.dat" as stored there, packed: what spending items
// adds to one attribute kind, up to ten items with a multiplier each; the
// list ends at the first entry without an item or multiplier.
#pragma once

#include "CoreTypes.h"

#include <cstddef>

#pragma pack(push, 1)
struct AttrEffectDataType
{
    enum
    {
        ENTRIES = 10,
    };
    struct FEntry
    {
        WORD ItemID;
        BYTE Multiplier;
        BYTE Unread;
    };
    BYTE ID;
    BYTE Kind;
    BYTE Unread2;
    FEntry Entries[ENTRIES]; // 3
};
#pragma pack(pop)

static_assert(sizeof(AttrEffectDataType) == 43);
static_assert(offsetof(AttrEffectDataType, Entries) == 3);
