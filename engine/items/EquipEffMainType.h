// A record of "Effect_All.dat" as stored there, packed: one effect that
// equipment grants. VORN_EquipEffMainTable of FZkGameMgr reads them.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct EquipEffMainType
{
    WORD ID;
    BYTE Kind;  // an ATTRKINDTYPE
    WORD Value; // tenths of a percent for the percent kinds
};
#pragma pack(pop)

static_assert(sizeof(EquipEffMainType) == 5);
