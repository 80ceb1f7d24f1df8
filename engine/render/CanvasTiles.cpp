// The canvas's nine-slice variants: limited to part of the texture, scaled
// from its quadrants, and at a depth.
#include "render/NineSlice.h"

#include "Canvas.h"
#include "Material.h"

namespace
{
void DrawPieces(UCanvas& Canvas, UMaterial* Material, const TArray<FSlicePiece>& Pieces, FLOAT Z)
{
    for (const FSlicePiece& P : Pieces)
        Canvas.DrawTile(Material, P.X, P.Y, P.W, P.H, P.U, P.V, P.UL, P.VL, Z, ColorPlane(Canvas.DrawColor),
                        FPlane());
}

// The source size: the given part when it lies inside the texture, else all.
INT SourceSize(FLOAT Part, INT Whole)
{
    return Part > 0.f && Part < FLOAT(Whole) ? INT(Part) : Whole;
}
} // namespace

void UCanvas::DrawTileStretchedULVL(UMaterial* Material, FLOAT Left, FLOAT Top, FLOAT Width, FLOAT Height,
                                    FLOAT UL, FLOAT VL)
{
    SetPos(Left, Top);
    if (!Material)
    {
        GNull->Log(TEXT("DrawTileStretchedULVL: Missing Material"));
        return;
    }
    if (Style == STY_None)
        return;
    const INT mW = SourceSize(UL, Material->MaterialUSize()), mH = SourceSize(VL, Material->MaterialVSize());
    DrawPieces(*this, Material, SliceNine(Left, Top, Width, Height, mW, mH), 0.f);
}

void UCanvas::DrawTileStretchedOrScaled(UMaterial* Material, FLOAT Left, FLOAT Top, FLOAT Width, FLOAT Height,
                                        FLOAT, FLOAT)
{
    SetPos(Left, Top);
    if (!Material)
    {
        GNull->Log(TEXT("DrawTileStretchedOrScaled: Missing Material"));
        return;
    }
    if (Style == STY_None)
        return;
    DrawPieces(
        *this, Material,
        SliceNine(Left, Top, Width, Height, Material->MaterialUSize(), Material->MaterialVSize(), true), 0.f);
}

void UCanvas::DrawTileStretchedCheckZ(UMaterial* Material, FLOAT X, FLOAT Y, FLOAT XL, FLOAT YL, FLOAT InZ)
{
    // The plates' bars and backdrops: the whole texture's nine-slice at the
    // plate's depth.
    SetPos(X, Y);
    if (!Material)
    {
        GNull->Log(TEXT("DrawTileStretchedCheckZ: Missing Material"));
        return;
    }
    if (Style == STY_None)
        return;
    DrawPieces(*this, Material, SliceNine(X, Y, XL, YL, Material->MaterialUSize(), Material->MaterialVSize()),
               InZ);
}
