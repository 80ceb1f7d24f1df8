// The player's inner martial arts: the cast with its animation, self effect
// and cast emitter; the activation with its sitting animation and emitters;
// its cancellation; the channel and its end; the self effects the combat
// manager asks for.
#include "roles/player/FZkPlayer.h"

#include "Emitter.h"
#include "MeshInstance.h"
#include "Pawn.h"
#include "combat/FZkFightMgr.h"
#include "game/manager/ZkGame.h"
#include "roles/ActorRemoval.h"
#include "roles/effects/HitSound.h"
#include "roles/player/FightQueueArt.h"
#include "roles/player/FightQueueRateFit.h"
#include "roles/player/PlayerAvatarLoad.h"

namespace PlayerPerformCastLocal
{
// Shows a player's martial arts as they are cast, activated, channelled or broken off, guided by
// the art's data record. A cast plays once, and if its animation cannot start the hit is resolved
// on the spot. Activation and channelling also replace the stand animation, and both are ended
// through EndActivationLooks. CastEmitters[0] holds the activation emitter, while slots 1 and 2
// hold the cast emitters and are cleared together by DestroyCastEmitters.
enum
{
    CHANNEL_UpperBody = 12,
    SKILL_Weapon = 4,    // a weapon skill: faster, with a trail
    STANCE_Fighting = 2, // the art enters the fighting stance
    SPSTATE_WithEffect = 126,
};
constexpr FLOAT ActionTween = 0.1f;
constexpr FLOAT WeaponSkillRate = 1.25f;
constexpr FLOAT BlendOutTime = 0.3f;
constexpr WORD SpStateEffect = 815;

// Null without a fight manager, so callers have to test the result before reading the art.
const WogonDataType* ArtOf(WORD ID)
{
    FZkFightMgr* Fight = ZkGame::Fight();
    return Fight ? Fight->GetWogonData(ID) : nullptr;
}

bool EffectsOn()
{
    return ZkGame::LightEffectMode() == 1;
}

USkeletalMeshInstance* PawnInstance(APawn* Pawn)
{
    return Pawn ? Cast<USkeletalMeshInstance>(Pawn->GetMeshInstance()) : nullptr;
}

// Every particle emitter keeps emitting until the effect is taken away.
void KeepEmitting(AEmitter* Emitter)
{
    for (UParticleEmitter* Particles : Emitter->Emitters)
        if (Particles)
            Particles->EmitterFlags |= UParticleEmitter::EF_KeepEmitting;
}
} // namespace PlayerPerformCastLocal

// Leaves slot 0 alone: the activation emitter is destroyed separately, when the next activation
// begins.
void FZkPlayer::DestroyCastEmitters()
{
    ZkDestroyActor(CastEmitters[1]);
    ZkDestroyActor(CastEmitters[2]);
}

// Goes through BeAttacked as a DQT_SelfEffect entry, so a self effect takes the same path as a
// hit. Without a pawn it uses a zero rotation.
void FZkPlayer::ShowSelfEffect(INT EffectNumber)
{
    BeAttacked(DQT_SelfEffect, 0, 0, false, false, 0, EffectNumber, Pawn ? Pawn->Rotation : FRotator(0, 0, 0),
               ZDC_None, 0xFFFFFFFF);
}

void FZkPlayer::ShowCastEffects(const WogonDataType& Art)
{
    if (!PlayerPerformCastLocal::EffectsOn())
        return;
    if (const WORD Self = ZkFightArt::SelfEffect(Art))
        ShowSelfEffect(Self);
    if (const WORD Cast = ZkFightArt::CastEmitter(Art))
    {
        // SpawnCastEmitter overwrites the slots without destroying what they held, and fills slot
        // 2 only for modes with two holders. Without this step an old emitter would stay behind.
        DestroyCastEmitters();
        CastEmitterState = 0;
        SpawnCastEmitter(Cast, ZkFightArt::CastAttachMode(Art));
    }
}

// False means that the pawn's own animation did not start, and nothing else has been changed by
// then. Once it runs the result is true, even if there is no skeletal mesh to blend on.
bool FZkPlayer::PlayCastSequence(FName Sequence, FLOAT Rate, bool bWholeBody, bool bBlend)
{
    if (!Pawn || Sequence == NAME_None ||
        !Pawn->PlayAnim(Sequence, Rate, PlayerPerformCastLocal::ActionTween, 0))
        return false;
    // Without blending, the upper-body channel and the twist settings are left as they are.
    if (!bBlend)
        return true;
    // The twist column follows the pose of the sequence here, whereas a fitted attack takes it
    // from the weapon type.
    if (!bWholeBody)
        SpineTwistColumn = ZkPoseIndexOf(Sequence);
    SetBlendParams(bWholeBody, false);
    if (USkeletalMeshInstance* Instance = PlayerPerformCastLocal::PawnInstance(Pawn))
    {
        Instance->SetBlendAlphaEx(PlayerPerformCastLocal::CHANNEL_UpperBody, 1.f);
        Instance->PlayAnim(PlayerPerformCastLocal::CHANNEL_UpperBody, Sequence, Rate,
                           PlayerPerformCastLocal::ActionTween, 0);
    }
    return true;
}

void FZkPlayer::PerformCastInnerKungfu(WORD InKungfuID)
{
    guard(FZkPlayer::PerformCastInnerKungfu);
    ZkFightQueueData& Entry = *FightQueue(0);
    bPlayingAnim = 1;
    ActionByte = 1;
    bActionTwist = 1;
    // A double or triple hit multiplies each target's damage.
    if ((Entry.HitKind == ZkHitResult::DoubleHit || Entry.HitKind == ZkHitResult::TripleHit) &&
        ZkFightQueueData::HasTargetList(Entry.Kind) && Entry.TargetList)
        for (ZkInnerKungfuTargetData* Listed : *Entry.TargetList)
            if (Listed)
                Listed->Damage *= Entry.HitKind - 1;
    const WogonDataType* Art = PlayerPerformCastLocal::ArtOf(InKungfuID);
    FName Sequence;
    FLOAT Rate = 1.f;
    if (Art)
    {
        Sequence = ZkFightArt::CastAnim(*Art);
        // Comes before the drawn-weapon test further down, so that test sees the sheathe state
        // this call leaves.
        CheckWeaponSheatheStatus(Art);
        ShowCastEffects(*Art);
        if (ZkFightArt::StanceKind(*Art) == PlayerPerformCastLocal::STANCE_Fighting)
            EnterFightForAction();
        if (ZkFightArt::SkillKind(*Art) == PlayerPerformCastLocal::SKILL_Weapon)
            Rate = PlayerPerformCastLocal::WeaponSkillRate;
    }
    const bool bWholeBody = Art && ZkFightArt::IsWholeBodyCast(*Art);
    if (!PlayCastSequence(Sequence, Rate, bWholeBody, true))
    {
        // Any damage multiplication is already done above, so the hit that lands here carries the
        // full amount.
        ResolveUnanimated();
        return;
    }
    if (bWholeBody)
    {
        bActionNoTwist = 1;
        // Marked for the two exception sequences and cleared for other whole-body casts.
        ActionEndMark = Sequence == ExceptionAnimNames[0] || Sequence == ExceptionAnimNames[1] ? 1 : 0;
    }
    // Each weapon is judged by itself: a drawn gun does not count, but a drawn second weapon of
    // another type still does.
    const bool bDrawnWeapon =
        (!IsSheathed() && CurEWT != EWT_Gun) || (!bSecondSheathed && CurSecondEWT != EWT_Gun);
    if (ZkFightArt::SkillKind(*Art) == PlayerPerformCastLocal::SKILL_Weapon && bDrawnWeapon)
        SpawnAttackRibbon(0, 0.f, InKungfuID, false);
    unguard;
}

void FZkPlayer::PerformActInnerKungfu(WORD InKungfuID, bool bLeadIn)
{
    guard(FZkPlayer::PerformActInnerKungfu);
    // Recorded before the lookup, so the activation counts as running even when the art has no
    // data.
    ActivatingInnerKungfuID = InKungfuID;
    bActivatingInnerKungfu = 1;
    const WogonDataType* Art = PlayerPerformCastLocal::ArtOf(InKungfuID);
    if (Art)
    {
        if (IsOwnPlayer() && ZkGame::Fight())
            ZkGame::Fight()->SetCastBarVisible(true, InKungfuID, 0.f, false, ECBT_Kungfu);
        if (ZkFightArt::IsNonmovingActivation(*Art))
            bActivatingNonmovingInnerKungfu = 1;
        if (ZkFightArt::StanceKind(*Art) == PlayerPerformCastLocal::STANCE_Fighting)
            EnterFightForAction();
        // Suffix "b" names the resting loop and "a" the lead-in. An art without a resting loop
        // shows no lead-in either.
        const FName Resting = ZkFightArt::ActivationAnim(*Art, TEXT("b"));
        if (Resting != NAME_None)
        {
            // Set before the lead-in starts, so the pose to settle into is already in place when
            // it ends.
            SetStandAnim(Resting);
            // The lead-in plays on the upper body too; the sitting loop alone.
            PlayCastSequence(bLeadIn ? ZkFightArt::ActivationAnim(*Art, TEXT("a")) : Resting, 1.f, false,
                             bLeadIn);
        }
        CheckWeaponSheatheStatus(Art);
    }
    // Old emitters go before the checks below, so a new activation clears them even if it shows no
    // effects of its own.
    ZkDestroyActor(CastEmitters[0]);
    DestroyCastEmitters();
    CastEmitterState = 0;
    if (!Art || !PlayerPerformCastLocal::EffectsOn())
        return;
    if (const WORD Number = ZkFightArt::ActivationEmitter(*Art))
        CastEmitters[0] = SpawnActivationEmitter(Number);
    if (const WORD Second = ZkFightArt::SecondCastEmitter(*Art))
    {
        SpawnCastEmitter(Second, ZkFightArt::SecondCastAttachMode(*Art));
        CastEmitterState = ZkFightArt::SecondCastEmitterState(*Art);
    }
    unguard;
}

// Number 7 tries "L007b" first and then "L007z". The caller owns the result and keeps it in
// CastEmitters[0]; without a pawn the emitter is returned unattached.
AEmitter* FZkPlayer::SpawnActivationEmitter(WORD Number)
{
    // The body variant on the spine, else the feet variant on the ground.
    AEmitter* Emitter = ZkSpawnEffect(*FString::Printf(TEXT("L%03db"), Number), EffectScale());
    bool bAtFeet = false;
    if (!Emitter)
    {
        Emitter = ZkSpawnEffect(*FString::Printf(TEXT("L%03dz"), Number), EffectScale());
        bAtFeet = true;
    }
    if (!Emitter || !Pawn)
        return Emitter;
    // From here on the emitter does not run out by itself, so it has to be destroyed by whoever
    // holds it.
    PlayerPerformCastLocal::KeepEmitting(Emitter);
    if (bAtFeet)
    {
        // Moved to the ground before it is based on the pawn, so that it is carried along from the
        // feet.
        Emitter->SetLocation(Pawn->Location - FVector(0.f, 0.f, Pawn->CollisionHeight));
        Emitter->ZkActorFlags |= AActor::ZKF_PlayerEmitter;
        Emitter->SetBase(Pawn);
    }
    else
        Pawn->AttachToBone(Emitter, FName(TEXT("Bip01 Spine1")));
    return Emitter;
}

void FZkPlayer::EndActivationLooks(bool bPlayCancelSound)
{
    PerformSetFightingStatus(IsFighting(), 2);
    // The upper body fades out over 0.3 seconds instead of snapping back to the stance set above.
    if (USkeletalMeshInstance* Instance = PlayerPerformCastLocal::PawnInstance(Pawn))
        Instance->BlendToAlpha(PlayerPerformCastLocal::CHANNEL_UpperBody, 0.f,
                               PlayerPerformCastLocal::BlendOutTime);
    DestroyCastEmitters();
    // The flag is dropped before the notify, so one pending request is not served twice.
    if (bSheathePending)
    {
        bSheathePending = 0;
        SheatheNotify(false);
    }
    if (!bSecondSheathed)
        SecondSheatheNotify(false);
    if (bPlayCancelSound)
        ZkPlayPackageSound(Pawn, TEXT("Other"), TEXT("cancel"));
}

void FZkPlayer::PerformCancelActInnerKungfu()
{
    guard(FZkPlayer::PerformCancelActInnerKungfu);
    EndActivationLooks(true);
    unguard;
}

// Reasons 1 and 2 play the cancel sound; other reasons end the channel quietly.
void FZkPlayer::PerformStopChannelKungfu(BYTE Reason)
{
    guard(FZkPlayer::PerformStopChannelKungfu);
    EndActivationLooks(Reason == 1 || Reason == 2);
    if (IsOwnPlayer() && ZkGame::Fight())
        ZkGame::Fight()->SetCastBarVisible(false, 0, 0.f, false, ECBT_Kungfu);
    unguard;
}

void FZkPlayer::PerformCastChannelKungfu(WORD InKungfuID)
{
    guard(FZkPlayer::PerformCastChannelKungfu);
    // Shown before the art is looked up, so the player's own cast bar appears even if the art has
    // no data.
    if (IsOwnPlayer() && ZkGame::Fight())
        ZkGame::Fight()->SetCastBarVisible(true, InKungfuID, 0.f, false, ECBT_None);
    const WogonDataType* Art = PlayerPerformCastLocal::ArtOf(InKungfuID);
    if (!Art)
        return;
    if (ZkFightArt::StanceKind(*Art) == PlayerPerformCastLocal::STANCE_Fighting)
        EnterFightForAction();
    const FName Sequence = ZkFightArt::CastAnim(*Art);
    if (Sequence != NAME_None)
    {
        // The cast sequence doubles as the stand animation, so the pawn stays in that pose for the
        // rest of the channel. The legs remain free, as it is never played as a whole-body cast
        // here.
        SetStandAnim(Sequence);
        PlayCastSequence(Sequence, 1.f, false, true);
    }
    CheckWeaponSheatheStatus(Art);
    ShowCastEffects(*Art);
    unguard;
}

void FZkPlayer::ActivateSpState(WORD StateID)
{
    guard(FZkPlayer::ActivateSpState);
    // State 126 shows effect 815. Other states still make the call, with effect number 0.
    ShowSelfEffect(
        StateID == PlayerPerformCastLocal::SPSTATE_WithEffect ? PlayerPerformCastLocal::SpStateEffect : 0);
    unguard;
}

void FZkPlayer::ActivateSpKungfu(WORD InKungfuID)
{
    guard(FZkPlayer::ActivateSpKungfu);
    // An ID without art data shows nothing, unlike ActivateSpState, which makes its call for any
    // state.
    if (const WogonDataType* Art = PlayerPerformCastLocal::ArtOf(InKungfuID))
        ShowSelfEffect(ZkFightArt::SpKungfuEffect(*Art));
    unguard;
}
