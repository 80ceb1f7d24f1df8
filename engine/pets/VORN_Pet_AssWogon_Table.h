// A record of "Pet_AssWogon.dat" as stored there, packed; PetAssWogonTable of FTzPetMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct VORN_Pet_AssWogon_Table
{
    WORD ID;
    BYTE Data[19];
};
#pragma pack(pop)

static_assert(sizeof(VORN_Pet_AssWogon_Table) == 21);
