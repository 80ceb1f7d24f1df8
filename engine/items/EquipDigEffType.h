// A record of "Effect_Dig.dat" as stored there, packed: an inlaid gem, keyed
// by the inlay ID an item object holds. VORN_EquipDigTable of FZkGameMgr
// reads them.
#pragma once

#include "CoreTypes.h"

#include <cstddef>

#pragma pack(push, 1)
struct EquipDigEffType
{
    WORD ID;
    WORD Effect1;  // an "Effect_All.dat" effect, or the martial art a gem carries
    WORD Effect2;  // an "Effect_All.dat" effect
    WORD ItemID;   // the gem's item
    BYTE ArtLevel; // the carried art's level less one
};
#pragma pack(pop)

static_assert(sizeof(EquipDigEffType) == 9);
static_assert(offsetof(EquipDigEffType, ArtLevel) == 8);
