// Cool-down wipes: the part of a textured box that a clock hand has swept
// from twelve o'clock, drawn as up to eight triangles about its centre.
#include "CanvasColourModulate.h"
#include "Material.h"
#include "RenderDevice.h"

#include <cmath>

namespace
{
const DOUBLE HalfPi = 1.5707963267948966;

enum EEdge
{
    Top,
    Right,
    Bottom,
    Left
};

// One of the eight pieces, clockwise from twelve o'clock: from a boundary
// point to the next, on one edge; one end is the edge's middle, the other a
// corner.
struct FPiece
{
    FVector Start, End;
    EEdge Edge;
    bool bStartsAtMiddle;
};

struct FBox
{
    FLOAT X, Y, W, H;
    FLOAT X2() const { return X + W; }
    FLOAT Y2() const { return Y + H; }
    FLOAT CX() const { return X + W * 0.5f; }
    FLOAT CY() const { return Y + H * 0.5f; }
};

void Pieces(const FBox& B, bool bCounterClockwise, FPiece (&Out)[8])
{
    const FVector TopMid(B.CX(), B.Y, 0), TopRight(B.X2(), B.Y, 0), RightMid(B.X2(), B.CY(), 0),
        BottomRight(B.X2(), B.Y2(), 0), BottomMid(B.CX(), B.Y2(), 0), BottomLeft(B.X, B.Y2(), 0),
        LeftMid(B.X, B.CY(), 0), TopLeft(B.X, B.Y, 0);
    const FPiece Clockwise[8] = {
        {TopMid, TopRight, Top, true},         {TopRight, RightMid, Right, false},
        {RightMid, BottomRight, Right, true},  {BottomRight, BottomMid, Bottom, false},
        {BottomMid, BottomLeft, Bottom, true}, {BottomLeft, LeftMid, Left, false},
        {LeftMid, TopLeft, Left, true},        {TopLeft, TopMid, Top, false},
    };
    for (INT i = 0; i < 8; i++)
    {
        Out[i] = Clockwise[i];
        if (bCounterClockwise)
        {
            // The mirror image, left to right.
            Out[i].Start.X = 2.f * B.CX() - Out[i].Start.X;
            Out[i].End.X = 2.f * B.CX() - Out[i].End.X;
            Out[i].Edge = Out[i].Edge == Right ? Left : Out[i].Edge == Left ? Right : Out[i].Edge;
        }
    }
}

struct FWipe
{
    UCanvas& Canvas;
    FBox Box;
    UMaterial* Material;
    FLOAT MW, MH;
    FColor Colour;

    FVector TexelOf(const FVector& P) const
    {
        return FVector((P.X - Box.X) / Box.W * MW, (P.Y - Box.Y) / Box.H * MH, 0.f);
    }
    void Triangle(const FVector& A, const FVector& B, const FVector& C) const
    {
        TArray<FVector> Points{A, B, C};
        TArray<FVector> Texels{TexelOf(A), TexelOf(B), TexelOf(C)};
        Canvas.pCanvasUtil->DrawTriangle(Points, Texels, Material, Colour);
    }
    // The piece swept up to Phi of its span G.
    void Partial(const FPiece& Piece, DOUBLE G, DOUBLE Phi) const
    {
        const FVector Centre(Box.CX(), Box.CY(), 0.f);
        const DOUBLE HW = Box.W * 0.5, HH = Box.H * 0.5, D = std::sqrt(HW * HW + HH * HH);
        const DOUBLE Perpendicular = Piece.Edge == Top || Piece.Edge == Bottom ? HH : HW;
        const DOUBLE RS = Piece.bStartsAtMiddle ? Perpendicular : D,
                     RE = Piece.bStartsAtMiddle ? D : Perpendicular;
        const DOUBLE Den = std::sin(Phi) / RE + std::sin(G - Phi) / RS;
        if (Den <= 0.0)
            return;
        const DOUBLE R = Max(std::sin(G) / Den, Perpendicular);
        const DOUBLE Along = std::sqrt(Max(R * R - Perpendicular * Perpendicular, 0.0));
        const FVector& Middle = Piece.bStartsAtMiddle ? Piece.Start : Piece.End;
        const FVector& Corner = Piece.bStartsAtMiddle ? Piece.End : Piece.Start;
        const FVector Toward = Corner - Middle;
        const DOUBLE Length = std::sqrt(Toward.X * Toward.X + Toward.Y * Toward.Y);
        const FLOAT K = Length > 0.0 ? FLOAT(Along / Length) : 0.f;
        Triangle(Centre, Piece.Start, Middle + Toward * K);
    }
};

// The shared steps; Span(k) and Passed give each piece's angular span and
// whether the sweep has passed it, Advanced how far it went into it.
template <class FSpan, class FPassed, class FAdvanced>
void DrawClocked(UCanvas& Canvas, FLOAT Fraction, FLOAT X, FLOAT Y, FLOAT W, FLOAT H, UMaterial* Material,
                 FPlane Colour, bool bCounterClockwise, bool bInvert, FSpan Span, FPassed Passed,
                 FAdvanced Advanced)
{
    if (!Material || !Canvas.pCanvasUtil || W == 0.f || H == 0.f)
        return;
    Colour = CanvasModulated(Canvas, Colour);
    if (Canvas.bForceAlpha)
    {
        Colour.W = Canvas.ForcedAlpha;
        Canvas.Style = STY_Alpha;
    }
    FCanvasUtil& Util = *Canvas.pCanvasUtil;
    if (Util.PixelStyle != Canvas.Style)
        Util.Flush();
    Util.PixelStyle = Canvas.Style;
    const FLOAT MW = FLOAT(Material->MaterialUSize()), MH = FLOAT(Material->MaterialVSize());
    if (MW == 0.f || MH == 0.f)
        return;
    Fraction = Clamp(Fraction, 0.f, 0.999f);
    if (bInvert)
        Fraction = 1.f - Fraction;
    const FBox Box{X, Y, W, H};
    if (std::sqrt(W * 0.5 * W * 0.5 + H * 0.5 * H * 0.5) <= 0.0)
        return;
    const FWipe Wipe{Canvas, Box, Material, MW, MH, PlaneColor(Colour)};
    FPiece Piece[8];
    Pieces(Box, bCounterClockwise, Piece);
    const FVector Centre(Box.CX(), Box.CY(), 0.f);
    for (INT k = 0; k < 8; k++)
    {
        if (!Passed(Fraction, k))
        {
            Wipe.Partial(Piece[k], Span(k), Advanced(Fraction, k));
            return;
        }
        Wipe.Triangle(Centre, Piece[k].Start, Piece[k].End);
    }
}

bool OnTopOrBottom(INT k)
{
    return k == 0 || k == 3 || k == 4 || k == 7;
}
} // namespace

void UCanvas::DrawSquareClocked(FLOAT Fraction, FLOAT X, FLOAT Y, FLOAT W, FLOAT H, UMaterial* Material,
                                FPlane Colour, bool bCounterClockwise, bool bInvert)
{
    // Each eighth of the fraction sweeps one piece.
    DrawClocked(
        *this, Fraction, X, Y, W, H, Material, Colour, bCounterClockwise, bInvert,
        [](INT) { return 0.7853981852531433; }, [](FLOAT F, INT k) { return F >= FLOAT(k + 1) * 0.125f; },
        [](FLOAT F, INT k) { return (DOUBLE(F) - k * 0.125) * 8.0 * 0.785398; });
}

void UCanvas::DrawTileClocked(FLOAT Fraction, FLOAT X, FLOAT Y, FLOAT W, FLOAT H, UMaterial* Material,
                              FPlane Colour, bool bCounterClockwise, bool bInvert)
{
    // The sweep by true angle: the corners lie at A from the vertical.
    const DOUBLE HW = W * 0.5, HH = H * 0.5, D = std::sqrt(HW * HW + HH * HH);
    const DOUBLE A = D > 0.0 ? std::acos(HH / D) : 0.0;
    // Compared in single precision, as the sweep is computed.
    const FLOAT Ends[8] = {FLOAT(A),
                           1.5707964f,
                           FLOAT(HalfPi - A + 1.5707964),
                           3.1415927f,
                           FLOAT(3.1415927 + A),
                           4.712389f,
                           FLOAT(HalfPi - A + 4.712389),
                           6.2831855f};
    const auto Sweep = [](FLOAT F) { return F * 6.2831855f; };
    DrawClocked(
        *this, Fraction, X, Y, W, H, Material, Colour, bCounterClockwise, bInvert,
        [A](INT k) { return OnTopOrBottom(k) ? A : HalfPi - A; },
        [&](FLOAT F, INT k) { return Sweep(F) >= Ends[k]; },
        [&](FLOAT F, INT k) { return DOUBLE(Sweep(F)) - (k ? DOUBLE(Ends[k - 1]) : 0.0); });
}
