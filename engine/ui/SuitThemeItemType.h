// A record of "SuitTheme2.dat" as stored there, packed; FZkGUIDataMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct SuitThemeItemType
{
    BYTE ID;
    BYTE Data[3];
};
#pragma pack(pop)

static_assert(sizeof(SuitThemeItemType) == 4);
