// A font with glyph metrics: narrow characters are CharWidth wide, the wide
// ones (CJK, full-width forms) WideWidth, all Height high. A font drawn from
// textures has a character list laid out on pages: each page holds
// CharactersPerPage consecutive places of the list, as rectangles of its
// texture, and RemapChar tells the place of a character. A font marked
// bRenderGlyphs renders its places from the TrueType stand-in's face at the
// font's height as they are first used: the codes up to 255 at their own
// places, the wide characters at places every such font shares, given out
// in the order they are first asked for.
#pragma once

#include "EngineTypes.h"

class UTexture;

// A glyph: its rectangle on its page's texture.
struct FFontCharacter
{
    INT StartU = 0;
    INT StartV = 0;
    INT USize = 0;
    INT VSize = 0;
};

struct FFontPage
{
    UTexture* Texture = nullptr;
    TArray<FFontCharacter> Characters;
};

class ENGINE_API UFont : public UObject
{
    DECLARE_CLASS(UFont, UObject, Engine)
public:
    INT CharWidth = 8;
    INT WideWidth = 16;
    INT Height = 16;
    INT Kerning = 0;
    TArray<FFontPage> Pages;
    INT CharactersPerPage = 256;
    // How much larger than its glyphs the font is laid out.
    FLOAT Scale = 1.f;
    UBOOL bRenderGlyphs = 0;
    // The place of each character in the character list, for a font whose
    // list is not simply the codes up to 255 (IsRemapped); a rendered font's
    // table grows as its characters are asked for.
    TMap<TCHAR, TCHAR> CharRemap;
    UBOOL IsRemapped = 0;

    void Serialize(FArchive& Ar) override;
    // The place of a character in the character list: without a remap
    // table the code itself up to 255 and '~' above; with one the table's
    // entry, or 'X' up to 255 and '~' above when it has none.
    TCHAR RemapChar(TCHAR C);
    // The metrics of a character (not of a place).
    void GetCharSize(TCHAR C, INT& Width, INT& CharHeight) const;
    // The size of a one-line text.
    void StringSize(const TCHAR* Text, INT& Width, INT& TextHeight) const;
    static UBOOL IsWideChar(TCHAR C);
    // The glyph at a place of the character list (RemapChar's answer) and
    // its page's index; null when the page, its texture or the entry is
    // missing.
    const FFontCharacter* GetCharacter(INT Place, INT& PageIndex);
    // The bytes of the glyph pages rendered since the start, by every font:
    // they grow as texts bring characters not drawn before, up to what the
    // face holds.
    static QWORD RenderedPageBytes;

private:
    // Renders the places of a page up to Place that are given out (fonts
    // marked bRenderGlyphs).
    void RenderUpTo(INT Place);
    void RenderGlyph(FFontPage& Page, INT Entry, TCHAR C);
};
