// The ranks of a role in its guild and in its alliance, as the server numbers
// them (32-bit; 0 no rank). Their names come from the society manager.
#pragma once

#include "Core.h"

enum EGuildRank : INT
{
    GUILD_RANK_None = 0,
};

enum EAllyRank : INT
{
    ALLY_RANK_None = 0,
};
