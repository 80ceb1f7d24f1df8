// The control characters of canvas text, and the helpers both text cores,
// the measures and the wraps share: which font draws a character, its glyph
// through the data model's cache, and the room of an embedded code.
#pragma once

#include "Canvas.h"
#include "Font.h"

namespace CanvasText
{
enum : TCHAR
{
    IgnoredA = 2,
    IgnoredB = 3,
    HotKey = 4,
    ColourCode = 27,   // ESC, then R, G, B
    EmbeddedCode = 28, // then five digits
};
const INT CodeDigits = 5;
const double ColourStep = 0.00392156862745098; // 1/255

// A colour code with all three of its characters (one cut short ends the
// text where it stands).
inline bool IsWholeColourCode(const TCHAR* P)
{
    return P[0] == ColourCode && P[1] && P[2] && P[3];
}
// An embedded code: all five digit positions are there.
inline bool IsCodeAt(const TCHAR* P)
{
    if (P[0] != EmbeddedCode)
        return false;
    for (INT i = 1; i <= CodeDigits; i++)
        if (!P[i])
            return false;
    return true;
}
// The number of an embedded code's digits (reading stops at a non-digit).
INT ReadCode(const TCHAR* Digits);
// The colour a code sets: each non-zero component becomes its value / 255.
void ApplyColourCode(const TCHAR* Code, FPlane& Colour);

// The font a character is drawn in: single-byte characters in the canvas's
// SingleByteFont, the others in the GUI controller's WideFont; Given where
// that font is missing.
UFont* DrawingFont(UCanvas& Canvas, TCHAR C, UFont* Given);
// The glyph index of C in Font: the data model's cache outside the editor
// (filled on first use), the font itself otherwise.
INT GlyphIndex(UFont* Font, TCHAR C);
// The glyph of an index in Font, null when outside its table or without
// texture.
const FFontCharacter* GlyphOf(UFont* Font, INT Index, INT& Page);
// A glyph's size, 0 x 0 outside the font's table.
void GetGlyphSize(UFont* Font, TCHAR C, INT& Width, INT& Height);
// The room of an embedded code by its class; its height is the first
// digit's.
void GetCodeSize(UCanvas& Canvas, UFont* Font, TCHAR FirstDigit, INT Code, INT& Width, INT& Height);
} // namespace CanvasText
