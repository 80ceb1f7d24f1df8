// A fluid surface: a square grid of heights that ripples (a wave step a
// tick from the two latest height arrays), drawn through a vertex stream of
// its points and a 16-bit index stream of two triangles a cell. Its script
// hands every actor that starts or stops touching it to the natives
// "SetWaveAttachment" and "DelWaveAttachment" when its class has them.
#pragma once

#include "InfoActors.h"

class AFluidSurfaceInfo;

#pragma pack(push, 1)
// One point of the surface as the renderer takes it.
struct FFluidSurfaceVertex
{
    FVector Position;
    FVector Normal;
    FColor Color;
    FLOAT U, V;
};
#pragma pack(pop)
static_assert(sizeof(FFluidSurfaceVertex) == 36);

// The surface's vertex stream: its size in bytes and its contents, made
// from the heights shown.
class ENGINE_API FFluidSurfaceVertexStream
{
public:
    AFluidSurfaceInfo* Fluid = nullptr;
    static constexpr INT GetStride() { return sizeof(FFluidSurfaceVertex); }
    INT GetSize() const;
    void GetStreamData(void* Dest) const;
};

// The surface's index stream (16-bit indices, a triangle list).
class ENGINE_API FFluidSurfaceIndexBuffer
{
public:
    AFluidSurfaceInfo* Fluid = nullptr;
    static constexpr INT GetIndexSize() { return sizeof(WORD); }
    INT GetSize() const;
    void GetContents(void* Dest) const;
};

class ENGINE_API AFluidSurfaceInfo : public AInfo
{
    DECLARE_CLASS(AFluidSurfaceInfo, AInfo, Engine)
public:
    // The colour of the surface's vertices.
    FColor VertexColor;
    // The grid: points per side (0..255 each), their distance, and the
    // factor of the heights.
    INT FluidXSize = 48;
    INT FluidYSize = 48;
    FLOAT FluidGridSpacing = 24.f;
    FLOAT FluidHeightScale = 1.f;
    // How fast ripples run and die out.
    FLOAT FluidSpeed = 170.f;
    FLOAT FluidDamping = 0.5f;
    // The texture's repeats and offsets over the whole grid.
    FLOAT UTiles = 1.f, UOffset = 0.f, VTiles = 1.f, VOffset = 0.f;
    // The two latest height arrays, row by row; LatestVerts names the one
    // the renderer shows.
    TArray<FLOAT> Verts0, Verts1;
    INT LatestVerts = 0;
    // The point (0, 0) of the grid and the grid's box, in the surface's own
    // space (the rest height is its Z 0).
    FVector FluidOrigin;
    FBox FluidBoundingBox;
    FFluidSurfaceVertexStream VertexStream;
    FFluidSurfaceIndexBuffer IndexBuffer;

    AFluidSurfaceInfo();
    void PostBeginPlay() override { Init(); }
    // One tick: the actor's, then a simulation step.
    void Tick(FLOAT DeltaSeconds) override;
    // The box over the grid at the rest height.
    FBox GetCollisionBoundingBox() const override;
    // Line checks pass through the water (its cylinder is not its shape).
    INT ShouldTrace(AActor*, DWORD) override { return 0; }

    // Sets the grid up again (sizes clamped, heights flat, box), then the
    // game's part.
    void Init();
    // One wave step over DeltaTime (the game's part first, which may skip it).
    void UpdateSimulation(FLOAT DeltaTime);
    // Pushes the point (X, Y) down by Strength (the game's part may refuse).
    void PlingVertex(INT X, INT Y, FLOAT Strength);
    const TArray<FLOAT>& GetShownHeights() const { return LatestVerts ? Verts1 : Verts0; }
    // The point's place in the surface's own space, with its height.
    FVector GetVertexLocal(INT X, INT Y) const;

    // The game's parts (ENGINE_GAME_HOOK defaults: nothing, simulate, pling,
    // the engine's streams). The stream parts report 1 when they gave the
    // size (and filled Dest unless it is null).
    void GameInit();
    UBOOL GameUpdateSimulation(FLOAT DeltaTime);
    UBOOL GamePlingVertex();
    UBOOL GameVertexStream(void* Dest, INT& Size);
    UBOOL GameIndexStream(void* Dest, INT& Size);

    // --- The game's fields and members.
#if __has_include("widen/FluidSurfaceInfoFields.h")
#include "widen/FluidSurfaceInfoFields.h"
#endif
    // ---
};
