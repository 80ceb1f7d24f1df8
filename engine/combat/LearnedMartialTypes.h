// A learned martial art as the server lists it: the own role's list entries
// and a pet's.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct _ZK_MartialType
{
    WORD WogonID; // 0 empty
    BYTE Level;
    BYTE Percent; // progress toward the next level
    BYTE Rank;
};

struct VORN_Pet_Wugon
{
    WORD WogonID; // 0 empty
    BYTE Level;
    BYTE Rank;
};
#pragma pack(pop)

static_assert(sizeof(_ZK_MartialType) == 5);
static_assert(sizeof(VORN_Pet_Wugon) == 4);
