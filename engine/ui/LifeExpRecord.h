// A record of "LifeExp.dat" as stored there, packed; FZkGUIDataMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#include <cstddef>

#pragma pack(push, 1)
struct LifeExpRecord
{
    WORD ID; // the level
    union
    {
        BYTE Data[4];
        DWORD NeedExp; // the experience the level needs
    };
};
#pragma pack(pop)

static_assert(sizeof(LifeExpRecord) == 6);
static_assert(offsetof(LifeExpRecord, NeedExp) == 2);
