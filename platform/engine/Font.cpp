#include "Font.h"
#include "Content.h"
#include "Material.h"
#include "TTFontFreeType.h"

#include <vector>

IMPLEMENT_CLASS(UFont)

namespace
{
const INT GlyphColumns = 16;
}

void UFont::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    for (FFontPage& Page : Pages)
        SerializeRef(Ar, Page.Texture);
}

namespace
{
// The places of the wide characters in the lists of the rendered fonts, the
// same in each, so that a place the text code caches for a character means
// that character in every such font.
struct FRenderedPlaces
{
    TMap<TCHAR, TCHAR> PlaceOf;
    std::vector<TCHAR> CodeAt; // by place - 256

    static FRenderedPlaces& Get()
    {
        static FRenderedPlaces Places;
        return Places;
    }
    // The place of a wide character, given out on first use; 0 when all are.
    TCHAR Place(TCHAR C)
    {
        if (const TCHAR* Found = PlaceOf.Find(C))
            return *Found;
        if (CodeAt.size() >= 0xFFFF - 256)
            return 0;
        const TCHAR New = TCHAR(256 + CodeAt.size());
        CodeAt.push_back(C);
        return PlaceOf.Set(C, New);
    }
    // The character at a place, 0 when the place is not given out.
    TCHAR CodeOf(INT Index) const
    {
        if (Index < 256)
            return TCHAR(Index);
        return size_t(Index - 256) < CodeAt.size() ? CodeAt[size_t(Index - 256)] : 0;
    }
};
} // namespace

TCHAR UFont::RemapChar(TCHAR C)
{
    if (!IsRemapped && !bRenderGlyphs)
        return C <= 255 ? C : TCHAR('~');
    if (const TCHAR* Place = CharRemap.Find(C))
        return *Place;
    if (bRenderGlyphs)
    {
        // A rendered font has every code up to 255 and the wide characters
        // its face draws.
        FFreeTypeFace& Face = FFreeTypeFace::Get();
        const TCHAR Place = C <= 255 ? C : (Face.HasGlyph(C) ? FRenderedPlaces::Get().Place(C) : 0);
        if (C <= 255 || Place)
            return CharRemap.Set(C, Place);
    }
    return C <= 255 ? TCHAR('X') : TCHAR('~');
}

const FFontCharacter* UFont::GetCharacter(INT Place, INT& PageIndex)
{
    PageIndex = 0;
    if (CharactersPerPage <= 0 || Place < 0)
        return nullptr;
    PageIndex = Place / CharactersPerPage;
    if (bRenderGlyphs)
        RenderUpTo(Place);
    if (PageIndex >= Pages.Num() || !Pages(PageIndex).Texture)
        return nullptr;
    const TArray<FFontCharacter>& Characters = Pages(PageIndex).Characters;
    const INT Entry = Place % CharactersPerPage;
    return Entry < Characters.Num() ? &Characters(Entry) : nullptr;
}

QWORD UFont::RenderedPageBytes = 0;

void UFont::RenderUpTo(INT Place)
{
    FFreeTypeFace& Face = FFreeTypeFace::Get();
    if (!Face.IsOpen() || Height <= 0)
        return;
    const INT PageIndex = Place / CharactersPerPage;
    while (Pages.Num() <= PageIndex)
        Pages.AddItem(FFontPage());
    FFontPage& Page = Pages(PageIndex);
    if (!Page.Texture)
    {
        // A grid of cells, each as wide as a wide glyph and as high as the
        // font.
        const INT Rows = (CharactersPerPage + GlyphColumns - 1) / GlyphColumns;
        UTexture* Texture = static_cast<UTexture*>(StaticConstructObject(UTexture::StaticClass(), this));
        Texture->Init(GlyphColumns * Max(WideWidth, CharWidth), Rows * Height);
        Texture->Clear(FColor(255, 255, 255, 0));
        Texture->PostLoad();
        Page.Texture = Texture;
        RenderedPageBytes += static_cast<QWORD>(Texture->Mips(0).DataArray.Num());
        Page.Characters.Empty();
    }
    // The places of a page are given out in order: render those up to Place.
    const FRenderedPlaces& Places = FRenderedPlaces::Get();
    for (INT Entry = Page.Characters.Num(); Entry <= Place % CharactersPerPage; Entry++)
    {
        const INT At = PageIndex * CharactersPerPage + Entry;
        const TCHAR C = Places.CodeOf(At);
        if (At >= 256 && !C)
            break;
        RenderGlyph(Page, Entry, C);
    }
}

void UFont::RenderGlyph(FFontPage& Page, INT Entry, TCHAR C)
{
    FFreeTypeFace& Face = FFreeTypeFace::Get();
    UTexture* Texture = Page.Texture;
    const INT CellW = Max(WideWidth, CharWidth);
    FFontCharacter Glyph;
    Glyph.StartU = (Entry % GlyphColumns) * CellW;
    Glyph.StartV = (Entry / GlyphColumns) * Height;
    GetCharSize(C, Glyph.USize, Glyph.VSize);
    Page.Characters.AddItem(Glyph);
    if (C < 32)
        return;
    // The glyph's coverage becomes the texels' alpha, cut to its cell.
    const INT Ascent = Face.Ascent(Height);
    const FFreeTypeFace::FGlyph& Shape = Face.Glyph(Height, C);
    for (INT Row = 0; Row < Shape.Rows; Row++)
        for (INT Col = 0; Col < Shape.Width; Col++)
        {
            const INT U = Shape.Left + Col, V = Ascent - Shape.Top + Row;
            if (U < 0 || V < 0 || U >= Glyph.USize || V >= Height)
                continue;
            const INT Offset = ((Glyph.StartV + V) * Texture->USize + Glyph.StartU + U) * 4;
            Texture->Mips(0).DataArray(Offset + 3) = Shape.Coverage[size_t(Row) * Shape.Width + Col];
        }
}

UBOOL UFont::IsWideChar(TCHAR C)
{
    return (C >= 0x1100 && C <= 0x115F) || (C >= 0x2E80 && C <= 0xA4CF) || (C >= 0xAC00 && C <= 0xD7A3) ||
           (C >= 0xF900 && C <= 0xFAFF) || (C >= 0xFE30 && C <= 0xFE4F) || (C >= 0xFF00 && C <= 0xFF60) ||
           (C >= 0xFFE0 && C <= 0xFFE6);
}

void UFont::GetCharSize(TCHAR C, INT& Width, INT& CharHeight) const
{
    Width = IsWideChar(C) ? WideWidth : CharWidth;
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
