// A record of "Achieve2.dat" as stored there, packed: five groups of event
// marks that a kind-36 condition wants all held.
#pragma once

#include "CoreTypes.h"

#include <cstddef>

#pragma pack(push, 1)
struct AchievementDataType_Two
{
    enum
    {
        GROUPS = 5,
    };
    // A group opens with its bool event mark; 0 = an unused group.
    struct FGroup
    {
        WORD Mark;
        BYTE PageData[44];
    };
    WORD ID;
    BYTE Head[41];
    FGroup Groups[GROUPS];
};
#pragma pack(pop)

static_assert(sizeof(AchievementDataType_Two) == 273);
static_assert(offsetof(AchievementDataType_Two, Groups) == 43);
