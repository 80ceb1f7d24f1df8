// The pet-look ranking the server sends for "ZKGUI.JQ_TopRankPetSurface":
// one record of each of the ranks 1 to 3, and the board's flags.
#pragma once

#include "CoreTypes.h"

#include "game/manager/RoleItemRecords.h"

#include <cstddef>

enum : INT
{
    PET_SURFACE_RANKS = 3,
    PET_SURFACE_FLAGS = 1280,
};

#pragma pack(push, 1)
struct FPetSurfaceRank
{
    char Name[11]; // zero-terminated Big5
    WORD V1;
    WORD V2;
    DWORD V3;
    WORD V4;
    _ZK_ObjType Items[3];
};
static_assert(sizeof(FPetSurfaceRank) == 81);
static_assert(offsetof(FPetSurfaceRank, Items) == 21);
#pragma pack(pop)
