// The fixed tables of a player's equipment: the weapon items a battle suit
// shows in place of the held ones, the bodies and weapons of the shadow
// suits, and the equipment aura emitters.
#pragma once

#include "Core.h"

namespace ZkEquipmentTables
{
enum : WORD
{
    PART_Cleared = 0xFFFF, // the slot is emptied
    WEAPON_Off = 0,        // the main weapon is taken off
};
enum
{
    SHADOW_SLOTS = 9,
    SHADOW_KINDS = 23,
};

// The shadow suit of one kind: the item (0 the default part, PART_Cleared
// an empty slot) for each of the slots of ShadowSlots, and the weapon held.
struct FShadowSuit
{
    WORD Parts[SHADOW_SLOTS];
    WORD Weapon;
};

// The body slots a shadow suit dresses, in the order of its parts.
extern const BYTE ShadowSlots[SHADOW_SLOTS];
// The suit of a kind for a gender; null above the last kind.
ENGINE_API const FShadowSuit* ShadowSuit(INT Kind, BYTE Gender);
// The item a battle suit shows for a held weapon of that kind, 0 for none.
ENGINE_API WORD BattleSuitWeapon(INT WeaponKind);
// The equipment aura's emitter, empty for none: a battle suit's by its
// aura class, else the equipment's by class and level.
ENGINE_API const TCHAR* EquipAuraName(BYTE BattleSuitKind, BYTE BattleAuraClass, BYTE EquipAuraClass,
                                      BYTE EquipAuraLevel);
} // namespace ZkEquipmentTables
