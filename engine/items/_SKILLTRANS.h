// A record of "skillTrans.dat" as stored there, packed; VORN_SkillTransDataTable of FZkItemMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct _SKILLTRANS
{
    WORD ID;
    BYTE Data[5];
};
#pragma pack(pop)

static_assert(sizeof(_SKILLTRANS) == 7);
