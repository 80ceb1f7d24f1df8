#include "Font.h"
#include "Content.h"
#include "Material.h"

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
    if (CharactersPerPage <= 0 || PageIndex >= Pages.Num() || !Pages(PageIndex).Texture)
        return nullptr;
    const TArray<FFontCharacter>& Characters = Pages(PageIndex).Characters;
    const INT Entry = Code % CharactersPerPage;
    return Entry < Characters.Num() ? &Characters(Entry) : nullptr;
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
