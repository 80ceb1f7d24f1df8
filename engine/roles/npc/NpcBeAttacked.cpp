// One hit or combat result shown on an NPC: the fighting stance, the hit
// reaction, the shake, the impact effects with their sounds, the floating
// number for the own player's hits, the hit points and the count of hits
// still announced against it. Each kind takes its own share of these steps.
#include "roles/npc/FZkNpc.h"

#include "Emitter.h"
#include "MeshInstance.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "roles/effects/HitImpact.h"
#include "roles/effects/HitKindRules.h"
#include "roles/effects/HitSound.h"
#include "roles/npc/NpcServices.h"
#include "roles/pawns/AZkNpcPawn.h"
#include "roles/player/FZkPlayer.h"

namespace
{
using ZkHitKinds::NO_NUMBER;

// The numbers of these kinds start 30 units below the pawn's location.
bool NumberLowered(DWORD Kind)
{
    return Kind == DQT_DrainAmount || (Kind >= DQT_Critical && Kind <= DQT_Extra);
}
} // namespace

void FZkNpc::BeAttacked(ZkDamageQueueType Kind, DWORD Damage, DWORD Stamp, bool bLastHit, bool bByOwnPlayer,
                        BYTE HitKind, INT EffectNumber, FRotator AttackerRotation, ZkDamageClass Class,
                        DWORD HPAfter)
{
    guard(FZkNpc::BeAttacked);
    if (DWORD(Kind) > DQT_Last)
        return;
    const FHitKindRule& R = ZkHitKinds::RuleOf(Kind);
    const bool bQuietKind = Kind == DQT_CastResultA || Kind == DQT_CastResultB;
    // The death after a critical hit plays the second death animation.
    bAltDeathAnim = HitKind == ZkHitResult::Critical && !bQuietKind ? 1 : 0;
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
    if (R.bCritical && HitKind == ZkHitResult::Critical)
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
    ZkHitKinds::ShowImpact(ZkNpc::Effects(), *Pawn, ScaleFactor, Kind, EffectNumber, AttackerRotation, Class);
}

void FZkNpc::ShowHitNumbers(DWORD Kind, DWORD Damage, BYTE HitKind, bool bLastHit)
{
    CI_ZkEffectMgr* Effects = ZkNpc::Effects();
    if (!Effects || !Pawn)
        return;
    const bool bHighlight =
        Kind == DQT_SelfEffect ? bLastHit : !(Kind >= DQT_Heal && Kind <= DQT_DrainAmount);
    const FVector At = Pawn->Location - FVector(0, 0, NumberLowered(Kind) ? 30.f : 0.f);
    const INT Label = ZkHitKinds::LabelOf(Kind, HitKind);
    if (Label != NO_NUMBER)
        Effects->AddDamageValueEffect(0, EDamageValueType(Label), bHighlight, At);
    const INT Type = ZkHitKinds::DamageTypeOf(Kind, HitKind, Damage);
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
