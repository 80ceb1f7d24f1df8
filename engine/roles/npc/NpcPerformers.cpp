// What the NPC's queued actions play: the attacks fitted into the time the
// server allows, the inner-kungfu activations with their emitter, the casts
// with their animation and cast weapon, and the besieging stance.
#include "roles/npc/FZkNpc.h"

#include "Emitter.h"
#include "Engine.h"
#include "MeshInstance.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "combat/FZkFightMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "roles/ActorRemoval.h"
#include "roles/managers/NpcRecords.h"
#include "roles/npc/NpcEmitters.h"
#include "roles/npc/NpcServices.h"
#include "roles/pawns/AZkNpcPawn.h"

namespace
{
// A queued attack shorter than this is not animated: the hit shows at once.
const INT MinAnimatedMs = 100;
// Milliseconds of one frame at the engine's 30 frames a second.
const FLOAT FrameMs = 33.34f;
const FName& GatherName()
{
    static const FName Name(TEXT("gather01"));
    return Name;
}

bool EntersStance(const WogonDataType* Art)
{
    return Art && Art->EntersStance();
}

WogonDataType* ArtOf(WORD KungfuID)
{
    FZkFightMgr* Fight = ZkGame::Fight();
    return Fight ? Fight->GetWogonData(KungfuID) : nullptr;
}

USkeletalMeshInstance* SkeletalInstance(APawn* Pawn)
{
    return Pawn ? Cast<USkeletalMeshInstance>(Pawn->GetMeshInstance()) : nullptr;
}

bool HasSequence(APawn* Pawn, FName Name)
{
    USkeletalMesh* Mesh = Pawn ? Cast<USkeletalMesh>(Pawn->Mesh) : nullptr;
    return Name != NAME_None && Mesh && Mesh->GetAnimSeq(Name);
}
} // namespace

FName FZkNpc::AnimName(INT Index) const
{
    return NpcPawn ? NpcPawn->AnimNames[Index] : NAME_None;
}

// Channel 0 decides the result; channel 12 repeats the sequence at full blend until
// PerformCancelActInnerKungfu fades it out.
bool FZkNpc::PlayOnBothChannels(FName Sequence, FLOAT Rate, FLOAT Tween)
{
    if (!Pawn || Sequence == NAME_None || !Pawn->PlayAnim(Sequence, Rate, Tween, 0))
        return false;
    Pawn->PlayAnim(Sequence, Rate, Tween, 12);
    if (USkeletalMeshInstance* Instance = SkeletalInstance(Pawn))
        Instance->SetBlendAlphaEx(12, 1.f);
    return true;
}

FName FZkNpc::PickNormalAttack()
{
    // The highest attack slot the mesh has a sequence for sets the range: slot 9 allows three
    // attacks, slot 8 two, otherwise only slot 7 is used. The choice is kept in AttackIndex.
    const INT Choices = HasSequence(Pawn, AnimName(9)) ? 3 : HasSequence(Pawn, AnimName(8)) ? 2 : 1;
    AttackIndex = static_cast<BYTE>(appRand() % Choices);
    return AnimName(7 + AttackIndex);
}

void FZkNpc::PerformAttackAction(FVector TargetLocation, INT TimeBudgetMs)
{
    guard(FZkNpc::PerformAttackAction);
    FaceLoc(TargetLocation);
    bPlayingAnim = 1;
    const FName Attack = PickNormalAttack();
    // The budget runs from the moment the entry was queued, so time spent waiting is taken off.
    // Queued at 10000 with 800 ms, 500 are left at 10300 and -100 at 10900.
    const DWORD Queued = FightQueue.Num() ? FightQueue(0)->QueuedTime : appTimeGetTime();
    // Signed: an entry that waited past its budget has time below 0.
    const INT Remaining = static_cast<INT>(Queued + static_cast<DWORD>(TimeBudgetMs) - appTimeGetTime());
    USkeletalMesh* Mesh = Pawn ? Cast<USkeletalMesh>(Pawn->Mesh) : nullptr;
    const FMeshAnimSeq* Seq = Mesh ? Mesh->GetAnimSeq(Attack) : nullptr;
    bool bPlays = false;
    // A sequence of 30 frames at rate 30 lasts about 1000 ms. With 500 ms left it plays at about
    // 2; with 2000 left the result would be 0.5 and is raised to 1.
    if (Seq && Seq->Rate > 0.f && Remaining > MinAnimatedMs)
    {
        // Fitted into the time left, never slowed.
        const FLOAT Rate = Max(1.f, Seq->NumFrames * FrameMs * 30.f / Seq->Rate / Remaining);
        bPlays = Pawn->PlayAnim(Attack, Rate, 0.1f, 0) != 0;
        // While the pawn moves, the attack is repeated on channel 12 at full blend so that it
        // shows over the walk.
        if (bPlays && Pawn->bZkMoving)
        {
            Pawn->PlayAnim(Attack, Rate, 0.1f, 12);
            if (USkeletalMeshInstance* Instance = SkeletalInstance(Pawn))
                Instance->SetBlendAlphaEx(12, 1.f);
        }
    }
    // Without an animation there are no notifies from it, so the hit and the end of the action are
    // reported here by hand.
    if (!bPlays)
    {
        HitEffectSoundNotify(1, true, true, nullptr, nullptr, 1.f, 100);
        AnimEndNotify(0);
    }
    if (!bFighting && !bDying)
        PerformSetFightingStatus(true, 0);
    FightIdleTime = 0.f;
    unguard;
}

void FZkNpc::PerformActInnerKungfu(WORD KungfuID, BYTE Slot)
{
    guard(FZkNpc::PerformActInnerKungfu);
    bActivatingInnerKungfu = 1;
    // PerformCastInnerKungfu reads this slot to choose the cast animation, so the activation has
    // to come before the cast.
    AttackIndex = Slot;
    const WogonDataType* Art = ArtOf(KungfuID);
    if (EntersStance(Art))
    {
        if (!bFighting && !bDying)
            PerformSetFightingStatus(true, 0);
        FightIdleTime = 0.f;
    }
    if (NpcPawn)
        NpcPawn->StandAnim = GatherName();
    PlayOnBothChannels(GatherName(), 1.f, 0.1f);
    const WORD EmitterNo = Art ? Art->ActivationEmitter() : 0;
    if (EmitterNo && ZkGame::LightEffectMode() == 1)
        SpawnActivationEmitter(EmitterNo);
    unguard;
}

void FZkNpc::SpawnActivationEmitter(WORD EmitterNo)
{
    CI_ZkEffectMgr* Effects = ZkNpc::Effects();
    if (!Effects || !Pawn)
        return;
    // Only one activation emitter is held at a time; an old one the level has already taken is
    // just forgotten.
    if (ActivationEmitter)
    {
        AEmitter* Old = ZkLiveActor(ActivationEmitter);
        ZkDestroyActor(Old);
        ActivationEmitter = nullptr;
    }
    // Keeps emitting while the activation lasts.
    if (AEmitter* Emitter = ZkNpc::SpawnPawnEmitter(*Effects, *Pawn, EmitterNo, ScaleFactor, 0x200))
        ActivationEmitter = Emitter;
}

void FZkNpc::PerformCancelActInnerKungfu()
{
    // Passes the current stance again instead of changing it, and fades out the upper channel that
    // the activation filled.
    PerformSetFightingStatus(bFighting != 0, 2);
    if (USkeletalMeshInstance* Instance = SkeletalInstance(Pawn))
        Instance->BlendToAlpha(12, 0.f, 0.3f);
}

// The old weapon's emitters go first, because SpawnNpcWeapon makes new ones; the weapon actors
// themselves are reused.
void FZkNpc::DressWeapon(WORD ItemID)
{
    ClearAllWeaponEmitter();
    WeaponData = ZkNpc::Item(ItemID);
    SpawnNpcWeapon(true);
    SpawnNpcWeapon(false);
}

void FZkNpc::PerformCastInnerKungfu(WORD KungfuID)
{
    guard(FZkNpc::PerformCastInnerKungfu);
    bPlayingAnim = 1;
    bFaceTarget = 1;
    // The slot comes from the server: only the type's four cast rows count.
    const BYTE Strong = ClientData && AttackIndex < ARRAY_COUNT(ClientData->CastAnims)
                            ? ClientData->CastAnims[AttackIndex]
                            : 0;
    // Rows hold 1 to 3 for the cast slots 10 to 12, so a 2 plays slot 11, "atks02" with the plain
    // names. Any other value means no cast animation of its own.
    FName Cast = Strong >= 1 && Strong <= 3 ? AnimName(9 + Strong) : NAME_None;
    // The fallback overwrites AttackIndex, so the cast row has to be read before this point.
    if (!HasSequence(Pawn, Cast))
        Cast = PickNormalAttack();
    const WogonDataType* Art = ArtOf(KungfuID);
    // The caster's own effect goes through BeAttacked as a blow without damage.
    if (const WORD SelfEffect = Art ? Art->NpcCastEffect : 0)
        BeAttacked(DQT_SelfEffect, 0, 0, false, false, 0, SelfEffect,
                   Pawn ? Pawn->Rotation : FRotator(0, 0, 0), ZDC_None, 0xFFFFFFFF);
    if (EntersStance(Art))
    {
        if (!bFighting && !bDying)
            PerformSetFightingStatus(true, 0);
        FightIdleTime = 0.f;
    }
    // Only cast animation 2 changes the weapon; bCastWeapon records that the one in hand is not
    // the type's usual one.
    if (ClientData && ClientData->CastWeaponItem && Strong == 2)
    {
        DressWeapon(ClientData->CastWeaponItem);
        bCastWeapon = 1;
    }
    if (!PlayOnBothChannels(Cast, 1.f, 0.1f))
    {
        HitEffectSoundNotify(1, true, true, nullptr, nullptr, 0.f, 0);
        AnimEndNotify(0);
    }
    unguard;
}

void FZkNpc::PerformSetBesiege(FVector Location)
{
    FaceLoc(Location);
    // Set before the stance so that the time-out in Tick does not end it.
    bBesieging = 1;
    PerformSetFightingStatus(true, 0);
}

void FZkNpc::PerformSetStopBesiege()
{
    bBesieging = 0;
    PerformSetFightingStatus(false, 0);
}
