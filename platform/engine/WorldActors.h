// Actors of a level's furniture: player starts, movers, static-mesh actors and
// lights (fluid surfaces have their own header).
#pragma once

#include "FluidSurface.h"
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
    // The world box of the mesh's vertices (of its bounds when it has none);
    // without a mesh, the cylinder's.
    FBox GetCollisionBoundingBox() const override;
    // The map editor's flags (one flag word): the mesh is a floor, the value
    // bMapFloor had when the map data last took the actor in or out, and its
    // heights replace the ground's even below it.
    DWORD : 1;
    DWORD bMapFloor : 1 = 0;
    DWORD bWasMapFloor : 1 = 0;
    DWORD bMapHeightOverride : 1 = 0;
};

// A light: its colour, reach and effect. LightFlags holds the lighting bits
// of the actor's first flag word as the engine keeps them (bSpecialLit is
// 0x1).
class ENGINE_API ALight : public AActor
{
    DECLARE_CLASS(ALight, AActor, Engine)
public:
    enum
    {
        LF_SpecialLit = 0x1,
    };
    FLOAT LightBrightness = 64.f;
    BYTE LightHue = 0;
    BYTE LightSaturation = 255;
    DWORD LightFlags = 0;
    BYTE LightType = 1;
    BYTE LightEffect = 0;
    BYTE LightPeriod = 0;
    BYTE LightPhase = 0;
    // The byte after LightPhase, kept as it is.
    BYTE LightCone = 0;
    FLOAT LightRadius = 64.f;

    ALight()
    {
        bHidden = 1;
        bStatic = 1;
    }
};
