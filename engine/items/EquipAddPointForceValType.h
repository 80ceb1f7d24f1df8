// A record of "AtkRank_Val_2.dat" as stored there, packed; VORN_EquipAddPointForceTable of FZkGameMgr reads
// them. The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct EquipAddPointForceValType
{
    WORD ID;
    BYTE Data[22];
};
#pragma pack(pop)

static_assert(sizeof(EquipAddPointForceValType) == 24);
