// A record of "AtkRank_Val.dat" as stored there, packed; VORN_EquipAddPointAtkDefTable of FZkGameMgr reads
// them. The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct EquipAddPointAtkDefType
{
    WORD ID;
    BYTE Data[24];
};
#pragma pack(pop)

static_assert(sizeof(EquipAddPointAtkDefType) == 26);
