// Rotations of the player's weapons, indexed by the role's sex (0 or 1) x 11
// + the weapon kind index 0 to 10, in the engine's rotation units. Values
// outside one turn are kept as they stand; the engine normalises them where
// it needs to.
#pragma once

#include "Core.h"

enum
{
    WEAPON_ROTATION_KINDS = 11,
    WEAPON_ROTATION_COUNT = 2 * WEAPON_ROTATION_KINDS,
};

// The relative rotation of a sheathed weapon. The original keeps three equal
// copies (sheathing, the role manager's preview avatars, and one unread);
// they share this one.
extern ENGINE_API const FRotator GSheathedWeaponRotations[WEAPON_ROTATION_COUNT];
// Added to the pawn's rotation and applied to "Bip01 Spine" while casting.
extern ENGINE_API const FRotator GCastingSpineRotations[WEAPON_ROTATION_COUNT];

inline INT WeaponRotationIndex(BYTE Sex, INT WeaponKind)
{
    return Sex * WEAPON_ROTATION_KINDS + WeaponKind;
}
