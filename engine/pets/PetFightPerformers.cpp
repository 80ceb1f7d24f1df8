// What the pet's queued actions play: the stance, the attacks fitted into
// the time the server allows, the inner-kungfu charge with its effect, its
// cancel and its release.
#include "pets/FTzPet.h"

#include "combat/WogonDataType.h"
#include "Emitter.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "MeshInstance.h"
#include "Pawn.h"
#include "pets/PetFightShared.h"
#include "roles/ActorRemoval.h"
#include "roles/npc/NpcEmitters.h"
#include "roles/pawns/AZkPetPawn.h"
#include "roles/player/FightQueueArt.h"
#include "roles/player/FightQueueRateFit.h"
#include "roles/RoleWorld.h"

namespace
{
// Starts the poses and animations for the entry at the head of the queue. Attacks and releases set
// bActionPlaying, which holds the queue until AnimEndNotify; a charge sets bActivatingInnerKungfu
// instead, so the next entry can break it off. When nothing can be animated, the hit and the end
// are reported directly from here, which frees the head and may start the next entry before the
// call returns. Channel 0 carries the main animation and channel 12 a second copy blended over it.
const TCHAR PetMiniBarPage[] = TEXT("ZKGUI.JQ_PetMiniBar");

// The highest of three numbered sequences the mesh has (1 to 3), 0 for none.
INT SequencesOf(APawn* Pawn, const TCHAR* Stem)
{
    // The result also serves as a count for the random pick, so the numbering must have no gaps: a
    // mesh with 01 and 02 gives 2.
    for (INT n = 3; n >= 1; n--)
        if (PetFight::HasSequence(Pawn, FName(*FString::Printf(TEXT("%s0%d"), Stem, n))))
            return n;
    return 0;
}
} // namespace

// The own pet carries the own role's id as its PetID. The first test keeps a pet with id 0 from
// matching a role id of 0.
bool FTzPet::IsOwnPet() const
{
    return PetID && PetID == ZkRoles::OwnRoleID();
}

// Restarts the idle time on every call, even if the stance is already on, so continued fighting
// keeps postponing its time-out.
void FTzPet::EnterStance()
{
    if (!bFighting && !bDead)
        PerformSetFightingStatus(true, 0);
    FightIdleTime = 0.f;
}

// Returns false before touching channel 12 if channel 0 cannot play, which PerformCastInnerKungfu
// takes as the sign to finish the action at once.
bool FTzPet::PlayOnBothChannels(FName Sequence, FLOAT Rate, FLOAT Tween)
{
    if (!Pawn || Sequence == NAME_None || !Pawn->PlayAnim(Sequence, Rate, Tween, 0))
        return false;
    Pawn->PlayAnim(Sequence, Rate, Tween, 12);
    if (USkeletalMeshInstance* Instance = PetFight::SkeletalInstance(Pawn))
        Instance->SetBlendAlphaEx(12, 1.f);
    return true;
}

// Speed 0 ignores an unchanged status. A nonzero Speed replays the stance regardless, which is how
// a charge that ends gets the pet out of its gathering pose.
void FTzPet::PerformSetFightingStatus(UBOOL bFight, BYTE Speed)
{
    guard(FTzPet::PerformSetFightingStatus);
    const bool bOn = bFight != 0;
    if (bOn == (bFighting != 0) && Speed == 0)
        return;
    bFighting = bOn ? 1 : 0;
    if (bOn)
        FightIdleTime = 0.f;
    // During a charge, daze or knock-down the status and weapons still change, but the pose is
    // left alone.
    if (Pawn && !bActivatingInnerKungfu && !bDazing && !bKnockDown)
    {
        const FName Stance(bOn ? TEXT("ready01") : TEXT("idle01"));
        Pawn->StandAnim = Stance;
        // Speed 1 gives a tween of 0, an instant switch, and Speed 2 gives 0.3 s.
        const FLOAT Tween = Speed ? (Speed - 1) * 0.3f : (bOn ? 0.1f : 0.3f);
        if (!bActionPlaying)
            Pawn->PlayAnim(Stance, 1.f, Tween, 0);
    }
    PetFight::ShowWeapons(*this, bOn);
    unguard;
}

void FTzPet::PerformAttackAction(FVector TargetLocation, INT Duration)
{
    guard(FTzPet::PerformAttackAction);
    FaceLoc(TargetLocation);
    // Must be set before PlayAttackAnim: its direct path ends in AnimEndNotify, which ignores the
    // call while this is 0.
    bActionPlaying = 1;
    // Max avoids a modulo by zero when the mesh has no such sequence. With three sequences and a
    // random 7 the variant is 1, which plays "atk02".
    AttackVariant = static_cast<BYTE>(appRand() % Max(1, SequencesOf(Pawn, TEXT("atk"))));
    PlayAttackAnim(FName(*FString::Printf(TEXT("atk0%d"), AttackVariant + 1)), Duration, true);
    unguard;
}

void FTzPet::PerformCastAtkSkill(WORD, FVector TargetLocation, INT Duration)
{
    guard(FTzPet::PerformCastAtkSkill);
    const INT Skills = SequencesOf(Pawn, TEXT("atks"));
    if (!Skills)
    {
        // A mesh without skill attacks plays a plain one.
        PerformAttackAction(TargetLocation, Duration);
        return;
    }
    FaceLoc(TargetLocation);
    bActionPlaying = 1;
    PlayAttackAnim(FName(*FString::Printf(TEXT("atks0%d"), appRand() % Skills + 1)), Duration, false);
    unguard;
}

void FTzPet::PlayAttackAnim(FName Sequence, INT Duration, bool bPlain)
{
    ZkFightQueueData* Head = FightQueue.Num() ? FightQueue(0) : nullptr;
    // The time the entry waited is taken from its budget.
    if (Head)
        Duration -= static_cast<INT>(appTimeGetTime() - Head->QueuedTime);
    // Hit kind 3 doubles a plain blow, 120 becoming 240. It has to happen before the first hit
    // frame, since HitEffectSoundNotify reads Value from the entry.
    if (Head && bPlain && Head->HitKind == 3)
        Head->Value *= 2;
    USkeletalMesh* Mesh = Pawn ? Cast<USkeletalMesh>(Pawn->Mesh) : nullptr;
    const FMeshAnimSeq* Seq = Mesh ? Mesh->GetAnimSeq(Sequence) : nullptr;
    if (Seq && Seq->Rate > 0.f && Duration > ZK_MIN_ANIMATED_MS)
    {
        // Fitted into the time left, never slowed.
        const FLOAT Rate = Max(1.f, Seq->NumFrames * ZK_MS_PER_FRAME / Duration / Seq->Rate * 30.f);
        Pawn->PlayAnim(Sequence, Rate, 0.1f, 0);
        Pawn->PlayAnim(Sequence, Rate, 0.1f, 12);
        if (USkeletalMeshInstance* Instance = PetFight::SkeletalInstance(Pawn))
            Instance->SetBlendAlphaEx(12, 1.f);
    }
    else
    {
        // The hit comes first because AnimEndNotify frees the entry and goes on with the queue.
        // Head may dangle after that and must not be used below.
        HitEffectSoundNotify(1, true, true, nullptr, nullptr, 1.f, 100);
        AnimEndNotify(0);
    }
    EnterStance();
}

void FTzPet::PerformActInnerKungfu(WORD Skill)
{
    guard(FTzPet::PerformActInnerKungfu);
    // Set before EnterStance, so that the status can turn to fighting without "ready01" replacing
    // the gathering pose.
    bActivatingInnerKungfu = 1;
    const WogonDataType* Art = PetFight::ArtOf(Skill);
    if (IsOwnPet() && ZkUi::Present())
        ZkUi::UpdatePage(PetMiniBarPage, Skill);
    if (PetFight::IsFightingSkill(Art))
        EnterStance();
    const FName Gather(TEXT("gather01"));
    if (Pawn)
        Pawn->StandAnim = Gather;
    PlayOnBothChannels(Gather, 1.f, 0.1f);
    const WORD Effect = Art ? ZkFightArt::ActivationEmitter(*Art) : 0;
    CI_ZkEffectMgr* Effects = PetFight::Effects();
    if (Effect && ZkGame::LightEffectMode() == 1 && Effects && Pawn)
    {
        if (ChargeEmitter)
        {
            AEmitter* Old = ZkLiveActor(ChargeEmitter);
            ZkDestroyActor(Old);
            ChargeEmitter = nullptr;
        }
        // Keeps emitting while the charge lasts.
        ChargeEmitter =
            ZkNpc::SpawnPawnEmitter(*Effects, *Pawn, Effect, ScaleFactor, UParticleEmitter::EF_KeepEmitting);
    }
    unguard;
}

void FTzPet::PerformCancelActInnerKungfu()
{
    guard(FTzPet::PerformCancelActInnerKungfu);
    // Keeps the status and only blends back to its pose; the 0.3 s tween matches the fade of
    // channel 12 below. CheckFightQueue has already cleared the charge flag by then, otherwise no
    // pose would play.
    PerformSetFightingStatus(bFighting, 2);
    if (USkeletalMeshInstance* Instance = PetFight::SkeletalInstance(Pawn))
        Instance->BlendToAlpha(12, 0.f, 0.3f);
    unguard;
}

void FTzPet::PerformCastInnerKungfu(WORD Skill)
{
    guard(FTzPet::PerformCastInnerKungfu);
    bActionPlaying = 1;
    bPlayingAttackAnim = 1;
    ZkFightQueueData* Head = FightQueue.Num() ? FightQueue(0) : nullptr;
    // The factor is the hit kind less one: a record of 150 becomes 300 for kind 3 and 450 for kind
    // 4. Flights share this method, hence the check that the kind has a list.
    if (Head && (Head->HitKind == 3 || Head->HitKind == 4) && ZkFightQueueData::HasTargetList(Head->Kind) &&
        Head->TargetList)
        for (ZkInnerKungfuTargetData* T : *Head->TargetList)
            if (T)
                T->Damage *= Head->HitKind - 1;
    const WogonDataType* Art = PetFight::ArtOf(Skill);
    const FName Cast = Art ? ZkFightArt::CastAnim(*Art) : NAME_None;
    if (const WORD SelfEffect = Art ? ZkFightArt::SelfEffect(*Art) : 0)
        BeAttacked(DQT_SelfEffect, 0, 0, false, false, 0, SelfEffect,
                   Pawn ? Pawn->Rotation : FRotator(0, 0, 0), ZDC_None, 0xFFFFFFFF);
    if (PetFight::IsFightingSkill(Art))
        EnterStance();
    // A missing art, cast animation or pawn ends up here too, so the release still takes effect
    // and the queue moves on.
    if (!PlayOnBothChannels(Cast, 1.f, 0.1f))
    {
        HitEffectSoundNotify(1, true, true, nullptr, nullptr, 0.f, 0);
        AnimEndNotify(0);
    }
    unguard;
}
