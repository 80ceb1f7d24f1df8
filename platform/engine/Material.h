// Materials: the base class, textures with their sizes and texels, the
// scripted texture whose surface drawing can be aimed at, and the final
// blend that wraps another material for drawing.
#pragma once

#include "EngineTypes.h"

class UTexture;
class FCanvasPixels;

// Texel formats: RGBA8 holds four bytes a texel (blue, green, red, alpha).
enum ETextureFormat : BYTE
{
    TEXF_P8 = 0,
    TEXF_RGBA7 = 1,
    TEXF_RGB16 = 2,
    TEXF_DXT1 = 3,
    TEXF_RGB8 = 4,
    TEXF_RGBA8 = 5,
};

class ENGINE_API UMaterial : public UObject
{
    DECLARE_CLASS(UMaterial, UObject, Engine)
public:
    // The size the material is drawn at, in texels.
    virtual INT MaterialUSize() { return 0; }
    virtual INT MaterialVSize() { return 0; }
};

// One level of a texture's texels, rows from the top.
struct FMipmap
{
    INT USize = 0;
    INT VSize = 0;
    TArray<BYTE> DataArray;
};

class ENGINE_API UTexture : public UMaterial
{
    DECLARE_CLASS(UTexture, UMaterial, Engine)
public:
    INT USize = 0;
    INT VSize = 0;
    BYTE Format = TEXF_RGBA8;
    TArray<FMipmap> Mips;
    UBOOL bPostLoaded = 0;
    // The game's flag word of the texture.
    DWORD TextureFlags = 0;
    // Whether the alpha of the texels is drawn (else they are opaque), and
    // whether the texels were changed at run time so that the renderer
    // takes them again.
    UBOOL bAlphaTexture = 0;
    UBOOL bRealtimeChanged = 0;

    INT MaterialUSize() override { return USize; }
    INT MaterialVSize() override { return VSize; }
    // The size and one mip level of texels of the format, all zero.
    virtual void Init(INT InUSize, INT InVSize);
    // After the texels are set up: ready to be drawn.
    virtual void PostLoad() { bPostLoaded = 1; }
    // Every texel of every level becomes Color (RGBA8 only).
    virtual void Clear(FColor Color);
    // Bytes a texel of the format takes (0 for the block formats).
    INT BytesPerTexel() const;
    // The texel at (U, V) of the first level (RGBA8 only).
    FColor GetTexel(INT U, INT V) const;
};

// A tile drawn onto a render target: where, from which texels of which
// material, in which colour.
struct FRenderTile
{
    UMaterial* Material = nullptr;
    FLOAT X = 0, Y = 0, XL = 0, YL = 0;
    FLOAT U = 0, V = 0, UL = 0, VL = 0;
    FLOAT Z = 0;
    FColor Color;
};

// A surface that drawing can be aimed at instead of the viewport. It keeps
// the tiles drawn on it; while a frame is pictured they are rasterised into
// its pixels too.
class ENGINE_API FRenderTarget
{
public:
    // Frees the picture the render interface made for it.
    virtual ~FRenderTarget();
    UTexture* Texture = nullptr;
    TArray<FRenderTile> Tiles;
    INT FlushCount = 0;
    // Set for targets whose tiles last one frame: they are emptied when the
    // first tiles of a later frame (FRenderInterface::FrameNumber) arrive.
    UBOOL bFrameTiles = 0;
    INT TilesFrame = 0;

    virtual INT GetWidth() const { return Texture ? Texture->USize : 0; }
    virtual INT GetHeight() const { return Texture ? Texture->VSize : 0; }
    // --- The stand-in's picture of the target (SceneRaster.cpp): made by
    // the render interface while a frame is pictured, or lent (the screen's).
    FCanvasPixels* Pixels = nullptr;
    // ---
};

// A render target of its own size and format, for effects that draw the
// scene into it; raising Revision makes the device create it anew. Its tiles
// last one frame (the device empties them as the next frame begins).
class ENGINE_API FAuxRenderTarget : public FRenderTarget
{
public:
    FAuxRenderTarget(INT InWidth, INT InHeight, BYTE InFormat)
        : Width(InWidth), Height(InHeight), Format(InFormat)
    {
        bFrameTiles = 1;
    }
    INT Width, Height;
    BYTE Format;
    INT Revision = 0;
    INT GetWidth() const override { return Width; }
    INT GetHeight() const override { return Height; }
};

// A material that shows a render target: its texture interface and the
// target's format, clamp sizes, size and size bits.
class ENGINE_API UProxyBitmapMaterial : public UMaterial
{
    DECLARE_CLASS(UProxyBitmapMaterial, UMaterial, Engine)
public:
    FRenderTarget* TextureInterface = nullptr;
    BYTE Format = TEXF_RGBA8;
    INT UClamp = 0, VClamp = 0;
    INT USize = 0, VSize = 0;
    BYTE UBits = 0, VBits = 0;

    void SetTextureInterface(FRenderTarget* InTarget) { TextureInterface = InTarget; }
    INT MaterialUSize() override { return USize; }
    INT MaterialVSize() override { return VSize; }
};

// A texture drawn into at run time (name plates, labels).
class ENGINE_API UScriptedTexture : public UTexture
{
    DECLARE_CLASS(UScriptedTexture, UTexture, Engine)
public:
    FRenderTarget* GetRenderTarget()
    {
        Target.Texture = this;
        return &Target;
    }

private:
    FRenderTarget Target;
};

class ENGINE_API UFinalBlend : public UMaterial
{
    DECLARE_CLASS(UFinalBlend, UMaterial, Engine)
public:
    UMaterial* Material = nullptr;
    BYTE FrameBufferBlending = 0;
    UBOOL ZWrite = 1;
    UBOOL ZTest = 1;
    UBOOL AlphaTest = 0;
    UBOOL TwoSided = 0;
    BYTE AlphaRef = 0;

    INT MaterialUSize() override { return Material ? Material->MaterialUSize() : 0; }
    INT MaterialVSize() override { return Material ? Material->MaterialVSize() : 0; }
    void Serialize(FArchive& Ar) override;
};

// The material an emitter actor draws its particles with, set up by each
// emitter before it draws: blending (the emitter's draw style), texture and
// switches.
class ENGINE_API UParticleMaterial : public UMaterial
{
    DECLARE_CLASS(UParticleMaterial, UMaterial, Engine)
public:
    BYTE ParticleBlending = 0;
    UMaterial* BitmapMaterial = nullptr;
    UBOOL BlendBetweenSubdivisions = 0;
    UBOOL Wireframe = 0;

    void Serialize(FArchive& Ar) override;
};

// A material tinted by one colour (the sky bodies' sprites).
class ENGINE_API UColorModifier : public UMaterial
{
    DECLARE_CLASS(UColorModifier, UMaterial, Engine)
public:
    UMaterial* Material = nullptr;
    FColor Color{255, 255, 255, 255};

    INT MaterialUSize() override { return Material ? Material->MaterialUSize() : 0; }
    INT MaterialVSize() override { return Material ? Material->MaterialVSize() : 0; }
};
