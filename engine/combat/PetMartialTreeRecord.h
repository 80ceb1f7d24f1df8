// A record of "PetMartialTree.dat" as stored there, packed; PetMartialTreeTable of FZkFightMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct PetMartialTreeRecord
{
    WORD ID;
    BYTE Data[60];
};
#pragma pack(pop)

static_assert(sizeof(PetMartialTreeRecord) == 62);
