#include "WorldActors.h"
#include "InfoActors.h"

IMPLEMENT_CLASS(APlayerStart)
IMPLEMENT_CLASS(AMover)
IMPLEMENT_CLASS(AStaticMeshActor)
IMPLEMENT_CLASS(AFluidSurfaceInfo)

void AMover::Tick(FLOAT DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    if (!bDeleteMe && Physics == PHYS_MovingBrush)
        physMovingBrush(DeltaSeconds);
}

void AMover::InterpolateTo(const FVector& Target, FLOAT Seconds)
{
    InterpolateStart = Location;
    InterpolateTarget = Target;
    InterpolateTime = Max(Seconds, 0.f);
    InterpolateElapsed = 0.f;
    bInterpolating = 1;
}

void AMover::physMovingBrush(FLOAT DeltaTime)
{
    if (!bInterpolating)
        return;
    InterpolateElapsed += DeltaTime;
    FLOAT Alpha = InterpolateTime > 0.f ? Min(InterpolateElapsed / InterpolateTime, 1.f) : 1.f;
    SetLocation(InterpolateStart + (InterpolateTarget - InterpolateStart) * Alpha);
    if (Alpha < 1.f)
        return;
    bInterpolating = 0;
    CallEvent(FName(TEXT("KeyFrameReached")));
    GameKeyFrameReached();
}
