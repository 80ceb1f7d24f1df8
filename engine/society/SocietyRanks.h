// The ranks of a role in its guild and in its alliance, as the server numbers
// them (32-bit; 0 no rank). Their names come from the society manager.
#pragma once

#include "Core.h"

enum EGuildRank : INT
{
    GUILD_RANK_None = 0, // a plain member
    GUILD_RANK_Leader = 1,
    GUILD_RANK_ViceLeader = 2,
    GUILD_RANK_Counsellor = 3,
    GUILD_RANK_Scribe = 4, // and every rank above
};

enum EAllyRank : INT
{
    ALLY_RANK_None = 0,
    ALLY_RANK_Leader = 1,
    ALLY_RANK_ViceLeader = 2,
    ALLY_RANK_Strategist = 3,
    ALLY_RANK_General = 4, // and every rank above
};
