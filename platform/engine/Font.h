// A font with glyph metrics: narrow characters are CharWidth wide, the wide
// ones (CJK, full-width forms) WideWidth, all Height high. A font drawn from
// textures also has pages: each holds the glyphs of CharactersPerPage
// consecutive character codes, as rectangles of its texture. A font marked
// bRenderGlyphs gets each page on first use, its glyphs rendered from the
// TrueType stand-in's face at the font's height.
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

    void Serialize(FArchive& Ar) override;
    // The glyph a character is drawn with (every character has its own here).
    TCHAR RemapChar(TCHAR C) const { return C; }
    void GetCharSize(TCHAR C, INT& Width, INT& CharHeight) const;
    // The size of a one-line text.
    void StringSize(const TCHAR* Text, INT& Width, INT& TextHeight) const;
    static UBOOL IsWideChar(TCHAR C);
    // The glyph of a character on its page, and the page's index; null when
    // the page, its texture or the entry is missing.
    const FFontCharacter* GetCharacter(TCHAR C, INT& PageIndex) const;

private:
    // Renders the glyph page of that index (fonts marked bRenderGlyphs).
    void RenderPage(INT PageIndex);
};
