// A record of "Tips.dat" as stored there, packed: which item a book turns
// into by transform type and kind. The records of one book stand next to
// each other.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct _BOOKTRANS
{
    enum
    {
        TYPE_First = '9',
        TYPE_Second = ':',
    };
    WORD ID;
    WORD BookItemID;
    BYTE TransType; // TYPE_First or TYPE_Second
    BYTE Kind;      // 1..9
    WORD ResultItemID;
};
#pragma pack(pop)

static_assert(sizeof(_BOOKTRANS) == 8);
