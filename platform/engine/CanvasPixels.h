// The pixels of a canvas: an RGBA picture of the viewport's size that tiles,
// triangles and text are rasterised into, so that a frame can be looked at
// (play.png) and tested by its pixels.
#pragma once

#include "EngineTypes.h"

#include <vector>

class UMaterial;
class UTexture;

// Where texels come from: a texture's first level, or none (a material
// without texels draws as a flat shade of its colour).
struct ENGINE_API FTexelSource
{
    explicit FTexelSource(UMaterial* Material);
    bool HasTexels() const { return Texels != nullptr; }
    // The texel at (U, V), wrapped into the texture.
    FColor Texel(INT U, INT V) const;

    const BYTE* Texels = nullptr; // B, G, R, A
    INT USize = 0;
    INT VSize = 0;
    // --- A render target's pixels as texels (R, G, B, A), and how much of
    // their grey by luminance they give (a pixel shader's, 0 none).
    bool bTargetPixels = false;
    FLOAT Grey = 0.f;
    // ---
};

// A corner of a rasterised triangle: screen position and texel position.
struct FPixelVertex
{
    FLOAT X = 0, Y = 0;
    FLOAT U = 0, V = 0;
};

// A rectangle of the screen, right and bottom excluded.
struct FPixelRect
{
    INT Left = 0, Top = 0, Right = 0, Bottom = 0;
};

class ENGINE_API FCanvasPixels
{
public:
    // A new size; every pixel becomes opaque black.
    void Resize(INT InWidth, INT InHeight);
    void Clear(FColor Colour);
    INT GetWidth() const { return Width; }
    INT GetHeight() const { return Height; }
    FPixelRect Whole() const { return FPixelRect{0, 0, Width, Height}; }
    FColor Get(INT X, INT Y) const;
    // One pixel replaced (outside the pixels: nothing).
    void Put(INT X, INT Y, FColor Colour);
    // One pixel blended in by the render style (normal, masked and alpha
    // blend by alpha, translucent and additive add, modulated multiplies).
    void Blend(INT X, INT Y, FColor Source, BYTE Style);

    // Texels (U, V, UL, VL) of Source scaled over the box, tinted by Colour,
    // cut to Clip.
    void DrawTile(const FTexelSource& Source, FLOAT X, FLOAT Y, FLOAT XL, FLOAT YL, FLOAT U, FLOAT V,
                  FLOAT UL, FLOAT VL, FColor Colour, BYTE Style, const FPixelRect& Clip);
    // A textured triangle (texel positions in texels), tinted by Colour.
    void DrawTriangle(const FTexelSource& Source, const FPixelVertex (&Corners)[3], FColor Colour, BYTE Style,
                      const FPixelRect& Clip);
    // A coverage mask (one byte a pixel, 255 fully covered) laid over the
    // pixels in Colour, its top-left at (X, Y).
    void DrawCoverage(const BYTE* Coverage, INT MaskWidth, INT MaskHeight, INT X, INT Y, FColor Colour,
                      const FPixelRect& Clip);

    // Pixels of a rectangle whose brightest channel is at least MinLevel:
    // what was drawn bright over a dark frame (text, lit tiles).
    INT CountLit(INT X, INT Y, INT W, INT H, INT MinLevel = 128) const;
    // Pixels of a rectangle within Tolerance of Colour in each channel.
    INT CountColour(INT X, INT Y, INT W, INT H, FColor Colour, INT Tolerance = 0) const;

    // R, G, B, A a pixel, rows from the top.
    const std::vector<BYTE>& Bytes() const { return Data; }
    std::vector<BYTE>& MutableBytes() { return Data; }

private:
    FPixelRect Cut(const FPixelRect& Clip) const;

    INT Width = 0;
    INT Height = 0;
    std::vector<BYTE> Data;
};
