// A record of "Pim_PetEffect.dat", packed: two effects (kind, value) the
// player gains for every five pet looks owned; read by position.
#pragma once

#include "CoreTypes.h"

#include <cstddef>

#pragma pack(push, 1)
struct PetLookEffRecord
{
    WORD ID;
    BYTE EffKindA; // 2
    WORD EffValueA;
    BYTE EffKindB; // 5
    WORD EffValueB;
};
#pragma pack(pop)

static_assert(sizeof(PetLookEffRecord) == 8);
static_assert(offsetof(PetLookEffRecord, EffValueA) == 3);
static_assert(offsetof(PetLookEffRecord, EffKindB) == 5);
static_assert(offsetof(PetLookEffRecord, EffValueB) == 6);
