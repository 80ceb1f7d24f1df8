// The layout of a speech bubble as the pawns keep it: the emoticons and item
// links placed in it, and where each line ends.
#pragma once

#include "Core.h"

// An emoticon (0 to 239) or an item link (an item ID above 1000) in a line.
struct FIMICONINFO
{
    INT Id;
    FLOAT Width; // room taken in the line
    FLOAT X;     // top-left corner inside the bubble
    FLOAT Y;
};

struct FLINE_INFO
{
    INT EndGlyph; // the first glyph after the line
    UBOOL bHasIcon;
};
