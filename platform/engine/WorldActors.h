// Actors of a level's furniture: player starts, movers, static-mesh actors and
// fluid surfaces.
#pragma once

#include "InfoActors.h"

class ENGINE_API APlayerStart : public AActor
{
    DECLARE_CLASS(APlayerStart, AActor, Engine)
public:
    APlayerStart() { bHidden = 1; }
};

// A mover: interpolates between key frames; reaching one raises the script
// event "KeyFrameReached".
class ENGINE_API AMover : public AActor
{
    DECLARE_CLASS(AMover, AActor, Engine)
public:
    FVector BasePos;
    FRotator BaseRot;
    FVector InterpolateTarget;
    FLOAT InterpolateTime = 0.f;
    FLOAT InterpolateElapsed = 0.f;
    FVector InterpolateStart;
    UBOOL bInterpolating = 0;
    // --- The game's fields.
#if __has_include("widen/MoverFields.h")
#include "widen/MoverFields.h"
#endif
    // ---

    AMover()
    {
        Physics = PHYS_MovingBrush;
        bCollideActors = 1;
        bBlockActors = 1;
    }
    AMover* GetAMover() override
    {
        return this;
    }
    void Tick(FLOAT DeltaSeconds) override;
    // Moves to Target over Seconds.
    void InterpolateTo(const FVector& Target, FLOAT Seconds);
    // One step of the motion; at the key frame: "KeyFrameReached", then the
    // game's part.
    virtual void physMovingBrush(FLOAT DeltaTime);

    // The game's part after a key frame (ENGINE_GAME_HOOK default: nothing).
    void GameKeyFrameReached();
};

class ENGINE_API AStaticMeshActor : public AActor
{
    DECLARE_CLASS(AStaticMeshActor, AActor, Engine)
public:
    AStaticMeshActor()
    {
        DrawType = DT_StaticMesh;
        bStatic = 1;
        bCollideActors = 1;
        bBlockActors = 1;
    }
};

class ENGINE_API AFluidSurfaceInfo : public AInfo
{
    DECLARE_CLASS(AFluidSurfaceInfo, AInfo, Engine)
public:
    // --- The game's fields and members.
#if __has_include("widen/FluidSurfaceInfoFields.h")
#include "widen/FluidSurfaceInfoFields.h"
#endif
    // ---
};
