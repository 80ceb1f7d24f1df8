// A record of "Tips.dat" as stored there, packed; VORN_BookTransDataTable of FZkItemMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct _BOOKTRANS
{
    WORD ID;
    BYTE Data[6];
};
#pragma pack(pop)

static_assert(sizeof(_BOOKTRANS) == 8);
