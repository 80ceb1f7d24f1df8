// A record of "skillTrans.dat" as stored there, packed: which item a skill
// item of one kind turns into.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct _SKILLTRANS
{
    WORD ID;
    WORD SourceItemID;
    WORD ResultItemID;
    BYTE Kind;
};
#pragma pack(pop)

static_assert(sizeof(_SKILLTRANS) == 7);
