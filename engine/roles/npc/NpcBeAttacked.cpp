// One hit or combat result shown on an NPC: the fighting stance, the hit
// reaction, the shake, the impact effects with their sounds, the floating
// number for the own player's hits, the hit points and the count of hits
// still announced against it. Each kind takes its own share of these steps.
#include "roles/npc/FZkNpc.h"

#include "Emitter.h"
#include "MeshInstance.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "roles/effects/HitSound.h"
#include "roles/npc/NpcServices.h"
#include "roles/pawns/AZkNpcPawn.h"
#include "roles/player/FZkPlayer.h"

namespace
{
// How a kind shows its impact.
enum class EImpact : BYTE
{
    None,
    Class,        // the class's default impact
    ClassOrTwice, // the class's impact without an effect number, else twice
    Twice,        // with a number: "b" at the hit point, "z" at the feet
    Once,         // with a number: "b" at the hit point, else "z" at the feet
    Own,          // with a number: "b" at the hit point, turned as the NPC
};

struct FKindRule
{
    bool bStance;
    bool bReact; // the reaction and the shake
    EImpact Impact;
    bool bCritical; // a critical hit plays "Critical_1"
    bool bHitPoints;
    bool bCountsHit; // the last hit lowers the count of announced hits
};

constexpr FKindRule Rule(bool S, bool R, EImpact I, bool C, bool H, bool B)
{
    return FKindRule{S, R, I, C, H, B};
}

constexpr FKindRule KindRules[DQT_Last + 1] = {
    Rule(true, true, EImpact::Class, true, true, true),        // 0
    Rule(true, true, EImpact::ClassOrTwice, true, true, true), // 1
    Rule(true, true, EImpact::ClassOrTwice, true, true, true), // 2
    Rule(true, true, EImpact::Twice, true, true, true),        // 3
    Rule(true, true, EImpact::Twice, true, true, true),        // 4
    Rule(true, true, EImpact::Twice, true, true, true),        // 5
    Rule(true, true, EImpact::Twice, true, true, true),        // 6
    Rule(true, true, EImpact::Twice, true, false, false),      // 7
    Rule(true, true, EImpact::Twice, true, false, false),      // 8
    Rule(true, true, EImpact::Twice, true, true, true),        // 9
    Rule(true, true, EImpact::Twice, true, true, true),        // 10
    Rule(true, true, EImpact::Twice, true, true, true),        // 11
    Rule(true, true, EImpact::Twice, true, true, true),        // 12
    Rule(true, true, EImpact::Once, false, false, false),      // 13
    Rule(true, true, EImpact::Once, false, false, false),      // 14
    Rule(false, false, EImpact::Once, false, false, false),    // 15
    Rule(false, false, EImpact::Once, false, false, false),    // 16
    Rule(false, false, EImpact::Once, false, false, false),    // 17
    Rule(false, false, EImpact::Once, false, false, false),    // 18
    Rule(false, false, EImpact::Once, false, false, false),    // 19
    Rule(true, true, EImpact::Twice, false, true, true),       // 20
    Rule(true, true, EImpact::Twice, false, false, true),      // 21
    Rule(true, true, EImpact::Twice, false, false, true),      // 22
    Rule(true, false, EImpact::None, false, false, false),     // 23
    Rule(false, false, EImpact::Twice, false, false, false),   // 24
    Rule(true, true, EImpact::Class, true, true, true),        // 25
    Rule(true, true, EImpact::ClassOrTwice, true, true, true), // 26
    Rule(true, false, EImpact::None, false, false, false),     // 27
    Rule(false, false, EImpact::None, false, true, false),     // 28
    Rule(false, false, EImpact::None, false, true, false),     // 29
    Rule(true, true, EImpact::Own, false, true, false),        // 30
};

constexpr INT NO_NUMBER = -1;

// The number types of the damage of kinds 3 to 12 (plain, critical).
constexpr INT InnerTypes[10][2] = {{2, 3},   {6, 7}, {0, 1}, {4, 5}, {12, 12},
                                   {12, 12}, {0, 1}, {4, 5}, {2, 3}, {6, 7}};

// The value-less label shown before the number, or NO_NUMBER.
INT LabelOf(DWORD Kind, BYTE HitKind)
{
    switch (Kind)
    {
    case 0:
    case 1:
    case 2:
    case 25:
    case 26:
        return HitKind == 2 ? 15 : NO_NUMBER;
    case 9:
    case 10:
        return 15;
    case 11:
    case 12:
        return 17;
    case 13:
    case 15:
        return HitKind == 0 ? 2 : NO_NUMBER;
    case 14:
    case 16:
        return HitKind == 0 ? 6 : NO_NUMBER;
    case 23:
        return 0;
    case 27:
        return 4;
    default:
        return NO_NUMBER;
    }
}

// The type of the damage's own number, or NO_NUMBER.
INT DamageTypeOf(DWORD Kind, BYTE HitKind, DWORD Damage)
{
    const bool bCrit = HitKind == 1;
    switch (Kind)
    {
    case 0:
    case 1:
    case 2:
        return bCrit ? 1 : 0;
    case 25:
    case 26:
        return bCrit ? 5 : 4;
    case 17:
        return bCrit ? 9 : 8;
    case 18:
    case 19:
        return bCrit ? 11 : 10;
    case 20:
    case 30:
        return 2;
    case 21:
    case 22:
        return 12;
    case 24:
        return Damage ? 2 : NO_NUMBER;
    case 28:
    case 29:
        return 3;
    default:
        if (Kind >= 3 && Kind <= 12)
            return InnerTypes[Kind - 3][bCrit ? 1 : 0];
        return NO_NUMBER;
    }
}

// The numbers of these kinds start 30 units below the pawn's location.
bool NumberLowered(DWORD Kind)
{
    return Kind == 19 || (Kind >= 25 && Kind <= 29);
}

FString EffectName(INT Number, TCHAR Last)
{
    FString Name = FString::Printf(TEXT("L%03db"), Number);
    return Name.Left(Name.Len() - 1) + FString::Chr(Last);
}

FVector HitPointOf(APawn& Pawn)
{
    if (UMeshInstance* Instance = Pawn.Mesh ? Pawn.GetMeshInstance() : nullptr)
    {
        const INT Bone = Instance->MatchRefBone(FName(TEXT("Bip01 Spine1")));
        if (Bone != INDEX_NONE)
            return Instance->GetBoneCoords(Bone).Origin;
    }
    return Pawn.Location;
}
} // namespace

void FZkNpc::BeAttacked(ZkDamageQueueType Kind, DWORD Damage, DWORD Stamp, bool bLastHit, bool bByOwnPlayer,
                        BYTE HitKind, INT EffectNumber, FRotator AttackerRotation, ZkDamageClass Class,
                        DWORD HPAfter)
{
    guard(FZkNpc::BeAttacked);
    if (DWORD(Kind) > DQT_Last)
        return;
    const FKindRule& R = KindRules[Kind];
    const bool bQuietKind = Kind == DQT_CastResultA || Kind == DQT_CastResultB;
    // The death after a critical hit plays the second death animation.
    bAltDeathAnim = HitKind == 1 && !bQuietKind ? 1 : 0;
    if (Kind == DQT_KungfuCombo && EffectNumber)
        bAltDeathAnim = 1;
    if (Pawn)
        if (USkeletalMeshInstance* Instance = Cast<USkeletalMeshInstance>(Pawn->GetMeshInstance()))
            Instance->HitMark = bQuietKind ? 0 : HitKind;
    if (R.bStance)
    {
        if (!bFighting && !bDying)
            PerformSetFightingStatus(true, 0);
        FightIdleTime = 0.f;
    }
    if (R.bReact)
    {
        PlayHitReaction();
        SetShake();
    }
    if (Pawn)
        ShowImpact(Kind, EffectNumber, AttackerRotation, Class);
    if (R.bCritical && HitKind == 1)
        ZkPlayPackageSound(Pawn, TEXT("other"), TEXT("Critical_1"));
    if (bByOwnPlayer)
        ShowHitNumbers(Kind, Damage, HitKind, bLastHit);
    if (Kind == DQT_Heal)
    {
        const long long Healed = static_cast<long long>(CurHP) + Damage;
        CurHP = static_cast<INT>(MaxHP != 0 && Healed > MaxHP ? MaxHP : Min<long long>(Healed, 0x7FFFFFFF));
    }
    if (R.bHitPoints)
        SetCurHP(Damage, bLastHit, HPAfter, Stamp);
    if (R.bCountsHit)
        CountShownHit(bLastHit);
    unguard;
}

void FZkNpc::PlayHitReaction()
{
    if (!Pawn || bPlayingAnim || bDying || bKnockBack || bMoveEffect || bDazing || bActivatingInnerKungfu)
        return;
    const FName Sequence = bKnockDown ? FZkPlayer::KnockDownNames[3] : AnimName(4);
    if (Sequence != NAME_None)
        Pawn->PlayAnim(Sequence, 1.f, 0.1f, 0);
}

void FZkNpc::ShowImpact(DWORD Kind, INT EffectNumber, FRotator AttackerRotation, ZkDamageClass Class)
{
    CI_ZkEffectMgr* Effects = ZkNpc::Effects();
    const FVector Hit = HitPointOf(*Pawn);
    const FVector Foot = Pawn->Location - FVector(0, 0, Pawn->CollisionHeight);
    EImpact Impact = KindRules[Kind].Impact;
    if (Impact == EImpact::ClassOrTwice)
        Impact = EffectNumber ? EImpact::Twice : EImpact::Class;
    if (Impact == EImpact::Class)
    {
        if (Effects)
            Effects->AddNormalAttackEffect(Class, Hit, AttackerRotation, ScaleFactor);
        return;
    }
    if (Impact == EImpact::None || !EffectNumber)
        return;
    const FString Name = EffectName(EffectNumber, 'b');
    const FString FootName = EffectName(EffectNumber, 'z');
    if (Effects)
        switch (Impact)
        {
        case EImpact::Twice:
            Effects->AddEffect(*Name, Hit, AttackerRotation, ScaleFactor, false);
            Effects->AddEffect(*FootName, Foot, AttackerRotation, ScaleFactor, false);
            break;
        case EImpact::Once:
        {
            AEmitter* Emitter = Effects->AddEffect(*Name, Hit, AttackerRotation, ScaleFactor, false);
            if (!Emitter)
                Emitter = Effects->AddEffect(*FootName, Foot, AttackerRotation, ScaleFactor, false);
            if (Emitter)
            {
                Emitter->bHardAttach = 1;
                Emitter->SetBase(Pawn);
            }
            break;
        }
        default:
            Effects->AddEffect(*Name, Hit, Pawn->Rotation, ScaleFactor, false);
            break;
        }
    ZkPlayEffectSound(Pawn, Name);
}

void FZkNpc::ShowHitNumbers(DWORD Kind, DWORD Damage, BYTE HitKind, bool bLastHit)
{
    CI_ZkEffectMgr* Effects = ZkNpc::Effects();
    if (!Effects || !Pawn)
        return;
    const bool bHighlight =
        Kind == DQT_SelfEffect ? bLastHit : !(Kind >= DQT_Heal && Kind <= DQT_DrainAmount);
    const FVector At = Pawn->Location - FVector(0, 0, NumberLowered(Kind) ? 30.f : 0.f);
    const INT Label = LabelOf(Kind, HitKind);
    if (Label != NO_NUMBER)
        Effects->AddDamageValueEffect(0, EDamageValueType(Label), bHighlight, At);
    const INT Type = DamageTypeOf(Kind, HitKind, Damage);
    if (Type != NO_NUMBER)
        Effects->AddDamageValueEffect(Damage, EDamageValueType(Type), bHighlight, At);
}

void FZkNpc::CountShownHit(bool bLastHit)
{
    if (!bLastHit)
        return;
    if (BeHitCount > 0)
        BeHitCount--;
    if (BeHitCount == 0)
        CheckFightQueue();
}
