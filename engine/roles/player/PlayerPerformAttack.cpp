// The player's plain and martial-art attacks and misses: the animation of
// the weapon, fitted into the time the server allows, on the upper body or
// the whole body, with the weapon's trail; an attack that cannot be
// animated lands its hit at once.
#include "roles/player/FZkPlayer.h"

#include "MeshInstance.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "combat/FZkFightMgr.h"
#include "game/manager/ZkGame.h"
#include "roles/FZkPhantomMgr.h"
#include "roles/player/FightQueueArt.h"
#include "roles/player/FightQueueRateFit.h"

#include <cstdlib>

namespace
{
// Plays the attack at the front of the fight queue and makes sure its hit lands. The plain and the
// martial-art action both choose a sequence, raise the entry's value for multiple hits and call
// PlayFittedAttack, which sets the speed from the time left. When an animation starts, the weapon
// trail and the fighting stance follow. When none does, ResolveUnanimated has already landed the
// hit and ended the action, so the callers return at once.
enum
{
    CHANNEL_UpperBody = 12,
    STATUSKIND_Phantom = 23, // an after-image mirrors each plain attack
    STATUSKIND_Dagger = 24,  // plain attacks play the dagger skill
};
constexpr FLOAT ActionTween = 0.1f;
constexpr FLOAT ComboStepSpeedUp = 1.25f;

// The range test relies on the order of the enum: a kind inserted between FQ_MissPlayer and
// FQ_MissPet would count as a miss.
bool IsMissKind(DWORD Kind)
{
    return (Kind >= FQ_MissPlayer && Kind <= FQ_MissPet) || Kind == FQ_KungfuMissPlayer ||
           Kind == FQ_KungfuMissNpc;
}

USkeletalMeshInstance* PawnInstance(APawn* Pawn)
{
    return Pawn ? Cast<USkeletalMeshInstance>(Pawn->GetMeshInstance()) : nullptr;
}
} // namespace

// Picks one of four names at random from the weapon's row; rows start at the first armed type,
// hence CurEWT - 1. The action type is ignored, so a combo step does not affect the choice.
FName FZkPlayer::GetAttackAnimName(AttackActionType) const
{
    if (CurEWT <= EWT_Unarmed || CurEWT >= EWT_Count)
        return UnarmedAttackName;
    return AttackNames[CurEWT - 1][std::rand() % 4];
}

// Raises by hand what the animation would have raised, the hit first and then the end. The end may
// finish the queue entry, so callers should not touch the entry afterwards.
void FZkPlayer::ResolveUnanimated()
{
    HitEffectSoundNotify(1, true, true, nullptr, nullptr, 1.f, 100);
    AnimEndNotify(0);
}

bool FZkPlayer::PlayFittedAttack(FName Sequence, const ZkFightQueueData& Entry, bool bMiss, bool bHitTiming,
                                 FLOAT RateFactor, INT& OutFrames, FLOAT& OutRate)
{
    bPlayingAnim = 1;
    ActionByte = 1;
    bActionTwist = 1;
    USkeletalMeshInstance* Instance = PawnInstance(Pawn);
    // An empty or unknown name leaves Seq null, and the fit below then works with 0 frames and 0
    // hits.
    const FMeshAnimSeq* Seq = Instance && Sequence != NAME_None ? Instance->GetAnimNamed(Sequence) : nullptr;
    const INT Remaining = ZkRemainingMs(Entry.Word, Entry.QueuedTime, appTimeGetTime());
    const INT Frames = Seq ? Instance->AnimGetFrameCount(Seq) : 0;
    const FZkFittedRate Fit =
        ZkFitAttackRate(Remaining, Frames, Seq ? ZkFirstHitCount(*Seq) : 0, bMiss, bHitTiming);
    // Applied before the animation is tried, so the slow motion takes the fit's value even when
    // nothing plays.
    SetSlowMotionFactor(Fit.SlowMotion);
    // The factor comes on top of the fitted rate: a fit of 2.0 with a factor of 1.25 plays at 2.5,
    // in four fifths of the fitted time.
    const FLOAT Rate = Fit.Rate * RateFactor;
    if (!Fit.bAnimated || !Pawn->PlayAnim(Sequence, Rate, ActionTween, 0))
    {
        ResolveUnanimated();
        return false;
    }
    const bool bWholeBody = ZkIsWholeBodyName(Sequence);
    bActionNoTwist = bWholeBody ? 1 : 0;
    if (!bWholeBody)
        SpineTwistColumn = CurEWT;
    SetBlendParams(bWholeBody, false);
    // The same sequence also runs on the upper-body channel, with equal rate and tween so that
    // both stay in step. SetBlendParams is told beforehand whether the whole body takes part.
    Instance->SetBlendAlphaEx(CHANNEL_UpperBody, 1.f);
    Instance->PlayAnim(CHANNEL_UpperBody, Sequence, Rate, ActionTween, 0);
    // Written on success only; on failure the callers' starting values stay as they were.
    OutFrames = Frames;
    OutRate = Rate;
    return true;
}

void FZkPlayer::SpawnAttackRibbon(INT Frames, FLOAT Rate, WORD RibbonKungfuID, bool bCombo)
{
    if (CurEWT == EWT_Gun)
        return;
    EWeaponRibbonSpawn Mode;
    // A drawn main weapon decides the mode. Once it is sheathed the second weapon does, and mode 3
    // is left for when both are put away.
    if (IsSheathed())
        Mode =
            bSecondSheathed ? EWeaponRibbonSpawn(3) : (CurSecondEWT == EWT_Leg ? WRS_Feet : WRS_SecondWeapon);
    else
        Mode = CurEWT == EWT_Leg ? WRS_Feet : WRS_MainWeapon;
    SpawnWeaponRibbonEmitter(ServerEquipIDs[0], WeaponWDValue, FLOAT(Frames), Rate, RibbonKungfuID, bCombo,
                             Mode);
}

// The timer restarts with each action, even if the player was already fighting; a dead player is
// not put into the stance.
void FZkPlayer::EnterFightForAction()
{
    if (!IsFighting() && !IsDead())
        PerformSetFightingStatus(true, 0);
    FightingTimer = 0.f;
}

void FZkPlayer::PerformAttackAction(INT)
{
    guard(FZkPlayer::PerformAttackAction);
    ZkFightQueueData& Entry = *FightQueue(0);
    const bool bMiss = IsMissKind(Entry.Kind);
    FName Sequence;
    if (IsInStatusKind(EStatusKind(STATUSKIND_Dagger)))
        Sequence = FName(TEXT("Da_Sk13"));
    else if (Entry.HitKind == ZkHitResult::DoubleHit)
    {
        // A double hit: twice the damage, the weapon's own double attack.
        Entry.Value *= 2;
        // Blade, sword and leg weapons have their own double attack. Other types show a plain
        // attack, though the value is doubled all the same.
        if (CurEWT == EWT_Blade)
            Sequence = Attack2HitNames[0];
        else if (CurEWT == EWT_Sword)
            Sequence = Attack2HitNames[1];
        else if (CurEWT == EWT_Leg)
            Sequence = Attack2HitNames[2];
        else
            Sequence = GetAttackAnimName(AAT_Plain);
    }
    else
        Sequence = GetAttackAnimName(AAT_Plain);
    // Misses, guns and double hits are fitted without regard to the moment of the hit.
    const bool bHitTiming = !bMiss && CurEWT != EWT_Gun && Entry.HitKind != ZkHitResult::DoubleHit;
    INT Frames = 0;
    FLOAT Rate = 1.f;
    // The value has to be multiplied before this call, because a failed start lands the hit inside
    // it.
    if (!PlayFittedAttack(Sequence, Entry, bMiss, bHitTiming, 1.f, Frames, Rate))
        return;
    SpawnAttackRibbon(Frames, Rate, GetKungfuID(), false);
    if (IsInStatusKind(EStatusKind(STATUSKIND_Phantom)))
        AddMirroredPhantom(Sequence, Rate);
    EnterFightForAction();
    unguard;
}

void FZkPlayer::AddMirroredPhantom(FName Sequence, FLOAT Rate)
{
    APawn* TargetPawn = Cast<APawn>(Target.TargetActor);
    FZkPhantomMgr* Phantoms = ZkGame::Phantoms();
    if (!TargetPawn || !Phantoms || !Pawn)
        return;
    // At the point mirrored through the target, facing it.
    const FVector Own = Pawn->Location;
    // With the player at X 100 and the target at X 300 the phantom stands at 500. Height stays the
    // player's own, and so do pitch and roll below, leaving only the yaw to turn it towards the
    // target.
    const FVector At(2.f * TargetPawn->Location.X - Own.X, 2.f * TargetPawn->Location.Y - Own.Y, Own.Z);
    FRotator Facing = (TargetPawn->Location - At).Rotation();
    Facing.Pitch = Pawn->Rotation.Pitch;
    Facing.Roll = Pawn->Rotation.Roll;
    Phantoms->AddAnimatedPhantom(Pawn, 0.25f, PHANTOM_Fade, Sequence, Rate, PHANTOMPOS_Given, At, Facing);
}

void FZkPlayer::PerformKungfuAttackAction(INT)
{
    guard(FZkPlayer::PerformKungfuAttackAction);
    ZkFightQueueData& Entry = *FightQueue(0);
    const bool bMiss = IsMissKind(Entry.Kind);
    const BYTE ComboStep = Entry.ByteA;
    FName Sequence;
    if (Entry.HitKind == ZkHitResult::DoubleHit)
    {
        Entry.Value *= 2;
        Sequence = FName(TEXT("c2hit"));
    }
    else if (Entry.HitKind == ZkHitResult::TripleHit)
    {
        Entry.Value *= 3;
        Sequence = FName(TEXT("c3hit"));
    }
    else
        Sequence = GetAttackAnimName(AttackActionType(ComboStep ? ComboStep : 1));
    const bool bHitTiming = !bMiss && CurEWT != EWT_Gun && Entry.HitKind != ZkHitResult::DoubleHit &&
                            Entry.HitKind != ZkHitResult::TripleHit;
    INT Frames = 0;
    FLOAT Rate = 1.f;
    // Combo steps after the first play a quarter faster than the fit asks; steps 0 and 1 keep the
    // fitted rate.
    if (!PlayFittedAttack(Sequence, Entry, bMiss, bHitTiming, ComboStep > 1 ? ComboStepSpeedUp : 1.f, Frames,
                          Rate))
        return;
    // Shown from the second combo step on, with the step number passed along.
    if (ComboStep > 1 && KungfuData && ZkGame::Effects())
        ZkGame::Effects()->AddKungfuNameEffect(Pawn, ZkFightArt::NameEffect(*KungfuData), ComboStep,
                                               Pawn->Location);
    SpawnAttackRibbon(Frames, Rate, GetKungfuID(), ComboStep > 1);
    EnterFightForAction();
    unguard;
}
