// The stand-in's picture of what an emitter draws through its particle
// material (the ribbons): each pixel takes the texel its U and V reach in
// the material's texture, tinted by the corners' colours and blended by the
// emitter's draw style; a wireframe material draws the triangles' edges as
// lines instead, a degenerate triangle as the one line it spans.
#include "CanvasPixels.h"
#include "IndexRange.h"
#include "Material.h"
#include "SceneNode.h"
#include "TriangleRows.h"
#include "TriangleWeights.h"
#include "ViewProjection.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>
#include <vector>

namespace
{
// The vertex layout read: a position, a diffuse colour, then U and V.
constexpr INT ColourOffset = 12;
constexpr INT TexCoordOffset = 16;
constexpr INT ParticleStride = 24;

// A corner on the screen: its place, its distance ahead, colour and texture
// position.
struct FParticleCorner
{
    FLOAT X = 0, Y = 0, Depth = 1;
    FLOAT R = 0, G = 0, B = 0, A = 0;
    FLOAT U = 0, V = 0;
    bool bInFront = false;
};

// The pixel blend of an emitter draw style: regular particles are opaque,
// alpha-blended ones blend by alpha, translucent and brightening ones add,
// modulating and darkening ones multiply.
BYTE StyleOf(BYTE DrawStyle)
{
    switch (DrawStyle)
    {
    case 1:
        return STY_Alpha;
    case 2:
    case 4:
    case 5:
        return STY_Modulated;
    case 3:
    case 6:
        return STY_Translucent;
    default:
        return STY_Normal;
    }
}

BYTE ToByte(FLOAT V)
{
    return static_cast<BYTE>(Clamp(INT(V + 0.5f), 0, 255));
}

// What one pixel of the primitive shows: the mixed corner colour times the
// texel at the mixed texture position (each corner's share is its weight).
class FParticleShade
{
public:
    FParticleShade(const FTexelSource& InTexels, BYTE InStyle) : Texels(InTexels), Style(InStyle) {}

    FColor At(const FParticleCorner* const (&C)[3], const FLOAT (&W)[3]) const
    {
        auto Mix = [&](FLOAT FParticleCorner::*Field)
        { return C[0]->*Field * W[0] + C[1]->*Field * W[1] + C[2]->*Field * W[2]; };
        FLOAT R = Mix(&FParticleCorner::R), G = Mix(&FParticleCorner::G), B = Mix(&FParticleCorner::B),
              A = Mix(&FParticleCorner::A);
        if (Texels.HasTexels())
        {
            const FLOAT U = Mix(&FParticleCorner::U), V = Mix(&FParticleCorner::V);
            const FColor T =
                Texels.Texel(INT(std::floor(U * Texels.USize)), INT(std::floor(V * Texels.VSize)));
            R *= T.R / 255.f, G *= T.G / 255.f, B *= T.B / 255.f, A *= T.A / 255.f;
        }
        return FColor(ToByte(R), ToByte(G), ToByte(B), Style == STY_Normal ? 255 : ToByte(A));
    }
    BYTE GetStyle() const { return Style; }

private:
    const FTexelSource& Texels;
    BYTE Style;
};

// The weights of a screen point's corners made perspective-correct: the
// screen's weights over each corner's distance, summed to 1.
inline void PerspectiveWeights(const FParticleCorner* const (&C)[3], FLOAT (&W)[3])
{
    FLOAT Sum = 0.f;
    for (INT i = 0; i < 3; i++)
        Sum += (W[i] = W[i] / C[i]->Depth);
    if (Sum > 0.f)
        for (FLOAT& Each : W)
            Each /= Sum;
}

void FillParticleTriangle(FCanvasPixels& Pixels, const FParticleShade& Shade,
                          const FParticleCorner* const (&C)[3])
{
    const FLOAT Area = (C[1]->X - C[0]->X) * (C[2]->Y - C[0]->Y) - (C[2]->X - C[0]->X) * (C[1]->Y - C[0]->Y);
    if (!(std::fabs(Area) >= 1e-6f))
        return;
    const INT Width = Pixels.GetWidth(), Height = Pixels.GetHeight();
    // The box's floor and ceiling held to the picture (a pixel beyond
    // either edge first, which the floor and ceiling of whole numbers
    // keep): the area is a number, so the corners are.
    auto Low = [](FLOAT V, INT Limit)
    { return Clamp(FloorInt(Clamp(V, -1.f, FLOAT(Limit) + 1.f)), 0, Limit); };
    auto High = [](FLOAT V, INT Limit)
    { return Clamp(CeilInt(Clamp(V, -1.f, FLOAT(Limit) + 1.f)), 0, Limit); };
    const INT X0 = Low(std::min(std::min(C[0]->X, C[1]->X), C[2]->X), Width);
    const INT X1 = High(std::max(std::max(C[0]->X, C[1]->X), C[2]->X), Width);
    const INT Y0 = Low(std::min(std::min(C[0]->Y, C[1]->Y), C[2]->Y), Height);
    const INT Y1 = High(std::max(std::max(C[0]->Y, C[1]->Y), C[2]->Y), Height);
    if (X0 >= X1 || Y0 >= Y1)
        return;
    FTriangleWeights Weights(C[0]->X, C[0]->Y, C[1]->X, C[1]->Y, C[2]->X, C[2]->Y, Area);
    auto Shaded = [&](INT X, INT Y, FLOAT W0, FLOAT W1, FLOAT W2)
    {
        FLOAT W[3] = {W0, W1, W2};
        PerspectiveWeights(C, W);
        Pixels.Blend(X, Y, Shade.At(C, W), Shade.GetStyle());
    };
    if (X1 - X0 > FTriangleRows::NarrowWidth)
    {
        // A wide triangle's rows: the span where each crosses it.
        const FTriangleRows Rows(C[0]->X, C[0]->Y, C[1]->X, C[1]->Y, C[2]->X, C[2]->Y);
        for (INT Y = Y0; Y < Y1; Y++)
        {
            INT From, To;
            if (!Rows.Span(Y, X0, X1, From, To))
                continue;
            Weights.SetRow(Y);
            Weights.Span(From, To, [&](INT X, FLOAT W0, FLOAT W1, FLOAT W2) { Shaded(X, Y, W0, W1, W2); });
        }
        return;
    }
    // A narrow one's rows are tested whole, as FTriangleRows gives them; a
    // box of at most 2 x 2, the most common, at once.
    if (X1 - X0 <= 2 && Y1 - Y0 <= 2)
    {
        FLOAT W[3][4];
        unsigned In = Weights.Quad(X0, Y0, W) & FTriangleWeights::QuadLanes(X1 - X0, Y1 - Y0);
        while (In)
        {
            const INT i = __builtin_ctz(In);
            In &= In - 1u;
            Shaded(X0 + i % 2, Y0 + i / 2, W[0][i], W[1][i], W[2][i]);
        }
        return;
    }
    for (INT Y = Y0; Y < Y1; Y++)
    {
        Weights.SetRow(Y);
        for (INT X = X0; X < X1; X++)
        {
            FLOAT W0, W1, W2;
            if (Weights.One(X, W0, W1, W2))
                Shaded(X, Y, W0, W1, W2);
        }
    }
}

// Cuts the line A-B to the picture's box (Liang-Barsky); false when none of
// it is inside.
bool ClipLine(FLOAT& T0, FLOAT& T1, const FParticleCorner& A, const FParticleCorner& B, INT Width, INT Height)
{
    const FLOAT DX = B.X - A.X, DY = B.Y - A.Y;
    const FLOAT P[4] = {-DX, DX, -DY, DY};
    const FLOAT Q[4] = {A.X, FLOAT(Width) - A.X, A.Y, FLOAT(Height) - A.Y};
    T0 = 0.f, T1 = 1.f;
    for (INT i = 0; i < 4; i++)
    {
        if (P[i] == 0.f)
        {
            if (Q[i] < 0.f)
                return false;
            continue;
        }
        const FLOAT T = Q[i] / P[i];
        if (P[i] < 0.f)
            T0 = std::max(T0, T);
        else
            T1 = std::min(T1, T);
    }
    return T0 <= T1;
}

// One pixel wide, a pixel a step along the longer axis, shaded as the
// triangle's points along the edge are.
void DrawParticleLine(FCanvasPixels& Pixels, const FParticleShade& Shade, const FParticleCorner& A,
                      const FParticleCorner& B)
{
    FLOAT T0, T1;
    if (!ClipLine(T0, T1, A, B, Pixels.GetWidth(), Pixels.GetHeight()))
        return;
    const FLOAT DX = B.X - A.X, DY = B.Y - A.Y;
    const INT Steps = Max(1, INT(std::ceil(std::max(std::fabs(DX), std::fabs(DY)) * (T1 - T0))));
    const FParticleCorner* const Ends[3] = {&A, &B, &B};
    for (INT i = 0; i <= Steps; i++)
    {
        const FLOAT T = T0 + (T1 - T0) * i / Steps;
        const INT X = INT(std::floor(A.X + DX * T)), Y = INT(std::floor(A.Y + DY * T));
        if (X < 0 || Y < 0 || X >= Pixels.GetWidth() || Y >= Pixels.GetHeight())
            continue;
        FLOAT W[3] = {1.f - T, T, 0.f};
        PerspectiveWeights(Ends, W);
        Pixels.Blend(X, Y, Shade.At(Ends, W), Shade.GetStyle());
    }
}

// The distinct edges of a wireframe, each drawn once however many triangles
// share it.
void DrawParticleEdges(FCanvasPixels& Pixels, const FParticleShade& Shade, const FParticleCorner* Corners,
                       const std::vector<INT>& Triangles)
{
    std::unordered_set<unsigned long long> Drawn;
    for (size_t t = 0; t + 2 < Triangles.size(); t += 3)
        for (INT e = 0; e < 3; e++)
        {
            const INT A = Triangles[t + e], B = Triangles[t + (e + 1) % 3];
            if (A == B)
                continue;
            const unsigned long long Key =
                (unsigned long long)(unsigned)std::min(A, B) << 32 | (unsigned)std::max(A, B);
            if (Drawn.insert(Key).second)
                DrawParticleLine(Pixels, Shade, Corners[A], Corners[B]);
        }
}
} // namespace

bool FRenderInterface::DrawParticlePrimitives(EPrimitiveType Type, INT FirstIndex, INT NumPrimitives)
{
    UParticleMaterial* Particle = Cast<UParticleMaterial>(Material);
    if (!Particle || (Type != PT_TriangleList && Type != PT_TriangleStrip))
        return false;
    FCanvasPixels* Pixels = PicturePixels();
    if (!Pixels || !Vertices || !Indices || VertexStride < ParticleStride || NumPrimitives <= 0)
        return true;
    const BYTE* Stream = static_cast<const BYTE*>(Vertices);
    const FViewProjection View(*SceneNode);
    // The thread's buffers, kept between draws.
    thread_local std::vector<FParticleCorner> Corners;
    thread_local std::vector<INT> Triangles;
    Corners.resize(size_t(Max(VertexCount, 0)));
    Triangles.clear();
    FParticleCorner* const Projected = Corners.data();
    const INT Stride = VertexStride;
    INT InFront = 0;
    View.ProjectAll(
        Transform, VertexCount,
        [Stream, Stride](INT V)
        {
            FVector P;
            std::memcpy(&P, Stream + size_t(V) * Stride, sizeof(P));
            return P;
        },
        [Stream, Stride, Projected, &InFront](INT V, const FPlane& S)
        {
            InFront += S.W > 0.f;
            const BYTE* At = Stream + size_t(V) * Stride;
            DWORD Colour;
            FLOAT UV[2];
            std::memcpy(&Colour, At + ColourOffset, sizeof(Colour));
            std::memcpy(UV, At + TexCoordOffset, sizeof(UV));
            Projected[V] = FParticleCorner{S.X,
                                           S.Y,
                                           std::max(S.Z, 1e-3f),
                                           FLOAT((Colour >> 16) & 0xFF),
                                           FLOAT((Colour >> 8) & 0xFF),
                                           FLOAT(Colour & 0xFF),
                                           FLOAT(Colour >> 24),
                                           UV[0],
                                           UV[1],
                                           S.W > 0.f};
        });
    const FTexelSource Texels(Particle->BitmapMaterial);
    const FParticleShade Shade(Texels, StyleOf(Particle->ParticleBlending));
    // The triangles whose corners are all in front of the viewer, filled
    // in their order, or for a wireframe gathered for their edges.
    const WORD* const Used = Indices + FirstIndex;
    // Where every index names a vertex of the stream and every vertex is
    // in front (a trail's strip), the triangles' corners are taken without
    // a test each.
    WORD Least, Most;
    IndexRange(Used, Type == PT_TriangleList ? 3 * NumPrimitives : NumPrimitives + 2, Least, Most);
    const bool bAllDrawn =
        InFront == VertexCount && BaseVertex + Least >= 0 && BaseVertex + Most < VertexCount;
    const INT Step = Type == PT_TriangleList ? 3 : 1;
    for (INT i = 0; i < NumPrimitives; i++)
    {
        INT Corner[3];
        if (bAllDrawn)
            for (INT k = 0; k < 3; k++)
                Corner[k] = BaseVertex + Used[Step * i + k];
        else if (!TriangleVertices(Type, Used, i, BaseVertex, VertexCount, Corner) ||
                 !(Projected[Corner[0]].bInFront && Projected[Corner[1]].bInFront &&
                   Projected[Corner[2]].bInFront))
            continue;
        if (Particle->Wireframe)
            Triangles.insert(Triangles.end(), Corner, Corner + 3);
        else
        {
            const FParticleCorner* const C[3] = {&Projected[Corner[0]], &Projected[Corner[1]],
                                                 &Projected[Corner[2]]};
            FillParticleTriangle(*Pixels, Shade, C);
        }
    }
    if (Particle->Wireframe)
        DrawParticleEdges(*Pixels, Shade, Projected, Triangles);
    return true;
}
