// A record of "ActData.dat" as stored there, packed: an activity scene and
// what it allows.
#pragma once

#include "CoreTypes.h"

#include <cstddef>

#pragma pack(push, 1)
struct ActData
{
    BYTE ID;
    WORD SceneID;
    BYTE Unused3[22];
    BYTE PKFlag;
    BYTE ScoreBoardFlag;
    BYTE PvPFlag;
    BYTE Unused28;
    BYTE ShortCutFlag;
    BYTE BattleSuitFlag;
};
#pragma pack(pop)

static_assert(sizeof(ActData) == 31);
static_assert(offsetof(ActData, PKFlag) == 25 && offsetof(ActData, ShortCutFlag) == 29);
