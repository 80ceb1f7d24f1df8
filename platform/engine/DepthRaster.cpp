#include "DepthRaster.h"

#include "CanvasPixels.h"
#include "PixelBlend.h"
#include "ViewProjection.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

void FDepthBuffer::Reset(INT InWidth, INT InHeight)
{
    Width = Max(InWidth, 0), Height = Max(InHeight, 0);
    InverseDepth.assign(size_t(Width) * Height, 0.f);
}

namespace
{
// Nothing nearer the viewer than this is drawn: triangles that reach
// closer are cut at this distance.
constexpr FLOAT NearPlane = 4.f;

// A corner in the view's space: distance ahead, right and up, with its
// colour as floats.
struct FViewCorner
{
    FLOAT Ahead, Right, Up;
    FLOAT R, G, B, A;
};

FViewCorner ToView(const FViewProjection& View, const FSceneVertex& V)
{
    const FVector D = V.Position - View.Origin;
    return FViewCorner{D | View.Axes.XAxis, D | View.Axes.YAxis, D | View.Axes.ZAxis, FLOAT(V.Colour.R),
                       FLOAT(V.Colour.G),   FLOAT(V.Colour.B),   FLOAT(V.Colour.A)};
}

FViewCorner Between(const FViewCorner& P, const FViewCorner& Q, FLOAT T)
{
    auto L = [T](FLOAT X, FLOAT Y) { return X + (Y - X) * T; };
    return FViewCorner{L(P.Ahead, Q.Ahead), L(P.Right, Q.Right), L(P.Up, Q.Up), L(P.R, Q.R),
                       L(P.G, Q.G),         L(P.B, Q.B),         L(P.A, Q.A)};
}

// A corner on the screen: its pixel position, one over its distance, and
// its colour divided by its distance (so that colours interpolate in
// perspective).
struct FScreenPoint
{
    FLOAT X, Y, W;
    FLOAT R, G, B, A;
};

FScreenPoint ToScreen(const FViewProjection& View, const FViewCorner& C)
{
    const FLOAT W = 1.f / C.Ahead;
    return FScreenPoint{View.HalfX + C.Right * W * View.Focal,
                        View.HalfY - C.Up * W * View.Focal,
                        W,
                        C.R * W,
                        C.G * W,
                        C.B * W,
                        C.A * W};
}

// An edge from P to Q: E = (Q - P) x (pixel - P), positive inside a
// triangle whose corners turn counter-clockwise on the screen; it falls by
// DY a column and grows by DX a row. The test is E >= 0 on the edges of one
// side and E > 0 on the others, so that the pixels on an edge two such
// triangles share are filled once.
struct FEdge
{
    FLOAT DX, DY, E0;
    bool bInclusive;
    FEdge(const FScreenPoint& P, const FScreenPoint& Q, FLOAT X0, FLOAT Y0)
        : DX(Q.X - P.X), DY(Q.Y - P.Y), E0((Y0 - P.Y) * (Q.X - P.X) - (X0 - P.X) * (Q.Y - P.Y)),
          bInclusive(DY > 0.f || (DY == 0.f && DX < 0.f))
    {
    }
    bool Inside(FLOAT E) const { return bInclusive ? E >= 0.f : E > 0.f; }
    // Narrows [From, To) (columns after the box's first) to where E, at
    // Row on the first column, may pass: a column more either side than
    // the crossing, for the rounding; the pixels are still tested.
    void Narrow(FLOAT Row, FLOAT& From, FLOAT& To) const
    {
        if (DY > 0.f)
            To = std::min(To, Row / DY + 2.f);
        else if (DY < 0.f)
            From = std::max(From, Row / DY - 1.f);
        else if (Row < 0.f)
            To = From;
    }
};

// Four floats (a colour's R, G, B and A) worked on at once: in one 16-byte
// register where the processor has them.
struct FLanes
{
#if defined(__SSE2__)
    __m128 V;
    FLanes(FLOAT R, FLOAT G, FLOAT B, FLOAT A) : V(_mm_setr_ps(R, G, B, A)) {}
    explicit FLanes(__m128 In) : V(In) {}
    FLanes operator+(const FLanes& O) const
    {
        return FLanes(_mm_add_ps(V, O.V));
    }
    FLanes operator-(const FLanes& O) const
    {
        return FLanes(_mm_sub_ps(V, O.V));
    }
    FLanes operator*(const FLanes& O) const
    {
        return FLanes(_mm_mul_ps(V, O.V));
    }
    FLanes operator*(FLOAT K) const
    {
        return FLanes(_mm_mul_ps(V, _mm_set1_ps(K)));
    }
    // Held to 0 to 255 and rounded: the bytes R, G, B, A in memory order.
    DWORD Bytes() const
    {
        const __m128 Held = _mm_min_ps(_mm_max_ps(V, _mm_setzero_ps()), _mm_set1_ps(255.f));
        const __m128i I = _mm_cvttps_epi32(_mm_add_ps(Held, _mm_set1_ps(0.5f)));
        const __m128i Words = _mm_packs_epi32(I, I);
        return DWORD(_mm_cvtsi128_si32(_mm_packus_epi16(Words, Words)));
    }
#else
    FLOAT V[4];
    FLanes(FLOAT R, FLOAT G, FLOAT B, FLOAT A) : V{R, G, B, A} {}
    template <class F> FLanes Each(const FLanes& O, F Op) const
    {
        return FLanes(Op(V[0], O.V[0]), Op(V[1], O.V[1]), Op(V[2], O.V[2]), Op(V[3], O.V[3]));
    }
    FLanes operator+(const FLanes& O) const
    {
        return Each(O, [](FLOAT A, FLOAT B) { return A + B; });
    }
    FLanes operator-(const FLanes& O) const
    {
        return Each(O, [](FLOAT A, FLOAT B) { return A - B; });
    }
    FLanes operator*(const FLanes& O) const
    {
        return Each(O, [](FLOAT A, FLOAT B) { return A * B; });
    }
    FLanes operator*(FLOAT K) const
    {
        return FLanes(V[0] * K, V[1] * K, V[2] * K, V[3] * K);
    }
    DWORD Bytes() const
    {
        DWORD Out = 0;
        for (INT i = 0; i < 4; i++)
            Out |= DWORD(INT(std::clamp(V[i], 0.f, 255.f) + 0.5f)) << (8 * i);
        return Out;
    }
#endif
};

void FillScreenTriangle(FCanvasPixels& Pixels, FDepthBuffer& Depth, FScreenPoint P0, FScreenPoint P1,
                        FScreenPoint P2, const FSceneShading& S, bool bOpaque)
{
    FLOAT Area = (P1.X - P0.X) * (P2.Y - P0.Y) - (P2.X - P0.X) * (P1.Y - P0.Y);
    if (!(std::fabs(Area) > 1e-6f))
        return;
    // Corners turned one way, so that inside is where every edge is positive.
    if (Area < 0.f)
        std::swap(P1, P2), Area = -Area;
    const INT Width = Pixels.GetWidth(), Height = Pixels.GetHeight();
    // Held to the picture before they become ints (what is not a number
    // gives 0).
    auto Held = [](FLOAT V, INT High) { return V > 0.f ? (V < FLOAT(High) ? INT(V) : High) : 0; };
    const INT X0 = Held(std::floor(std::min({P0.X, P1.X, P2.X})), Width);
    const INT X1 = Held(std::ceil(std::max({P0.X, P1.X, P2.X})), Width);
    const INT Y0 = Held(std::floor(std::min({P0.Y, P1.Y, P2.Y})), Height);
    const INT Y1 = Held(std::ceil(std::max({P0.Y, P1.Y, P2.Y})), Height);
    if (X0 >= X1 || Y0 >= Y1)
        return;
    const FLOAT CX = X0 + 0.5f, CY = Y0 + 0.5f;
    // Each edge's value is the weight of the corner across from it, times
    // the area: a value's start at the box's first pixel and its steps a
    // column and a row are the corners' values so weighted.
    const FEdge E0(P1, P2, CX, CY), E1(P2, P0, CX, CY), E2(P0, P1, CX, CY);
    const FLOAT Inv = 1.f / Area;
    const FLOAT K0X = -E0.DY * Inv, K1X = -E1.DY * Inv, K2X = -E2.DY * Inv;
    const FLOAT K0Y = E0.DX * Inv, K1Y = E1.DX * Inv, K2Y = E2.DX * Inv;
    const FLOAT K00 = E0.E0 * Inv, K10 = E1.E0 * Inv, K20 = E2.E0 * Inv;
    const FLOAT WX = K0X * P0.W + K1X * P1.W + K2X * P2.W, WY = K0Y * P0.W + K1Y * P1.W + K2Y * P2.W,
                WStart = K00 * P0.W + K10 * P1.W + K20 * P2.W;
    const FLanes C0(P0.R, P0.G, P0.B, P0.A), C1(P1.R, P1.G, P1.B, P1.A), C2(P2.R, P2.G, P2.B, P2.A);
    const FLanes CX_ = C0 * K0X + C1 * K1X + C2 * K2X, CY_ = C0 * K0Y + C1 * K1Y + C2 * K2Y,
                 CStart = C0 * K00 + C1 * K10 + C2 * K20;
    // The fade takes the alpha lane alone.
    const FLanes Fade(1.f, 1.f, 1.f, S.Fade / 255.f);
    const bool bFog = S.bFog && S.FogEnd > S.FogStart;
    const FLOAT FogScale = bFog ? 1.f / (S.FogEnd - S.FogStart) : 0.f;
    const FLanes FogColour(S.FogColour.R, S.FogColour.G, S.FogColour.B, 0.f);
    const FLanes FogTakes(1.f, 1.f, 1.f, 0.f);
    BYTE* const Data = Pixels.MutableBytes().data();
    for (INT Y = Y0; Y < Y1; Y++)
    {
        const FLOAT DYRow = FLOAT(Y - Y0);
        FLOAT Ea = E0.E0 + DYRow * E0.DX, Eb = E1.E0 + DYRow * E1.DX, Ec = E2.E0 + DYRow * E2.DX;
        FLOAT From = 0.f, To = FLOAT(X1 - X0);
        E0.Narrow(Ea, From, To), E1.Narrow(Eb, From, To), E2.Narrow(Ec, From, To);
        if (!(From < To))
            continue;
        const INT Left = X0 + std::max(0, INT(From)), Right = X0 + std::min(X1 - X0, INT(To));
        const FLOAT Skip = FLOAT(Left - X0);
        Ea -= Skip * E0.DY, Eb -= Skip * E1.DY, Ec -= Skip * E2.DY;
        FLOAT W = WStart + WX * Skip + WY * DYRow;
        FLanes C = CStart + CX_ * Skip + CY_ * DYRow;
        FLOAT* const DepthRow = Depth.Row(Y);
        BYTE* const Row = Data + size_t(Y) * Width * 4;
        for (INT X = Left; X < Right; X++, Ea -= E0.DY, Eb -= E1.DY, Ec -= E2.DY, W += WX, C = C + CX_)
        {
            if (!E0.Inside(Ea) || !E1.Inside(Eb) || !E2.Inside(Ec) || !(W > DepthRow[X]))
                continue;
            const FLOAT Distance = 1.f / W;
            FLanes Colour = C * Distance;
            if (bFog)
            {
                const FLOAT F = std::clamp((Distance - S.FogStart) * FogScale, 0.f, 1.f);
                Colour = Colour + (FogColour - Colour) * FogTakes * F;
            }
            BYTE* const P = Row + 4 * X;
            if (bOpaque)
            {
                const DWORD Bytes = Colour.Bytes() | 0xFF000000u;
                std::memcpy(P, &Bytes, 4);
                DepthRow[X] = W;
                continue;
            }
            const DWORD Bytes = (Colour * Fade).Bytes();
            PixelBlend::Alpha(P, Bytes & 0xFF, (Bytes >> 8) & 0xFF, (Bytes >> 16) & 0xFF, Bytes >> 24);
        }
    }
}
} // namespace

void DepthFillTriangle(FCanvasPixels& Pixels, FDepthBuffer& Depth, const FViewProjection& View,
                       const FSceneVertex& A, const FSceneVertex& B, const FSceneVertex& C,
                       const FSceneShading& Shading)
{
    if (Depth.GetWidth() != Pixels.GetWidth() || Depth.GetHeight() != Pixels.GetHeight())
        return;
    const FViewCorner In[3] = {ToView(View, A), ToView(View, B), ToView(View, C)};
    if (In[0].Ahead < NearPlane && In[1].Ahead < NearPlane && In[2].Ahead < NearPlane)
        return;
    // Cut at the near plane: up to four corners.
    FViewCorner Cut[4];
    INT Count = 0;
    for (INT i = 0; i < 3; i++)
    {
        const FViewCorner &P = In[i], &Q = In[(i + 1) % 3];
        const bool bP = P.Ahead >= NearPlane, bQ = Q.Ahead >= NearPlane;
        if (bP)
            Cut[Count++] = P;
        if (bP != bQ)
            Cut[Count++] = Between(P, Q, (NearPlane - P.Ahead) / (Q.Ahead - P.Ahead));
    }
    const bool bOpaque = Shading.Fade == 255 && A.Colour.A == 255 && B.Colour.A == 255 && C.Colour.A == 255;
    FScreenPoint S[4];
    for (INT i = 0; i < Count; i++)
        S[i] = ToScreen(View, Cut[i]);
    for (INT i = 1; i + 1 < Count; i++)
        FillScreenTriangle(Pixels, Depth, S[0], S[i], S[i + 1], Shading, bOpaque);
}
