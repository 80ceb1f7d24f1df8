// The stand-in's depth-tested picture of the level: triangles in world
// space clipped at the viewer's near plane, projected in perspective and
// filled where they are nearer than what the frame holds, their colours
// mixed with the distance fog by their depth and put over the pixels by
// their alpha times the fade of the actor being drawn.
#pragma once

#include "EngineTypes.h"

#include <vector>

class FCanvasPixels;
struct FViewProjection;

// One over the distance ahead of each pixel drawn so far (0: nothing yet,
// the far end of the view).
class ENGINE_API FDepthBuffer
{
public:
    // Sized to the picture and emptied.
    void Reset(INT InWidth, INT InHeight);
    INT GetWidth() const { return Width; }
    INT GetHeight() const { return Height; }
    FLOAT* Row(INT Y) { return InverseDepth.data() + size_t(Y) * Width; }

private:
    INT Width = 0, Height = 0;
    std::vector<FLOAT> InverseDepth;
};

// A corner in the world with its colour (alpha: its opacity).
struct FSceneVertex
{
    FVector Position;
    FColor Colour;
};

// How a batch of triangles is shaded: the distance fog (start, end and
// colour, off when End <= Start), the fade of the actor (0 to 255), and
// whether opaque triangles hide what lies behind them.
struct FSceneShading
{
    bool bFog = false;
    FLOAT FogStart = 0.f, FogEnd = 0.f;
    FColor FogColour;
    BYTE Fade = 255;
};

// Fills a triangle of world corners into the pixels and the depth buffer
// (of the pixels' size): opaque ones (all corners and the fade at 255)
// write their depth, translucent ones only test it.
ENGINE_API void DepthFillTriangle(FCanvasPixels& Pixels, FDepthBuffer& Depth, const FViewProjection& View,
                                  const FSceneVertex& A, const FSceneVertex& B, const FSceneVertex& C,
                                  const FSceneShading& Shading);
