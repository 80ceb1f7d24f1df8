// Render devices: the interface, the null device, and the stand-in of the
// Direct3D 9 driver "D3D9Drv.D3D9RenderDevice". Nothing is drawn; a device
// counts its frames and reports the capabilities of the ini section
// [StandIn.RenderDevice] of the main ini: "PixelShaderVersion" (default 20),
// "BumpMapping" (default true), "HardwareTL" (default true) and
// "TerrainLayers" (default 4).
//
// The driver classes are registered inside the Engine module under their
// packages' names, so loading them by class name needs no library of their
// own.
#pragma once

#include "Material.h"
#include "SceneNode.h"

class AActor;
class UViewport;

// The device's capabilities; the pixel-shader version is its second integer
// (20 is version 2.0).
struct FRenderCaps
{
    INT MaxSimultaneousTerrainLayers = 1;
    INT PixelShaderVersion = 0;
    UBOOL HardwareTL = 0;
};

class ENGINE_API URenderDevice : public UObject
{
    DECLARE_CLASS(URenderDevice, UObject, Engine)
public:
    UBOOL SupportsBumpMapping = 0;
    UBOOL SupportsCubemaps = 0;
    UBOOL SupportsZBIAS = 1;
    UBOOL DetailTextures = 1;
    UBOOL bInitialized = 0;
    INT FrameCount = 0;
    INT FlushCount = 0;

    virtual UBOOL Init();
    virtual void Exit() { bInitialized = 0; }
    virtual void Flush(UViewport* /*Viewport*/) { FlushCount++; }
    virtual UBOOL Exec(const TCHAR* /*Cmd*/, FOutputDevice& /*Ar*/) { return 0; }
    // A frame: Lock gives the interface to draw through, Unlock ends it,
    // Present shows it.
    virtual FRenderInterface* Lock(UViewport* Viewport, BYTE* HitData, INT* HitSize);
    virtual void Unlock(FRenderInterface* RI);
    virtual void Present(UViewport* Viewport);
    virtual FRenderCaps* GetRenderCaps() { return &Caps; }
    // The current resolution; the null device leaves both as they are.
    virtual void ZkGetRes(INT& /*SizeX*/, INT& /*SizeY*/) {}
    // The light bloom's two values; the stand-in keeps the last pair.
    virtual void SetBloomParameter(FLOAT InFirst, FLOAT InSecond)
    {
        BloomParameters[0] = InFirst, BloomParameters[1] = InSecond;
        BloomParameterCount++;
    }
    FLOAT BloomParameters[2] = {0.f, 0.f};
    INT BloomParameterCount = 0;
    void Destroy() override;

protected:
    // Reads the capabilities of the stand-in's ini section.
    void ReadCaps();
    FRenderCaps Caps;
    FRenderInterface RI;
};

// A corner of a triangle the drawing utility queues: screen position, colour
// and texture position (texels divided by the material's size).
struct FCanvasVertex
{
    FVector Position;
    FColor Color;
    FLOAT U = 0.f, V = 0.f;
};

// Draws tiles onto the render target that a render interface aims at; they
// reach the target when flushed (at the latest when it goes away). The
// canvas's own utility aims at the canvas's pixels instead: its tiles and
// triangles are rasterised there when flushed.
class ENGINE_API FCanvasUtil
{
public:
    FCanvasUtil(FRenderTarget* InTarget, FRenderInterface* InRI)
        : Target(InTarget), RI(InRI), Pixels(InTarget ? InTarget->Pixels : nullptr)
    {
    }
    ~FCanvasUtil() { Flush(); }
    FCanvasUtil(const FCanvasUtil&) = delete;
    FCanvasUtil& operator=(const FCanvasUtil&) = delete;

    // A tile of Material at (X, Y) of size XL x YL, from its texels (U, V,
    // UL, VL), at depth Z, in Color.
    void DrawTile(FLOAT X, FLOAT Y, FLOAT XL, FLOAT YL, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL, FLOAT Z,
                  UMaterial* Material, FColor Color);
    // A triangle list of Material begins (what was queued of another
    // material is flushed first); vertices come in threes.
    void BeginTriangles(UMaterial* Material);
    void AddVertex(const FVector& Position, FColor Color, FLOAT U, FLOAT V);
    void Flush();

    FRenderTarget* Target;
    FRenderInterface* RI;
    TArray<FRenderTile> Pending;
    // The triangle list being queued, and the triangles queued in all.
    UMaterial* ListMaterial = nullptr;
    TArray<FCanvasVertex> Vertices;
    INT NumTriangles = 0;
    // Where the utility rasterises (the canvas's pixels), and how.
    class FCanvasPixels* Pixels = nullptr;
    BYTE PixelStyle = STY_Alpha;
    // --- The game's members of the drawing utility.
#if __has_include("widen/CanvasUtilSlots.h")
#include "widen/CanvasUtilSlots.h"
#endif
    // ---
};

// Draws the actor's avatar parts (the game's extra skeletal meshes) with the
// actor's skeleton: each filled slot's skin stream takes the skeleton's bones
// in the world.
ENGINE_API void DrawAvatarParts(AActor* Actor, FRenderInterface* RI);

class ENGINE_API UNullRenderDevice : public URenderDevice
{
    DECLARE_CLASS(UNullRenderDevice, URenderDevice, Engine)
};

class ENGINE_API UD3D9RenderDevice : public URenderDevice
{
    DECLARE_CLASS(UD3D9RenderDevice, URenderDevice, D3D9Drv)
public:
    // The driver's values go to the log, so that a run shows them.
    void SetBloomParameter(FLOAT InFirst, FLOAT InSecond) override;
};
