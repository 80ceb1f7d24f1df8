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
