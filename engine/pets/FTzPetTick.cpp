// A pet's frame: the follow NPC's catching up, the shake and hit stop, the
// fight's timeout, effects and speech, the rest animation, the flight, the
// size, the fade, the walk and where it faces.
#include "pets/FTzPet.h"

#include "Level.h"
#include "MeshInstance.h"
#include "roles/FadeSteps.h"
#include "roles/player/FZkPlayer.h"

#include <cstdlib>

namespace
{
const FLOAT FollowCheckPeriod = 0.3f;
const FLOAT TeleportDistance = 1300.f;
const FLOAT FightTimeout = 6.f;
const FLOAT RestAfter = 6.f;
const FLOAT FleeSeconds = 2.f;
const FLOAT GrowthPerSecond = 0.3f;

FName BodyAnim(APawn* Pawn)
{
    // A pawn without a skeletal mesh instance yields NAME_None, which matches no rest animation.
    USkeletalMeshInstance* Instance = Cast<USkeletalMeshInstance>(Pawn->GetMeshInstance());
    return Instance ? Instance->GetActiveAnimSequence(0) : NAME_None;
}
} // namespace

// Follow NPCs only catch up with their master; the other pets get the shake, hit stop, fight and
// effect steps instead. Rest, flight, size, fade, walk and facing run for both.
void FTzPet::Tick(FLOAT DeltaTime)
{
    guard(FTzPet::Tick);
    if (bFollowNpc)
        TickFollow(DeltaTime);
    else
    {
        TickShake(DeltaTime);
        if (SlowMotionTime > 0.f)
        {
            // When the hit stop runs out, the saved rate goes back to channels 0 and 12; otherwise
            // the animation would stay at the altered rate.
            SlowMotionTime -= DeltaTime;
            if (SlowMotionTime <= 0.f)
            {
                if (USkeletalMeshInstance* Instance =
                        Pawn ? Cast<USkeletalMeshInstance>(Pawn->GetMeshInstance()) : nullptr)
                {
                    Instance->ForceAnimRate(0, SavedAnimRate);
                    Instance->ForceAnimRate(12, SavedAnimRate);
                }
                SavedAnimRate = 0.f;
            }
        }
        if (bFighting && !bDead)
        {
            // More than 6 seconds counted here end the fighting stance, which in turn lets
            // TickRest start counting.
            FightIdleTime += DeltaTime;
            if (FightIdleTime > FightTimeout)
                PerformSetFightingStatus(0, 0);
        }
        TickBodyEffects(DeltaTime);
        TickColorEffects(DeltaTime);
        UpdateSpeech(DeltaTime);
    }
    TickRest(DeltaTime);
    if (bFleeing)
    {
        // After 2 seconds of flight a 2 second fade-out starts, and its end sets bDeleteMe, so a
        // fleeing pet lasts about 4 seconds.
        FleeTime += DeltaTime;
        if (FleeTime > FleeSeconds)
        {
            bFleeing = 0;
            SetFade(FADE_Out, 2.f);
        }
    }
    if (DesiredScaleFactor != ScaleFactor)
    {
        const FLOAT Step = GrowthPerSecond * DeltaTime;
        FLOAT Next = DesiredScaleFactor > ScaleFactor ? ScaleFactor + Step : ScaleFactor - Step;
        // Stops at the wanted size in both directions. Shrinking from 1.0 to 0.98 with a step of
        // 0.03 gives 0.97; both comparisons are then false, hence equal, and Next becomes 0.98.
        if ((DesiredScaleFactor > ScaleFactor) == (Next >= DesiredScaleFactor))
            Next = DesiredScaleFactor;
        SetScaleFactor(Next, 0);
    }
    TickFade(DeltaTime);
    Move.CheckMove(DeltaTime);
    TickFacing();
    unguard;
}

void FTzPet::TickFollow(FLOAT DeltaTime)
{
    APawn* MasterPawn = Master ? Master->Pawn : nullptr;
    if (!MasterPawn || !Pawn || DeltaTime == 0.f || FightQueue.Num())
        return;
    // The distance is checked about every 0.3 seconds, which also limits how often a route is
    // planned.
    if (FollowCheckCountdown > 0.f)
    {
        FollowCheckCountdown -= DeltaTime;
        return;
    }
    const FLOAT D = (MasterPawn->Location - Pawn->Location).Size2D();
    if (D > TeleportDistance)
    {
        // Locations are at the middle of the collision cylinder, so the height difference keeps
        // the feet level: a master at Z 100 with height 50 and an NPC with height 30 give Z 80,
        // both with their feet at 50.
        const FVector To(MasterPawn->Location.X, MasterPawn->Location.Y,
                         MasterPawn->Location.Z + Pawn->CollisionHeight - MasterPawn->CollisionHeight);
        if (Pawn->XLevel)
            Pawn->XLevel->FarMoveActor(Pawn, To);
        // DetermineFollowDest measures from the move target, so it must follow the jump.
        Pawn->ZkMoveTarget = To;
        SetFade(FADE_In, 2.f);
    }
    else
    {
        FVector Dest;
        // Beyond 200 units the speed equals the distance, so an NPC 500 behind walks at 500 and
        // slows as it closes in. Nearer than that it strolls at 80.
        if (DetermineFollowDest(120.f, Dest))
            PetSetMove(WORD(D > 200.f ? D : 80.f), Dest);
    }
    FollowCheckCountdown = FollowCheckPeriod;
}

void FTzPet::TickShake(FLOAT DeltaTime)
{
    if (ShakeState == 0)
        return;
    ShakeTime -= DeltaTime;
    if (ShakeTime <= 0.f)
    {
        // The offset is taken back to zero, or the mesh would stay drawn beside its real position.
        ShakeState = 0;
        if (Pawn)
            Pawn->PrePivot.X = Pawn->PrePivot.Y = 0.f;
        return;
    }
    // The side changes every tick and the swing shrinks with the time left: 0.2 seconds left gives
    // 3 units, 0.1 gives 1.5. Only the drawing offset moves, not the pawn's location.
    const FLOAT Sway = (ShakeState == 1 ? 15.f : -15.f) * ShakeTime;
    ShakeState = ShakeState == 1 ? 2 : 1;
    if (Pawn)
    {
        Pawn->PrePivot.X = Sway;
        Pawn->PrePivot.Y = -Sway;
    }
}

void FTzPet::TickRest(FLOAT DeltaTime)
{
    if (!Pawn)
        return;
    if (Pawn->bZkMoving || bFighting || bActionPlaying || bDead || bDazing || bKnockDown ||
        bActivatingInnerKungfu || FightQueue.Num())
    {
        // Any activity restarts the timer at a random 0 to 3, so pets that stop together do not
        // rest in step. The wait until the next chance is thus about 3 to 6 seconds.
        RestTimer = FLOAT(std::rand() % 4);
        return;
    }
    RestTimer += DeltaTime;
    if (RestTimer <= RestAfter)
        return;
    RestTimer = FLOAT(std::rand() % 4);
    // Half of the chances pass without an animation.
    if (std::rand() % 2 == 0)
        return;
    static const FName Rest1(TEXT("rest01")), Rest2(TEXT("rest02"));
    const FName Now = BodyAnim(Pawn);
    if (Now == Rest1 || Now == Rest2)
        return;
    Pawn->PlayAnim(std::rand() % 2 == 0 ? Rest1 : Rest2, 1.f, 0.1f, 0);
}

void FTzPet::TickFade(FLOAT DeltaTime)
{
    if (FadeType == FADE_In || FadeType == FADE_Out)
    {
        // An elapsed time of 0 marks a fade that has not begun; the start-up work is done then.
        if (FadeElapsed == 0.f)
        {
            FadeElapsed = DeltaTime;
            SetFadeStatus(1);
            if (FadeType == FADE_Out && Pawn)
                ZkDestroyShadows(*Pawn);
        }
        else
            FadeElapsed += DeltaTime;
        // A fade without a length is over at its first tick.
        INT Alpha = ZkFadeAlpha(FadeType == FADE_In, FadeElapsed, FadeDuration);
        if (FadeType == FADE_In)
        {
            // A finished fade-in clears its type, so the stealth branches below can act from the
            // next tick on.
            if (Alpha > 255)
            {
                SetFadeStatus(0);
                FadeElapsed = 0.f;
                FadeType = FADE_None;
                Alpha = 255;
            }
        }
        else if (Alpha < 0)
        {
            // A finished fade-out only marks the pet for deletion; the object itself must survive
            // the rest of this tick.
            bDeleteMe = 1;
            Alpha = 0;
        }
        SetFadeAlphaValue(BYTE(Alpha));
    }
    else if (bStealth && !bFading)
    {
        // Stealth uses the fade status with a fixed alpha. A running fade takes precedence, and
        // stealth is applied once it is over.
        SetFadeStatus(1);
        SetFadeAlphaValue(StealthAlpha);
    }
    else if (!bStealth && bFading)
    {
        SetFadeStatus(0);
        SetFadeAlphaValue(255);
    }
}

void FTzPet::TickFacing()
{
    if (!Pawn)
        return;
    // A target is faced only during an attack animation or an inner art; otherwise a walking pet
    // looks where it is going. With neither, the last wanted yaw stays.
    AActor* Aim = Target.TargetActor;
    if (Aim && Aim != Pawn && !bDead && (bActivatingInnerKungfu || bPlayingAttackAnim))
        Pawn->DesiredRotation.Yaw = (Aim->Location - Pawn->Location).Rotation().Yaw;
    else if (Pawn->bZkMoving)
        Pawn->DesiredRotation.Yaw = (Pawn->ZkMoveTarget - Pawn->Location).Rotation().Yaw;
}
