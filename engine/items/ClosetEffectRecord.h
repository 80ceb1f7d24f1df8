// A record of "Closet.dat" as stored there, packed; ClosetEffectTable of FJqClosetMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct ClosetEffectRecord
{
    WORD ID;
    BYTE Data[48];
};
#pragma pack(pop)

static_assert(sizeof(ClosetEffectRecord) == 50);
