// A record of "Pim_PetEffect.dat" as stored there, packed; PetLookEffTable of FVornPetAttrMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct PetLookEffRecord
{
    WORD ID;
    BYTE Data[6];
};
#pragma pack(pop)

static_assert(sizeof(PetLookEffRecord) == 8);
