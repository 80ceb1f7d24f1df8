// The role's per-frame update: shake, hit stop, fade or stealth, repeating
// body effects, colour effects, size and stretch, in this order.
#include "roles/base/FZkBaseRole.h"

#include "Emitter.h"
#include "Level.h"
#include "MeshInstance.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "game/hooks/GameNativeClasses.h"
#include "game/manager/ZkGame.h"
#include "roles/ActorRemoval.h"
#include "roles/base/BodyEffects.h"
#include "roles/FadeSteps.h"

#include <cmath>

// Moves a role's timed looks on by one frame. Each step reads and writes its own timers in the
// role and then pushes the result onto the pawn and the actors shown with it. The fade comes
// before the tints, and size before wrap: a size step writes an even draw scale, which the wrap
// then replaces with its stretched one, so swapping the two would lose the stretch while the role
// grows. SetFade also calls this with a tiny step, so it can run between frames.
void FZkBaseRole::Tick(FLOAT DeltaTime)
{
    guard(FZkBaseRole::Tick);
    TickShake(DeltaTime);
    TickSlowMotion(DeltaTime);
    TickFade(DeltaTime);
    TickBodyEffects(DeltaTime);
    TickColorEffects(DeltaTime);
    TickSize(DeltaTime);
    TickWrap(DeltaTime);
    unguard;
}

// From 3 units, dying out over 0.2 seconds, the sign turning every tick.
void FZkBaseRole::TickShake(FLOAT DeltaTime)
{
    // State 0 is idle; 1 and 2 only say which sign comes next.
    if (!ShakeState)
        return;
    ShakeTime -= DeltaTime;
    FLOAT X = 0.f, Y = 0.f;
    if (ShakeTime <= 0.f)
        ShakeState = 0;
    else if (ShakeState == 1)
    {
        ShakeState = 2;
        // With 0.2 seconds left this gives 3 units, with 0.1 left 1.5. Y takes the opposite sign,
        // so the body swings along a diagonal.
        X = ShakeTime * 15.f;
        Y = ShakeTime * -15.f;
    }
    else
    {
        ShakeState = 1;
        X = ShakeTime * -15.f;
        Y = ShakeTime * 15.f;
    }
    // Also reached on the tick that ends the shake, when X and Y are 0, so the body returns to its
    // unshifted place.
    if (Pawn)
    {
        Pawn->PrePivot.X = X;
        Pawn->PrePivot.Y = Y;
    }
}

// Acts once, on the tick in which the time runs out: it puts the saved rate back on animation
// channels 0 and 12. SetSlowMotion and SetAccelAnim hand the same time and rate to their helpers.
void FZkBaseRole::TickSlowMotion(FLOAT DeltaTime)
{
    if (SlowMotionTime <= 0.f)
        return;
    SlowMotionTime -= DeltaTime;
    if (SlowMotionTime > 0.f)
        return;
    if (USkeletalMeshInstance* Instance =
            Pawn ? Cast<USkeletalMeshInstance>(Pawn->GetMeshInstance()) : nullptr)
    {
        Instance->ForceAnimRate(0, SavedAnimRate);
        Instance->ForceAnimRate(12, SavedAnimRate);
    }
    SavedAnimRate = 0.f;
}

// Without a running fade this only matches the alpha to the stealth state; with one it works out
// the alpha from the elapsed time.
void FZkBaseRole::TickFade(FLOAT DeltaTime)
{
    if (FadeType != FADE_In && FadeType != FADE_Out)
    {
        // Stealth shows while no fade runs.
        if (StealthStatus && !bFading)
        {
            // SetFadeStatus sets bFading, so this branch runs once per change and not every frame.
            // It also brings stealth back after a fade-in, which ends with bFading cleared and
            // alpha 255.
            SetFadeStatus(true);
            SetFadeAlphaValue(StealthAlpha);
        }
        else if (!StealthStatus && bFading)
        {
            SetFadeStatus(false);
            SetFadeAlphaValue(255);
        }
        return;
    }
    // An elapsed time of exactly 0 marks a fade that has not begun; the set-up below belongs to
    // that first tick.
    if (FadeElapsed != 0.f)
        FadeElapsed += DeltaTime;
    else
    {
        FadeElapsed = DeltaTime;
        SetFadeStatus(true);
        if (FadeType == FADE_Out && !bFadeKeep && Pawn)
            ZkDestroyShadows(*Pawn);
    }
    // Kept as a signed INT because values beyond 0 to 255 are the sign that the fade is over; a
    // BYTE would wrap and hide the end.
    INT Alpha = ZkFadeAlpha(FadeType == FADE_In, FadeElapsed, FadeTime);
    if (FadeType == FADE_In)
    {
        if (Alpha > 255)
        {
            SetFadeStatus(false);
            FadeElapsed = 0.f;
            FadeType = FADE_None;
            Alpha = 255;
        }
    }
    else if (Alpha < 0)
    {
        // A kept role ends its fade at alpha 0 but lives on; the others are deleted.
        if (bFadeKeep)
        {
            SetFadeStatus(false);
            FadeElapsed = 0.f;
            FadeType = FADE_None;
            bFadeKeep = 0;
        }
        else
            DeleteSelf(); // again every tick until the manager removes the role
        Alpha = 0;
    }
    SetFadeAlphaValue(static_cast<BYTE>(Alpha));
}

void FZkBaseRole::TickBodyEffects(FLOAT DeltaTime)
{
    ZkTickRepeatedBodyEffects(BodyEffects, DeltaTime, ZkGame::Effects(), Pawn, ScaleFactor);
}

void FZkBaseRole::TickColorEffects(FLOAT DeltaTime)
{
    BYTE R, G, B;
    // The index and time are the pulse's place in the effect list, carried from tick to tick.
    // Without a pulse the tint is reset once, since the neutral colour clears bTexColorMod.
    if (ZkTickColorPulse(ColorEffects, {ColorEffectIndex, ColorEffectTime}, DeltaTime, R, G, B))
        SetTexColorMod(R, G, B);
    else if (bTexColorMod)
        SetTexColorMod(NEUTRAL_COLOR, NEUTRAL_COLOR, NEUTRAL_COLOR);
}

void FZkBaseRole::TickSize(FLOAT DeltaTime)
{
    if (ScaleFactor == DesiredScaleFactor)
        return;
    // At 0.3 a second, growing from 1.0 to 1.6 takes 2 seconds. Min and Max land exactly on the
    // target, which the equality test above relies on to stop.
    const FLOAT Step = DeltaTime * 0.3f;
    const FLOAT Next = ScaleFactor < DesiredScaleFactor ? Min(ScaleFactor + Step, DesiredScaleFactor)
                                                        : Max(ScaleFactor - Step, DesiredScaleFactor);
    // False leaves the target alone.
    SetScaleFactor(Next, false);
}

// Thin and rising, then widening and settling, then back to the role's size.
void FZkBaseRole::TickWrap(FLOAT DeltaTime)
{
    if (WrapTime <= 0.f)
        return;
    WrapElapsed += DeltaTime;
    const FLOAT M = WrapElapsed / WrapTime;
    FLOAT H = 1.f, V = 1.f;
    // The last tick keeps both factors at 1, so the code below writes the plain size once more
    // before the early return takes over.
    if (WrapElapsed >= WrapTime)
        WrapTime = 0.f;
    else if (M < 0.33f)
    {
        H = 0.1f;
        // The height goes from 0.1 to 1.2 over the first third.
        V = M * 3.3333333f + 0.1f;
    }
    else if (M < 0.66f)
    {
        // The width opens from 0.1 to 1.4 while the height sinks from 1.2 to 1.
        H = (M - 0.33f) * 3.9393935f + 0.1f;
        V = 1.2f - (M - 0.33f) * 0.6060606f;
    }
    else
    {
        // The width shrinks from 1.4 to about 0.99; the closing tick makes it exact.
        H = 1.4f - (M - 0.66f) * 1.2121211f;
        V = 1.f;
    }
    if (!Pawn)
        return;
    const FVector Scale3D(H * ScaleFactor, H * ScaleFactor, V * ScaleFactor);
    Pawn->SetDrawScale3D(Scale3D);
    for (AActor* Attached : Pawn->Attached)
        if (Attached && Attached->IsA(AZkAvatarMesh::StaticClass()))
            Attached->SetDrawScale3D(Scale3D);
}
