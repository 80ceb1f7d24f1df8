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

// The attribute kinds (ATTRKINDTYPE) that every effect of the game's data
// names what it changes by: the 27 attributes' kinds, all five primaries at
// once (AllAttributes), and the extras that only the transformation's
// records and the effect names know.
enum ATTRKINDTYPE : BYTE
{
    AK_Strength = 1,
    AK_Agility = 2,
    AK_Physique = 3,
    AK_Spirit = 4,
    AK_Fortune = 5,
    AK_CarryWeight = 6,
    AK_HPMax = 7,
    AK_HPMaxPercent = 8,
    AK_HPRegen = 9,
    AK_MPMax = 10,
    AK_MPMaxPercent = 11,
    AK_MPRegen = 12,
    AK_RageGain = 13,
    AK_AttackSpeed = 14,
    AK_MoveSpeed = 15,
    AK_MeleeEvasion = 16,
    AK_Defence = 22,
    AK_MeleeDamage = 30,
    AK_InternalDamage = 32,
    AK_ChargeSpeed = 34,
    AK_MeleeDamageReduction = 65,
    AK_InternalDamageReduction = 66,
    AK_AttackRange = 69,
    AK_AllAttributes = 70,
    AK_PKReduce = 74,
    AK_MeleeCriticalResist = 75,
    AK_InternalCriticalResist = 76,
    AK_StatusResist = 77,
    AK_HPPotion = 101,
    AK_MPPotion = 102,
    AK_EnhanceBonus = 103,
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
    if (Kind == AK_MeleeDamageReduction)
        return 12;
    if (Kind == AK_InternalDamageReduction)
        return 13;
    return Kind >= 0 && Kind < 35 ? Indexes[Kind] : -1;
}
static_assert(ZkAttrIndexOfKind(30) == 5 && ZkAttrIndexOfKind(34) == 26 && ZkAttrIndexOfKind(16) == 18);

// Whether an attribute index holds a double (indexes 10-26).
constexpr bool ZkAttrIsDouble(INT Index)
{
    return Index >= RAI_IntCount;
}
