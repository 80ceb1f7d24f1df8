// The TrueType text interface: a renderer outside the client subclasses
// FTTFontInterface, hands out its font objects and publishes itself in
// GTTFontInterface (nothing inside the client sets it). The client keeps the
// choice of the two current fonts: the wide one for characters above 255,
// and the single-byte one of the same size for the others.
#pragma once

#include "Core.h"

// Which font: character set (1 wide, 2 single-byte), height in pixels and
// family (0 everywhere in the client).
struct ENGINE_API FTTFont_FontType
{
    BYTE CharSet = 0;
    WORD Size = 0;
    BYTE Family = 0;

    FTTFont_FontType() = default;
    FTTFont_FontType(BYTE InCharSet, WORD InSize, BYTE InFamily)
        : CharSet(InCharSet), Size(InSize), Family(InFamily)
    {
    }
    bool operator==(const FTTFont_FontType& Other) const
    {
        return CharSet == Other.CharSet && Size == Other.Size && Family == Other.Family;
    }
    bool operator!=(const FTTFont_FontType& Other) const { return !(*this == Other); }
    // The same face and size, whatever the character set.
    bool FamilyCompare(const FTTFont_FontType& Other) const
    {
        return Size == Other.Size && Family == Other.Family;
    }
};

// A font of the renderer; the renderer owns it, the client never frees one.
class ENGINE_API FTTFont_FontData
{
public:
    virtual void Acquire() = 0;
    virtual void Release() = 0;
    virtual FTTFont_FontType GetFontType() = 0;
    virtual INT IsValid() = 0;
    // The size of the first Count characters; the caller zeroes both first.
    virtual void MeasureText(const TCHAR* Text, INT Count, INT* Width, INT* Height) = 0;
    // How many of the first Count characters fit in Width pixels.
    virtual INT FitText(const TCHAR* Text, INT Count, INT Width) = 0;
    // The first Count characters with their top-left corner at (X, Y); only
    // between the interface's Begin and End.
    virtual void RenderText(INT X, INT Y, const TCHAR* Text, INT Count, FColor Colour) = 0;

protected:
    virtual ~FTTFont_FontData() = default;
};

class ENGINE_API FTTFontInterface
{
public:
    FTTFontInterface() = default;
    FTTFontInterface(const FTTFontInterface&) = default;
    FTTFontInterface& operator=(const FTTFontInterface&) = default;
    virtual ~FTTFontInterface() = default;

    // The start-up fonts (20 pixels, wide and single-byte) as font ID 0.
    virtual void Init();
    virtual void Tick(FLOAT /*DeltaSeconds*/) {}
    virtual void ReleaseFonts() {}
    virtual INT GetFamilyNum() { return 0; }
    virtual void GetFamilyFontDataList(BYTE /*Family*/, TArray<FTTFont_FontData*>& /*Out*/) {}
    // The renderer's font for a selector (kept by the renderer), or null.
    virtual FTTFont_FontData* GetNewFontData(const FTTFont_FontType& /*Type*/) { return nullptr; }
    // A batch of text at depth Z, cut to the rectangle when bClip; 0 means
    // nothing may be drawn.
    virtual INT Begin(FLOAT /*Z*/, INT /*bClip*/, INT /*ClipLeft*/, INT /*ClipTop*/, INT /*ClipRight*/,
                      INT /*ClipBottom*/)
    {
        return 0;
    }
    virtual void End() {}

    // Both current fonts are there and usable.
    INT CheckFont();
    // The pair of fonts of an ID (ID 0 for one past the list).
    INT SetFontDataByID(BYTE FontID);
    // A wide font made current, with a single-byte font of its size.
    INT SetFontData(FTTFont_FontData* Font);

    void* RendererData = nullptr; // the renderer's own
    FTTFont_FontData* WideFontData = nullptr;
    FTTFont_FontData* ByteFontData = nullptr;
    TArray<FTTFont_FontData*> WideFontDataList;
    TArray<FTTFont_FontData*> ByteFontDataList;
};

extern ENGINE_API FTTFontInterface* GTTFontInterface;

// One measured piece of a text: what stands before its run (Kind 0 nothing,
// 1 a hot-key marker, 4 a colour code, 6 an embedded code), the run's length
// and its size in pixels.
struct FTTFont_StringSize
{
    enum
    {
        KIND_None = 0,
        KIND_HotKey = 1,
        KIND_Colour = 4,
        KIND_Code = 6,
    };
    INT Kind = 0;
    INT Count = 0;
    INT Width = 0;
    INT Height = 0;
};

// A measured text: its pieces in order, the text itself (not owned), the
// sums, and whether character 4 was read as a hot-key marker.
struct ENGINE_API FTTFont_StringInfo
{
    TArray<FTTFont_StringSize> Sizes;
    const TCHAR* Text = nullptr;
    INT Width = 0;
    INT Height = 0;
    INT bUnderline = 0;

    void Empty();
};
