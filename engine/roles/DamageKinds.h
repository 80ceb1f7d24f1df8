// The kinds of shown combat results that every role's BeAttacked takes, and
// the damage classes that choose an impact effect. Shared by the players,
// the NPCs, the pets, the devices, the totems and the effect manager.
#pragma once

#include "Core.h"

// What a hit shows: its reaction, effects and number. Values above
// DQT_Last are ignored.
enum ZkDamageQueueType : DWORD
{
    DQT_Plain = 0,       // a plain attack's hit
    DQT_KungfuHit = 1,   // a martial-art hit of combo step 0 or 1
    DQT_KungfuCombo = 2, // a martial-art hit of a later combo step
    DQT_InnerHit = 3,    // an inner-kungfu hit
    DQT_PetInnerHit = 4, // each DQT_Pet kind: the pets' own number of the kind before it
    DQT_InnerHitB = 5,   // an inner-kungfu hit of the second kind
    DQT_PetInnerHitB = 6,
    DQT_CastA = 7, // casts that neither react nor change hit points
    DQT_CastB = 8,
    DQT_LabelledA = 9, // an inner-kungfu hit labelled before its number
    DQT_PetLabelledA = 10,
    DQT_LabelledB = 11,
    DQT_PetLabelledB = 12,
    DQT_CastResultA = 13, // further cast results, without hit points
    DQT_PetCastResultA = 14,
    DQT_CastResultB = 15,
    DQT_PetCastResultB = 16,
    DQT_Heal = 17,
    DQT_Amount = 18,
    DQT_DrainAmount = 19, // the drain's second amount
    DQT_AbsorbA = 20,
    DQT_AbsorbB = 21,
    DQT_AbsorbC = 22,
    DQT_Miss = 23,
    DQT_SelfEffect = 24,
    DQT_Critical = 25,
    DQT_KungfuCritical = 26,
    DQT_MissB = 27,
    DQT_ExtraCast = 28, // extra damage of a cast of damage kind 3
    DQT_Extra = 29,     // extra damage
    DQT_Effect = 30,    // a hit with its effect at the victim's own turn
    DQT_Last = 30,
};

// The hit result of an attack: BeAttacked's HitKind and the action queue
// record's.
namespace ZkHitResult
{
constexpr BYTE Plain = 0;
constexpr BYTE Critical = 1;
constexpr BYTE Blocked = 2;
constexpr BYTE DoubleHit = 3;
constexpr BYTE TripleHit = 4;
} // namespace ZkHitResult

// The attacker's class of damage: the weapon type (0 to 9, stick, es and
// dagger moved), 20 + a status's damage class (1 to 15), or no weapon.
enum ZkDamageClass : DWORD
{
    ZDC_Unarmed = 0,
    ZDC_Stick = 20,
    ZDC_StatusBase = 20, // + the status's damage class 1 to 15
    ZDC_Es = 36,
    ZDC_Dagger = 37,
    ZDC_None = 38, // misses, self effects, extra damage
};
