// A record of "Effect_Add.dat" as stored there, packed: the effects that
// refinement unlocks, keyed by the item's AddPointID; six pairs of
// "Effect_All.dat" effect IDs (the role uses E1-E4, the pets all six).
// VORN_EquipAddPointEffTable of FZkGameMgr reads them.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct EquipAddPointEffType
{
    enum
    {
        PAIRS = 6,
    };
    WORD ID;
    WORD Effect[PAIRS][2];
};
#pragma pack(pop)

static_assert(sizeof(EquipAddPointEffType) == 26);
