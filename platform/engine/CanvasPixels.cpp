#include "CanvasPixels.h"
#include "Material.h"

#include <algorithm>
#include <cmath>

namespace
{
// The shade a material without texels is drawn in: dim, so that what is
// drawn over it (text) still shows.
const FColor FlatTexel(96, 96, 96, 255);

BYTE Mul(BYTE A, BYTE B)
{
    return BYTE((INT(A) * INT(B) + 127) / 255);
}

FColor Tint(FColor Texel, FColor Colour)
{
    return FColor(Mul(Texel.R, Colour.R), Mul(Texel.G, Colour.G), Mul(Texel.B, Colour.B),
                  Mul(Texel.A, Colour.A));
}

// A screen position as a pixel index; far-off positions (and NaN) are held
// to a range that converts safely.
INT PixelIndex(FLOAT F)
{
    const FLOAT Limit = 16777216.f;
    return F > -Limit && F < Limit ? INT(F) : (F >= Limit ? INT(Limit) : -INT(Limit));
}

// The pixels of the render target a proxy shows (through its blends).
const FCanvasPixels* TargetPixelsOf(UMaterial* Material)
{
    for (INT Depth = 0; Material && Depth < 8; Depth++)
    {
        if (UProxyBitmapMaterial* Proxy = Cast<UProxyBitmapMaterial>(Material))
            return Proxy->TextureInterface ? Proxy->TextureInterface->Pixels : nullptr;
        UFinalBlend* Blend = Cast<UFinalBlend>(Material);
        Material = Blend ? Blend->Material : nullptr;
    }
    return nullptr;
}

UTexture* TextureOf(UMaterial* Material)
{
    // A blend wrapper draws the texels of what it wraps.
    for (INT Depth = 0; Material && Depth < 8; Depth++)
    {
        if (UTexture* Texture = Cast<UTexture>(Material))
            return Texture;
        UFinalBlend* Blend = Cast<UFinalBlend>(Material);
        Material = Blend ? Blend->Material : nullptr;
    }
    return nullptr;
}
} // namespace

FTexelSource::FTexelSource(UMaterial* Material)
{
    if (const FCanvasPixels* Target = TargetPixelsOf(Material))
    {
        Texels = Target->Bytes().data();
        USize = Target->GetWidth();
        VSize = Target->GetHeight();
        bTargetPixels = USize > 0 && VSize > 0;
        if (!bTargetPixels)
            Texels = nullptr;
        return;
    }
    UTexture* Texture = TextureOf(Material);
    if (!Texture || Texture->Format != TEXF_RGBA8 || !Texture->Mips.Num())
        return;
    const FMipmap& Mip = Texture->Mips(0);
    if (Mip.USize <= 0 || Mip.VSize <= 0 || Mip.DataArray.Num() < Mip.USize * Mip.VSize * 4)
        return;
    Texels = Mip.DataArray.GetData();
    USize = Mip.USize;
    VSize = Mip.VSize;
}

FColor FTexelSource::Texel(INT U, INT V) const
{
    if (!Texels)
        return FlatTexel;
    U %= USize;
    V %= VSize;
    U += U < 0 ? USize : 0;
    V += V < 0 ? VSize : 0;
    const BYTE* T = Texels + (V * USize + U) * 4;
    const FColor C = bTargetPixels ? FColor(T[0], T[1], T[2], T[3]) : FColor(T[2], T[1], T[0], T[3]);
    if (Grey <= 0.f)
        return C;
    const FLOAT L = 0.299f * C.R + 0.587f * C.G + 0.114f * C.B;
    auto Mix = [&](BYTE From)
    { return static_cast<BYTE>(Clamp(appRound(From + (L - From) * Grey), 0, 255)); };
    return FColor(Mix(C.R), Mix(C.G), Mix(C.B), C.A);
}

void FCanvasPixels::Resize(INT InWidth, INT InHeight)
{
    Width = Max(InWidth, 0);
    Height = Max(InHeight, 0);
    Data.assign(size_t(Width) * Height * 4, 0);
    Clear(FColor(0, 0, 0, 255));
}

void FCanvasPixels::Clear(FColor Colour)
{
    for (size_t i = 0; i + 4 <= Data.size(); i += 4)
    {
        Data[i] = Colour.R;
        Data[i + 1] = Colour.G;
        Data[i + 2] = Colour.B;
        Data[i + 3] = Colour.A;
    }
}

FColor FCanvasPixels::Get(INT X, INT Y) const
{
    if (X < 0 || Y < 0 || X >= Width || Y >= Height)
        return FColor();
    const BYTE* P = &Data[(size_t(Y) * Width + X) * 4];
    return FColor(P[0], P[1], P[2], P[3]);
}

void FCanvasPixels::Put(INT X, INT Y, FColor Colour)
{
    if (X < 0 || Y < 0 || X >= Width || Y >= Height)
        return;
    BYTE* P = &Data[(size_t(Y) * Width + X) * 4];
    P[0] = Colour.R, P[1] = Colour.G, P[2] = Colour.B, P[3] = Colour.A;
}

void FCanvasPixels::Blend(INT X, INT Y, FColor S, BYTE Style)
{
    if (X < 0 || Y < 0 || X >= Width || Y >= Height)
        return;
    BYTE* P = &Data[(size_t(Y) * Width + X) * 4];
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

FPixelRect FCanvasPixels::Cut(const FPixelRect& Clip) const
{
    return FPixelRect{Max(Clip.Left, 0), Max(Clip.Top, 0), Min(Clip.Right, Width), Min(Clip.Bottom, Height)};
}

void FCanvasPixels::DrawTile(const FTexelSource& Source, FLOAT X, FLOAT Y, FLOAT XL, FLOAT YL, FLOAT U,
                             FLOAT V, FLOAT UL, FLOAT VL, FColor Colour, BYTE Style, const FPixelRect& Clip)
{
    if (Style == STY_None || XL <= 0.f || YL <= 0.f)
        return;
    const FPixelRect C = Cut(Clip);
    // Pixels whose centre lies inside the box.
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
            Blend(PX, PY, Tint(Source.Texel(TU, TV), Colour), Style);
        }
    }
}

void FCanvasPixels::DrawTriangle(const FTexelSource& Source, const FPixelVertex (&T)[3], FColor Colour,
                                 BYTE Style, const FPixelRect& Clip)
{
    const FLOAT Area = (T[1].X - T[0].X) * (T[2].Y - T[0].Y) - (T[2].X - T[0].X) * (T[1].Y - T[0].Y);
    if (Style == STY_None || std::fabs(Area) < 1e-6f)
        return;
    const FPixelRect C = Cut(Clip);
    const INT X0 = Max(C.Left, PixelIndex(std::floor(std::min({T[0].X, T[1].X, T[2].X}))));
    const INT X1 = Min(C.Right, PixelIndex(std::ceil(std::max({T[0].X, T[1].X, T[2].X}))));
    const INT Y0 = Max(C.Top, PixelIndex(std::floor(std::min({T[0].Y, T[1].Y, T[2].Y}))));
    const INT Y1 = Min(C.Bottom, PixelIndex(std::ceil(std::max({T[0].Y, T[1].Y, T[2].Y}))));
    for (INT PY = Y0; PY < Y1; PY++)
        for (INT PX = X0; PX < X1; PX++)
        {
            // Barycentric weights of the pixel's centre; a pixel on a shared
            // edge belongs to one triangle only (the top-left rule, roughly).
            const FLOAT CX = PX + 0.5f, CY = PY + 0.5f;
            const FLOAT W0 = ((T[1].X - CX) * (T[2].Y - CY) - (T[2].X - CX) * (T[1].Y - CY)) / Area;
            const FLOAT W1 = ((T[2].X - CX) * (T[0].Y - CY) - (T[0].X - CX) * (T[2].Y - CY)) / Area;
            const FLOAT W2 = 1.f - W0 - W1;
            if (W0 < 0.f || W1 < 0.f || W2 <= 0.f)
                continue;
            const FLOAT TU = W0 * T[0].U + W1 * T[1].U + W2 * T[2].U;
            const FLOAT TV = W0 * T[0].V + W1 * T[1].V + W2 * T[2].V;
            Blend(PX, PY, Tint(Source.Texel(PixelIndex(std::floor(TU)), PixelIndex(std::floor(TV))), Colour),
                  Style);
        }
}

void FCanvasPixels::DrawCoverage(const BYTE* Coverage, INT MaskWidth, INT MaskHeight, INT X, INT Y,
                                 FColor Colour, const FPixelRect& Clip)
{
    const FPixelRect C = Cut(Clip);
    for (INT MY = Max(0, C.Top - Y); MY < MaskHeight && Y + MY < C.Bottom; MY++)
        for (INT MX = Max(0, C.Left - X); MX < MaskWidth && X + MX < C.Right; MX++)
            if (const BYTE Cover = Coverage[MY * MaskWidth + MX])
            {
                FColor S = Colour;
                S.A = Mul(Colour.A, Cover);
                Blend(X + MX, Y + MY, S, STY_Alpha);
            }
}

INT FCanvasPixels::CountLit(INT X, INT Y, INT W, INT H, INT MinLevel) const
{
    INT Count = 0;
    for (INT PY = Max(Y, 0); PY < Min(Y + H, Height); PY++)
        for (INT PX = Max(X, 0); PX < Min(X + W, Width); PX++)
        {
            const FColor P = Get(PX, PY);
            Count += std::max({P.R, P.G, P.B}) >= MinLevel;
        }
    return Count;
}

INT FCanvasPixels::CountColour(INT X, INT Y, INT W, INT H, FColor Colour, INT Tolerance) const
{
    INT Count = 0;
    for (INT PY = Max(Y, 0); PY < Min(Y + H, Height); PY++)
        for (INT PX = Max(X, 0); PX < Min(X + W, Width); PX++)
        {
            const FColor P = Get(PX, PY);
            Count += std::abs(P.R - Colour.R) <= Tolerance && std::abs(P.G - Colour.G) <= Tolerance &&
                     std::abs(P.B - Colour.B) <= Tolerance;
        }
    return Count;
}
