// A record of "ActSkill.dat" as stored there, packed; FTzActivity reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct ActSkillRecord
{
    WORD ID;
    BYTE Data[13];
};
#pragma pack(pop)

static_assert(sizeof(ActSkillRecord) == 15);
