#include "CanvasPixels.h"
#include "Material.h"
#include "PixelBlend.h"
#include "TriangleRows.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace
{
// The shade a material without texels is drawn in: dim, so that what is
// drawn over it (text) still shows.
const FColor FlatTexel(96, 96, 96, 255);

using PixelBlend::Div255;
using PixelBlend::Mul;

FColor Tint(FColor Texel, FColor Colour)
{
    return FColor(Mul(Texel.R, Colour.R), Mul(Texel.G, Colour.G), Mul(Texel.B, Colour.B),
                  Mul(Texel.A, Colour.A));
}

bool IsWhite(FColor C)
{
    return C.R == 255 && C.G == 255 && C.B == 255 && C.A == 255;
}

INT Wrap(INT I, INT Size)
{
    I %= Size;
    return I + (I < 0 ? Size : 0);
}

// How a render style puts a source over a pixel: by alpha (normal, masked,
// alpha and the rest), adding (translucent, additive, particle),
// subtracting, or multiplying (modulated, alpha unused).
enum class EBlend
{
    Alpha,
    Add,
    Subtract,
    Modulate
};

EBlend BlendOf(BYTE Style)
{
    switch (Style)
    {
    case STY_Translucent:
    case STY_Additive:
    case STY_Particle:
        return EBlend::Add;
    case STY_Subtractive:
        return EBlend::Subtract;
    case STY_Modulated:
        return EBlend::Modulate;
    default:
        return EBlend::Alpha;
    }
}

template <EBlend K> inline BYTE BlendChannel(INT P, INT S, INT A)
{
    if constexpr (K == EBlend::Alpha)
        return BYTE(Div255(S * A + P * (255 - A) + 127));
    else if constexpr (K == EBlend::Add)
        return BYTE(Min(255, P + Mul(S, A)));
    else if constexpr (K == EBlend::Subtract)
        return BYTE(Max(0, P - Mul(S, A)));
    else
        return BYTE(Min(255, Mul(P, S) * 2));
}

// One pixel (R, G, B, A bytes) blended with a source; the result is opaque.
template <EBlend K> inline void BlendPixel(BYTE* P, INT R, INT G, INT B, INT A)
{
    P[0] = BlendChannel<K>(P[0], R, A);
    P[1] = BlendChannel<K>(P[1], G, A);
    P[2] = BlendChannel<K>(P[2], B, A);
    P[3] = 255;
}

#if defined(__x86_64__)
// Processors with 32-byte registers take eight pixels at a time (asked
// while the library loads: the processor's features are read first).
const bool bEightAtATime = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));

// The pixels from P, eight at a time, blended by alpha with one colour; the
// number done. The pixels are unpacked to 16-bit lanes and packed again
// within each 16-byte half, so their order stays.
#define ZK_AVX2 __attribute__((target("avx2")))

// The lanes of the first Count (0 to 7) of eight pixels.
ZK_AVX2 inline __m256i FirstLanes(INT Count)
{
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(Count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

// Div255 in each 16-bit lane.
ZK_AVX2 inline __m256i Div255Lanes(__m256i X)
{
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(X, _mm256_set1_epi16(1)), _mm256_srli_epi16(X, 8)), 8);
}

// Eight pixels blended by alpha with one colour: Keep holds 255 - A in
// every lane, Source the colour's R * A + 127, G * A + 127, B * A + 127 and
// 0 for each pixel. The pixels are unpacked to 16-bit lanes and packed again
// within each 16-byte half, so their order stays.
ZK_AVX2 inline __m256i AlphaColourEight(__m256i Pixels, __m256i Keep, __m256i Source)
{
    const __m256i Zero = _mm256_setzero_si256();
    const __m256i Low =
        Div255Lanes(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(Pixels, Zero), Keep), Source));
    const __m256i High =
        Div255Lanes(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(Pixels, Zero), Keep), Source));
    return _mm256_or_si256(_mm256_packus_epi16(Low, High), _mm256_set1_epi32(INT(0xFF000000u)));
}

// The pixels from P, eight at a time, blended by alpha with one colour; the
// number done.
ZK_AVX2 INT AlphaColourEights(BYTE* P, INT Count, FColor S)
{
    const __m256i Keep = _mm256_set1_epi16(short(255 - S.A));
    const short R = short(S.R * S.A + 127), G = short(S.G * S.A + 127), B = short(S.B * S.A + 127);
    const __m256i Source = _mm256_setr_epi16(R, G, B, 0, R, G, B, 0, R, G, B, 0, R, G, B, 0);
    INT i = 0;
    for (; i + 8 <= Count; i += 8)
    {
        __m256i* At = reinterpret_cast<__m256i*>(P + 4 * i);
        _mm256_storeu_si256(At, AlphaColourEight(_mm256_loadu_si256(At), Keep, Source));
    }
    return i;
}

// Rows of Count pixels, Stride bytes apart, blended by alpha with one
// colour (an opaque one fills them); the last one to seven pixels of a row
// through masked loads and stores.
ZK_AVX2 void AlphaColourRows(BYTE* First, size_t Stride, INT Count, INT Rows, FColor S)
{
    const INT Whole = Count - Count % 8;
    const __m256i Tail = FirstLanes(Count % 8);
    if (S.A == 255)
    {
        const BYTE Opaque[4] = {S.R, S.G, S.B, 255};
        INT Pixel;
        std::memcpy(&Pixel, Opaque, 4);
        const __m256i Eight = _mm256_set1_epi32(Pixel);
        for (INT r = 0; r < Rows; r++, First += Stride)
        {
            for (INT i = 0; i < Whole; i += 8)
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(First + 4 * i), Eight);
            if (Whole < Count)
                _mm256_maskstore_epi32(reinterpret_cast<int*>(First + 4 * Whole), Tail, Eight);
        }
        return;
    }
    const __m256i Keep = _mm256_set1_epi16(short(255 - S.A));
    const short R = short(S.R * S.A + 127), G = short(S.G * S.A + 127), B = short(S.B * S.A + 127);
    const __m256i Source = _mm256_setr_epi16(R, G, B, 0, R, G, B, 0, R, G, B, 0, R, G, B, 0);
    for (INT r = 0; r < Rows; r++, First += Stride)
    {
        for (INT i = 0; i < Whole; i += 8)
        {
            __m256i* At = reinterpret_cast<__m256i*>(First + 4 * i);
            _mm256_storeu_si256(At, AlphaColourEight(_mm256_loadu_si256(At), Keep, Source));
        }
        if (Whole < Count)
        {
            int* At = reinterpret_cast<int*>(First + 4 * Whole);
            _mm256_maskstore_epi32(At, Tail, AlphaColourEight(_mm256_maskload_epi32(At, Tail), Keep, Source));
        }
    }
}

ZK_AVX2 INT FillEights(BYTE* P, INT Count, INT Pixel)
{
    const __m256i Eight = _mm256_set1_epi32(Pixel);
    INT i = 0;
    for (; i + 8 <= Count; i += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(P + 4 * i), Eight);
    return i;
}
#endif

// Count pixels from P blended by alpha with one colour, four at a time
// where the processor has 16-byte registers: in 16-bit lanes the blend and
// its division by 255 are exact.
INT AlphaColourQuads(BYTE* P, INT Count, FColor S)
{
    INT i = 0;
#if defined(__x86_64__)
    if (bEightAtATime)
        i = AlphaColourEights(P, Count, S);
#endif
#if defined(__SSE2__)
    const __m128i Zero = _mm_setzero_si128();
    const __m128i One = _mm_set1_epi16(1);
    const __m128i Keep = _mm_set1_epi16(short(255 - S.A));
    const short R = short(S.R * S.A + 127), G = short(S.G * S.A + 127), B = short(S.B * S.A + 127);
    const __m128i Source = _mm_setr_epi16(R, G, B, 0, R, G, B, 0);
    const __m128i Opaque = _mm_set1_epi32(INT(0xFF000000u));
    auto Blend = [&](__m128i Half)
    {
        Half = _mm_add_epi16(_mm_mullo_epi16(Half, Keep), Source);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(Half, One), _mm_srli_epi16(Half, 8)), 8);
    };
    auto Quad = [&](BYTE* At)
    {
        const __m128i Pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(At));
        const __m128i Low = Blend(_mm_unpacklo_epi8(Pixels, Zero));
        const __m128i High = Blend(_mm_unpackhi_epi8(Pixels, Zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(At), _mm_or_si128(_mm_packus_epi16(Low, High), Opaque));
    };
    for (; i + 4 <= Count; i += 4)
        Quad(P + 4 * i);
    if (i < Count)
    {
        // The last one to three pixels through a quad of their own.
        BYTE Rest[16] = {};
        const size_t Bytes = size_t(Count - i) * 4;
        std::memcpy(Rest, P + 4 * i, Bytes);
        Quad(Rest);
        std::memcpy(P + 4 * i, Rest, Bytes);
        i = Count;
    }
#else
    (void)P, (void)Count, (void)S;
#endif
    return i;
}

// Count pixels from P blended with one colour.
template <EBlend K> void ColourSpan(BYTE* P, INT Count, FColor S)
{
    INT i = 0;
    if (K == EBlend::Alpha && S.A == 255)
    {
        const BYTE Opaque[4] = {S.R, S.G, S.B, 255};
#if defined(__SSE2__)
        INT Pixel;
        std::memcpy(&Pixel, Opaque, 4);
#if defined(__x86_64__)
        if (bEightAtATime)
            i = FillEights(P, Count, Pixel);
#endif
        const __m128i Quad = _mm_set1_epi32(Pixel);
        for (; i + 4 <= Count; i += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(P + 4 * i), Quad);
#endif
        for (; i < Count; i++)
            std::memcpy(P + 4 * i, Opaque, 4);
        return;
    }
    if (K == EBlend::Alpha)
        i = AlphaColourQuads(P, Count, S);
    for (; i < Count; i++)
        BlendPixel<K>(P + 4 * i, S.R, S.G, S.B, S.A);
}

// The texels a span of pixels shows: a row of the texture and the column of
// each pixel, the texel's red and blue at byte RI and BI (green and alpha
// at 1 and 3), tinted unless bTint is off (a white tint changes nothing).
struct FTexelSpan
{
    const BYTE* Row;
    const INT* Columns;
    INT RI, BI;
    FColor Tint;
};

#if defined(__x86_64__)
// Half of eight pixels (two in each 16-byte half, in 16-bit lanes) with
// their texels put over them by alpha, the texels tinted first when bTint.
template <bool bTint> ZK_AVX2 inline __m256i AlphaTexelHalf(__m256i Texels, __m256i Pixels, __m256i Tint)
{
    if constexpr (bTint)
        Texels = Div255Lanes(_mm256_add_epi16(_mm256_mullo_epi16(Texels, Tint), _mm256_set1_epi16(127)));
    const __m256i A = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(Texels, 0xFF), 0xFF);
    const __m256i Keep = _mm256_sub_epi16(_mm256_set1_epi16(255), A);
    return Div255Lanes(
        _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(Texels, A), _mm256_mullo_epi16(Pixels, Keep)),
                         _mm256_set1_epi16(127)));
}

// A span of texels put over its pixels by alpha, eight at a time: the
// texels gathered by their columns, their bytes put in the order R, G, B,
// A; the last one to seven pixels through masks.
template <bool bTint> ZK_AVX2 void AlphaTexelEights(BYTE* P, INT Count, const FTexelSpan& T)
{
    const __m256i Order = T.RI == 0 ? _mm256_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                                       0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15)
                                    : _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15,
                                                       2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
    const short R = T.Tint.R, G = T.Tint.G, B = T.Tint.B, A = T.Tint.A;
    const __m256i Tint = _mm256_setr_epi16(R, G, B, A, R, G, B, A, R, G, B, A, R, G, B, A);
    const __m256i Zero = _mm256_setzero_si256();
    const __m256i Opaque = _mm256_set1_epi32(INT(0xFF000000u));
    const int* Row = reinterpret_cast<const int*>(T.Row);
    for (INT i = 0; i < Count; i += 8, P += 32)
    {
        const bool bWhole = Count - i >= 8;
        const __m256i Lanes = bWhole ? _mm256_set1_epi32(-1) : FirstLanes(Count - i);
        const __m256i Columns = bWhole ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(T.Columns + i))
                                       : _mm256_maskload_epi32(T.Columns + i, Lanes);
        const __m256i Texels =
            _mm256_shuffle_epi8(_mm256_mask_i32gather_epi32(Zero, Row, Columns, Lanes, 4), Order);
        const __m256i Pixels = bWhole ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(P))
                                      : _mm256_maskload_epi32(reinterpret_cast<const int*>(P), Lanes);
        const __m256i Low = AlphaTexelHalf<bTint>(_mm256_unpacklo_epi8(Texels, Zero),
                                                  _mm256_unpacklo_epi8(Pixels, Zero), Tint);
        const __m256i High = AlphaTexelHalf<bTint>(_mm256_unpackhi_epi8(Texels, Zero),
                                                   _mm256_unpackhi_epi8(Pixels, Zero), Tint);
        const __m256i Out = _mm256_or_si256(_mm256_packus_epi16(Low, High), Opaque);
        if (bWhole)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(P), Out);
        else
            _mm256_maskstore_epi32(reinterpret_cast<int*>(P), Lanes, Out);
    }
}
#endif

template <EBlend K, bool bTint> void TexelSpan(BYTE* P, INT Count, const FTexelSpan& T)
{
#if defined(__x86_64__)
    if constexpr (K == EBlend::Alpha)
        if (bEightAtATime)
        {
            AlphaTexelEights<bTint>(P, Count, T);
            return;
        }
#endif
    for (INT i = 0; i < Count; i++, P += 4)
    {
        const BYTE* Texel = T.Row + 4 * T.Columns[i];
        INT R = Texel[T.RI], G = Texel[1], B = Texel[T.BI], A = Texel[3];
        if constexpr (bTint)
            R = Mul(R, T.Tint.R), G = Mul(G, T.Tint.G), B = Mul(B, T.Tint.B), A = Mul(A, T.Tint.A);
        BlendPixel<K>(P, R, G, B, A);
    }
}

// The bytes of a pixel inside the picture.
inline BYTE* PixelOf(FCanvasPixels& Pixels, INT X, INT Y)
{
    return Pixels.MutableBytes().data() + (size_t(Y) * Pixels.GetWidth() + X) * 4;
}

// The texel column of each pixel of the tile being drawn, kept so that a
// frame's tiles allocate nothing.
std::vector<INT>& ColumnScratch()
{
    thread_local std::vector<INT> Columns;
    return Columns;
}

using FColourSpanFn = void (*)(BYTE*, INT, FColor);
using FTexelSpanFn = void (*)(BYTE*, INT, const FTexelSpan&);
using FBlendPixelFn = void (*)(BYTE*, INT, INT, INT, INT);

// The loops of each blend, in the order of EBlend.
constexpr FColourSpanFn ColourSpans[] = {&ColourSpan<EBlend::Alpha>, &ColourSpan<EBlend::Add>,
                                         &ColourSpan<EBlend::Subtract>, &ColourSpan<EBlend::Modulate>};
constexpr FTexelSpanFn TexelSpans[2][4] = {
    {&TexelSpan<EBlend::Alpha, false>, &TexelSpan<EBlend::Add, false>, &TexelSpan<EBlend::Subtract, false>,
     &TexelSpan<EBlend::Modulate, false>},
    {&TexelSpan<EBlend::Alpha, true>, &TexelSpan<EBlend::Add, true>, &TexelSpan<EBlend::Subtract, true>,
     &TexelSpan<EBlend::Modulate, true>}};
constexpr FBlendPixelFn BlendPixels[] = {&BlendPixel<EBlend::Alpha>, &BlendPixel<EBlend::Add>,
                                         &BlendPixel<EBlend::Subtract>, &BlendPixel<EBlend::Modulate>};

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
    // A texture, the common case, is neither a proxy nor a blend.
    UTexture* Texture = Cast<UTexture>(Material);
    if (const FCanvasPixels* Target = Texture ? nullptr : TargetPixelsOf(Material))
    {
        Texels = Target->Bytes().data();
        USize = Target->GetWidth();
        VSize = Target->GetHeight();
        bTargetPixels = USize > 0 && VSize > 0;
        if (!bTargetPixels)
            Texels = nullptr;
        return;
    }
    Texture = Texture ? Texture : TextureOf(Material);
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
    const BYTE Bytes[4] = {Colour.R, Colour.G, Colour.B, Colour.A};
    DWORD Pixel;
    std::memcpy(&Pixel, Bytes, 4);
    BYTE* P = Data.data();
    const size_t Count = Data.size() / 4;
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i Four = _mm_set1_epi32(INT(Pixel));
    for (; i + 4 <= Count; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(P + 4 * i), Four);
#endif
    for (; i < Count; i++)
        std::memcpy(P + 4 * i, &Pixel, 4);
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
    BlendPixels[INT(BlendOf(Style))](PixelOf(*this, X, Y), S.R, S.G, S.B, S.A);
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
    if (X0 >= X1 || Y0 >= Y1)
        return;
    const INT Count = X1 - X0;
    const INT Kind = INT(BlendOf(Style));
    if (!Source.HasTexels())
    {
        const FColor S = Tint(FlatTexel, Colour);
#if defined(__x86_64__)
        if (Kind == INT(EBlend::Alpha) && bEightAtATime)
        {
            AlphaColourRows(PixelOf(*this, X0, Y0), size_t(Width) * 4, Count, Y1 - Y0, S);
            return;
        }
#endif
        for (INT PY = Y0; PY < Y1; PY++)
            ColourSpans[Kind](PixelOf(*this, X0, PY), Count, S);
        return;
    }
    // The texel column of each pixel centre, found once for the tile (the
    // same float mapping for every row, so each pixel gets the texel it
    // would get on its own).
    std::vector<INT>& Columns = ColumnScratch();
    Columns.resize(size_t(Count));
    for (INT i = 0; i < Count; i++)
    {
        const INT PX = X0 + i;
        Columns[i] = Wrap(PixelIndex(std::floor(U + (PX + 0.5f - X) / XL * UL)), Source.USize);
    }
    FTexelSpan Span{nullptr, Columns.data(), Source.bTargetPixels ? 0 : 2, Source.bTargetPixels ? 2 : 0,
                    Colour};
    const FTexelSpanFn Loop = TexelSpans[!IsWhite(Colour)][Kind];
    for (INT PY = Y0; PY < Y1; PY++)
    {
        const INT TV = Wrap(PixelIndex(std::floor(V + (PY + 0.5f - Y) / YL * VL)), Source.VSize);
        if (Source.Grey > 0.f)
        {
            // A picture turned grey: each texel through the source.
            for (INT i = 0; i < Count; i++)
            {
                const FColor S = Tint(Source.Texel(Columns[i], TV), Colour);
                BlendPixels[Kind](PixelOf(*this, X0 + i, PY), S.R, S.G, S.B, S.A);
            }
            continue;
        }
        Span.Row = Source.Texels + size_t(TV) * Source.USize * 4;
        Loop(PixelOf(*this, X0, PY), Count, Span);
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
    const FBlendPixelFn BlendOne = BlendPixels[INT(BlendOf(Style))];
    const bool bDirect = Source.HasTexels() && Source.Grey <= 0.f;
    const INT RI = Source.bTargetPixels ? 0 : 2, BI = Source.bTargetPixels ? 2 : 0;
    const bool bTint = !IsWhite(Colour);
    const FTriangleRows Rows(T[0].X, T[0].Y, T[1].X, T[1].Y, T[2].X, T[2].Y);
    for (INT PY = Y0; PY < Y1; PY++)
    {
        BYTE* Row = PixelOf(*this, 0, PY);
        INT Left, Right;
        if (!Rows.Span(PY, X0, X1, Left, Right))
            continue;
        for (INT PX = Left; PX < Right; PX++)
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
            const INT IU = PixelIndex(std::floor(TU)), IV = PixelIndex(std::floor(TV));
            FColor S;
            if (bDirect)
            {
                const BYTE* Texel =
                    Source.Texels +
                    (size_t(Wrap(IV, Source.VSize)) * Source.USize + Wrap(IU, Source.USize)) * 4;
                S = FColor(Texel[RI], Texel[1], Texel[BI], Texel[3]);
            }
            else
                S = Source.Texel(IU, IV);
            if (bTint)
                S = Tint(S, Colour);
            BlendOne(Row + 4 * PX, S.R, S.G, S.B, S.A);
        }
    }
}

void FCanvasPixels::DrawCoverage(const BYTE* Coverage, INT MaskWidth, INT MaskHeight, INT X, INT Y,
                                 FColor Colour, const FPixelRect& Clip)
{
    const FPixelRect C = Cut(Clip);
    const INT MX0 = Max(0, C.Left - X), MX1 = Min(MaskWidth, C.Right - X);
    for (INT MY = Max(0, C.Top - Y); MY < MaskHeight && Y + MY < C.Bottom; MY++)
    {
        if (MX0 >= MX1)
            break;
        const BYTE* Cover = Coverage + MY * MaskWidth + MX0;
        BYTE* P = PixelOf(*this, X + MX0, Y + MY);
        for (INT i = 0; i < MX1 - MX0; i++, P += 4)
            if (Cover[i])
                BlendPixel<EBlend::Alpha>(P, Colour.R, Colour.G, Colour.B, Mul(Colour.A, Cover[i]));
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
