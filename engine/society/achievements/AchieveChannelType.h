// A record of "Achieve_Channel.dat" as stored there, packed: the template of
// an announcement of another player's achievement ("^R", "^N" and "^G" name
// the player, the achievement and his guild).
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct AchieveChannelType
{
    BYTE ID;
    char Template[100]; // Big5
};
#pragma pack(pop)

static_assert(sizeof(AchieveChannelType) == 101);
