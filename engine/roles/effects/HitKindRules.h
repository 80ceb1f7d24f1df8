// What a hit or combat result of each kind shows on its victim, shared by
// players and NPCs: which steps it takes, how it shows its impact and which
// floating numbers it raises.
#pragma once

#include "Core.h"

class APawn;

// How a kind shows its impact.
enum class EHitImpact : BYTE
{
    None,
    Class,        // the class's default impact, always
    ClassOrTwice, // the class's impact without an effect number, else twice
    Twice,        // with a number: at the hit point and at the feet
    Once,         // with a number: once, based on the pawn
    Own,          // with a number: "b" at the hit point, turned as the victim
};

struct FHitKindRule
{
    bool bStance; // enters the fighting stance
    bool bReact;  // plays the reaction and shakes
    EHitImpact Impact;
    bool bCritical;  // a critical hit plays "Critical_1"
    bool bHitPoints; // sets the hit points
    bool bCountsHit; // an NPC's last hit lowers its count of announced hits
};

namespace ZkHitKinds
{
constexpr INT NO_NUMBER = -1;

// The steps of a kind 0 to DQT_Last (the caller checks the range).
ENGINE_API const FHitKindRule& RuleOf(DWORD Kind);
// The value-less label shown before the number, or NO_NUMBER.
ENGINE_API INT LabelOf(DWORD Kind, BYTE HitKind);
// The same with the label of kinds 9 and 10 (and of hit kind 2 of a blow)
// and that of kinds 11 and 12 given, as the pets number them apart.
ENGINE_API INT LabelOf(DWORD Kind, BYTE HitKind, INT Label9, INT Label11);
// The type of the damage's own number, or NO_NUMBER.
ENGINE_API INT DamageTypeOf(DWORD Kind, BYTE HitKind, DWORD Damage);
// The effect number's name "L%03db" with Last in place of its 'b'.
ENGINE_API FString EffectName(INT Number, TCHAR Last);
// Where a hit shows on the pawn: its spine, else its location.
ENGINE_API FVector HitPointOf(APawn& Pawn);
} // namespace ZkHitKinds
