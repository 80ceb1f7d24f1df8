// Drawing ribbon B: the render-time update, then once a sheet one pass by
// draw mode: strips over the drawn list (five texture schemes, four
// triangle patterns), billboards on the sample points, or six strands of a
// camera-facing square swept along them.
#include "render/RibbonStrip.h"
#include "render/URibbonEmitterEx.h"

#include <vector>

namespace
{
// 16-bit indices reach 65,536 vertices, four a segment: points beyond are
// not drawn.
constexpr INT MaxStripPoints = 65536 / 4 + 1;

namespace RibbonExBRenderLocal
{
// A strip's buffers, the thread's, kept between strips.
struct FStripBuffers
{
    std::vector<FLOAT> Length1, Length2;
    // The triangles of the segments, of the draw mode IndicesMode: segment
    // k's are the same in every strip of a mode, so the list is only grown
    // while the mode stays.
    std::vector<WORD> Indices;
    INT IndicesMode = -1;
};

// Reached once a call through a function of its own: in a shared library
// every use of a thread's variable is a call, which the compiler repeats
// after each call it makes.
[[gnu::noinline]] FStripBuffers& StripBuffers()
{
    thread_local FStripBuffers Buffers;
    return Buffers;
}
} // namespace RibbonExBRenderLocal

// The sheets of the strips fan out on alternating sides: 0, -1, +1, -2, +2
// ... steps of SheetAngle degrees (turned into rotation units as the game
// does, 0.00872 a degree). (-1)^(s mod 2) is the sign.
INT StripSheetAngle(INT Sheet, INT SheetAngle)
{
    const double Sign = Sheet % 2 ? -1.0 : 1.0;
    const INT Steps = (Sheet + 1) / 2;
    return static_cast<INT>(Sign * Steps * SheetAngle * 0.00872 * 65536 * 0.15915494309189535);
}

// The two triangles of segment k (vertices from b = 4k) by draw mode, into
// Out(6k) on.
void SegmentIndices(BYTE DrawMode, INT k, WORD* Out)
{
    const INT b = 4 * k;
    Out += 6 * k;
    auto Add = [Out](std::initializer_list<INT> Vs)
    {
        WORD* To = Out;
        for (INT V : Vs)
            *To++ = static_cast<WORD>(V);
    };
    switch (DrawMode)
    {
    case RDM_CrossLines:
        // Degenerate: the wireframe shows the two cross lines.
        Add({b, b + 1, b, b + 2, b + 3, b + 2});
        break;
    case RDM_AlternateTriangles:
    {
        const INT c = k % 2 ? b - 4 : b;
        Add({c, c + 1, c + 2, c, c + 1, c + 2});
        break;
    }
    case RDM_HeadFan:
        Add({b + 2, b, 3, b + 2, b, 3});
        break;
    default:
        Add({b, b + 1, b + 2, b + 1, b + 3, b + 2});
        break;
    }
}

// Sets the U and V of the four vertices of segment k from the U of its two
// ends.
void SetSegmentUV(TArray<FRibbonVertex>& V, INT k, FLOAT UStart, FLOAT UEnd, FLOAT VMax)
{
    V(4 * k).U = V(4 * k + 1).U = UStart;
    V(4 * k + 2).U = V(4 * k + 3).U = UEnd;
    V(4 * k).V = V(4 * k + 2).V = 0.f;
    V(4 * k + 1).V = V(4 * k + 3).V = VMax;
}
} // namespace

INT URibbonEmitterEx_B::RenderParticles(FDynamicActor*, FLevelSceneNode* SceneNode, TList<FDynamicLight*>*,
                                        FRenderInterface* RI)
{
    bRenderUpdate = 1;
    UpdateParticles(LastDeltaTime);
    bRenderUpdate = 0;
    FParticle* Head = ActiveHead();
    if (TrailPoints.Num() < 2 || !Head || !RI)
        return 0;
    // The head never expires while the ribbon is drawn.
    Head->MaxLifetime = Head->Time + 1.f;
    FDrawFrame Frame{SceneNode, RI};
    Frame.RelativeAge = Head->MaxLifetime != 0.f ? Head->Time / Head->MaxLifetime : 0.f;
    Frame.GlobalScale = GetGlobalScale(Frame.RelativeAge);
    INT Drawn = 0;
    for (INT s = 0; s < ActiveSheetCount; s++)
    {
        if (DrawMode == RDM_Billboards)
            Drawn += DrawBillboards(Frame);
        else if (DrawMode == RDM_BoxStrands)
            Drawn += DrawBoxStrands(Frame, s);
        else
            Drawn += DrawStrip(Frame, DrawPoints, s, true);
    }
    return Drawn;
}

FColor URibbonEmitterEx_B::PointColour(INT k, INT m) const
{
    INT R = ColorR & 0xFF, G = ColorG & 0xFF, B = ColorB & 0xFF, A = ColorA & 0xFF;
    if (bFadeAlongRibbon && m > 0)
    {
        const FLOAT q = static_cast<FLOAT>(m - k) / m;
        if (DrawStyle == 1)
            A = static_cast<INT>(A * q);
        else
        {
            R = static_cast<INT>(R * q);
            G = static_cast<INT>(G * q);
            B = static_cast<INT>(B * q);
        }
    }
    return FColor(static_cast<BYTE>(R), static_cast<BYTE>(G), static_cast<BYTE>(B), static_cast<BYTE>(A));
}

INT URibbonEmitterEx_B::DrawStrip(const FDrawFrame& Frame, const TArray<FRibbonPointEx>& Points, INT Sheet,
                                  bool bStripPass)
{
    const INT n = Min(Points.Num(), MaxStripPoints);
    if (n < 2)
        return 0;
    const INT Angle =
        bStripPass ? StripSheetAngle(Sheet, SheetAngle) : Sheet * 32768 / Max(ActiveSheetCount, 1);
    FLOAT SheetScale = Frame.GlobalScale;
    if (bScaleSheets && SheetScales.Num())
        SheetScale *= SheetScales(Sheet % SheetScales.Num());
    const FRibbonStripTiming Timing(*this, n);
    // The strips keep their texture off the very border.
    const FLOAT UHead = bStripPass ? 0.005f : 0.f, UTail = bStripPass ? 0.995f : 1.f;
    const FLOAT V1 = bStripPass ? 0.005f : 0.f, V2 = bStripPass ? 0.995f : TexVMax;

    // Point i's vertex pair ends segment i - 1 and starts segment i, so an
    // interior pair is written twice.
    FRibbonVertexStream Stream;
    TArray<FRibbonVertex>& V = Stream.Vertices;
    V.Add(4 * (n - 1));
    auto Put = [&V, n](INT i, INT Side, const FRibbonVertex& Vertex)
    {
        if (i > 0)
            V(4 * (i - 1) + 2 + Side) = Vertex;
        if (i < n - 1)
            V(4 * i + Side) = Vertex;
    };
    auto At = [&V](INT i, INT Side) -> FRibbonVertex& { return i > 0 ? V(4 * (i - 1) + 2 + Side) : V(Side); };
    // The thread's buffers, kept between strips.
    RibbonExBRenderLocal::FStripBuffers& Buffers = RibbonExBRenderLocal::StripBuffers();
    std::vector<FLOAT>& Length1 = Buffers.Length1;
    std::vector<FLOAT>& Length2 = Buffers.Length2;
    std::vector<WORD>& Indices = Buffers.Indices;
    Length1.assign(n, 0.f);
    Length2.assign(n, 0.f);
    for (INT i = 0; i < n; i++)
    {
        const FRibbonPointEx& P = Points(i);
        const FLOAT Width = GetPointScale(Frame.RelativeAge, i + 1) * P.Width * SheetScale;
        FVector Axis = P.AxisNormal;
        // A turn by 0 leaves the axis as it is.
        if (ActiveSheetCount > 1 && Angle != 0)
            if (const FVector Dir = RibbonSheetDirection(Points, i, n); !Dir.IsZero())
                Axis = Axis.RotateAngleAxis(Angle, Dir);
        FLOAT t = i == 0 ? UHead : UTail;
        if (i > 0 && i < n - 1)
            t = bStripPass && bTextureUByLength ? UHead : bTextureUByLength ? 0.f : Timing.InteriorU(i, n);
        FVector A = P.Location + Axis * Width * (1.f - WidthSplit);
        FVector B = P.Location - Axis * Width * WidthSplit;
        if (i > 0)
        {
            const FVector PrevA = At(i - 1, 0).Position, PrevB = At(i - 1, 1).Position;
            if (Timing.Smoothed(i, n))
            {
                A += (PrevA - A) * Timing.f;
                B += (PrevB - B) * Timing.f;
            }
            Length1[i] = Length1[i - 1] + FDist(A, PrevA);
            Length2[i] = Length2[i - 1] + FDist(B, PrevB);
        }
        const DWORD Colour = PointColour(i, n).DWColor();
        Put(i, 0, FRibbonVertex{A, Colour, t * TextureUScale, V1});
        Put(i, 1, FRibbonVertex{B, Colour, t * TextureUScale, V2});
    }
    if (bTextureUByLength)
        for (INT i = 1; i < n - 1; i++)
        {
            V(4 * i).U = V(4 * (i - 1) + 2).U =
                Length1[n - 1] > 0.f ? Length1[i] / Length1[n - 1] * TextureUScale : 0.f;
            V(4 * i + 1).U = V(4 * (i - 1) + 3).U =
                Length2[n - 1] > 0.f ? Length2[i] / Length2[n - 1] * TextureUScale : 0.f;
        }
    if (bStripPass)
        ApplyTexCoordMode(V, n, Length1);

    const BYTE Mode = bStripPass ? DrawMode : static_cast<BYTE>(RDM_Strip);
    if (Buffers.IndicesMode != Mode)
        Indices.clear(), Buffers.IndicesMode = Mode;
    if (const INT Built = static_cast<INT>(Indices.size() / 6); Built < n - 1)
    {
        Indices.resize(6 * (n - 1));
        for (INT k = Built; k < n - 1; k++)
            SegmentIndices(Mode, k, Indices.data());
    }
    Submit(Frame, Stream, Indices, 2 * (n - 1), bStripPass);
    return n - 1;
}

void URibbonEmitterEx_B::ApplyTexCoordMode(TArray<FRibbonVertex>& V, INT n, const std::vector<FLOAT>& Length1)
{
    // Without a tile length there is no repeat to measure (not a supported
    // setting): U stays 0.
    const FLOAT PerTile = TexTileLength > 0.f ? 1.f / TexTileLength : 0.f;
    switch (TexCoordMode)
    {
    case RTC_PerSegment:
        for (INT k = 0; k < n - 1; k++)
            SetSegmentUV(V, k, 0.f, 1.f, TexVMax);
        break;
    case RTC_ByLength:
        for (INT k = 0; k < n - 1; k++)
            SetSegmentUV(V, k, Length1[k] * PerTile, Length1[k + 1] * PerTile, TexVMax);
        break;
    case RTC_Sticky:
        StickyTexCoords(V, n, PerTile);
        break;
    default:
        break;
    }
}

void URibbonEmitterEx_B::StickyTexCoords(TArray<FRibbonVertex>& V, INT n, FLOAT PerTile)
{
    // The first vertex of point i: its start vertex, or for the tail the
    // end vertex of the last segment.
    auto First = [&V, n](INT i) { return i < n - 1 ? V(4 * i).Position : V(4 * (i - 1) + 2).Position; };
    auto Fixed = [this](INT i)
    { return TrailPoints.IsValidIndex(i) && (TrailPoints(i).Flags & FRibbonPointEx::RPF_TexCoordFixed); };
    std::vector<FLOAT> U(n);
    FLOAT Run = 0.f;
    for (INT i = n - 1; i >= 0; i--)
    {
        if (Fixed(i))
            U[i] = TrailPoints(i).StoredU;
        else
        {
            if (i < n - 1 && Fixed(i + 1))
                U[i] = U[i + 1] + FDist(First(i), First(i + 1)) * PerTile;
            else if (i > 0 && Fixed(i - 1))
                U[i] = TrailPoints(i - 1).StoredU - FDist(First(i), First(i - 1)) * PerTile;
            else
            {
                if (i < n - 1)
                    Run += FDist(First(i), First(i + 1));
                U[i] = Run * PerTile;
            }
            if (TrailPoints.IsValidIndex(i))
            {
                TrailPoints(i).Flags |= FRibbonPointEx::RPF_TexCoordFixed;
                TrailPoints(i).StoredU = U[i];
            }
        }
    }
    for (INT k = 0; k < n - 1; k++)
        SetSegmentUV(V, k, U[k], U[k + 1], TexVMax);
}
