#include "ReferenceRaster.h"

#include <algorithm>
#include <cmath>

namespace
{
BYTE Mul(BYTE A, BYTE B)
{
    return BYTE((INT(A) * INT(B) + 127) / 255);
}

FColor Tint(FColor Texel, FColor Colour)
{
    return FColor(Mul(Texel.R, Colour.R), Mul(Texel.G, Colour.G), Mul(Texel.B, Colour.B),
                  Mul(Texel.A, Colour.A));
}

INT PixelIndex(FLOAT F)
{
    const FLOAT Limit = 16777216.f;
    return F > -Limit && F < Limit ? INT(F) : (F >= Limit ? INT(Limit) : -INT(Limit));
}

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
    BYTE* P = &Pixels.MutableBytes()[(size_t(Y) * Pixels.GetWidth() + X) * 4];
    const BYTE Src[3] = {S.R, S.G, S.B};
    for (INT i = 0; i < 3; i++)
    {
        INT Out;
        switch (Style)
        {
        case STY_Translucent:
        case STY_Additive:
        case STY_Particle:
            Out = Min(255, INT(P[i]) + Mul(Src[i], S.A));
            break;
        case STY_Subtractive:
            Out = Max(0, INT(P[i]) - Mul(Src[i], S.A));
            break;
        case STY_Modulated:
            Out = Mul(P[i], Src[i]) * 2 > 255 ? 255 : Mul(P[i], Src[i]) * 2;
            break;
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
    const INT X0 = Max(C.Left, PixelIndex(std::ceil(X - 0.5f))),
              X1 = Min(C.Right, PixelIndex(std::ceil(X + XL - 0.5f)));
    const INT Y0 = Max(C.Top, PixelIndex(std::ceil(Y - 0.5f))),
              Y1 = Min(C.Bottom, PixelIndex(std::ceil(Y + YL - 0.5f)));
    for (INT PY = Y0; PY < Y1; PY++)
    {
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
            const FLOAT W0 = ((T[1].X - CX) * (T[2].Y - CY) - (T[2].X - CX) * (T[1].Y - CY)) / Area;
            const FLOAT W1 = ((T[2].X - CX) * (T[0].Y - CY) - (T[0].X - CX) * (T[2].Y - CY)) / Area;
            const FLOAT W2 = 1.f - W0 - W1;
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
    for (INT MY = Max(0, C.Top - Y); MY < MaskHeight && Y + MY < C.Bottom; MY++)
        for (INT MX = Max(0, C.Left - X); MX < MaskWidth && X + MX < C.Right; MX++)
            if (const BYTE Cover = Coverage[MY * MaskWidth + MX])
            {
                FColor S = Colour;
                S.A = Mul(Colour.A, Cover);
                ReferenceBlend(Pixels, X + MX, Y + MY, S, STY_Alpha);
            }
}
} // namespace ZkTest
