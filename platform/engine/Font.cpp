#include "Font.h"
#include "Content.h"
#include "Material.h"
#include "TTFontFreeType.h"

IMPLEMENT_CLASS(UFont)

void UFont::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    for (FFontPage& Page : Pages)
        SerializeRef(Ar, Page.Texture);
}

const FFontCharacter* UFont::GetCharacter(TCHAR C, INT& PageIndex) const
{
    const INT Code = RemapChar(C);
    PageIndex = CharactersPerPage > 0 ? Code / CharactersPerPage : 0;
    if (bRenderGlyphs && CharactersPerPage > 0 && (PageIndex >= Pages.Num() || !Pages(PageIndex).Texture))
        const_cast<UFont*>(this)->RenderPage(PageIndex);
    if (CharactersPerPage <= 0 || PageIndex >= Pages.Num() || !Pages(PageIndex).Texture)
        return nullptr;
    const TArray<FFontCharacter>& Characters = Pages(PageIndex).Characters;
    const INT Entry = Code % CharactersPerPage;
    return Entry < Characters.Num() ? &Characters(Entry) : nullptr;
}

void UFont::RenderPage(INT PageIndex)
{
    FFreeTypeFace& Face = FFreeTypeFace::Get();
    if (!Face.IsOpen() || Height <= 0)
        return;
    while (Pages.Num() <= PageIndex)
        Pages.AddItem(FFontPage());
    // A grid of cells, each as wide as a wide glyph and as high as the font.
    const INT Columns = 16, Rows = (CharactersPerPage + Columns - 1) / Columns;
    const INT CellW = Max(WideWidth, CharWidth), CellH = Height;
    UTexture* Texture = static_cast<UTexture*>(StaticConstructObject(UTexture::StaticClass(), this));
    Texture->Init(Columns * CellW, Rows * CellH);
    Texture->Clear(FColor(255, 255, 255, 0));
    FFontPage& Page = Pages(PageIndex);
    Page.Texture = Texture;
    Page.Characters.Empty();
    const INT Ascent = Face.Ascent(Height);
    for (INT i = 0; i < CharactersPerPage; i++)
    {
        const TCHAR C = TCHAR(PageIndex * CharactersPerPage + i);
        FFontCharacter Glyph;
        Glyph.StartU = (i % Columns) * CellW;
        Glyph.StartV = (i / Columns) * CellH;
        GetCharSize(C, Glyph.USize, Glyph.VSize);
        Page.Characters.AddItem(Glyph);
        if (C < 32)
            continue;
        // The glyph's coverage becomes the texels' alpha, cut to its cell.
        const FFreeTypeFace::FGlyph& Shape = Face.Glyph(Height, C);
        for (INT Row = 0; Row < Shape.Rows; Row++)
            for (INT Col = 0; Col < Shape.Width; Col++)
            {
                const INT U = Shape.Left + Col, V = Ascent - Shape.Top + Row;
                if (U < 0 || V < 0 || U >= Glyph.USize || V >= CellH)
                    continue;
                const INT Offset = ((Glyph.StartV + V) * Texture->USize + Glyph.StartU + U) * 4;
                Texture->Mips(0).DataArray(Offset + 3) = Shape.Coverage[size_t(Row) * Shape.Width + Col];
            }
    }
    Texture->PostLoad();
}

UBOOL UFont::IsWideChar(TCHAR C)
{
    return (C >= 0x1100 && C <= 0x115F) || (C >= 0x2E80 && C <= 0xA4CF) || (C >= 0xAC00 && C <= 0xD7A3) ||
           (C >= 0xF900 && C <= 0xFAFF) || (C >= 0xFE30 && C <= 0xFE4F) || (C >= 0xFF00 && C <= 0xFF60) ||
           (C >= 0xFFE0 && C <= 0xFFE6);
}

void UFont::GetCharSize(TCHAR C, INT& Width, INT& CharHeight) const
{
    Width = IsWideChar(RemapChar(C)) ? WideWidth : CharWidth;
    CharHeight = Height;
}

void UFont::StringSize(const TCHAR* Text, INT& Width, INT& TextHeight) const
{
    Width = 0;
    TextHeight = 0;
    for (const TCHAR* P = Text; P && *P; P++)
    {
        INT W, H;
        GetCharSize(*P, W, H);
        Width += W + Kerning;
        TextHeight = Max(TextHeight, H);
    }
}

namespace
{
void ImportFont(UObject* Object, const FContentEntry& Entry)
{
    UFont* Font = static_cast<UFont*>(Object);
    Font->CharWidth = Entry.GetInt(TEXT("CharWidth"), Font->CharWidth);
    Font->WideWidth = Entry.GetInt(TEXT("WideWidth"), Font->CharWidth * 2);
    Font->Height = Entry.GetInt(TEXT("Height"), Font->Height);
    Font->Kerning = Entry.GetInt(TEXT("Kerning"), 0);
}

const bool Registered = (FContentCatalogue::RegisterImporter(UFont::StaticClass(), &ImportFont), true);
} // namespace
