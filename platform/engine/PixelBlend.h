// The integer arithmetic of blending a source over a pixel, shared by the
// canvas and the scene's fill so that both give the same bytes.
#pragma once

#include "EngineTypes.h"

namespace PixelBlend
{
// X / 255 for X up to 65,534, in 16-bit steps.
inline INT Div255(INT X)
{
    return (X + 1 + (X >> 8)) >> 8;
}

inline BYTE Mul(INT A, INT B)
{
    return BYTE(Div255(A * B + 127));
}

// One pixel (R, G, B, A bytes) with a source put over it by its alpha; the
// result is opaque.
inline void Alpha(BYTE* P, INT R, INT G, INT B, INT A)
{
    P[0] = BYTE(Div255(R * A + P[0] * (255 - A) + 127));
    P[1] = BYTE(Div255(G * A + P[1] * (255 - A) + 127));
    P[2] = BYTE(Div255(B * A + P[2] * (255 - A) + 127));
    P[3] = 255;
}
} // namespace PixelBlend
