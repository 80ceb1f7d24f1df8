// The item areas of the own role record as the server sends them, packed:
// the 20-byte item slot that bags, equipment, storage and item messages
// carry whole, and the bag part with its head.
#pragma once

#include "CoreTypes.h"

#include <cstddef>

#pragma pack(push, 1)
struct _ZK_ObjType
{
    WORD ItemID;     // 0: 0 = empty
    BYTE Durability; // 2: 0 = worn out
    BYTE MaxDurability;
    WORD Value;       // 4: the enhancement's attack or defence; a special entry's weight
    WORD InlayEff[2]; // 6: inlay effects; a rented mount's days left in the first
    WORD Effect[2];   // 10: equipment (random) effects
    BYTE State;       // 14: lock mark; 12 bound
    DWORD Quantity;   // 15: the stack count in its low 16 bits; a serial or borrow ID otherwise
    BYTE TimeLock;    // 19: 0 open, 255 locked, otherwise on-line hours to wait
};
static_assert(sizeof(_ZK_ObjType) == 20);
static_assert(offsetof(_ZK_ObjType, Quantity) == 15);

// The bag part: bag slot S (1-based as it travels) is Items[S - 1]; loops
// over the bag visit places 0 to Capacity - 1.
struct _ZK_RoleObjType
{
    enum
    {
        PLACES = 200,
    };
    WORD Weight;
    WORD WeightLimit;
    BYTE ItemCount; // occupied bag slots
    BYTE Capacity;  // usable bag slots
    _ZK_ObjType Items[PLACES];
};
static_assert(sizeof(_ZK_RoleObjType) == 6 + 20 * 200);
#pragma pack(pop)
