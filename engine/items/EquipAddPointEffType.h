// A record of "Effect_Add.dat" as stored there, packed; VORN_EquipAddPointEffTable of FZkGameMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct EquipAddPointEffType
{
    WORD ID;
    BYTE Data[24];
};
#pragma pack(pop)

static_assert(sizeof(EquipAddPointEffType) == 26);
