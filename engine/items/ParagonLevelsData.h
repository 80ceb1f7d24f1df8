// A record of "limit.dat" as stored there, packed; FJqRoleAttrMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct ParagonLevelsData
{
    BYTE ID;
    BYTE Data[15];
};
#pragma pack(pop)

static_assert(sizeof(ParagonLevelsData) == 16);
