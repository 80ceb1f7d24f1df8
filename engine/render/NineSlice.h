// The nine-slice a stretched tile is cut into: a texture's corners kept one
// to one (halved when the box is smaller than the texture), and one-texel
// strips of its middle stretched over the spans, sides and centre.
#pragma once

#include "Core.h"

struct FSlicePiece
{
    enum
    {
        TopLeft,
        TopSpan,
        TopRight,
        LeftSide,
        Centre,
        RightSide,
        BottomLeft,
        BottomSpan,
        BottomRight,
        COUNT
    };
    INT Index = 0;
    FLOAT X = 0, Y = 0, W = 0, H = 0;   // on screen
    FLOAT U = 0, V = 0, UL = 0, VL = 0; // texels
};

// The pieces of a W x H box at (Left, Top) from a source of SourceW x
// SourceH texels; with bQuadrants the texture rectangles are the texture's
// four quadrants, scaled into each piece.
TArray<FSlicePiece> SliceNine(FLOAT Left, FLOAT Top, FLOAT W, FLOAT H, INT SourceW, INT SourceH,
                              bool bQuadrants = false);
