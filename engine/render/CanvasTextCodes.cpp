/*
 * Reads the codes embedded in canvas text and settles the font, glyph and room of a character. The
 * drawing core and the measuring functions both build on these helpers, so a changed size or font
 * choice moves drawn text and its justification together. Drawing looks glyph indices up through a
 * cache, while measuring asks the font directly.
 */
#include "render/CanvasTextCodes.h"

#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "Material.h"
#include "ui/FZkGUIDataMgr.h"

namespace CanvasText
{
// Stops at the first character that is not a digit: 00350 gives 350, and no digit at all gives 0.
INT ReadCode(const TCHAR* Digits)
{
    INT Value = 0;
    for (INT i = 0; i < CodeDigits && Digits[i] >= '0' && Digits[i] <= '9'; i++)
        Value = Value * 10 + (Digits[i] - '0');
    return Value;
}

// Alpha is left alone. Callers check beforehand that the code is whole.
void ApplyColourCode(const TCHAR* Code, FPlane& Colour)
{
    FLOAT* Components[3] = {&Colour.X, &Colour.Y, &Colour.Z};
    for (INT i = 0; i < 3; i++)
        if (Code[i + 1])
            *Components[i] = FLOAT(Code[i + 1] * ColourStep);
}

UFont* DrawingFont(UCanvas& Canvas, TCHAR C, UFont* Given)
{
    if (C <= 255)
        return Canvas.SingleByteFont ? Canvas.SingleByteFont : Given;
    return ZkUi::WideFont() ? ZkUi::WideFont() : Given;
}

INT GlyphIndex(UFont* Font, TCHAR C)
{
    FZkGUIDataMgr* Data = ZkGame::Ui();
    if (GIsEditor || !Data)
        return Font->RemapChar(C);
    // Zero marks an empty entry, so a character whose index is 0 is looked up again each time. The
    // key is the character alone, without the font.
    DWORD& Entry = Data->GlyphCache[C];
    if (!Entry)
        Entry = Font->RemapChar(C);
    return INT(Entry);
}

const FFontCharacter* GlyphOf(UFont* Font, INT Index, INT& Page)
{
    // Set before the checks, so that Page is defined even when null is returned.
    Page = 0;
    if (!Font || Index < 0 || Index > 0xFFFF)
        return nullptr;
    return Font->GetCharacter(Index, Page);
}

void GetGlyphSize(UFont* Font, TCHAR C, INT& Width, INT& Height)
{
    Width = Height = 0;
    INT Page;
    if (const FFontCharacter* Glyph = Font ? GlyphOf(Font, Font->RemapChar(C), Page) : nullptr)
    {
        Width = Glyph->USize;
        Height = Glyph->VSize;
    }
    else if (Font && !Font->Pages.Num() && !Font->bRenderGlyphs)
        // A font without pages measures by its metrics.
        Font->GetCharSize(C, Width, Height);
}

void GetCodeSize(UCanvas& Canvas, UFont* Font, TCHAR FirstDigit, INT Code, INT& Width, INT& Height)
{
    INT DigitWidth = 0;
    // The height comes from the first digit's glyph for any code, while the width depends on the
    // code's range: 299 gives 16, 300 gives 32, 600 to 1000 give 0.
    GetGlyphSize(Font, FirstDigit, DigitWidth, Height);
    if (Code < 300)
        Width = 16;
    else if (Code < 600)
        Width = 32;
    else if (Code <= 1000)
        Width = 0;
    else
    {
        // An item link: room for the item's name in brackets.
        Width = 0;
        FZkItemMgr* Items = ZkGame::Items();
        const _ZK_ItemDataType* Item = Items ? Items->GetItemData(WORD(Code)) : nullptr;
        if (!Item)
            return;
        // The length is bounded by the field, as a name that fills it has no terminator.
        const FString Name = appBig5ToString(Item->Name, INT(strnlen(Item->Name, sizeof(Item->Name))));
        INT XL = 0, YL = 0;
        Canvas.ClippedStrLen(Font, 1.f, 1.f, XL, YL, *FString::Printf(TEXT("[%s]"), *Name));
        Width = XL;
    }
}
} // namespace CanvasText
