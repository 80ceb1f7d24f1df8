// A record of "Pets_Val.dat" as stored there, packed; PetValTable of FTzPetMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct VORN_Pet_Val_Table
{
    WORD ID;
    BYTE Data[37];
};
#pragma pack(pop)

static_assert(sizeof(VORN_Pet_Val_Table) == 39);
