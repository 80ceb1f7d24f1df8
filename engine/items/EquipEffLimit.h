// A record of "Effect_Obj.dat" as stored there, packed; VORN_EquipEffLimitTable of FZkGameMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct EquipEffLimit
{
    WORD ID;
    BYTE Data[20];
};
#pragma pack(pop)

static_assert(sizeof(EquipEffLimit) == 22);
