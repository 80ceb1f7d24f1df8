// A record of "ActSkill.dat" as stored there, packed: a skill and the
// activity marks it belongs to.
#pragma once

#include "CoreTypes.h"

#include <cstddef>

#pragma pack(push, 1)
struct ActSkillRecord
{
    WORD ID;
    BYTE Unused2[2];
    // The mark that gives this skill in slot SlotIndex (0 to 10).
    WORD MarkIDA;
    WORD SlotIndex;
    // A mark that this skill only marks as kind 2.
    WORD MarkIDB;
    BYTE Unused10[5];
};
#pragma pack(pop)

static_assert(sizeof(ActSkillRecord) == 15);
static_assert(offsetof(ActSkillRecord, MarkIDB) == 8);
