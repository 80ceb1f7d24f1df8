// A record of "Pets_Ext.dat" as stored there, packed; PetLookTable of FTzPetMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct VORN_Pet_Look_Table
{
    WORD ID;
    BYTE Data[81];
};
#pragma pack(pop)

static_assert(sizeof(VORN_Pet_Look_Table) == 83);
