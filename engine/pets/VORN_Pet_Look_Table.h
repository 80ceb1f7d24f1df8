// A record of "Pets_Ext.dat", packed: the look of a pet, keyed by the look
// ID that a look item names. Sizes are percents of the mesh's own.
#pragma once

#include "CoreTypes.h"

#include <cstddef>

#pragma pack(push, 1)
struct VORN_Pet_Look_Table
{
    enum
    {
        ENCHANT_LEVELS = 3,
    };
    WORD ID;                // 0: look ID
    char TypeName[16];      // 2: Big5
    char MeshName[8];       // 18: skeletal mesh
    char SkinLetter;        // 26: replaces the 7th character of each material name of the mesh
    char MeshPackage[8];    // 27
    WORD SizePercent;       // 35: at power 0
    WORD AvatarSizePercent; // 37: the preview avatar
    WORD SizePercent100;    // 39: at power 100, 200 and 400
    WORD SizePercent200;
    WORD SizePercent400;
    BYTE PoseMode;           // 45
    BYTE AvatarHeightOffset; // 46: the preview avatar
    BYTE CollisionHeight;    // 47
    BYTE CollisionRadius;    // 48
    BYTE DamageClass;        // 49: of the first plain attack; the second and third add 1 and 2
    BYTE Bytes50To57[8];
    // 58: per enchantment level 1 to 3; '0' as first character = none.
    char EnchantEffect[ENCHANT_LEVELS][8];
    BYTE EnchantEffectSize; // 82: percent
};
#pragma pack(pop)

static_assert(sizeof(VORN_Pet_Look_Table) == 83);
static_assert(offsetof(VORN_Pet_Look_Table, MeshName) == 18);
static_assert(offsetof(VORN_Pet_Look_Table, SkinLetter) == 26);
static_assert(offsetof(VORN_Pet_Look_Table, MeshPackage) == 27);
static_assert(offsetof(VORN_Pet_Look_Table, SizePercent) == 35);
static_assert(offsetof(VORN_Pet_Look_Table, AvatarSizePercent) == 37);
static_assert(offsetof(VORN_Pet_Look_Table, SizePercent100) == 39);
static_assert(offsetof(VORN_Pet_Look_Table, SizePercent200) == 41);
static_assert(offsetof(VORN_Pet_Look_Table, SizePercent400) == 43);
static_assert(offsetof(VORN_Pet_Look_Table, PoseMode) == 45);
static_assert(offsetof(VORN_Pet_Look_Table, AvatarHeightOffset) == 46);
static_assert(offsetof(VORN_Pet_Look_Table, CollisionHeight) == 47);
static_assert(offsetof(VORN_Pet_Look_Table, CollisionRadius) == 48);
static_assert(offsetof(VORN_Pet_Look_Table, DamageClass) == 49);
static_assert(offsetof(VORN_Pet_Look_Table, EnchantEffect) == 58);
static_assert(offsetof(VORN_Pet_Look_Table, EnchantEffectSize) == 82);
