// A record of "AchieveTitle.dat" as stored there, packed: a title family of
// the achievement page.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct AchievementTitleType
{
    BYTE ID;
    BYTE ParentID;
    BYTE Level;
    BYTE PageData[21];
};
#pragma pack(pop)

static_assert(sizeof(AchievementTitleType) == 24);
