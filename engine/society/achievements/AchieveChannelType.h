// A record of "Achieve_Channel.dat" as stored there, packed; AchievementChannel of FVORN_AchievementMgr reads
// them. The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct AchieveChannelType
{
    BYTE ID;
    BYTE Data[100];
};
#pragma pack(pop)

static_assert(sizeof(AchieveChannelType) == 101);
