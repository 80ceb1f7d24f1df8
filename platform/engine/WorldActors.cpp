/*
 * Works out static-mesh collision boxes and moves the movers. InterpolateTo records a start, a
 * target and a duration, and Tick then advances the motion through physMovingBrush until the
 * arrival raises its events. Where the game's mover fields are present, two script events drive
 * the same motion.
 */
#include "WorldActors.h"
#include "InfoActors.h"
#include "Mesh.h"

IMPLEMENT_CLASS(APlayerStart)
IMPLEMENT_CLASS(AMover)
IMPLEMENT_CLASS(AStaticMeshActor)
IMPLEMENT_CLASS(ALight)

FBox AStaticMeshActor::GetCollisionBoundingBox() const
{
    if (!StaticMesh)
        return Super::GetCollisionBoundingBox();
    FBox Local;
    for (const FStaticMeshVertex& V : StaticMesh->VertexStream)
        Local += V.Position;
    if (!Local.IsValid)
    {
        Local += StaticMesh->BoundsMin;
        Local += StaticMesh->BoundsMax;
    }
    const FMatrix ToWorld = LocalToWorld();
    FBox World;
    // Bits 0, 1 and 2 of Corner choose max or min for X, Y and Z, so corner 5 is (Max.X, Min.Y,
    // Max.Z). All eight are needed, as a rotation can make any of them an extreme.
    for (INT Corner = 0; Corner < 8; Corner++)
        World += ToWorld.TransformFVector(FVector(Corner & 1 ? Local.Max.X : Local.Min.X,
                                                  Corner & 2 ? Local.Max.Y : Local.Min.Y,
                                                  Corner & 4 ? Local.Max.Z : Local.Min.Z));
    return World;
}

#if __has_include("widen/MoverFields.h")
namespace
{
// The game's script package moves and turns its movers so; the stand-in's
// movers do the same when the game raises these events.
void execZkInterpolateTo(UObject* Self, void* Parms)
{
    auto& P = *static_cast<AMover::FZkInterpolateToParms*>(Parms);
    AMover* Mover = static_cast<AMover*>(Self);
    Mover->SetRotation(P.NewRotation);
    Mover->InterpolateTo(P.Target, P.Seconds);
}

void execZkRotateTo(UObject* Self, void* Parms)
{
    static_cast<AMover*>(Self)->SetRotation(static_cast<AMover::FZkRotateToParms*>(Parms)->NewRotation);
}

struct FMoverScriptEvents
{
    FMoverScriptEvents()
    {
        AMover::StaticClass()->AddEvent(FName(TEXT("ZkInterpolateTo")), &execZkInterpolateTo);
        AMover::StaticClass()->AddEvent(FName(TEXT("ZkRotateTo")), &execZkRotateTo);
    }
} MoverScriptEvents;
} // namespace
#endif

void AMover::Tick(FLOAT DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    if (!bDeleteMe && Physics == PHYS_MovingBrush)
        physMovingBrush(DeltaSeconds);
}

void AMover::InterpolateTo(const FVector& Target, FLOAT Seconds)
{
    // Starting from the current location lets a call in mid-move redirect the mover without a
    // jump.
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
    // With 0.5 of 2 seconds elapsed Alpha is 0.25; a zero duration gives 1, arriving on the next
    // step.
    FLOAT Alpha = InterpolateTime > 0.f ? Min(InterpolateElapsed / InterpolateTime, 1.f) : 1.f;
    SetLocation(InterpolateStart + (InterpolateTarget - InterpolateStart) * Alpha);
    if (Alpha < 1.f)
        return;
    // Cleared before the events, so that a handler can start the next move with InterpolateTo and
    // keep it.
    bInterpolating = 0;
    CallEvent(FName(TEXT("KeyFrameReached")));
    GameKeyFrameReached();
}
