// A record of "SuitTheme2.dat" as stored there, packed: one piece of the suit
// theme, the item that must be worn at an equipment position.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct SuitThemeItemType
{
    BYTE ID;
    BYTE EquipPos;
    WORD ItemID;
};
#pragma pack(pop)

static_assert(sizeof(SuitThemeItemType) == 4);
