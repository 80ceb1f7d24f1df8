// A record of "Totem.dat" as stored there, packed; TotemTable of FZkFightMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct TotemRecord
{
    WORD ID;
    BYTE Data[28];
};
#pragma pack(pop)

static_assert(sizeof(TotemRecord) == 30);
