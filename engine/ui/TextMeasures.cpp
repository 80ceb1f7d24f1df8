// Text measured in the engine's bitmap fonts: wrapped sizes and glyphs.
#include "ui/FZkGUIDataMgr.h"

#include "Font.h"

namespace
{
// A glyph's size, scaled by its font; false when the font lacks it. Fonts
// without pages (drawn by the text renderer) measure by their metrics.
bool GlyphSize(FZkGUIDataMgr& GUI, UFont* Font, TCHAR C, FLOAT& W, FLOAT& H)
{
    INT Page = 0;
    if (const FFontCharacter* Glyph = GUI.GetFontCharCharacter(Font, C, Page))
    {
        W = FLOAT(Glyph->USize) * Font->Scale;
        H = FLOAT(Glyph->VSize) * Font->Scale;
        return true;
    }
    if (Font->Pages.Num())
        return false;
    INT CW = 0, CH = 0;
    Font->GetCharSize(C, CW, CH);
    W = FLOAT(CW) * Font->Scale;
    H = FLOAT(CH) * Font->Scale;
    return true;
}
} // namespace

const FFontCharacter* FZkGUIDataMgr::GetFontCharCharacter(UFont* Font, TCHAR Char, INT& PageIndex)
{
    PageIndex = 0;
    return Font ? Font->GetCharacter(Char, PageIndex) : nullptr;
}

void FZkGUIDataMgr::GetTextHeightWidth(INT& Width, INT& Height, UFont* Font, const TCHAR* Text, INT MaxWidth,
                                       INT Pad, INT LineGap)
{
    Width = Height = 0;
    if (!Font || !Text)
        return;
    INT Y = Pad, X = Pad;
    for (const TCHAR* P = Text; *P; P++)
    {
        FLOAT CW, CH;
        if (!GlyphSize(*this, Font, *P, CW, CH))
            continue;
        if (Height == 0)
            Height = INT(CH + FLOAT(2 * Pad));
        X = INT(CW + FLOAT(X));
        if (X + Pad > MaxWidth)
        {
            Y = INT(CH + FLOAT(LineGap) + FLOAT(Y));
            Height = INT(FLOAT(Y) + CH + FLOAT(Pad));
            X = INT(FLOAT(Pad) + CW);
        }
        else if (X + Pad > Width)
            Width = X + Pad;
    }
}
