// A record of "Pets_Exp.dat", packed: the experience a pet needs for a level.
#pragma once

#include "CoreTypes.h"

#include <cstddef>

#pragma pack(push, 1)
struct VORN_Pet_Exp_Table
{
    WORD ID;       // 0: level
    DWORD NeedExp; // 2: experience needed for that level
    BYTE Bytes6To9[4];
};
#pragma pack(pop)

static_assert(sizeof(VORN_Pet_Exp_Table) == 10);
static_assert(offsetof(VORN_Pet_Exp_Table, NeedExp) == 2);
