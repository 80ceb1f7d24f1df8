// A record of "Wogon3.dat" as stored there, packed; TriggerLimitTable of FZkFightMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct TriggerLimitRecord
{
    BYTE ID;
    BYTE Data[65];
};
#pragma pack(pop)

static_assert(sizeof(TriggerLimitRecord) == 66);
