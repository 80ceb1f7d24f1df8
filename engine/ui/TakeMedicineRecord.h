// A record of "takemedicine.dat" as stored there, packed; TakeMedicineTable of FZkGUIDataMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct TakeMedicineRecord
{
    WORD ID;
    BYTE Data[4];
};
#pragma pack(pop)

static_assert(sizeof(TakeMedicineRecord) == 6);
