// A record of "Pet_AssWogon.dat", packed. Its key is the first byte, yet the
// table is held with 16-bit keys (so the key it indexes also takes byte 1);
// the pet manager loads and keeps it, nothing reads its records.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct VORN_Pet_AssWogon_Table
{
    BYTE ID;
    BYTE Data[20];
};
#pragma pack(pop)

static_assert(sizeof(VORN_Pet_AssWogon_Table) == 21);
