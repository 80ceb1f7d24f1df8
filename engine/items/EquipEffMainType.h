// A record of "Effect_All.dat" as stored there, packed; VORN_EquipEffMainTable of FZkGameMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct EquipEffMainType
{
    WORD ID;
    BYTE Data[3];
};
#pragma pack(pop)

static_assert(sizeof(EquipEffMainType) == 5);
