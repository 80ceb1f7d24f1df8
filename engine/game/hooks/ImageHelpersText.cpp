// Text helpers: text drawn onto a render-target material with the game's
// font glyphs, a text's display width, and the file name of a path.
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/hooks/ImageHelpers.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>

namespace
{
// The glyph of a character and its page texture, as the GUI data model
// gives it (through the font's remapping); null without one.
const FFontCharacter* GlyphOf(UFont* Font, TCHAR C, UTexture*& Page)
{
    INT PageIndex = 0;
    const FFontCharacter* Glyph = GZkGameMgr->m_FZkGUIDataMgr->GetFontCharCharacter(Font, C, PageIndex);
    Page = Glyph ? Font->Pages(PageIndex).Texture : nullptr;
    return Glyph;
}

// A Big5 lead byte: the byte after it belongs to the same character and may
// itself be "\".
bool IsBig5Lead(BYTE C)
{
    return C >= 0x81 && C <= 0xFE;
}
} // namespace

void DrawTextOnMaterial(FRenderInterface* RI, int X, int Y, UFinalBlend*& Material, UFont* Font,
                        const TCHAR* Text, FColor Color, int Margin, int LineGap)
{
    guard(DrawTextOnMaterial);
    if (!Material || !Text || !*Text || X < 0 || Y < 0 || !GGameEngine || !GZkGameMgr ||
        !GZkGameMgr->m_FZkGUIDataMgr || !RI || !Font)
        return;
    UScriptedTexture* Scripted = Cast<UScriptedTexture>(Material->Material);
    if (!Scripted)
        return;
    RI->PushState();
    RI->SetRenderTarget(Scripted->GetRenderTarget());
    {
        FCanvasUtil Canvas(Scripted->GetRenderTarget(), RI);
        const INT W = Material->MaterialUSize();
        const INT H = Material->MaterialVSize();
        INT PenX = X;
        INT PenY = Y;
        for (const TCHAR* C = Text; *C; C++)
        {
            UTexture* Page = nullptr;
            const FFontCharacter* Glyph = GlyphOf(Font, *C, Page);
            if (!Glyph)
                continue;
            const INT NextX = static_cast<INT>(Glyph->USize * Font->Scale + PenX);
            INT Left = NextX - Glyph->USize;
            if (NextX + Margin > W)
            {
                PenY = static_cast<INT>(Glyph->VSize * Font->Scale + LineGap + PenY);
                if (Glyph->VSize + PenY + Margin > H)
                    break;
                Left = X;
                PenX = static_cast<INT>(Glyph->USize * Font->Scale + X);
            }
            else
                PenX = NextX;
            Canvas.DrawTile(Left, PenY, Glyph->USize, Glyph->VSize, Glyph->StartU, Glyph->StartV,
                            Glyph->USize, Glyph->VSize, 0.f, Page, Color);
        }
        Canvas.Flush();
    }
    RI->PopState();
    unguard;
}

int GetZkStringLength(const TCHAR* Text)
{
    int Cells = 0;
    for (const TCHAR* C = Text; C && *C; C++)
        Cells += *C >= 256 ? 2 : 1;
    return Cells;
}

void ExtractFilePath(char* Dest, const char* Source)
{
    guard(ExtractFilePath);
    if (!Dest)
        return;
    char Scratch[256] = {};
    if (Source)
        std::strncpy(Scratch, Source, sizeof(Scratch) - 1);
    // The last "\" that is not the second byte of a Chinese character.
    const char* Name = Scratch;
    for (const char* P = Scratch; *P; P++)
    {
        if (IsBig5Lead(static_cast<BYTE>(*P)) && P[1])
            P++;
        else if (*P == '\\')
            Name = P + 1;
    }
    std::memmove(Dest, Name, std::strlen(Name) + 1);
    unguard;
}
