// A record of "YouHui.dat" as stored there, packed; YouHuiTable of FWTreasureMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct YouHuiRecord
{
    WORD ID;
    BYTE Data[54];
};
#pragma pack(pop)

static_assert(sizeof(YouHuiRecord) == 56);
