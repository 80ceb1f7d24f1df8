/*
 * Answers what a combat result of a given kind does on its victim. One constant table, indexed by
 * kind, holds the steps and the impact style, while two switches pick the label and the type of
 * the damage number, with NO_NUMBER meaning that nothing is raised. Two helpers build effect names
 * and find the point where a hit shows. Nothing here keeps state, so the calls may come in any
 * order.
 */
#include "roles/effects/HitKindRules.h"

#include "MeshInstance.h"
#include "Pawn.h"
#include "roles/DamageKinds.h"

namespace
{
using EI = EHitImpact;

// The letters follow the order of FHitKindRule's fields, which the brace list fills by position.
constexpr FHitKindRule Rule(bool S, bool R, EHitImpact I, bool C, bool H, bool B)
{
    return FHitKindRule{S, R, I, C, H, B};
}

// The position of a row is its kind, so a row inserted or dropped in the middle shifts the rules
// of all kinds after it. A row missing at the end would still compile and read as all false with
// the impact None.
constexpr FHitKindRule KindRules[DQT_Last + 1] = {
    Rule(true, true, EI::Class, true, true, true),        // 0
    Rule(true, true, EI::ClassOrTwice, true, true, true), // 1
    Rule(true, true, EI::ClassOrTwice, true, true, true), // 2
    Rule(true, true, EI::Twice, true, true, true),        // 3
    Rule(true, true, EI::Twice, true, true, true),        // 4
    Rule(true, true, EI::Twice, true, true, true),        // 5
    Rule(true, true, EI::Twice, true, true, true),        // 6
    Rule(true, true, EI::Twice, true, false, false),      // 7
    Rule(true, true, EI::Twice, true, false, false),      // 8
    Rule(true, true, EI::Twice, true, true, true),        // 9
    Rule(true, true, EI::Twice, true, true, true),        // 10
    Rule(true, true, EI::Twice, true, true, true),        // 11
    Rule(true, true, EI::Twice, true, true, true),        // 12
    Rule(true, true, EI::Once, false, false, false),      // 13
    Rule(true, true, EI::Once, false, false, false),      // 14
    Rule(false, false, EI::Once, false, false, false),    // 15
    Rule(false, false, EI::Once, false, false, false),    // 16
    Rule(false, false, EI::Once, false, false, false),    // 17
    Rule(false, false, EI::Once, false, false, false),    // 18
    Rule(false, false, EI::Once, false, false, false),    // 19
    Rule(true, true, EI::Twice, false, true, true),       // 20
    Rule(true, true, EI::Twice, false, false, true),      // 21
    Rule(true, true, EI::Twice, false, false, true),      // 22
    Rule(true, false, EI::None, false, false, false),     // 23
    Rule(false, false, EI::Twice, false, false, false),   // 24
    Rule(true, true, EI::Class, true, true, true),        // 25
    Rule(true, true, EI::ClassOrTwice, true, true, true), // 26
    Rule(true, false, EI::None, false, false, false),     // 27
    Rule(false, false, EI::None, false, true, false),     // 28
    Rule(false, false, EI::None, false, true, false),     // 29
    Rule(true, true, EI::Own, false, true, false),        // 30
};

using ZkHitKinds::NO_NUMBER;

// The number types of the damage of kinds DQT_InnerHit to DQT_PetLabelledB
// (plain, critical).
constexpr INT InnerTypes[10][2] = {{2, 3},   {6, 7}, {0, 1}, {4, 5}, {12, 12},
                                   {12, 12}, {0, 1}, {4, 5}, {2, 3}, {6, 7}};
} // namespace

// The index is not checked: a kind above DQT_Last reads past the table.
const FHitKindRule& ZkHitKinds::RuleOf(DWORD Kind)
{
    return KindRules[Kind];
}

INT ZkHitKinds::LabelOf(DWORD Kind, BYTE HitKind)
{
    // 15 and 17 are the label numbers used when the caller has none of its own.
    return LabelOf(Kind, HitKind, 15, 17);
}

INT ZkHitKinds::LabelOf(DWORD Kind, BYTE HitKind, INT Label9, INT Label11)
{
    switch (Kind)
    {
    case DQT_Plain:
    case DQT_KungfuHit:
    case DQT_KungfuCombo:
    case DQT_Critical:
    case DQT_KungfuCritical:
        // A blow gets a label only when it was blocked, and then the same one as the LabelledA
        // kinds.
        return HitKind == ZkHitResult::Blocked ? Label9 : NO_NUMBER;
    case DQT_LabelledA:
    case DQT_PetLabelledA:
        return Label9;
    case DQT_LabelledB:
    case DQT_PetLabelledB:
        return Label11;
    case DQT_CastResultA:
    case DQT_CastResultB:
        return HitKind == ZkHitResult::Plain ? 2 : NO_NUMBER;
    case DQT_PetCastResultA:
    case DQT_PetCastResultB:
        return HitKind == ZkHitResult::Plain ? 6 : NO_NUMBER;
    case DQT_Miss:
        return 0;
    case DQT_MissB:
        return 4;
    default:
        return NO_NUMBER;
    }
}

INT ZkHitKinds::DamageTypeOf(DWORD Kind, BYTE HitKind, DWORD Damage)
{
    // Any hit kind other than Critical, a blocked one included, takes the plain number type below.
    const bool bCrit = HitKind == ZkHitResult::Critical;
    switch (Kind)
    {
    case DQT_Plain:
    case DQT_KungfuHit:
    case DQT_KungfuCombo:
        return bCrit ? 1 : 0;
    case DQT_Critical:
    case DQT_KungfuCritical:
        return bCrit ? 5 : 4;
    case DQT_Heal:
        return bCrit ? 9 : 8;
    case DQT_Amount:
    case DQT_DrainAmount:
        return bCrit ? 11 : 10;
    case DQT_AbsorbA:
    case DQT_Effect:
        return 2;
    case DQT_AbsorbB:
    case DQT_AbsorbC:
        return 12;
    case DQT_SelfEffect:
        // A self effect without damage raises no number instead of a zero.
        return Damage ? 2 : NO_NUMBER;
    case DQT_ExtraCast:
    case DQT_Extra:
        return 3;
    default:
        // The inner and pet kinds index InnerTypes from DQT_InnerHit: the second of them, when
        // critical, reads InnerTypes[1][1], which is 7. The range must match the table's ten rows.
        if (Kind >= DQT_InnerHit && Kind <= DQT_PetLabelledB)
            return InnerTypes[Kind - DQT_InnerHit][bCrit ? 1 : 0];
        return NO_NUMBER;
    }
}

FString ZkHitKinds::EffectName(INT Number, TCHAR Last)
{
    // Number 7 with the last letter 'z' gives "L007b", then "L007z". Cutting by length also works
    // for numbers of more than three digits.
    FString Name = FString::Printf(TEXT("L%03db"), Number);
    return Name.Left(Name.Len() - 1) + FString::Chr(Last);
}

FVector ZkHitKinds::HitPointOf(APawn& Pawn)
{
    // A pawn without a mesh, or a skeleton without this bone, falls back to the pawn's location.
    if (UMeshInstance* Instance = Pawn.Mesh ? Pawn.GetMeshInstance() : nullptr)
    {
        const INT Bone = Instance->MatchRefBone(FName(TEXT("Bip01 Spine1")));
        if (Bone != INDEX_NONE)
            return Instance->GetBoneCoords(Bone).Origin;
    }
    return Pawn.Location;
}
