// One blow or combat result shown on the pet: the stance, the hit reaction
// and shake, the impact effects with their sounds, the floating numbers when
// the own side is involved, and the hit points. Each kind takes its share of
// these steps by the rules the roles share; the pet's labels are its own.
#include "pets/FTzPet.h"

#include "Emitter.h"
#include "MeshInstance.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "pets/PetFightShared.h"
#include "roles/DamageKinds.h"
#include "roles/effects/HitImpact.h"
#include "roles/effects/HitKindRules.h"
#include "roles/effects/HitSound.h"
#include "roles/pawns/AZkPetPawn.h"
#include "roles/player/FZkPlayer.h"
#include "roles/player/PlayerHitPoints.h"

namespace
{
using ZkHitKinds::NO_NUMBER;

// The value-less label shown before the number, or NO_NUMBER; the pet's
// labels of kinds 9 to 12 are one above the roles'.
INT PetLabelOf(DWORD Kind, BYTE HitKind)
{
    return ZkHitKinds::LabelOf(Kind, HitKind, 16, 18);
}
} // namespace

void FTzPet::BeAttacked(ZkDamageQueueType Kind, DWORD Value, DWORD Time, UBOOL bHasHP, UBOOL bFromMe,
                        BYTE HitKind, INT EffectNumber, FRotator Dir, ZkDamageClass DamageClass, DWORD HP)
{
    guard(FTzPet::BeAttacked);
    if (DWORD(Kind) > DQT_Last)
        return;
    const FHitKindRule& R = ZkHitKinds::RuleOf(Kind);
    const bool bQuietKind = Kind == DQT_CastResultA || Kind == DQT_CastResultB;
    // The death after a critical blow plays the second death animation.
    bCriticalDeath = HitKind == ZkHitResult::Critical && !bQuietKind ? 1 : 0;
    if (Kind == DQT_KungfuCombo && EffectNumber)
        bCriticalDeath = 1;
    if (USkeletalMeshInstance* Instance = PetFight::SkeletalInstance(Pawn))
        Instance->HitMark = bQuietKind ? 0 : HitKind;
    if (R.bStance)
        EnterStance();
    if (R.bReact)
    {
        PlayHitReaction();
        SetShake();
    }
    if (Pawn)
        ShowImpact(Kind, EffectNumber, Dir, DamageClass);
    if (R.bCritical && HitKind == ZkHitResult::Critical)
        ZkPlayPackageSound(Pawn, TEXT("other"), TEXT("Critical_1"));
    if (bFromMe || IsOwnPet())
        ShowHitNumbers(Kind, Value, HitKind, bHasHP);
    if (Kind == DQT_Heal)
        CurHP = ZkHitPoints::Raised(CurHP, Value, MaxHP);
    if (R.bHitPoints)
        SetCurHP(Value, bHasHP, HP, Time);
    unguard;
}

void FTzPet::PlayHitReaction()
{
    if (!Pawn || bActionPlaying || bDead || bDazing || bActivatingInnerKungfu)
        return;
    const FName Sequence = bKnockDown ? FZkPlayer::KnockDownNames[3] : FName(TEXT("Hit01"));
    Pawn->PlayAnim(Sequence, 1.f, 0.1f, 0);
}

void FTzPet::ShowImpact(ZkDamageQueueType Kind, INT EffectNumber, FRotator Dir, ZkDamageClass DamageClass)
{
    ZkHitKinds::ShowImpact(PetFight::Effects(), *Pawn, ScaleFactor, Kind, EffectNumber, Dir, DamageClass);
}

void FTzPet::ShowHitNumbers(ZkDamageQueueType Kind, DWORD Value, BYTE HitKind, UBOOL bHasHP)
{
    CI_ZkEffectMgr* Effects = PetFight::Effects();
    if (!Effects || !Pawn)
        return;
    // Heals and amounts show as one's own; a self effect's flag is the
    // blow's hit-point flag.
    bool bNotOwn = !IsOwnPet();
    if (Kind >= DQT_Heal && Kind <= DQT_DrainAmount)
        bNotOwn = false;
    else if (Kind == DQT_SelfEffect)
        bNotOwn = bHasHP != 0;
    const bool bLowered = Kind == DQT_DrainAmount || Kind == DQT_ExtraCast || Kind == DQT_Extra;
    const FVector At = Pawn->Location - FVector(0, 0, bLowered ? 30.f : 0.f);
    const INT Label = PetLabelOf(Kind, HitKind);
    if (Label != NO_NUMBER)
        Effects->AddDamageValueEffect(0, EDamageValueType(Label), bNotOwn, At);
    const INT Type = ZkHitKinds::DamageTypeOf(Kind, HitKind, Value);
    if (Type != NO_NUMBER)
        Effects->AddDamageValueEffect(Value, EDamageValueType(Type), bNotOwn, At);
}
