// The game's part of movers: the script events it raises on them, and the
// damped back-and-forth motion a cut scene starts (out by the amplitude,
// back, out by the amplitude less the step, back, ... until it is used up).
#include "Engine.h"

void AMover::eventZkRotateTo(FRotator NewRotation)
{
    FZkRotateToParms Parms{NewRotation};
    CallEvent(FName(TEXT("ZkRotateTo")), &Parms);
}

void AMover::eventZkInterpolateTo(FVector Target, FRotator NewRotation, FLOAT Seconds)
{
    FZkInterpolateToParms Parms{Target, NewRotation, Seconds};
    CallEvent(FName(TEXT("ZkInterpolateTo")), &Parms);
}

void AMover::BounceAtKeyFrame()
{
    if (bBounceBack)
    {
        eventZkInterpolateTo(Location - BounceOffset, Rotation, BounceTime);
        // The amplitude must shrink on every return leg: an axis whose step
        // is not positive would bounce for ever, so it ends there.
        BounceOffset.X = BounceStep.X > 0.f ? BounceOffset.X - BounceStep.X : 0.f;
        BounceOffset.Y = BounceStep.Y > 0.f ? BounceOffset.Y - BounceStep.Y : 0.f;
        BounceOffset.Z = BounceStep.Z > 0.f ? BounceOffset.Z - BounceStep.Z : 0.f;
    }
    else
        eventZkInterpolateTo(Location + BounceOffset, Rotation, BounceTime);
    bBounceBack = !bBounceBack;
    BounceOffset.X = Max(BounceOffset.X, 0.f);
    BounceOffset.Y = Max(BounceOffset.Y, 0.f);
    BounceOffset.Z = Max(BounceOffset.Z, 0.f);
    if (BounceOffset.X == 0.f && BounceOffset.Y == 0.f && BounceOffset.Z == 0.f)
        bBounce = 0;
}

void AMover::GameKeyFrameReached()
{
    if (bBounce && !bInterpolating)
        BounceAtKeyFrame();
}
