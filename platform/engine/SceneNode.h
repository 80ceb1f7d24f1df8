// A view of a level for one frame: the viewport, the viewer and the camera,
// with the projection between world points and screen pixels; and the render
// interface the drawing goes through.
#pragma once

#include "EngineTypes.h"

class AActor;
class ULevel;
class UViewport;

// What a frame draws through; the stand-in counts what it is asked.
class ENGINE_API FRenderInterface
{
public:
    virtual ~FRenderInterface() = default;
    virtual void Clear(FColor Color) { ClearColor = Color, ClearCount++; }

    FColor ClearColor;
    INT ClearCount = 0;
    // Avatar parts drawn on their actors' skeletons (DrawAvatarParts).
    INT AvatarPartsDrawn = 0;

    // --- audio ---
    // The render state is saved and restored as a stack; drawing goes to
    // the render target set last (null: the viewport).
    virtual void PushState() { SavedTargets.AddItem(Target); }
    virtual void PopState()
    {
        if (SavedTargets.Num())
        {
            Target = SavedTargets.Last();
            SavedTargets.Remove(SavedTargets.Num() - 1);
        }
    }
    virtual UBOOL SetRenderTarget(class FRenderTarget* InTarget)
    {
        Target = InTarget;
        return 1;
    }
    class FRenderTarget* Target = nullptr;
    TArray<class FRenderTarget*> SavedTargets;
};

class ENGINE_API FSceneNode
{
public:
    UViewport* Viewport = nullptr;
    AActor* ViewActor = nullptr;
    FVector ViewOrigin;
    FRotator ViewRotation;
    FLOAT FovAngle = 90.f;
    INT SizeX = 0;
    INT SizeY = 0;

    FSceneNode(UViewport* InViewport, AActor* InViewActor, const FVector& InOrigin,
               const FRotator& InRotation, FLOAT InFov);
    virtual ~FSceneNode() = default;
    // The screen point of a world point: X and Y in pixels, Z the distance
    // along the view, W 1 when the point is in front of the viewer.
    FPlane Project(const FVector& Point) const;
    // The world point at screen (X, Y) and distance Z along the view.
    FVector Deproject(const FPlane& Screen) const;
};

class ENGINE_API FLevelSceneNode : public FSceneNode
{
public:
    ULevel* Level = nullptr;
    FLevelSceneNode(UViewport* InViewport, ULevel* InLevel, AActor* InViewActor, const FVector& InOrigin,
                    const FRotator& InRotation, FLOAT InFov);
};
