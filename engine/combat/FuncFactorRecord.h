// A formula of "Wogon2.dat" as stored there, packed; FuncFactorTable of
// FZkFightMgr reads them and CountMartialValue evaluates them.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct FuncFactorRecord
{
    WORD ID;
    BYTE Kind;       // the formula, 1 to 27
    WORD Operand[4]; // A, B, C, D
};
#pragma pack(pop)

static_assert(sizeof(FuncFactorRecord) == 11);
