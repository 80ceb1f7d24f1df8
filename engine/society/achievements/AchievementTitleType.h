// A record of "AchieveTitle.dat" as stored there, packed; AchievementTitle of FVORN_AchievementMgr reads
// them. The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct AchievementTitleType
{
    BYTE ID;
    BYTE Data[23];
};
#pragma pack(pop)

static_assert(sizeof(AchievementTitleType) == 24);
