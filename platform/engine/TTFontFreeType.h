// The stand-in of the TrueType text renderer the client is given from
// outside: fonts over FreeType with a Big5-covering face (AR PL UMing of
// Debian's fonts-arphic-uming; [StandIn.TrueType] "FontFile" of the main ini
// names another), glyphs cached per size and character, text drawn into the
// first viewport's canvas pixels (or a target given to it).
#pragma once

#include "CanvasPixels.h"
#include "widen/TTFontInterface.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

// The face and its glyphs.
class ENGINE_API FFreeTypeFace
{
public:
    struct FGlyph
    {
        INT Advance = 0; // pixels the pen moves
        INT Left = 0;    // from the pen to the bitmap's left edge
        INT Top = 0;     // from the baseline up to the bitmap's top row
        INT Width = 0, Rows = 0;
        std::vector<BYTE> Coverage; // Width x Rows, 255 fully covered
    };

    // The face of this process, opened on first use.
    static FFreeTypeFace& Get();
    FFreeTypeFace() = default;
    ~FFreeTypeFace();
    FFreeTypeFace(const FFreeTypeFace&) = delete;
    FFreeTypeFace& operator=(const FFreeTypeFace&) = delete;

    // Opens a font file (the first face of a collection); false when it
    // cannot be read.
    bool Open(const char* Path);
    bool IsOpen() const { return Face != nullptr; }
    // A glyph at a pixel height, from the cache; valid until the next glyph
    // is asked for.
    const FGlyph& Glyph(INT Size, TCHAR C);
    // A glyph loaded anew, with or without its bitmap (not cached).
    FGlyph LoadGlyph(INT Size, TCHAR C, bool bBitmap);
    // Pixels from the top of a line down to the baseline.
    INT Ascent(INT Size);
    // Whether the face has a glyph of its own for the character.
    bool HasGlyph(TCHAR C) const;

    static const char* DefaultPath;

private:
    void SetSize(INT Size);

    void* Library = nullptr; // FT_Library
    void* Face = nullptr;    // FT_Face
    INT CurrentSize = 0;
    std::unordered_map<DWORD, FGlyph> Cache;
};

class FFreeTypeFontInterface;

// A font of one selector: its height is the selector's size.
class ENGINE_API FFreeTypeFontData : public FTTFont_FontData
{
public:
    FFreeTypeFontData(FFreeTypeFontInterface& InOwner, const FTTFont_FontType& InType)
        : Owner(InOwner), Type(InType)
    {
    }
    void Acquire() override { Users++; }
    void Release() override { Users -= Users > 0; }
    FTTFont_FontType GetFontType() override { return Type; }
    INT IsValid() override;
    void MeasureText(const TCHAR* Text, INT Count, INT* Width, INT* Height) override;
    INT FitText(const TCHAR* Text, INT Count, INT Width) override;
    void RenderText(INT X, INT Y, const TCHAR* Text, INT Count, FColor Colour) override;

    INT Users = 0;

private:
    FFreeTypeFontInterface& Owner;
    FTTFont_FontType Type;
};

class ENGINE_API FFreeTypeFontInterface : public FTTFontInterface
{
public:
    explicit FFreeTypeFontInterface(FFreeTypeFace& InFace) : Face(InFace) {}
    FTTFont_FontData* GetNewFontData(const FTTFont_FontType& Type) override;
    INT Begin(FLOAT Z, INT bClip, INT ClipLeft, INT ClipTop, INT ClipRight, INT ClipBottom) override;
    void End() override;

    // Pixels to draw into instead of the first viewport's canvas.
    FCanvasPixels* Target = nullptr;

    FFreeTypeFace& Face;
    // The batch between Begin and End: where and inside what.
    FCanvasPixels* BatchPixels = nullptr;
    FPixelRect BatchClip;

private:
    std::map<DWORD, std::unique_ptr<FFreeTypeFontData>> Fonts;
};

// Makes the stand-in the client's TrueType renderer (GTTFontInterface),
// once, when its face can be opened and no renderer is there yet.
ENGINE_API void InstallTrueTypeStandIn();
