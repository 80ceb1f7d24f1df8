// A record of "Achieve.dat" as stored there, packed; AchievementDataTable of FVORN_AchievementMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct AchievementDataType
{
    WORD ID;
    BYTE Data[337];
};
#pragma pack(pop)

static_assert(sizeof(AchievementDataType) == 339);
