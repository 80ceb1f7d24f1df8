// A record of "SuitTheme1.dat" as stored there, packed; FZkGUIDataMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct SuitThemeRecord
{
    BYTE ID;
    BYTE Data[234];
};
#pragma pack(pop)

static_assert(sizeof(SuitThemeRecord) == 235);
