// A record of "StatusValue.dat" as stored there, packed; StatusValueTable of FZkFightMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct StatusValueRecord
{
    WORD ID;
    BYTE Data[19];
};
#pragma pack(pop)

static_assert(sizeof(StatusValueRecord) == 21);
