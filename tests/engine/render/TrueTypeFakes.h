// A TrueType renderer for the tests: its fonts measure 10 pixels a
// single-byte character and 20 a wide one, as high as their size, and
// record what they are asked to draw; its selector answers can be refused.
#pragma once

#include "widen/TTFontInterface.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// Stands in for a real font renderer by keeping text as records instead of pixels. The interface
// makes and owns the fonts, and each font refers back to it, so drawn text ends up in the
// interface's list with its font, place and colour. Only text drawn between Begin and End is kept.
struct FDrawnText
{
    FTTFont_FontType Font;
    INT X, Y;
    FString Text;
    FColor Colour;
};

class FFakeFontInterface;

// Acquire and Release only count. The owner's map decides how long a font lives, so a font must
// not be used after its interface is gone.
class FFakeFont : public FTTFont_FontData
{
public:
    FFakeFont(FFakeFontInterface& InOwner, FTTFont_FontType InType) : Owner(InOwner), Type(InType) {}
    void Acquire() override { Acquired++; }
    void Release() override { Released++; }
    FTTFont_FontType GetFontType() override { return Type; }
    INT IsValid() override { return 1; }
    void MeasureText(const TCHAR* Text, INT Count, INT* Width, INT* Height) override;
    INT FitText(const TCHAR* Text, INT Count, INT Width) override;
    void RenderText(INT X, INT Y, const TCHAR* Text, INT Count, FColor Colour) override;

    FFakeFontInterface& Owner;
    FTTFont_FontType Type;
    INT Acquired = 0, Released = 0;
};

class FFakeFontInterface : public FTTFontInterface
{
public:
    FTTFont_FontData* GetNewFontData(const FTTFont_FontType& Type) override;
    INT Begin(FLOAT Z, INT bClip, INT ClipLeft, INT ClipTop, INT ClipRight, INT ClipBottom) override;
    void End() override { bInBatch = false; }

    static INT CharWidth(TCHAR C) { return C > 255 ? 20 : 10; }

    std::map<DWORD, std::unique_ptr<FFakeFont>> Fonts;
    bool bRefuseByteFonts = false;
    // Counts every request, including those refused or answered with a font made earlier.
    INT Asked = 0;
    bool bInBatch = false;
    INT Batches = 0;
    INT LastClip[5] = {};
    std::vector<FDrawnText> Drawn;
};

inline void FFakeFont::MeasureText(const TCHAR* Text, INT Count, INT* Width, INT* Height)
{
    // The width is added to the caller's value, while the height is overwritten: two single-byte
    // characters turn 0 into 20.
    for (INT i = 0; i < Count && Text[i]; i++)
        *Width += FFakeFontInterface::CharWidth(Text[i]);
    *Height = Type.Size;
}

inline INT FFakeFont::FitText(const TCHAR* Text, INT Count, INT Width)
{
    INT W = 0, Fit = 0;
    // A character that ends exactly at the limit still fits. Three single-byte characters in a
    // width of 25 reach 10, 20 and 30, so 2 is returned.
    for (; Fit < Count && Text[Fit]; Fit++)
        if ((W += FFakeFontInterface::CharWidth(Text[Fit])) > Width)
            break;
    return Fit;
}

inline void FFakeFont::RenderText(INT X, INT Y, const TCHAR* Text, INT Count, FColor Colour)
{
    if (Owner.bInBatch)
        Owner.Drawn.push_back(FDrawnText{Type, X, Y, FString(Count, Text), Colour});
}

inline FTTFont_FontData* FFakeFontInterface::GetNewFontData(const FTTFont_FontType& Type)
{
    Asked++;
    if (Type.CharSet == 2 && bRefuseByteFonts)
        return nullptr;
    // The key holds only the character set and the size, so 2 and 20 give 0x20014, and a repeated
    // request returns the same font.
    std::unique_ptr<FFakeFont>& Font = Fonts[(DWORD(Type.CharSet) << 16) | Type.Size];
    if (!Font)
        Font = std::make_unique<FFakeFont>(*this, Type);
    return Font.get();
}

inline INT FFakeFontInterface::Begin(FLOAT, INT bClip, INT ClipLeft, INT ClipTop, INT ClipRight,
                                     INT ClipBottom)
{
    bInBatch = true;
    Batches++;
    const INT Clip[5] = {bClip, ClipLeft, ClipTop, ClipRight, ClipBottom};
    std::copy(Clip, Clip + 5, LastClip);
    return 1;
}
