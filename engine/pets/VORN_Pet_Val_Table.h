// A record of "Pets_Val.dat", packed: a pet kind, keyed by the slot record's
// PetKind.
#pragma once

#include "CoreTypes.h"

#include <cstddef>

#pragma pack(push, 1)
struct VORN_Pet_Val_Table
{
    WORD ID;              // 0: pet kind
    char DefaultName[16]; // 2: Big5
    char MeshName[8];     // 18: skeletal mesh of a pet-kind item's preview
    char SkinLetter;      // 26
    char MeshPackage[8];  // 27
    BYTE Bytes35To36[2];
    // 37: 13 to 17; the combat manager matches it against a martial art's
    // required class.
    BYTE PetClass;
    BYTE Byte38;
};
#pragma pack(pop)

static_assert(sizeof(VORN_Pet_Val_Table) == 39);
static_assert(offsetof(VORN_Pet_Val_Table, MeshName) == 18);
static_assert(offsetof(VORN_Pet_Val_Table, SkinLetter) == 26);
static_assert(offsetof(VORN_Pet_Val_Table, MeshPackage) == 27);
static_assert(offsetof(VORN_Pet_Val_Table, PetClass) == 37);
