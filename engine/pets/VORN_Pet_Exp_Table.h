// A record of "Pets_Exp.dat" as stored there, packed; PetExpTable of FTzPetMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct VORN_Pet_Exp_Table
{
    WORD ID;
    BYTE Data[8];
};
#pragma pack(pop)

static_assert(sizeof(VORN_Pet_Exp_Table) == 10);
