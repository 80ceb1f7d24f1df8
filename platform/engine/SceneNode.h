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
    virtual void Clear(FColor Color)
    {
        ClearColor = Color, ClearCount++;
        PictureClear(Color);
    }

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
    virtual void DrawPrimitive(EPrimitiveType Type, INT FirstIndex, INT NumPrimitives, INT MinIndex,
                               INT MaxIndex)
    {
        Drawn.AddItem(
            FDrawnPrimitive{Type, Indices, BaseVertex, NumPrimitives, MinIndex, MaxIndex, Material});
        if (ScenePixels && SceneNode && !DrawParticlePrimitives(Type, FirstIndex, NumPrimitives))
            FillTriangles(Type, FirstIndex, NumPrimitives);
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
    virtual void CopyBackBuffer(FRenderTarget* InTarget)
    {
        Record(TEXT("CopyBackBuffer"), 0, InTarget);
        PictureCopy(InTarget);
    }
    virtual void BeginBloomEffect(INT Pass)
    {
        Record(TEXT("BeginBloomEffect"), Pass, Target);
        BloomPass = Pass;
    }
    virtual void EndBloomEffect()
    {
        Record(TEXT("EndBloomEffect"));
        PictureBloomPass();
        BloomPass = -1;
    }
    INT BloomPass = -1;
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

    // --- distance fog and the scene's picture (LevelRender.cpp, SceneRaster.cpp) ---
    // The distance fog the next primitives are drawn with.
    virtual void SetDistanceFog(UBOOL Enable, FLOAT FogStart, FLOAT FogEnd, FColor Color)
    {
        bDistanceFog = Enable, DistanceFogStart = FogStart, DistanceFogEnd = FogEnd, DistanceFogColor = Color;
    }
    UBOOL bDistanceFog = 0;
    FLOAT DistanceFogStart = 0.f, DistanceFogEnd = 0.f;
    FColor DistanceFogColor;
    // While both are set, submitted triangles (position first, a diffuse
    // colour at byte 12) are projected through the scene node and filled
    // in their vertex colours into the pixels: no texture or lighting.
    class FCanvasPixels* ScenePixels = nullptr;
    const class FSceneNode* SceneNode = nullptr;
    void FillTriangles(EPrimitiveType Type, INT FirstIndex, INT NumPrimitives);
    // Triangles of a particle material (the ribbons, position first, a
    // diffuse colour at byte 12, U and V at 16) are drawn by their texels
    // and the emitter's draw style, a wireframe one as lines
    // (ParticlePixels.cpp); false for other materials.
    bool DrawParticlePrimitives(EPrimitiveType Type, INT FirstIndex, INT NumPrimitives);
    // While set as well (the level render of a frame), the fill is in
    // perspective against this depth buffer of the pixels' size, mixed
    // with the distance fog by depth and faded by DrawFade (the fade of the
    // actor being drawn).
    class FDepthBuffer* SceneDepth = nullptr;
    BYTE DrawFade = 255;
    // The stand-in's own geometry of the level (terrain, meshes, water):
    // world corners and a triangle list filled as above, not recorded.
    void FillSceneTriangles(const struct FSceneVertex* Corners, INT CornerCount, const INT* TriangleIndices,
                            INT TriangleCount);
    void FillDepthTested(EPrimitiveType Type, const BYTE* Stream, INT FirstIndex, INT NumPrimitives);
    // The device's bloom parameters (URenderDevice::SetBloomParameter) as
    // the frame began.
    FLOAT BloomParameters[2] = {0.f, 0.f};
    // The device's side of the picture: the pixels drawing goes to (the
    // target's, made at its size, or the scene's; null while no frame is
    // pictured), a clear of them, the frame copied into a target at its
    // size, and a bloom pass: a box blur of the pass's target.
    class FCanvasPixels* PicturePixels();
    void PictureClear(FColor Color);
    void PictureCopy(FRenderTarget* InTarget);
    void PictureBloomPass();
    // How much of the pixel shader's grey texels take: 1 for the black and
    // white shader (3), register 1's amount for the fading one (4).
    FLOAT PictureGrey() const;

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
    // --- The level render (LevelRender.cpp).
    // The zone the view lies in (0: the level has no zones, so every actor
    // goes into the general list) and the zones this frame sees.
    INT ZoneNumber = 0;
    TArray<UBOOL> VisibleZones;
    // The viewport's mode without distance culling.
    UBOOL bNoDistanceCulling = 0;
    // What the frame gathered: the general list, one list a zone, and the
    // actors it draws, in order.
    TArray<AActor*> GeneralActors;
    TArray<TArray<AActor*>> ZoneActors;
    TArray<AActor*> VisibleActors;

    virtual ~FLevelSceneNode() = default;
    // The view zone's distance fog, then the level.
    virtual void Render(FRenderInterface* RI);
    // Whether the actor is drawn at all (hidden, no display, the game's
    // matinee rule).
    UBOOL FilterActor(AActor* Actor);
    // Gathers, culls and draws the level's actors.
    void RenderLevel(FRenderInterface* RI);
    // The actor's bounding box touches the view's frustum.
    UBOOL IsInFrustum(AActor* Actor) const;
    // The per-actor cull-distance test.
    UBOOL WithinCullDistance(AActor* Actor);
    void RenderStaticMesh(FDynamicActor* Owner, FRenderInterface* RI);
    // The tangent of half the field of view (clamped to 10-85 degrees): a
    // distance times it is the distance the cull distances compare with.
    // Kept with the field of view it was taken for: the cull test asks for it
    // once an actor.
    FLOAT DistanceScale() const
    {
        return FovAngle == DistanceScaleFov ? DistanceScaleOfFov : MeasureDistanceScale();
    }
    FLOAT MeasureDistanceScale() const;
    mutable FLOAT DistanceScaleFov = -1.f;
    mutable FLOAT DistanceScaleOfFov = 1.f;
    // The box of the actor that culling looks at.
    static FBox ActorBox(AActor* Actor);

    // The game's parts (ENGINE_GAME_HOOK defaults: the engine's own rule).
    // After the engine's hidden tests: false filters the actor out.
    UBOOL GameFilterActor(AActor* Actor);
    // The factor of the view zone's fog distances (default 1).
    FLOAT GameFogScale();
    // The cull-distance test from the squared distance between the view and
    // the actor's box (default: the distance scaled by DistanceScale within
    // the cull distance).
    UBOOL GameWithinCullDistance(AActor* Actor, FLOAT SquaredDistance);
    // The actor goes into the general list instead of its zone's (default
    // no), and from there into the visible list without culling (default
    // no).
    UBOOL GameRoutesToGeneralList(AActor* Actor);
    UBOOL GameSkipsCulling(AActor* Actor);
    // Before a static mesh's lighting; the ambient colour it is lit with
    // (default: the actor's).
    void GameBeforeStaticMeshLighting(FDynamicActor* Owner, FRenderInterface* RI);
    FColor GameStaticMeshAmbient(AActor* Actor, FColor ActorAmbient);
    // After the level's terrains, before the actors.
    void GameAfterTerrains(FRenderInterface* RI);
    // ---
};

// The player's view: the controller's camera effects around the level,
// then the game's step before the controller's own drawing and the HUD.
class ENGINE_API FPlayerSceneNode : public FLevelSceneNode
{
public:
    using FLevelSceneNode::FLevelSceneNode;
    void Render(FRenderInterface* RI) override;
    // After the camera effects (ENGINE_GAME_HOOK default: nothing).
    void GameAfterCameraEffects(FRenderInterface* RI);
};
