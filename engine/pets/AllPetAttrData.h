// One pet's attribute values (a total, or its base, bonus or penalty part),
// and the numbering of its fields that effect kinds and contribution slots
// share.
#pragma once

#include "CoreTypes.h"

struct AllPetAttrData
{
    INT Strength;
    INT Physique;
    INT Agility;
    INT Spirit;
    INT Fortune;
    INT MeleeDamage;
    INT AttackSpeed;
    DOUBLE CastSpeed; // percent; shortens martial-art preparation
    DOUBLE MeleeHit;
    DOUBLE InternalHit;
    INT Defense;
    DOUBLE MeleeDamageReduction;
    DOUBLE InternalDamageReduction;
    INT InternalDamage;
    DOUBLE MeleeCrit;
    DOUBLE MeleeCritDamage;
    DOUBLE InternalCrit;
    DOUBLE InternalCritDamage;
    DOUBLE MeleeEvasion;
    DOUBLE InternalEvasion;
    DOUBLE BlockRate;
    DOUBLE BlockPower;
    DOUBLE Penetration;
    DOUBLE DeflectRate;
    DOUBLE DeflectPower;
    DOUBLE Neutralise;
    INT RageGain;  // multiplies the damages, adds to attack and cast speed
    INT MoveSpeed; // adds to defense and to both damage reductions
};

// The fields of AllPetAttrData in their order.
enum EPetAttrField : INT
{
    PAF_Strength,
    PAF_Physique,
    PAF_Agility,
    PAF_Spirit,
    PAF_Fortune,
    PAF_MeleeDamage,
    PAF_AttackSpeed,
    PAF_CastSpeed,
    PAF_MeleeHit,
    PAF_InternalHit,
    PAF_Defense,
    PAF_MeleeDamageReduction,
    PAF_InternalDamageReduction,
    PAF_InternalDamage,
    PAF_MeleeCrit,
    PAF_MeleeCritDamage,
    PAF_InternalCrit,
    PAF_InternalCritDamage,
    PAF_MeleeEvasion,
    PAF_InternalEvasion,
    PAF_BlockRate,
    PAF_BlockPower,
    PAF_Penetration,
    PAF_DeflectRate,
    PAF_DeflectPower,
    PAF_Neutralise,
    PAF_RageGain,
    PAF_MoveSpeed,
    PAF_Count
};
