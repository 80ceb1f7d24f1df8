// The stand-in's picture of the scene: the triangles a frame submits,
// projected through its scene node and filled into the canvas's pixels in
// their vertex colours, blended by their alpha; in the level render of a
// frame against its depth buffer, with the fog and the actors' fades
// (DepthRaster.cpp). There is no texture or lighting.
#include "CanvasPixels.h"
#include "DepthRaster.h"
#include "IndexRange.h"
#include "Material.h"
#include "PixelBlend.h"
#include "SceneNode.h"
#include "TriangleRows.h"
#include "TriangleWeights.h"
#include "ViewProjection.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace
{
// The vertex layout the fill reads: a position, then a diffuse colour.
constexpr INT ColourOffset = 12;
constexpr INT MinStride = ColourOffset + 4;

// A corner on the screen, its colour's channels (R, G, B, A) as the
// floats the mix multiplies.
struct FScreenCorner
{
    FLOAT X, Y;
    // Ahead of the viewer: triangles behind are not filled.
    bool bOnScreen;
    alignas(16) FLOAT Colour[4];
};

// The corners' colours of a triangle mixed by a pixel's weights (A * W0 +
// B * W1 + D * W2 a channel, in that order), each rounded to a byte half
// away from zero, held to 0 to 255 (0 for what is not a number), and put
// over the pixel: the four channels at once where the processor has 16-byte
// registers.
class FCornerColours
{
public:
    FCornerColours(const FScreenCorner& C0, const FScreenCorner& C1, const FScreenCorner& C2)
#if defined(__SSE2__)
        : Lanes{_mm_load_ps(C0.Colour), _mm_load_ps(C1.Colour), _mm_load_ps(C2.Colour)}
#else
        : C{&C0, &C1, &C2}
#endif
    {
    }

    void Blend(BYTE* P, FLOAT W0, FLOAT W1, FLOAT W2) const
    {
#if defined(__SSE2__)
        const __m128 V = _mm_add_ps(
            _mm_add_ps(_mm_mul_ps(Lanes[0], _mm_set1_ps(W0)), _mm_mul_ps(Lanes[1], _mm_set1_ps(W1))),
            _mm_mul_ps(Lanes[2], _mm_set1_ps(W2)));
        const __m128 Positive = _mm_cmpgt_ps(V, _mm_setzero_ps());
        const __m128 Full = _mm_cmpge_ps(V, _mm_set1_ps(255.f));
        const __m128 Held = _mm_min_ps(_mm_and_ps(V, Positive), _mm_set1_ps(255.f));
        const __m128i Whole = _mm_cvttps_epi32(Held);
        const __m128 Up = _mm_cmpge_ps(_mm_sub_ps(Held, _mm_cvtepi32_ps(Whole)), _mm_set1_ps(0.5f));
        __m128i I = _mm_sub_epi32(Whole, _mm_castps_si128(Up));
        I = _mm_or_si128(_mm_andnot_si128(_mm_castps_si128(Full), I),
                         _mm_and_si128(_mm_castps_si128(Full), _mm_set1_epi32(255)));
        I = _mm_packs_epi32(I, I);
        const INT Bytes = _mm_cvtsi128_si32(_mm_packus_epi16(I, I));
        PixelBlend::Alpha(P, Bytes & 0xFF, (Bytes >> 8) & 0xFF, (Bytes >> 16) & 0xFF, (Bytes >> 24) & 0xFF);
#else
        auto Mix = [&](INT k)
        { return RoundedByte(C[0]->Colour[k] * W0 + C[1]->Colour[k] * W1 + C[2]->Colour[k] * W2); };
        PixelBlend::Alpha(P, Mix(0), Mix(1), Mix(2), Mix(3));
#endif
    }

private:
#if defined(__SSE2__)
    __m128 Lanes[3];
#else
    // Clamp(appRound(V), 0, 255) without the library call: rounded half
    // away from zero (V - its whole part is exact below 2^23); what is not a
    // number gives 0, as lround's answer for it does once clamped.
    static BYTE RoundedByte(FLOAT V)
    {
        if (!(V > 0.f))
            return 0;
        if (V >= 255.f)
            return 255;
        const INT Whole = INT(V);
        return static_cast<BYTE>(V - FLOAT(Whole) >= 0.5f ? Whole + 1 : Whole);
    }
    const FScreenCorner* C[3];
#endif
};

// The pixels tested against a triangle, columns [X0, X1) and rows
// [Y0, Y1).
struct FCandidates
{
    INT X0, X1, Y0, Y1;
};

// Corners nearer the screen than this take the narrow candidates below.
constexpr FLOAT NearRange = 4096.f;
// The margins are held to this, and the bounds are made ints through a
// bias above both together.
constexpr FLOAT MaxMargin = 16384.f;
constexpr FLOAT Bias = 32768.f;

// At most ceil(V), for V within the bias: ceil(V) is Bias - floor(Bias -
// V), and the biased difference rounds to no less than Bias - ceil(V),
// which is a float.
inline INT AtMostCeil(FLOAT V)
{
    return INT(Bias) - INT(Bias - V);
}

// At least floor(V) + 1, for V within the bias.
inline INT AboveFloor(FLOAT V)
{
    return INT(V + (Bias + 1.f)) - INT(Bias);
}

// The candidates of a triangle whose corners are near the screen: the
// columns and rows whose centres lie within its bounding box widened by
// what the per-pixel test's rounding can reach. A centre D outside the box
// in X has a barycentric weight of at most -D / (2 * width): the test's
// numerators, off by at most about 60 units of rounding times the square
// of the largest corner distance, cannot reach that. The bound is taken
// ten times over, and only for triangles whose area is far above the
// rounding of the area itself (others take their whole box), so that every
// pixel the test accepts stays a candidate. A sub-pixel triangle between
// pixel centres has none.
FCandidates NearCandidates(FLOAT MinX, FLOAT MaxX, FLOAT MinY, FLOAT MaxY, FLOAT Area, INT Width, INT Height)
{
    const FLOAT W = MaxX - MinX, H = MaxY - MinY, Size = std::fabs(Area);
    if (Size < 1e-3f * W * H)
        return FCandidates{std::max(0, FloorInt(MinX)), std::min(Width, CeilInt(MaxX)),
                           std::max(0, FloorInt(MinY)), std::min(Height, CeilInt(MaxY))};
    const FLOAT Reach = std::max(W, H) + 1.f;
    const FLOAT Rounding = 6e-5f * (Reach * Reach + Size) / Size;
    // The rounding of the bounds themselves, below this range.
    const FLOAT Slack = 1e-3f;
    const FLOAT MX = std::min(2.f * W * Rounding + Slack, MaxMargin);
    const FLOAT MY = std::min(2.f * H * Rounding + Slack, MaxMargin);
    return FCandidates{
        std::max(0, AtMostCeil(MinX - MX - 0.5f)), std::min(Width, AboveFloor(MaxX + MX - 0.5f)),
        std::max(0, AtMostCeil(MinY - MY - 0.5f)), std::min(Height, AboveFloor(MaxY + MY - 0.5f))};
}

// The bounding box's pixels of any triangle (its corners far off or not
// numbers).
FCandidates FarCandidates(const FScreenCorner& C0, const FScreenCorner& C1, const FScreenCorner& C2,
                          INT Width, INT Height)
{
    const FLOAT Left = std::max(0.f, std::floor(std::min({C0.X, C1.X, C2.X})));
    const FLOAT Top = std::max(0.f, std::floor(std::min({C0.Y, C1.Y, C2.Y})));
    const FLOAT Right = std::min(FLOAT(Width), std::ceil(std::max({C0.X, C1.X, C2.X})));
    const FLOAT Bottom = std::min(FLOAT(Height), std::ceil(std::max({C0.Y, C1.Y, C2.Y})));
    // Held to the picture before they become ints.
    return FCandidates{INT(std::min(Left, FLOAT(Width))), INT(std::max(Right, 0.f)),
                       INT(std::min(Top, FLOAT(Height))), INT(std::max(Bottom, 0.f))};
}

// The least and the greatest of three numbers (of numbers only: the near
// test below refuses corners that are not).
inline void Bounds3(FLOAT A, FLOAT B, FLOAT C, FLOAT& Min, FLOAT& Max)
{
    Min = std::min(std::min(A, B), C);
    Max = std::max(std::max(A, B), C);
}

// Fills the candidates Box of the triangle (of doubled signed area Area)
// whose centres lie inside it, the colours interpolated between the
// corners. Inline in the trails' loop: its call would cost about what a
// triangle of a pixel or two does.
[[gnu::always_inline]] inline void FillCandidates(FCanvasPixels& Pixels, const FScreenCorner& C0,
                                                  const FScreenCorner& C1, const FScreenCorner& C2,
                                                  FLOAT Area, const FCandidates& Box)
{
    if (Box.X0 >= Box.X1 || Box.Y0 >= Box.Y1)
        return;
    const INT Width = Pixels.GetWidth();
    BYTE* const Data = Pixels.MutableBytes().data();
    FTriangleWeights Weights(C0.X, C0.Y, C1.X, C1.Y, C2.X, C2.Y, Area);
    const FCornerColours Colours(C0, C1, C2);
    if (Box.X1 - Box.X0 > FTriangleRows::NarrowWidth)
    {
        // A wide triangle's rows: the span where each crosses it.
        const FTriangleRows Rows(C0.X, C0.Y, C1.X, C1.Y, C2.X, C2.Y);
        for (INT Y = Box.Y0; Y < Box.Y1; Y++)
        {
            INT From, To;
            if (!Rows.Span(Y, Box.X0, Box.X1, From, To))
                continue;
            BYTE* const Row = Data + size_t(Y) * Width * 4;
            Weights.SetRow(Y);
            Weights.Span(From, To,
                         [&](INT X, FLOAT W0, FLOAT W1, FLOAT W2)
                         { Colours.Blend(Row + 4 * X, W0, W1, W2); });
        }
        return;
    }
    // A narrow one's rows are tested whole, as FTriangleRows gives them; a
    // box of at most 2 x 2, the most common, at once.
    if (Box.X1 - Box.X0 <= 2 && Box.Y1 - Box.Y0 <= 2)
    {
        FLOAT W[3][4];
        unsigned In =
            Weights.Quad(Box.X0, Box.Y0, W) & FTriangleWeights::QuadLanes(Box.X1 - Box.X0, Box.Y1 - Box.Y0);
        while (In)
        {
            const INT i = __builtin_ctz(In);
            In &= In - 1u;
            Colours.Blend(Data + (size_t(Box.Y0 + i / 2) * Width + Box.X0 + i % 2) * 4, W[0][i], W[1][i],
                          W[2][i]);
        }
        return;
    }
    for (INT Y = Box.Y0; Y < Box.Y1; Y++)
    {
        BYTE* const Row = Data + size_t(Y) * Width * 4;
        Weights.SetRow(Y);
        for (INT X = Box.X0; X < Box.X1; X++)
        {
            FLOAT W0, W1, W2;
            if (Weights.One(X, W0, W1, W2))
                Colours.Blend(Row + 4 * X, W0, W1, W2);
        }
    }
}

// The doubled signed area of a triangle on the screen.
inline FLOAT ScreenArea(const FScreenCorner& C0, const FScreenCorner& C1, const FScreenCorner& C2)
{
    return (C1.X - C0.X) * (C2.Y - C0.Y) - (C2.X - C0.X) * (C1.Y - C0.Y);
}

// Fills the pixels whose centres lie inside the triangle, the colours
// interpolated between the corners.
void Fill(FCanvasPixels& Pixels, const FScreenCorner& C0, const FScreenCorner& C1, const FScreenCorner& C2)
{
    const FLOAT Area = ScreenArea(C0, C1, C2);
    if (std::fabs(Area) < 1e-6f)
        return;
    const INT Width = Pixels.GetWidth(), Height = Pixels.GetHeight();
    FLOAT MinX, MaxX, MinY, MaxY;
    Bounds3(C0.X, C1.X, C2.X, MinX, MaxX);
    Bounds3(C0.Y, C1.Y, C2.Y, MinY, MaxY);
    // Written so that corners that are not numbers are not near (their
    // area is not a number).
    const bool bNear =
        Area == Area && MinX > -NearRange && MaxX < NearRange && MinY > -NearRange && MaxY < NearRange;
    const FCandidates Box = bNear ? NearCandidates(MinX, MaxX, MinY, MaxY, Area, Width, Height)
                                  : FarCandidates(C0, C1, C2, Width, Height);
    FillCandidates(Pixels, C0, C1, C2, Area, Box);
}

#if defined(__SSE2__)
// Four triangles' set-up at once, lane i the triangle T[i]: the trails
// draw tens of thousands of triangles of a pixel or two, whose cost is
// this set-up more than their pixels. Each lane works the area, the bounds,
// the near test and NearCandidates with the very float operations of Fill
// (a float operation of a lane is the scalar one, and a min or max takes
// its operands in the order std::min and std::max compare them), so the
// boxes are the same to the bit; only the ints' clamps to the picture are
// left to each lane.
class FFourSetups
{
public:
    FFourSetups(const FScreenCorner* const (&T)[4][3], INT InWidth, INT InHeight)
    {
        auto Lanes = [&T](INT k, FLOAT FScreenCorner::*Field)
        { return _mm_setr_ps(T[0][k]->*Field, T[1][k]->*Field, T[2][k]->*Field, T[3][k]->*Field); };
        const __m128 X0 = Lanes(0, &FScreenCorner::X), X1 = Lanes(1, &FScreenCorner::X),
                     X2 = Lanes(2, &FScreenCorner::X);
        const __m128 Y0 = Lanes(0, &FScreenCorner::Y), Y1 = Lanes(1, &FScreenCorner::Y),
                     Y2 = Lanes(2, &FScreenCorner::Y);
        const __m128 Area = _mm_sub_ps(_mm_mul_ps(_mm_sub_ps(X1, X0), _mm_sub_ps(Y2, Y0)),
                                       _mm_mul_ps(_mm_sub_ps(X2, X0), _mm_sub_ps(Y1, Y0)));
        _mm_store_ps(Areas, Area);
        // min(min(A, B), C) and max(max(A, B), C) as std::min and std::max.
        const __m128 MinX = _mm_min_ps(X2, _mm_min_ps(X1, X0)), MaxX = _mm_max_ps(X2, _mm_max_ps(X1, X0));
        const __m128 MinY = _mm_min_ps(Y2, _mm_min_ps(Y1, Y0)), MaxY = _mm_max_ps(Y2, _mm_max_ps(Y1, Y0));
        const __m128 Size = _mm_andnot_ps(_mm_set1_ps(-0.f), Area);
        const __m128 Range = _mm_set1_ps(NearRange), Less = _mm_set1_ps(-NearRange);
        const __m128 Near =
            _mm_and_ps(_mm_and_ps(_mm_cmpeq_ps(Area, Area),
                                  _mm_and_ps(_mm_cmpgt_ps(MinX, Less), _mm_cmplt_ps(MaxX, Range))),
                       _mm_and_ps(_mm_cmpgt_ps(MinY, Less), _mm_cmplt_ps(MaxY, Range)));
        const __m128 Tiny = _mm_cmplt_ps(Size, _mm_set1_ps(1e-6f));
        NearLanes = unsigned(_mm_movemask_ps(Near));
        FilledLanes = unsigned(~_mm_movemask_ps(Tiny)) & 15u;
        // NearCandidates, lane by lane.
        const __m128 W = _mm_sub_ps(MaxX, MinX), H = _mm_sub_ps(MaxY, MinY);
        const __m128 Whole = _mm_cmplt_ps(Size, _mm_mul_ps(_mm_mul_ps(_mm_set1_ps(1e-3f), W), H));
        const __m128 Reach = _mm_add_ps(_mm_max_ps(H, W), _mm_set1_ps(1.f));
        const __m128 Rounding =
            _mm_div_ps(_mm_mul_ps(_mm_set1_ps(6e-5f), _mm_add_ps(_mm_mul_ps(Reach, Reach), Size)), Size);
        auto Margin = [&](__m128 Extent)
        {
            const __m128 M =
                _mm_add_ps(_mm_mul_ps(_mm_mul_ps(_mm_set1_ps(2.f), Extent), Rounding), _mm_set1_ps(Slack));
            return _mm_min_ps(_mm_set1_ps(MaxMargin), M);
        };
        const __m128 MX = Margin(W), MY = Margin(H);
        const __m128 Half = _mm_set1_ps(0.5f);
        auto Pick = [&Whole](__m128i Box, __m128i Edge)
        {
            return _mm_or_si128(_mm_and_si128(_mm_castps_si128(Whole), Box),
                                _mm_andnot_si128(_mm_castps_si128(Whole), Edge));
        };
        // Held to the picture: std::max(0, V) and std::min(Limit, V) of
        // each lane (a near lane's bounds are far inside the ints).
        const __m128i BoxL =
            AtLeastZero(Pick(Floor(MinX), AtMostCeil(_mm_sub_ps(_mm_sub_ps(MinX, MX), Half))));
        const __m128i BoxR =
            AtMost(InWidth, Pick(Ceil(MaxX), AboveFloor(_mm_sub_ps(_mm_add_ps(MaxX, MX), Half))));
        const __m128i BoxT =
            AtLeastZero(Pick(Floor(MinY), AtMostCeil(_mm_sub_ps(_mm_sub_ps(MinY, MY), Half))));
        const __m128i BoxB =
            AtMost(InHeight, Pick(Ceil(MaxY), AboveFloor(_mm_sub_ps(_mm_add_ps(MaxY, MY), Half))));
        _mm_store_si128(reinterpret_cast<__m128i*>(Left), BoxL);
        _mm_store_si128(reinterpret_cast<__m128i*>(Right), BoxR);
        _mm_store_si128(reinterpret_cast<__m128i*>(Top), BoxT);
        _mm_store_si128(reinterpret_cast<__m128i*>(Bottom), BoxB);
        // A near lane with no candidates is done.
        const __m128i Some = _mm_and_si128(_mm_cmpgt_epi32(BoxR, BoxL), _mm_cmpgt_epi32(BoxB, BoxT));
        FilledLanes &= ~(NearLanes & ~unsigned(_mm_movemask_ps(_mm_castsi128_ps(Some))));
    }

    // Whether lane i may have pixels to fill: an area not below the fill's
    // least and, for a near lane, candidates.
    bool Filled(INT i) const { return FilledLanes >> i & 1u; }
    FLOAT Area(INT i) const { return Areas[i]; }
    // Lane i's candidates, or false when its corners are not near (the
    // lane takes FarCandidates).
    bool Candidates(INT i, FCandidates& Box) const
    {
        if (!(NearLanes >> i & 1u))
            return false;
        Box = FCandidates{Left[i], Right[i], Top[i], Bottom[i]};
        return true;
    }

private:
    // FloorInt, CeilInt, AtMostCeil and AboveFloor of each lane.
    static __m128i Floor(__m128 V)
    {
        const __m128i I = _mm_cvttps_epi32(V);
        return _mm_add_epi32(I, _mm_castps_si128(_mm_cmpgt_ps(_mm_cvtepi32_ps(I), V)));
    }
    static __m128i Ceil(__m128 V)
    {
        const __m128i I = _mm_cvttps_epi32(V);
        return _mm_sub_epi32(I, _mm_castps_si128(_mm_cmplt_ps(_mm_cvtepi32_ps(I), V)));
    }
    static __m128i AtMostCeil(__m128 V)
    {
        return _mm_sub_epi32(_mm_set1_epi32(INT(Bias)), _mm_cvttps_epi32(_mm_sub_ps(_mm_set1_ps(Bias), V)));
    }
    static __m128i AtLeastZero(__m128i V) { return _mm_andnot_si128(_mm_srai_epi32(V, 31), V); }
    static __m128i AtMost(INT Limit, __m128i V)
    {
        const __m128i L = _mm_set1_epi32(Limit);
        return _mm_sub_epi32(L, AtLeastZero(_mm_sub_epi32(L, V)));
    }
    static __m128i AboveFloor(__m128 V)
    {
        return _mm_sub_epi32(_mm_cvttps_epi32(_mm_add_ps(V, _mm_set1_ps(Bias + 1.f))),
                             _mm_set1_epi32(INT(Bias)));
    }

    static constexpr FLOAT Slack = 1e-3f;
    alignas(16) FLOAT Areas[4];
    alignas(16) INT Left[4], Right[4], Top[4], Bottom[4];
    unsigned NearLanes = 0, FilledLanes = 0;
};

// Fills four triangles as Fill fills each, their set-up worked at once.
void FillFour(FCanvasPixels& Pixels, const FScreenCorner* const (&T)[4][3])
{
    const INT Width = Pixels.GetWidth(), Height = Pixels.GetHeight();
    const FFourSetups Setups(T, Width, Height);
    for (INT i = 0; i < 4; i++)
    {
        if (!Setups.Filled(i))
            continue;
        FCandidates Box;
        if (!Setups.Candidates(i, Box))
            Box = FarCandidates(*T[i][0], *T[i][1], *T[i][2], Width, Height);
        FillCandidates(Pixels, *T[i][0], *T[i][1], *T[i][2], Setups.Area(i), Box);
    }
}
#endif

// The thread's projected corners, kept between draws.
std::vector<FScreenCorner>& ProjectedCorners()
{
    thread_local std::vector<FScreenCorner> Corners;
    return Corners;
}
} // namespace

void FRenderInterface::FillTriangles(EPrimitiveType Type, INT FirstIndex, INT NumPrimitives)
{
    if ((Type != PT_TriangleList && Type != PT_TriangleStrip) || !Vertices || !Indices ||
        VertexStride < MinStride)
        return;
    FCanvasPixels* Pixels = PicturePixels();
    if (!Pixels)
        return;
    const BYTE* Stream = static_cast<const BYTE*>(Vertices);
    if (SceneDepth && Pixels == ScenePixels)
    {
        FillDepthTested(Type, Stream, FirstIndex, NumPrimitives);
        return;
    }
    // The vertices the triangles name lie between Lo and Hi; each of those
    // is projected once, however many triangles share it, four at a time
    // (those between that no triangle names are projected too, for
    // nothing).
    const WORD* const Used = Indices + FirstIndex;
    const INT IndexCount = NumPrimitives <= 0        ? 0
                           : Type == PT_TriangleList ? 3 * NumPrimitives
                                                     : NumPrimitives + 2;
    if (IndexCount <= 0 || VertexCount <= 0)
        return;
    WORD Least, Most;
    IndexRange(Used, IndexCount, Least, Most);
    const INT Lo = std::max(BaseVertex + Least, 0), Hi = std::min(BaseVertex + Most, VertexCount - 1);
    if (Hi < Lo)
        return;
    const INT Count = Hi - Lo + 1;
    std::vector<FScreenCorner>& Buffer = ProjectedCorners();
    Buffer.resize(size_t(Count));
    FScreenCorner* const Projected = Buffer.data();
    const BYTE* const First = Stream + size_t(Lo) * VertexStride;
    const INT Stride = VertexStride;
    INT InFront = 0;
    FViewProjection(*SceneNode)
        .ProjectAll(
            Transform, Count,
            [First, Stride](INT i)
            {
                FVector P;
                std::memcpy(&P, First + size_t(i) * Stride, sizeof(P));
                return P;
            },
            [First, Stride, Projected, &InFront](INT i, const FPlane& S)
            {
                InFront += S.W > 0.f;
                DWORD Colour;
                std::memcpy(&Colour, First + size_t(i) * Stride + ColourOffset, sizeof(Colour));
                Projected[i] = FScreenCorner{S.X,
                                             S.Y,
                                             S.W > 0.f,
                                             {FLOAT((Colour >> 16) & 0xFF), FLOAT((Colour >> 8) & 0xFF),
                                              FLOAT(Colour & 0xFF), FLOAT(Colour >> 24)}};
            });
    // A corner of the stream, or null when it names no vertex or is behind
    // the viewer.
    const unsigned Span = unsigned(Hi - Lo);
    auto Corner = [&](WORD Index) -> const FScreenCorner*
    {
        const unsigned V = unsigned(BaseVertex + Index - Lo);
        return V <= Span && Projected[V].bOnScreen ? &Projected[V] : nullptr;
    };
    const INT Step = Type == PT_TriangleList ? 3 : 1;
    INT i = 0;
#if defined(__SSE2__)
    // Four triangles at a time, their set-up at once, where every vertex
    // the draw names is in the stream and in front of the viewer (a
    // trail's strip): their corners are then taken without a test each.
    const bool bAllDrawn = InFront == Count && Lo == BaseVertex + Least && Hi == BaseVertex + Most;
    const INT Offset = BaseVertex - Lo;
    for (; bAllDrawn && i + 4 <= NumPrimitives; i += 4)
    {
        const FScreenCorner* Four[4][3];
        for (INT k = 0; k < 4; k++)
        {
            const WORD* const T = Used + Step * (i + k);
            Four[k][0] = &Projected[Offset + T[0]], Four[k][1] = &Projected[Offset + T[1]],
            Four[k][2] = &Projected[Offset + T[2]];
        }
        FillFour(*Pixels, Four);
    }
#endif
    for (; i < NumPrimitives; i++)
    {
        const WORD* const T = Used + Step * i;
        const FScreenCorner *A = Corner(T[0]), *B = Corner(T[1]), *D = Corner(T[2]);
        if (A && B && D)
            Fill(*Pixels, *A, *B, *D);
    }
}

namespace
{
FSceneShading ShadingOf(const FRenderInterface& RI)
{
    FSceneShading S;
    S.bFog = RI.bDistanceFog != 0;
    S.FogStart = RI.DistanceFogStart, S.FogEnd = RI.DistanceFogEnd, S.FogColour = RI.DistanceFogColor;
    S.Fade = RI.DrawFade;
    return S;
}

// The thread's corners of a submitted stream in the world.
std::vector<FSceneVertex>& WorldCorners()
{
    thread_local std::vector<FSceneVertex> Corners;
    return Corners;
}
} // namespace

void FRenderInterface::FillDepthTested(EPrimitiveType Type, const BYTE* Stream, INT FirstIndex,
                                       INT NumPrimitives)
{
    std::vector<FSceneVertex>& Corners = WorldCorners();
    Corners.resize(size_t(Max(VertexCount, 0)));
    for (INT V = 0; V < VertexCount; V++)
    {
        FVector P;
        DWORD Colour;
        std::memcpy(&P, Stream + size_t(V) * VertexStride, sizeof(P));
        std::memcpy(&Colour, Stream + size_t(V) * VertexStride + ColourOffset, sizeof(Colour));
        Corners[V] = FSceneVertex{Transform.TransformFVector(P), FColor(BYTE(Colour >> 16), BYTE(Colour >> 8),
                                                                        BYTE(Colour), BYTE(Colour >> 24))};
    }
    const FViewProjection View(*SceneNode);
    const FSceneShading Shading = ShadingOf(*this);
    const WORD* const Used = Indices + FirstIndex;
    for (INT i = 0; i < NumPrimitives; i++)
    {
        INT V[3];
        if (TriangleVertices(Type, Used, i, BaseVertex, VertexCount, V))
            DepthFillTriangle(*ScenePixels, *SceneDepth, View, Corners[V[0]], Corners[V[1]], Corners[V[2]],
                              Shading);
    }
}

void FRenderInterface::FillSceneTriangles(const FSceneVertex* Corners, INT CornerCount,
                                          const INT* TriangleIndices, INT TriangleCount)
{
    if (!ScenePixels || !SceneNode || !SceneDepth || !Corners || !TriangleIndices)
        return;
    const FViewProjection View(*SceneNode);
    const FSceneShading Shading = ShadingOf(*this);
    for (INT i = 0; i < TriangleCount; i++)
    {
        const INT* T = TriangleIndices + 3 * i;
        auto In = [CornerCount](INT V) { return V >= 0 && V < CornerCount; };
        if (In(T[0]) && In(T[1]) && In(T[2]))
            DepthFillTriangle(*ScenePixels, *SceneDepth, View, Corners[T[0]], Corners[T[1]], Corners[T[2]],
                              Shading);
    }
}

namespace
{
// The bloom's blur: a box of at least this radius, across and then down.
constexpr INT BlurRadius = 2;
constexpr INT PS_BlackWhite = 3;
constexpr INT PS_FadeBlackWhite = 4;

// One line of Count pixels Step bytes apart, box-blurred in place.
void BlurLine(BYTE* First, INT Count, INT Step, INT Radius, std::vector<BYTE>& Line)
{
    Line.resize(size_t(Count) * 4);
    for (INT i = 0; i < Count; i++)
        std::memcpy(&Line[size_t(i) * 4], First + size_t(i) * Step, 4);
    for (INT c = 0; c < 4; c++)
    {
        INT Sum = 0, Taken = 0;
        for (INT i = -Radius; i <= Radius; i++)
            if (i >= 0 && i < Count)
                Sum += Line[size_t(i) * 4 + c], Taken++;
        for (INT i = 0; i < Count; i++)
        {
            First[size_t(i) * Step + c] = static_cast<BYTE>(Sum / Max(Taken, 1));
            const INT Out = i - Radius, In = i + Radius + 1;
            if (Out >= 0)
                Sum -= Line[size_t(Out) * 4 + c], Taken--;
            if (In < Count)
                Sum += Line[size_t(In) * 4 + c], Taken++;
        }
    }
}

void BoxBlur(FCanvasPixels& Pixels, INT Radius)
{
    const INT W = Pixels.GetWidth(), H = Pixels.GetHeight();
    BYTE* Data = Pixels.MutableBytes().data();
    std::vector<BYTE> Line;
    for (INT Y = 0; Y < H; Y++)
        BlurLine(Data + size_t(Y) * W * 4, W, 4, Radius, Line);
    for (INT X = 0; X < W; X++)
        BlurLine(Data + size_t(X) * 4, H, W * 4, Radius, Line);
}

// The bloom's first pass keeps what is brighter than the threshold (the
// device's first parameter, 0 to 1 of full), stretched back to the full
// range, so that only the bright parts glow.
void BrightPass(FCanvasPixels& Pixels, FLOAT Threshold)
{
    const FLOAT T = Clamp(Threshold, 0.f, 0.95f) * 255.f;
    if (T <= 0.f)
        return;
    const FLOAT Stretch = 255.f / (255.f - T);
    std::vector<BYTE>& Bytes = Pixels.MutableBytes();
    for (size_t i = 0; i < Bytes.size(); i += 4)
        for (size_t c = 0; c < 3; c++)
            Bytes[i + c] = static_cast<BYTE>(Max(FLOAT(Bytes[i + c]) - T, 0.f) * Stretch + 0.5f);
}

// The pictures made for targets, freed with their targets (kept past the
// end of the process, as targets may outlive static objects).
using FMadePictures = std::unordered_map<const FRenderTarget*, std::unique_ptr<FCanvasPixels>>;
FMadePictures& MadePictures()
{
    static FMadePictures* Made = new FMadePictures;
    return *Made;
}

// The target's pixels at its size (made anew when it changed); a target of
// no size of its own (the screen) keeps the pixels it was lent.
FCanvasPixels* PixelsOf(FRenderTarget* Target)
{
    const INT W = Target->GetWidth(), H = Target->GetHeight();
    if (W <= 0 || H <= 0)
        return Target->Pixels;
    if (!Target->Pixels)
        Target->Pixels = (MadePictures()[Target] = std::make_unique<FCanvasPixels>()).get();
    if (Target->Pixels->GetWidth() != W || Target->Pixels->GetHeight() != H)
        Target->Pixels->Resize(W, H);
    return Target->Pixels;
}
} // namespace

FRenderTarget::~FRenderTarget()
{
    MadePictures().erase(this);
}

FCanvasPixels* FRenderInterface::PicturePixels()
{
    if (!ScenePixels)
        return nullptr;
    return Target ? PixelsOf(Target) : ScenePixels;
}

void FRenderInterface::PictureClear(FColor Color)
{
    if (FCanvasPixels* Pixels = PicturePixels())
        Pixels->Clear(Color);
}

void FRenderInterface::PictureCopy(FRenderTarget* InTarget)
{
    FCanvasPixels* Into = ScenePixels && InTarget ? PixelsOf(InTarget) : nullptr;
    if (!Into || Into == ScenePixels || !ScenePixels->GetWidth() || !ScenePixels->GetHeight())
        return;
    FCanvasPixels& To = *Into;
    const FCanvasPixels& From = *ScenePixels;
    // Each pixel of the target takes the frame's pixel at its place.
    for (INT Y = 0; Y < To.GetHeight(); Y++)
        for (INT X = 0; X < To.GetWidth(); X++)
            To.Put(X, Y,
                   From.Get(X * From.GetWidth() / To.GetWidth(), Y * From.GetHeight() / To.GetHeight()));
}

void FRenderInterface::PictureBloomPass()
{
    // The second parameter widens the blur (0.25 of it a pixel more).
    FCanvasPixels* Pixels = ScenePixels && Target && BloomPass >= 0 ? PixelsOf(Target) : nullptr;
    if (!Pixels)
        return;
    if (BloomPass == 0)
        BrightPass(*Pixels, BloomParameters[0]);
    BoxBlur(*Pixels, BlurRadius + INT(Clamp(BloomParameters[1], 0.f, 1.f) * 4.f + 0.5f));
}

FLOAT FRenderInterface::PictureGrey() const
{
    if (PixelShader == PS_BlackWhite)
        return 1.f;
    if (PixelShader == PS_FadeBlackWhite)
        return Clamp(PixelShaderConstants[1].X, 0.f, 1.f);
    return 0.f;
}
