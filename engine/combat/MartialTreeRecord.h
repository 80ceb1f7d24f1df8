// A record of "MartialTree.dat" as stored there, packed; MartialTreeTable of FZkFightMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct MartialTreeRecord
{
    WORD ID;
    BYTE Data[24];
};
#pragma pack(pop)

static_assert(sizeof(MartialTreeRecord) == 26);
