// A record of "Closet.dat" as stored there, packed: record k is the bonus
// that the (k + 1)-th pair of complete wardrobe suits unlocks, two
// attribute effects (kind and value).
#pragma once

#include "CoreTypes.h"

#include <cstddef>

#pragma pack(push, 1)
struct ClosetEffectRecord
{
    WORD ID;
    BYTE Kind1;  // 2
    WORD Value1; // 3
    BYTE Kind2;  // 5
    WORD Value2; // 6
    BYTE Unread8[42];
};
#pragma pack(pop)

static_assert(sizeof(ClosetEffectRecord) == 50);
static_assert(offsetof(ClosetEffectRecord, Value2) == 6);
