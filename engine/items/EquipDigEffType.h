// A record of "Effect_Dig.dat" as stored there, packed; VORN_EquipDigTable of FZkGameMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct EquipDigEffType
{
    WORD ID;
    BYTE Data[7];
};
#pragma pack(pop)

static_assert(sizeof(EquipDigEffType) == 9);
