#include "DepthRaster.h"

#include "CanvasPixels.h"
#include "PixelBlend.h"
#include "ViewProjection.h"

#include <algorithm>
#include <cmath>

void FDepthBuffer::Reset(INT InWidth, INT InHeight)
{
    Width = Max(InWidth, 0), Height = Max(InHeight, 0);
    InverseDepth.assign(size_t(Width) * Height, 0.f);
}

FLOAT FDepthBuffer::DistanceAt(INT X, INT Y) const
{
    if (X < 0 || Y < 0 || X >= Width || Y >= Height)
        return 0.f;
    const FLOAT Inverse = InverseDepth[size_t(Y) * Width + X];
    return Inverse > 0.f ? 1.f / Inverse : 0.f;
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
    return FViewCorner{D | View.Axes.XAxis,      D | View.Axes.YAxis,  D | View.Axes.ZAxis,
                       FLOAT(V.Colour.R),        FLOAT(V.Colour.G),    FLOAT(V.Colour.B),
                       FLOAT(V.Colour.A)};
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
    return FScreenPoint{View.HalfX + C.Right * W * View.Focal, View.HalfY - C.Up * W * View.Focal, W,
                        C.R * W, C.G * W, C.B * W, C.A * W};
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
    const INT X0 = std::max(0, INT(std::floor(std::min({P0.X, P1.X, P2.X}))));
    const INT X1 = std::min(Width, INT(std::ceil(std::max({P0.X, P1.X, P2.X}))));
    const INT Y0 = std::max(0, INT(std::floor(std::min({P0.Y, P1.Y, P2.Y}))));
    const INT Y1 = std::min(Height, INT(std::ceil(std::max({P0.Y, P1.Y, P2.Y}))));
    if (X0 >= X1 || Y0 >= Y1)
        return;
    const FLOAT CX = X0 + 0.5f, CY = Y0 + 0.5f;
    // Each edge's value is the weight of the corner across from it, times
    // the area.
    const FEdge E0(P1, P2, CX, CY), E1(P2, P0, CX, CY), E2(P0, P1, CX, CY);
    const FLOAT Inv = 1.f / Area;
    auto Gradient = [&](FLOAT V0, FLOAT V1, FLOAT V2, FLOAT& AtStart, FLOAT& StepX, FLOAT& StepY)
    {
        StepX = (-E0.DY * V0 - E1.DY * V1 - E2.DY * V2) * Inv;
        StepY = (E0.DX * V0 + E1.DX * V1 + E2.DX * V2) * Inv;
        AtStart = (E0.E0 * V0 + E1.E0 * V1 + E2.E0 * V2) * Inv;
    };
    FLOAT W0, WX, WY, R0, RX, RY, G0, GX, GY, B0, BX, BY, A0, AX, AY;
    Gradient(P0.W, P1.W, P2.W, W0, WX, WY);
    Gradient(P0.R, P1.R, P2.R, R0, RX, RY);
    Gradient(P0.G, P1.G, P2.G, G0, GX, GY);
    Gradient(P0.B, P1.B, P2.B, B0, BX, BY);
    Gradient(P0.A, P1.A, P2.A, A0, AX, AY);
    const FLOAT Fade = S.Fade / 255.f;
    const bool bFog = S.bFog && S.FogEnd > S.FogStart;
    const FLOAT FogScale = bFog ? 1.f / (S.FogEnd - S.FogStart) : 0.f;
    const FLOAT FR = S.FogColour.R, FG = S.FogColour.G, FB = S.FogColour.B;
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
        FLOAT* const DepthRow = Depth.Row(Y);
        BYTE* const Row = Data + size_t(Y) * Width * 4;
        for (INT X = Left; X < Right; X++, Ea -= E0.DY, Eb -= E1.DY, Ec -= E2.DY)
        {
            if (!E0.Inside(Ea) || !E1.Inside(Eb) || !E2.Inside(Ec))
                continue;
            const FLOAT DX = FLOAT(X - X0);
            const FLOAT W = W0 + WX * DX + WY * DYRow;
            if (!(W > DepthRow[X]))
                continue;
            const FLOAT Distance = 1.f / W;
            FLOAT R = (R0 + RX * DX + RY * DYRow) * Distance, G = (G0 + GX * DX + GY * DYRow) * Distance,
                  B = (B0 + BX * DX + BY * DYRow) * Distance;
            const FLOAT A = (A0 + AX * DX + AY * DYRow) * Distance * Fade;
            if (bFog)
            {
                const FLOAT F = std::clamp((Distance - S.FogStart) * FogScale, 0.f, 1.f);
                R += (FR - R) * F, G += (FG - G) * F, B += (FB - B) * F;
            }
            auto Byte = [](FLOAT V) { return INT(std::clamp(V, 0.f, 255.f) + 0.5f); };
            BYTE* const P = Row + 4 * X;
            if (bOpaque)
            {
                P[0] = BYTE(Byte(R)), P[1] = BYTE(Byte(G)), P[2] = BYTE(Byte(B)), P[3] = 255;
                DepthRow[X] = W;
            }
            else
                PixelBlend::Alpha(P, Byte(R), Byte(G), Byte(B), Byte(A));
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
