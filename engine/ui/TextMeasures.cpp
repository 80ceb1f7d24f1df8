// Text measured in the engine's bitmap fonts: wrapped sizes and glyphs.
#include "ui/FZkGUIDataMgr.h"

#include "Canvas.h"
#include "Client.h"
#include "Font.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkUi.h"
#include "GameEngine.h"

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
const TCHAR ColourCode = 27;

// The font a plate's character is measured in: the GUI controller's for the
// wide characters, the first viewport's canvas font for the others; Given
// where either is missing.
UFont* MeasuringFont(TCHAR C, UFont* Given)
{
    if (C > 255)
        return ZkUi::PlateFont() ? ZkUi::PlateFont() : Given;
    UClient* Client = GGameEngine ? GGameEngine->Client : nullptr;
    UViewport* Viewport = Client && Client->Viewports.Num() ? Client->Viewports(0) : nullptr;
    UCanvas* Canvas = Viewport ? Viewport->Canvas : nullptr;
    return Canvas && Canvas->SmallFont ? Canvas->SmallFont : Given;
}
} // namespace

INT FZkGUIDataMgr::GetTextWidth(UFont* Font, const TCHAR* Text)
{
    INT Width = 0;
    for (const TCHAR* P = Text; P && *P; P++)
    {
        if (*P == ColourCode)
        {
            // A colour code (ESC and three characters) takes no room; one cut
            // short ends the text.
            if (!P[1] || !P[2] || !P[3])
                break;
            P += 3;
            continue;
        }
        UFont* Measure = MeasuringFont(*P, Font);
        FLOAT W, H;
        if (Measure && GlyphSize(*this, Measure, *P, W, H))
            Width = INT(FLOAT(Width) + W);
    }
    return Width;
}

// Through the shared character cache: the first look-up of a code decides
// its index in every font's character list.
const FFontCharacter* FZkGUIDataMgr::GetFontCharCharacter(UFont* Font, TCHAR Char, INT& PageIndex)
{
    PageIndex = 0;
    if (!Font || Font->CharactersPerPage <= 0)
        return nullptr;
    DWORD& Cached = GlyphCache[WORD(Char)];
    if (Cached == 0)
        Cached = Font->RemapChar(Char);
    // The font finds the glyph at the cached place (rendering it on first
    // use).
    return Font->GetCharacter(INT(Cached), PageIndex);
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
