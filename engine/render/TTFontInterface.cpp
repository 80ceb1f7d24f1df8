// The TrueType text interface's global, and the choice of its current fonts.
#include "widen/TTFontInterface.h"

FTTFontInterface* GTTFontInterface = nullptr;

void FTTFontInterface::Init()
{
    guard(FTTFontInterface::Init);
    // A font that could not be made is left out, so neither list ever takes a null from here and
    // the loops below can call Acquire unchecked.
    if (FTTFont_FontData* Wide = GetNewFontData(FTTFont_FontType(1, 20, 0)))
        WideFontDataList.AddItem(Wide);
    if (FTTFont_FontData* Byte = GetNewFontData(FTTFont_FontType(2, 20, 0)))
        ByteFontDataList.AddItem(Byte);
    // Each list keeps its own hold on its fonts, apart from the one SetFontDataByID takes on the
    // current single-byte font.
    for (FTTFont_FontData* Font : WideFontDataList)
        Font->Acquire();
    for (FTTFont_FontData* Font : ByteFontDataList)
        Font->Acquire();
    WideFontDataList.Shrink();
    ByteFontDataList.Shrink();
    SetFontDataByID(0);
    unguard;
}

INT FTTFontInterface::CheckFont()
{
    // Both fonts must be current; a missing single-byte font alone makes this 0.
    return WideFontData && ByteFontData && WideFontData->IsValid() && ByteFontData->IsValid();
}

INT FTTFontInterface::SetFontDataByID(BYTE FontID)
{
    guard(FTTFontInterface::SetFontDataByID);
    if (!WideFontDataList.Num())
        return 0;
    // An ID past the end falls back to the first font: with one wide font, ID 3 gives index 0.
    const INT i = FontID < WideFontDataList.Num() ? FontID : 0;
    WideFontData = WideFontDataList(i);
    if (ByteFontData)
        ByteFontData->Release();
    // The single-byte list may be shorter (its start-up font could not be
    // made): then no single-byte font is current.
    ByteFontData = i < ByteFontDataList.Num() ? ByteFontDataList(i) : nullptr;
    if (ByteFontData)
        ByteFontData->Acquire();
    return 1;
    unguard;
}

INT FTTFontInterface::SetFontData(FTTFont_FontData* Font)
{
    guard(FTTFontInterface::SetFontData);
    if (!Font)
        return 0;
    WideFontData = Font;
    const WORD Size = Font->GetFontType().Size;
    // A single-byte font of the right size is kept, which spares making another one.
    if (ByteFontData && ByteFontData->GetFontType().Size == Size)
        return 1;
    if (ByteFontData)
        ByteFontData->Release();
    ByteFontData = GetNewFontData(FTTFont_FontType(2, Size, 0));
    if (ByteFontData)
        ByteFontData->Acquire();
    // Success speaks for the wide font only: ByteFontData may be null here.
    return 1;
    unguard;
}

void FTTFont_StringInfo::Empty()
{
    guard(FTTFont_StringInfo::Empty);
    Sizes.Empty();
    Text = nullptr;
    Width = Height = bUnderline = 0;
    unguard;
}
