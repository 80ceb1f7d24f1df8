// A literal form of the canvas raster, for comparison only: every pixel of a
// tile, triangle or coverage mask found on its own (a divide and a floor
// for its texel, the texel read through the source, one blend call), as the
// canvas drew before it drew by spans. FCanvasPixels must give the same
// pixels.
#pragma once

#include "CanvasPixels.h"

class FSceneNode;

namespace ZkTest
{
void ReferenceBlend(FCanvasPixels& Pixels, INT X, INT Y, FColor Source, BYTE Style);
void ReferenceDrawTile(FCanvasPixels& Pixels, const FTexelSource& Source, FLOAT X, FLOAT Y, FLOAT XL,
                       FLOAT YL, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL, FColor Colour, BYTE Style,
                       const FPixelRect& Clip);
void ReferenceDrawTriangle(FCanvasPixels& Pixels, const FTexelSource& Source,
                           const FPixelVertex (&Corners)[3], FColor Colour, BYTE Style,
                           const FPixelRect& Clip);
// The scene's fill of a triangle list as FRenderInterface::FillTriangles
// does it (vertices of a position and a diffuse colour), each corner
// projected through the scene node on its own.
void ReferenceFillTriangles(FCanvasPixels& Pixels, const FSceneNode& Node, const BYTE* Vertices, INT Stride,
                            INT VertexCount, const WORD* Indices, INT Triangles);
void ReferenceDrawCoverage(FCanvasPixels& Pixels, const BYTE* Coverage, INT MaskWidth, INT MaskHeight, INT X,
                           INT Y, FColor Colour, const FPixelRect& Clip);
} // namespace ZkTest
