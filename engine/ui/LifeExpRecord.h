// A record of "LifeExp.dat" as stored there, packed; FZkGUIDataMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct LifeExpRecord
{
    WORD ID;
    BYTE Data[4];
};
#pragma pack(pop)

static_assert(sizeof(LifeExpRecord) == 6);
