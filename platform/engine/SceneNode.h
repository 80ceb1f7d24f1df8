// A view of a level for one frame: the viewport, the viewer and the camera,
// with the projection between world points and screen pixels; and the render
// interface the drawing goes through.
#pragma once

#include "EngineTypes.h"
#include "RenderResources.h"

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
    // Emitter actors drawn (AEmitter::Render).
    INT EmittersDrawn = 0;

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

    // --- editor map grids ---
    // The transform, material, vertex stream (Count vertices of Stride
    // bytes) and index buffer (indices relative to BaseVertex) that the next
    // primitives are drawn with; the stand-in records each primitive call.
    struct FDrawnPrimitive
    {
        EPrimitiveType Type;
        const WORD* Indices;
        INT BaseVertex, NumPrimitives, MinIndex, MaxIndex;
        UMaterial* Material;
    };
    virtual void SetTransform(const FMatrix& InTransform) { Transform = InTransform; }
    virtual void SetMaterial(UMaterial* InMaterial) { Material = InMaterial; }
    virtual void SetVertexStream(const void* InVertices, INT InStride, INT InCount)
    {
        Vertices = InVertices, VertexStride = InStride, VertexCount = InCount;
    }
    virtual void SetIndexBuffer(const WORD* InIndices, INT InBaseVertex)
    {
        Indices = InIndices, BaseVertex = InBaseVertex;
    }
    virtual void DrawPrimitive(EPrimitiveType Type, INT /*FirstIndex*/, INT NumPrimitives, INT MinIndex,
                               INT MaxIndex)
    {
        Drawn.AddItem(
            FDrawnPrimitive{Type, Indices, BaseVertex, NumPrimitives, MinIndex, MaxIndex, Material});
    }
    FMatrix Transform;
    UMaterial* Material = nullptr;
    const void* Vertices = nullptr;
    INT VertexStride = 0, VertexCount = 0;
    const WORD* Indices = nullptr;
    INT BaseVertex = 0;
    TArray<FDrawnPrimitive> Drawn;

    // --- clearing, pixel shaders and the light bloom's passes ---
    // A clear of the colour, depth and stencil as each is asked.
    virtual void Clear(UBOOL UseColor, FColor Color, UBOOL UseDepth, FLOAT Depth, UBOOL UseStencil,
                       DWORD Stencil)
    {
        if (UseColor)
            Clear(Color);
        Record(TEXT("Clear"), (UseDepth ? 1 : 0) | (UseStencil ? 2 : 0));
        ClearDepth = Depth, ClearStencil = Stencil;
    }
    virtual void SetViewport(INT X, INT Y, INT Width, INT Height)
    {
        ViewportRect[0] = X, ViewportRect[1] = Y, ViewportRect[2] = Width, ViewportRect[3] = Height;
    }
    // The device's pixel shader by number (0: the fixed pipeline), and its
    // constant registers.
    virtual void SetPixelShader(INT Index)
    {
        PixelShader = Index;
        Record(TEXT("SetPixelShader"), Index);
    }
    virtual void SetPixelShaderConstant(INT Register, const FPlane& Value)
    {
        if (Register >= 0 && Register < 8)
            PixelShaderConstants[Register] = Value;
    }
    // The bloom: the frame so far copied into a target, a pass bracketed
    // by its number, and the device's normal state again after the passes.
    virtual void CopyBackBuffer(FRenderTarget* InTarget) { Record(TEXT("CopyBackBuffer"), 0, InTarget); }
    virtual void BeginBloomEffect(INT Pass) { Record(TEXT("BeginBloomEffect"), Pass, Target); }
    virtual void EndBloomEffect() { Record(TEXT("EndBloomEffect")); }
    virtual void RestoreHardwareState() { Record(TEXT("RestoreHardwareState")); }
    FLOAT ClearDepth = 0.f;
    DWORD ClearStencil = 0;
    INT ViewportRect[4] = {0, 0, 0, 0};
    INT PixelShader = 0;
    FPlane PixelShaderConstants[8];

    // The calls of the frame above, in order (emptied as a frame begins).
    struct FRecordedCall
    {
        FString Op;
        INT Value;
        FRenderTarget* Target;
    };
    void Record(const TCHAR* Op, INT Value = 0, FRenderTarget* InTarget = nullptr)
    {
        Calls.AddItem(FRecordedCall{Op, Value, InTarget});
    }
    TArray<FRecordedCall> Calls;
    // Counts the frames the device began (see FRenderTarget::bFrameTiles).
    INT FrameNumber = 0;

    // --- lines (FLineBatcher) ---
    // World-space lines in flat colours; the stand-in keeps each.
    struct FDrawnLine
    {
        FVector Start, End;
        FColor Color;
    };
    virtual void DrawLines(const FDrawnLine* InLines, INT Count)
    {
        for (INT i = 0; i < Count; i++)
            Lines.AddItem(InLines[i]);
    }
    TArray<FDrawnLine> Lines;
};

// An actor as the renderer draws it this frame: the actor and the transform
// its geometry is drawn with.
class ENGINE_API FDynamicActor
{
public:
    AActor* Actor = nullptr;
    FMatrix LocalToWorld;
    explicit FDynamicActor(AActor* InActor = nullptr, const FMatrix& InLocalToWorld = FMatrix())
        : Actor(InActor), LocalToWorld(InLocalToWorld)
    {
    }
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
