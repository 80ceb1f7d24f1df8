/*
 * Cuts a box into screen rectangles paired with texel rectangles. Each axis is decided separately:
 * where the box is larger than the source, the corners keep half the source and a one-texel strip
 * fills the gap; otherwise the corners meet in the middle at half the box. The result has four
 * pieces when neither axis grows, six when one does and nine when both do. Pieces are added in
 * drawing-group order, not in enum order, so they must be told apart by Index.
 */
#include "render/NineSlice.h"

#include <cmath>

TArray<FSlicePiece> SliceNine(FLOAT Left, FLOAT Top, FLOAT W, FLOAT H, INT SourceW, INT SourceH,
                              bool bQuadrants)
{
    TArray<FSlicePiece> Pieces;
    const FLOAT mW = FLOAT(SourceW), mH = FLOAT(SourceH);
    // A source 64 wide in a box 200 wide gives corners of 32 and a fill of 136.
    const FLOAT TileW = std::floor(mW * 0.5f), TileH = std::floor(mH * 0.5f);
    const FLOAT FillW = W - mW, FillH = H - mH;
    const auto Add = [&](INT Index, FLOAT X, FLOAT Y, FLOAT PW, FLOAT PH, FLOAT U, FLOAT V, FLOAT UL,
                         FLOAT VL) {
        Pieces.AddItem(FSlicePiece{Index, X, Y, PW, PH, U, V, UL, VL});
    };
    FLOAT PieceW, PieceH;
    if (mW < W)
    {
        // In a box lower than the source, the spans shrink to half its height, like the corners
        // beside them.
        const FLOAT SpanH = mH <= H ? TileH : H * 0.5f;
        if (bQuadrants)
        {
            Add(FSlicePiece::TopSpan, Left + TileW, Top, FillW, SpanH, TileW, 0, 1, TileH);
            Add(FSlicePiece::BottomSpan, Left + TileW, Top + H - SpanH, FillW, SpanH, TileW, TileH, 1, TileH);
        }
        else
        {
            Add(FSlicePiece::TopSpan, Left + TileW, Top, FillW, SpanH, TileW, 0, 1, SpanH);
            // Takes the outermost rows unscaled: a source 64 high in a box 40 high gives SpanH 20
            // and texel rows 44 to 64.
            Add(FSlicePiece::BottomSpan, Left + TileW, Top + H - SpanH, FillW, SpanH, TileW, mH - SpanH, 1,
                SpanH);
        }
        PieceW = TileW;
    }
    else
        PieceW = W * 0.5f;
    if (mH < H)
    {
        PieceH = TileH;
        if (bQuadrants)
        {
            Add(FSlicePiece::LeftSide, Left, Top + TileH, PieceW, FillH, 0, TileH, TileW, 1);
            Add(FSlicePiece::RightSide, Left + W - PieceW, Top + TileH, PieceW, FillH, TileW, TileH, TileW,
                1);
        }
        else
        {
            Add(FSlicePiece::LeftSide, Left, Top + TileH, PieceW, FillH, 0, TileH, PieceW, 1);
            Add(FSlicePiece::RightSide, Left + W - PieceW, Top + TileH, PieceW, FillH, mW - PieceW, TileH,
                PieceW, 1);
        }
    }
    else
        PieceH = H * 0.5f;
    // Here both piece sizes are the tile sizes, so the one texel sampled lies at the source's
    // middle.
    if (mH < H && mW < W)
        Add(FSlicePiece::Centre, Left + PieceW, Top + PieceH, FillW, FillH, PieceW, PieceH, 1, 1);
    const FLOAT RightX = Left + W - PieceW, BottomY = Top + H - PieceH;
    if (bQuadrants)
    {
        // Whole quadrants are squeezed: a source 64 wide in a box 40 wide shows 32 texels across
        // 20 units.
        Add(FSlicePiece::TopLeft, Left, Top, PieceW, PieceH, 0, 0, TileW, TileH);
        Add(FSlicePiece::TopRight, RightX, Top, PieceW, PieceH, TileW, 0, TileW, TileH);
        Add(FSlicePiece::BottomLeft, Left, BottomY, PieceW, PieceH, 0, TileH, TileW, TileH);
        Add(FSlicePiece::BottomRight, RightX, BottomY, PieceW, PieceH, TileW, TileH, TileW, TileH);
    }
    else
    {
        // Here the corners are cropped, not scaled: the same box shows texels 0 to 20 and 44 to
        // 64, and the middle is left out.
        Add(FSlicePiece::TopLeft, Left, Top, PieceW, PieceH, 0, 0, PieceW, PieceH);
        Add(FSlicePiece::TopRight, RightX, Top, PieceW, PieceH, mW - PieceW, 0, PieceW, PieceH);
        Add(FSlicePiece::BottomLeft, Left, BottomY, PieceW, PieceH, 0, mH - PieceH, PieceW, PieceH);
        Add(FSlicePiece::BottomRight, RightX, BottomY, PieceW, PieceH, mW - PieceW, mH - PieceH, PieceW,
            PieceH);
    }
    return Pieces;
}
