// The seven look bytes of a player, one look choice a byte: kept inside the
// player as its Look and at byte 97 of a role record.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
struct _ZK_RoleBaseLook
{
    BYTE Gender; // 0 male, 1 female
    BYTE HairStyle;
    BYTE FaceStyle; // also read as the role's body type (1 to 10)
    BYTE SkinColor;
    BYTE HairColor;
    BYTE Trait;
    BYTE UnderwearStyle;
};
#pragma pack(pop)
static_assert(sizeof(_ZK_RoleBaseLook) == 7);
