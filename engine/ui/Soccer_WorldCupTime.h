// A record of "FTime.dat" as stored there, packed; SoccerWorldCupTime of FZkGUIDataMgr reads them.
// The fields after the ID are laid out by its owner.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct Soccer_WorldCupTime
{
    BYTE ID;
    BYTE Data[4];
};
#pragma pack(pop)

static_assert(sizeof(Soccer_WorldCupTime) == 5);
