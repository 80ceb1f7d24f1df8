// A record of "Effect_Obj.dat" as stored there, packed; loaded by
// VORN_EquipEffLimitTable of FZkGameMgr, its bytes after the ID read by
// nothing in the client.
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
