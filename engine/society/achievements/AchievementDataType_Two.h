// A record of "Achieve2.dat" as stored there, packed; AchievementDataTable_Two of FVORN_AchievementMgr reads
// them. The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct AchievementDataType_Two
{
    WORD ID;
    BYTE Data[271];
};
#pragma pack(pop)

static_assert(sizeof(AchievementDataType_Two) == 273);
