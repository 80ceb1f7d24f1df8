// A record of "Transmit.dat" as stored there, packed; SendMapTable of FZkGUIDataMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct SendMapRecord
{
    WORD ID;
    BYTE Data[25];
};
#pragma pack(pop)

static_assert(sizeof(SendMapRecord) == 27);
