// A record of "AttrEffect.dat" as stored there, packed; AttrEffectTable of FJqRoleAttrMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct AttrEffectDataType
{
    BYTE ID;
    BYTE Data[42];
};
#pragma pack(pop)

static_assert(sizeof(AttrEffectDataType) == 43);
