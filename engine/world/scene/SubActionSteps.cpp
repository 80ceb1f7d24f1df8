/*
 * Works out how far a fade or blur has come at a given moment and applies fades, hiding and show
 * flags to actors and controllers. The value functions touch no actor: ZkPawnFadeStep only
 * describes a step, whose alpha and fading state fit the parameters of ZkApplyPawnFade. The black
 * and white fade alone carries state between calls, in the caller's LastUpdate.
 */
#include "world/scene/SubActionSteps.h"

#include "Controller.h"
#include "Level.h"
#include "Mesh.h"

#include <algorithm>

FLOAT ZkFadeBlackWhiteValue(FLOAT& LastUpdate, FLOAT Now, FLOAT Current, FLOAT Duration, FLOAT Start,
                            FLOAT End)
{
    FLOAT Value;
    // Zero or less marks a fade not yet begun: the first call only records the time and answers
    // Start.
    if (LastUpdate <= 0.f)
    {
        LastUpdate = Now;
        Value = Start;
    }
    else if (Duration > 0.f)
    {
        // Steps on from the last value: Current 0.25, half a second later, going 0 to 1 over 2
        // seconds, gives 0.25 + 0.5 * 1 / 2 = 0.5.
        Value = Current + (Now - LastUpdate) * (End - Start) / Duration;
        LastUpdate = Now;
    }
    else
        Value = End;
    // Start may be the larger end, and std::clamp needs its bounds in order.
    return std::clamp(Value, std::min(Start, End), std::max(Start, End));
}

FLOAT ZkMotionBlurAmount(FLOAT ScenePct, FLOAT PctStart, FLOAT PctLength, FLOAT Start, FLOAT End)
{
    if (PctLength <= 0.f)
        return End;
    return Start + (ScenePct - PctStart) * (End - Start) / PctLength;
}

FZkPawnFadeStep ZkPawnFadeStep(BYTE Mode, FLOAT ScenePct, FLOAT PctStart, FLOAT PctLength, BYTE Status)
{
    FZkPawnFadeStep Step;
    const bool bEnding = Status == ZK_SUBACTION_ENDING;
    // A scene without length is at its end at once (no division by 0).
    FLOAT T = PctLength > 0.f ? (ScenePct - PctStart) / PctLength : 1.f;
    // Early in a fade in, T below 1/255 truncates to alpha 0, which ZkApplyActorFade turns into a
    // hidden actor.
    T = bEnding ? 1.f : std::clamp(T, 0.0001f, 1.f);
    switch (Mode)
    {
    case ZKPF_FadeIn:
        Step.Alpha = T >= 1.f ? 255 : static_cast<BYTE>(T * 255.f);
        Step.bFading = T < 1.f;
        Step.bRestoreShadow = bEnding;
        break;
    case ZKPF_FadeOut:
        Step.bDropShadows = true;
        Step.Alpha = (bEnding || T >= 1.f) ? 0 : static_cast<BYTE>((1.f - T) * 255.f);
        Step.bFading = true;
        break;
    default:
        // Any other mode returns before bApply is set.
        Step.bEnd = true;
        return Step;
    }
    Step.bApply = true;
    return Step;
}

void ZkApplyActorFade(AActor& Actor, bool bFading, BYTE Alpha)
{
    // Alpha 0 only hides: DrawAlpha and the alpha drawing flag keep their last values until a
    // visible step.
    if (Alpha > 0)
    {
        Actor.bHidden = 0;
        Actor.SetFadeAlpha(Alpha);
        Actor.DrawAlpha = Alpha;
        if (bFading)
            Actor.ZkActorFlags |= AActor::ZKF_AlphaDrawing;
        else
            Actor.ZkActorFlags &= ~AActor::ZKF_AlphaDrawing;
    }
    else
        Actor.bHidden = 1;
    Actor.ClearRenderData();
}

void ZkApplyPawnFade(APawn& Pawn, bool bFading, BYTE Alpha)
{
    ZkApplyActorFade(Pawn, bFading, Alpha);
    // Goes one level deep: parts attached to an attachment are not faded.
    for (AActor* Attached : Pawn.Attached)
        if (Attached && Attached->Mesh)
            ZkApplyActorFade(*Attached, bFading, Alpha);
}

INT ZkSetTaggedStaticMeshes(ULevel& Level, const FString& Tag, BYTE Hide)
{
    const FString Wanted = Tag.Caps();
    INT Matched = 0;
    for (AActor* Actor : Level.Actors)
    {
        if (!Actor || Actor->DrawType != DT_StaticMesh || !Actor->StaticMesh)
            continue;
        if (FString(*Actor->Tag).Caps() == Wanted)
        {
            Actor->bHidden = Hide;
            Level.ResetStaticFilterState(Actor);
            Matched++;
        }
    }
    return Matched;
}

void ZkSetShowFlag(APlayerController& Controller, DWORD Flag, bool bOn)
{
    Controller.ShowFlags = bOn ? (Controller.ShowFlags | Flag) : (Controller.ShowFlags & ~Flag);
}
