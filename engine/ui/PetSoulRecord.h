// A record of "petsoul.dat" as stored there, packed; PetSoulTable of FZkGUIDataMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct PetSoulRecord
{
    WORD ID;
    BYTE Data[4];
};
#pragma pack(pop)

static_assert(sizeof(PetSoulRecord) == 6);
