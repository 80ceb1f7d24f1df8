// A record of "UltraAttack.dat" as stored there, packed; UltraAttackTable of FZkFightMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct UltraAttackRecord
{
    BYTE ID;
    BYTE Data[258];
};
#pragma pack(pop)

static_assert(sizeof(UltraAttackRecord) == 259);
