/*
 * Draws tiles, triangles and coverage masks one pixel at a time. The draw functions limit their
 * loops to the canvas, work out one source colour for a pixel centre or mask cell, and pass it to
 * ReferenceBlend, the one place here that writes canvas bytes. Nothing is kept between calls but
 * the pixels themselves, so overlapping shapes depend on the order they are drawn in.
 */
#include "ReferenceRaster.h"
#include "SceneNode.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// Treats bytes as fractions of 255, rounded to nearest: 200 * 200 gives (40000 + 127) / 255 = 157.
// Multiplying by 255 returns the other value unchanged, so a white, opaque tint alters nothing.
BYTE Mul(BYTE A, BYTE B)
{
    return BYTE((INT(A) * INT(B) + 127) / 255);
}

FColor Tint(FColor Texel, FColor Colour)
{
    return FColor(Mul(Texel.R, Colour.R), Mul(Texel.G, Colour.G), Mul(Texel.B, Colour.B),
                  Mul(Texel.A, Colour.A));
}

// Converting a float outside INT's range is undefined, so large values stop at the limit; NaN
// fails both comparisons and gives the negative one. The cast drops the fraction towards zero, so
// callers floor or ceil first: -0.25 must become texel -1, not 0.
INT PixelIndex(FLOAT F)
{
    const FLOAT Limit = 16777216.f;
    return F > -Limit && F < Limit ? INT(F) : (F >= Limit ? INT(Limit) : -INT(Limit));
}

// A clip wholly off the canvas gives a rectangle with its edges crossed, and the callers' loops
// then run zero times.
FPixelRect Cut(const FCanvasPixels& Pixels, const FPixelRect& Clip)
{
    return FPixelRect{Max(Clip.Left, 0), Max(Clip.Top, 0), Min(Clip.Right, Pixels.GetWidth()),
                      Min(Clip.Bottom, Pixels.GetHeight())};
}
} // namespace

namespace ZkTest
{
void ReferenceBlend(FCanvasPixels& Pixels, INT X, INT Y, FColor S, BYTE Style)
{
    if (X < 0 || Y < 0 || X >= Pixels.GetWidth() || Y >= Pixels.GetHeight())
        return;
    // Four bytes a pixel, in the order R, G, B, A, with no padding between rows.
    BYTE* P = &Pixels.MutableBytes()[(size_t(Y) * Pixels.GetWidth() + X) * 4];
    const BYTE Src[3] = {S.R, S.G, S.B};
    for (INT i = 0; i < 3; i++)
    {
        INT Out;
        switch (Style)
        {
        // The source is scaled by its alpha and added, stopping at 255.
        case STY_Translucent:
        case STY_Additive:
        case STY_Particle:
            Out = Min(255, INT(P[i]) + Mul(Src[i], S.A));
            break;
        case STY_Subtractive:
            Out = Max(0, INT(P[i]) - Mul(Src[i], S.A));
            break;
        // Doubling makes 128 the neutral source: 200 with 128 gives 100 * 2 = 200. Brighter
        // sources lighten, darker ones darken, and the source alpha plays no part.
        case STY_Modulated:
            Out = Mul(P[i], Src[i]) * 2 > 255 ? 255 : Mul(P[i], Src[i]) * 2;
            break;
        // Every other style mixes by alpha and rounds once, at the end: 200 over 100 at alpha 128
        // gives 38427 / 255 = 150.
        default:
            Out = (INT(Src[i]) * S.A + INT(P[i]) * (255 - S.A) + 127) / 255;
            break;
        }
        P[i] = BYTE(Out);
    }
    P[3] = 255;
}

void ReferenceDrawTile(FCanvasPixels& Pixels, const FTexelSource& Source, FLOAT X, FLOAT Y, FLOAT XL,
                       FLOAT YL, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL, FColor Colour, BYTE Style,
                       const FPixelRect& Clip)
{
    if (Style == STY_None || XL <= 0.f || YL <= 0.f)
        return;
    const FPixelRect C = Cut(Pixels, Clip);
    // A pixel belongs to the tile when its centre lies in [X, X + XL). With X = 10 and XL = 4 the
    // columns are ceil(9.5) = 10 up to, not including, ceil(13.5) = 14, so tiles that meet at an
    // edge share no column.
    const INT X0 = Max(C.Left, PixelIndex(std::ceil(X - 0.5f))),
              X1 = Min(C.Right, PixelIndex(std::ceil(X + XL - 0.5f)));
    const INT Y0 = Max(C.Top, PixelIndex(std::ceil(Y - 0.5f))),
              Y1 = Min(C.Bottom, PixelIndex(std::ceil(Y + YL - 0.5f)));
    for (INT PY = Y0; PY < Y1; PY++)
    {
        // The texel is sampled at the pixel's centre: with Y = 10, YL = 4, V = 0 and VL = 8, row
        // 10 reads texel row 0.5 / 4 * 8 = 1 and row 11 reads 3. A negative VL walks backwards and
        // mirrors the image.
        const INT TV = PixelIndex(std::floor(V + (PY + 0.5f - Y) / YL * VL));
        for (INT PX = X0; PX < X1; PX++)
        {
            const INT TU = PixelIndex(std::floor(U + (PX + 0.5f - X) / XL * UL));
            ReferenceBlend(Pixels, PX, PY, Tint(Source.Texel(TU, TV), Colour), Style);
        }
    }
}

void ReferenceDrawTriangle(FCanvasPixels& Pixels, const FTexelSource& Source, const FPixelVertex (&T)[3],
                           FColor Colour, BYTE Style, const FPixelRect& Clip)
{
    // Twice the signed area; its sign follows the winding. Near zero the weights below could not
    // be divided by it.
    const FLOAT Area = (T[1].X - T[0].X) * (T[2].Y - T[0].Y) - (T[2].X - T[0].X) * (T[1].Y - T[0].Y);
    if (Style == STY_None || std::fabs(Area) < 1e-6f)
        return;
    const FPixelRect C = Cut(Pixels, Clip);
    const INT X0 = Max(C.Left, PixelIndex(std::floor(std::min({T[0].X, T[1].X, T[2].X}))));
    const INT X1 = Min(C.Right, PixelIndex(std::ceil(std::max({T[0].X, T[1].X, T[2].X}))));
    const INT Y0 = Max(C.Top, PixelIndex(std::floor(std::min({T[0].Y, T[1].Y, T[2].Y}))));
    const INT Y1 = Min(C.Bottom, PixelIndex(std::ceil(std::max({T[0].Y, T[1].Y, T[2].Y}))));
    for (INT PY = Y0; PY < Y1; PY++)
        for (INT PX = X0; PX < X1; PX++)
        {
            const FLOAT CX = PX + 0.5f, CY = PY + 0.5f;
            // Dividing by the signed area makes the weights positive inside for either winding.
            // For corners (0,0), (4,0), (0,4) the area is 16, and centre (0.5, 0.5) has weights
            // 0.75, 0.125 and 0.125.
            const FLOAT W0 = ((T[1].X - CX) * (T[2].Y - CY) - (T[2].X - CX) * (T[1].Y - CY)) / Area;
            const FLOAT W1 = ((T[2].X - CX) * (T[0].Y - CY) - (T[0].X - CX) * (T[2].Y - CY)) / Area;
            const FLOAT W2 = 1.f - W0 - W1;
            // A centre exactly on the edge from T[0] to T[1] has W2 = 0 and is left out, while
            // centres on the other two edges are drawn.
            if (W0 < 0.f || W1 < 0.f || W2 <= 0.f)
                continue;
            const FLOAT TU = W0 * T[0].U + W1 * T[1].U + W2 * T[2].U;
            const FLOAT TV = W0 * T[0].V + W1 * T[1].V + W2 * T[2].V;
            ReferenceBlend(Pixels, PX, PY,
                           Tint(Source.Texel(PixelIndex(std::floor(TU)), PixelIndex(std::floor(TV))), Colour),
                           Style);
        }
}

void ReferenceDrawCoverage(FCanvasPixels& Pixels, const BYTE* Coverage, INT MaskWidth, INT MaskHeight, INT X,
                           INT Y, FColor Colour, const FPixelRect& Clip)
{
    const FPixelRect C = Cut(Pixels, Clip);
    // Starts at the first mask row inside the clip: Top = 5 and Y = 3 start at row 2. Cells with
    // zero cover are skipped, as blending them would still set the pixel's alpha to 255.
    for (INT MY = Max(0, C.Top - Y); MY < MaskHeight && Y + MY < C.Bottom; MY++)
        for (INT MX = Max(0, C.Left - X); MX < MaskWidth && X + MX < C.Right; MX++)
            if (const BYTE Cover = Coverage[MY * MaskWidth + MX])
            {
                FColor S = Colour;
                S.A = Mul(Colour.A, Cover);
                ReferenceBlend(Pixels, X + MX, Y + MY, S, STY_Alpha);
            }
}
void ReferenceFillTriangles(FCanvasPixels& Pixels, const FSceneNode& Node, const BYTE* Vertices, INT Stride,
                            INT VertexCount, const WORD* Indices, INT Triangles)
{
    struct FCorner
    {
        FLOAT X, Y;
        FColor Colour;
    };
    // Returns false for an index past the vertices or a corner with W not above zero; the whole
    // triangle is then dropped, not clipped.
    auto Corner = [&](INT Index, FCorner& Out)
    {
        const INT V = Indices[Index];
        if (V < 0 || V >= VertexCount)
            return false;
        FVector P;
        DWORD Colour;
        // Position takes the first 12 bytes and colour the next four, so Stride must be at least
        // 16. Copying avoids any demand on the buffer's alignment.
        std::memcpy(&P, Vertices + size_t(V) * Stride, sizeof(P));
        std::memcpy(&Colour, Vertices + size_t(V) * Stride + 12, sizeof(Colour));
        const FPlane S = Node.Project(P);
        if (S.W <= 0.f)
            return false;
        // Alpha is the top byte, then red, green and blue: 0x80FF4000 becomes R 255, G 64, B 0, A
        // 128.
        Out = FCorner{S.X, S.Y,
                      FColor(BYTE(Colour >> 16), BYTE(Colour >> 8), BYTE(Colour), BYTE(Colour >> 24))};
        return true;
    };
    for (INT t = 0; t < Triangles; t++)
    {
        FCorner C[3];
        if (!Corner(3 * t, C[0]) || !Corner(3 * t + 1, C[1]) || !Corner(3 * t + 2, C[2]))
            continue;
        const FLOAT Area = (C[1].X - C[0].X) * (C[2].Y - C[0].Y) - (C[2].X - C[0].X) * (C[1].Y - C[0].Y);
        if (std::fabs(Area) < 1e-6f)
            continue;
        const FLOAT Left = std::max(0.f, std::floor(std::min({C[0].X, C[1].X, C[2].X})));
        const FLOAT Top = std::max(0.f, std::floor(std::min({C[0].Y, C[1].Y, C[2].Y})));
        const FLOAT Right = std::min(FLOAT(Pixels.GetWidth()), std::ceil(std::max({C[0].X, C[1].X, C[2].X})));
        const FLOAT Bottom =
            std::min(FLOAT(Pixels.GetHeight()), std::ceil(std::max({C[0].Y, C[1].Y, C[2].Y})));
        for (INT Y = INT(Top); Y < INT(Bottom); Y++)
            for (INT X = INT(Left); X < INT(Right); X++)
            {
                const FLOAT PX = X + 0.5f, PY = Y + 0.5f;
                const FLOAT W0 = ((C[1].X - PX) * (C[2].Y - PY) - (C[2].X - PX) * (C[1].Y - PY)) / Area;
                const FLOAT W1 = ((C[2].X - PX) * (C[0].Y - PY) - (C[0].X - PX) * (C[2].Y - PY)) / Area;
                const FLOAT W2 = 1.f - W0 - W1;
                // Unlike ReferenceDrawTriangle, centres on all three edges count as inside.
                if (W0 < 0.f || W1 < 0.f || W2 < 0.f)
                    continue;
                // Rounds, then clamps so that float error cannot wrap the byte: 255, 0, 0 with
                // weights 0.75, 0.125, 0.125 gives 191.
                auto Mix = [&](BYTE A, BYTE B, BYTE D)
                { return static_cast<BYTE>(Clamp(appRound(A * W0 + B * W1 + D * W2), 0, 255)); };
                const FColor S(Mix(C[0].Colour.R, C[1].Colour.R, C[2].Colour.R),
                               Mix(C[0].Colour.G, C[1].Colour.G, C[2].Colour.G),
                               Mix(C[0].Colour.B, C[1].Colour.B, C[2].Colour.B),
                               Mix(C[0].Colour.A, C[1].Colour.A, C[2].Colour.A));
                ReferenceBlend(Pixels, X, Y, S, STY_Alpha);
            }
    }
}
} // namespace ZkTest
