// The role's 27 combat attributes in their index order: ten integers
// (strength to attack speed) and seventeen doubles (melee hit to charge
// speed).
#pragma once

#include "CoreTypes.h"

enum ERoleAttrIndex : INT
{
    RAI_Strength = 0,
    RAI_Agility = 1,
    RAI_Physique = 2,
    RAI_Spirit = 3,
    RAI_Fortune = 4,
    RAI_MeleeDamage = 5,
    RAI_InternalDamage = 8,
    RAI_MeleeCritical = 14,
    RAI_InternalCritical = 16,
    RAI_ChargeSpeed = 26,
    RAI_IntCount = 10,
    RAI_Count = 27,
};

struct RoleAttrValues
{
    INT Ints[RAI_IntCount]{};
    DOUBLE Doubles[RAI_Count - RAI_IntCount]{};

    DOUBLE Value(INT Index) const
    {
        return Index < RAI_IntCount ? Ints[Index] : Doubles[Index - RAI_IntCount];
    }
};

// The attribute index an effect kind (ATTRKINDTYPE) adds to, or -1 for the
// kinds that name no attribute (70, all five primaries, among them).
constexpr INT ZkAttrIndexOfKind(INT Kind)
{
    constexpr signed char Indexes[35] = {-1, 0,  1,  2,  3, 4, -1, -1, -1, -1, -1, -1, -1, -1, 9, -1, 18, 10,
                                         14, 22, 21, 20, 6, 7, 19, 11, 16, 25, 24, 23, 5,  15, 8, 17, 26};
    if (Kind == 65)
        return 12;
    if (Kind == 66)
        return 13;
    return Kind >= 0 && Kind < 35 ? Indexes[Kind] : -1;
}
static_assert(ZkAttrIndexOfKind(30) == 5 && ZkAttrIndexOfKind(34) == 26 && ZkAttrIndexOfKind(16) == 18);

// Whether an attribute index holds a double (indexes 10-26).
constexpr bool ZkAttrIsDouble(INT Index)
{
    return Index >= RAI_IntCount;
}
