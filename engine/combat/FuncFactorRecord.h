// A record of "Wogon2.dat" as stored there, packed; FuncFactorTable of FZkFightMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct FuncFactorRecord
{
    WORD ID;
    BYTE Data[9];
};
#pragma pack(pop)

static_assert(sizeof(FuncFactorRecord) == 11);
