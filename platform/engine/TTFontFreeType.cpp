/*
 * Draws and measures text with glyphs that FreeType rasterises. One shared face loads glyphs on
 * demand and caches them by size and character; the font data objects add up advances to measure
 * and hand coverage to the canvas pixels to draw. Drawing works only between the interface's
 * Begin, which picks the target pixels and clip, and End, which lets the pixels go; measuring
 * needs just an open face and a positive size.
 */
#include "TTFontFreeType.h"
#include "Canvas.h"
#include "Client.h"
#include "Engine.h"

#include <ft2build.h>
#include FT_FREETYPE_H

const char* FFreeTypeFace::DefaultPath = "/usr/share/fonts/truetype/arphic/uming.ttc";

namespace
{
FT_Face AsFace(void* Face)
{
    return static_cast<FT_Face>(Face);
}

const size_t MaxCachedGlyphs = 24576;

DWORD GlyphKey(INT Size, TCHAR C)
{
    return (DWORD(Size & 0xFFFF) << 16) | DWORD(C);
}
} // namespace

FFreeTypeFace& FFreeTypeFace::Get()
{
    static FFreeTypeFace Face;
    static bool bTried = false;
    if (!bTried)
    {
        // Set before the attempt, so a failed open is not repeated on each call; callers get the
        // face either way and test IsOpen.
        bTried = true;
        FString Path = appFromUtf8(DefaultPath).c_str();
        if (GConfig)
            GConfig->GetString(TEXT("StandIn.TrueType"), TEXT("FontFile"), Path);
        if (!Face.Open(Path.ToUtf8().c_str()) && GLog)
            GLog->Logf(TEXT("TrueType: cannot open the font %s"), *Path);
    }
    return Face;
}

FFreeTypeFace::~FFreeTypeFace()
{
    // The face goes first, because closing the library also frees the faces made from it.
    if (Face)
        FT_Done_Face(AsFace(Face));
    if (Library)
        FT_Done_FreeType(static_cast<FT_Library>(Library));
}

bool FFreeTypeFace::Open(const char* Path)
{
    FT_Library Lib = static_cast<FT_Library>(Library);
    if (!Lib && FT_Init_FreeType(&Lib))
        return false;
    // Kept even if the face below fails to open, so a later Open reuses it.
    Library = Lib;
    FT_Face NewFace = nullptr;
    // The new face is opened before the old one is released: on failure the old face, its size and
    // its cached glyphs stay in use.
    if (FT_New_Face(Lib, Path, 0, &NewFace))
        return false;
    if (Face)
        FT_Done_Face(AsFace(Face));
    FT_Select_Charmap(NewFace, FT_ENCODING_UNICODE);
    Face = NewFace;
    // Zero matches no size that LoadGlyph lets through, so the next load sets the pixel size on
    // the new face. The cache goes too, as its glyphs came from the old one.
    CurrentSize = 0;
    Cache.clear();
    return true;
}

void FFreeTypeFace::SetSize(INT Size)
{
    if (Size != CurrentSize)
    {
        FT_Set_Pixel_Sizes(AsFace(Face), 0, FT_UInt(Max(Size, 1)));
        CurrentSize = Size;
    }
}

INT FFreeTypeFace::Ascent(INT Size)
{
    if (!Face)
        return Size;
    // The em box is split at the face's own ratio of ascender to descender.
    const FT_Face F = AsFace(Face);
    // FreeType's descender is normally negative, so this is the full height. With 800 and -200,
    // size 16 gives (12800 + 500) / 1000 = 13 pixels.
    const INT Span = F->ascender - F->descender;
    return Span > 0 ? (Size * F->ascender + Span / 2) / Span : Size;
}

bool FFreeTypeFace::HasGlyph(TCHAR C) const
{
    return Face && FT_Get_Char_Index(AsFace(Face), C) != 0;
}

FFreeTypeFace::FGlyph FFreeTypeFace::LoadGlyph(INT Size, TCHAR C, bool bBitmap)
{
    FGlyph Glyph;
    if (!Face || Size <= 0)
        return Glyph;
    SetSize(Size);
    const FT_Face F = AsFace(Face);
    if (FT_Load_Char(F, C, bBitmap ? FT_LOAD_RENDER : FT_LOAD_DEFAULT))
        return Glyph;
    const FT_GlyphSlot Slot = F->glyph;
    // Advances are in 64ths of a pixel, and adding 32 rounds to the nearest: 600 gives 9, 608
    // gives 10.
    Glyph.Advance = INT((Slot->advance.x + 32) >> 6);
    if (!bBitmap)
        return Glyph;
    const FT_Bitmap& Bitmap = Slot->bitmap;
    Glyph.Left = Slot->bitmap_left;
    Glyph.Top = Slot->bitmap_top;
    Glyph.Width = INT(Bitmap.width);
    Glyph.Rows = INT(Bitmap.rows);
    Glyph.Coverage.resize(size_t(Glyph.Width) * Glyph.Rows);
    for (INT Row = 0; Row < Glyph.Rows; Row++)
        for (INT Col = 0; Col < Glyph.Width; Col++)
        {
            const BYTE* Line = Bitmap.buffer + Row * Bitmap.pitch;
            // One-bit bitmaps pack eight pixels to a byte, highest bit first: column 10 is bit 5
            // of byte 1, stretched to 0 or 255.
            Glyph.Coverage[size_t(Row) * Glyph.Width + Col] =
                Bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? ((Line[Col >> 3] >> (7 - (Col & 7))) & 1) * 255
                                                        : Line[Col];
        }
    return Glyph;
}

const FFreeTypeFace::FGlyph& FFreeTypeFace::Glyph(INT Size, TCHAR C)
{
    const DWORD Key = GlyphKey(Size, C);
    auto Found = Cache.find(Key);
    if (Found == Cache.end())
    {
        // Bounded: a flood of rare characters starts the cache anew (a
        // glyph given out stays valid until the next one is asked for).
        if (Cache.size() >= MaxCachedGlyphs)
            Cache.clear();
        Found = Cache.emplace(Key, LoadGlyph(Size, C, true)).first;
    }
    return Found->second;
}

INT FFreeTypeFontData::IsValid()
{
    return Owner.Face.IsOpen() && Type.Size > 0;
}

void FFreeTypeFontData::MeasureText(const TCHAR* Text, INT Count, INT* Width, INT* Height)
{
    if (!Text || !IsValid())
        return;
    INT W = 0;
    for (INT i = 0; i < Count && Text[i]; i++)
        W += Owner.Face.Glyph(Type.Size, Text[i]).Advance;
    if (Width)
        *Width = W;
    if (Height)
        *Height = Type.Size;
}

INT FFreeTypeFontData::FitText(const TCHAR* Text, INT Count, INT Width)
{
    if (!Text || !IsValid())
        return 0;
    INT W = 0, Fit = 0;
    for (; Fit < Count && Text[Fit]; Fit++)
    {
        // With advances of 8 and a Width of 20, the third character reaches 24 and stops the loop,
        // so Fit is 2.
        W += Owner.Face.Glyph(Type.Size, Text[Fit]).Advance;
        if (W > Width)
            break;
    }
    return Fit;
}

void FFreeTypeFontData::RenderText(INT X, INT Y, const TCHAR* Text, INT Count, FColor Colour)
{
    FCanvasPixels* Pixels = Owner.BatchPixels;
    if (!Pixels || !Text || !IsValid())
        return;
    const INT Baseline = Y + Owner.Face.Ascent(Type.Size);
    INT Pen = X;
    for (INT i = 0; i < Count && Text[i]; i++)
    {
        // The reference is finished with before the next Glyph call, which may empty the cache.
        const FFreeTypeFace::FGlyph& Glyph = Owner.Face.Glyph(Type.Size, Text[i]);
        if (Glyph.Width > 0 && Glyph.Rows > 0)
            Pixels->DrawCoverage(Glyph.Coverage.data(), Glyph.Width, Glyph.Rows, Pen + Glyph.Left,
                                 Baseline - Glyph.Top, Colour, Owner.BatchClip);
        Pen += Glyph.Advance;
    }
}

FTTFont_FontData* FFreeTypeFontInterface::GetNewFontData(const FTTFont_FontType& Type)
{
    if (!Face.IsOpen() || Type.Size == 0 || (Type.CharSet != 1 && Type.CharSet != 2))
        return nullptr;
    const DWORD Key = (DWORD(Type.CharSet) << 24) | (DWORD(Type.Family) << 16) | Type.Size;
    // The lookup leaves an empty slot for a new key, filled just below. Fonts owns the object, so
    // callers with the same key share one pointer.
    std::unique_ptr<FFreeTypeFontData>& Font = Fonts[Key];
    if (!Font)
        Font = std::make_unique<FFreeTypeFontData>(*this, Type);
    return Font.get();
}

INT FFreeTypeFontInterface::Begin(FLOAT, INT bClip, INT ClipLeft, INT ClipTop, INT ClipRight, INT ClipBottom)
{
    // A Target that is set wins over the first viewport's canvas.
    BatchPixels = Target;
    if (!BatchPixels && GEngine && GEngine->Client && GEngine->Client->Viewports.Num())
        if (UViewport* Viewport = GEngine->Client->Viewports(0); Viewport && Viewport->Canvas)
            BatchPixels = &Viewport->Canvas->Pixels;
    if (!BatchPixels || !Face.IsOpen())
        return BatchPixels = nullptr, 0;
    // The clip's right and bottom edges are inside it.
    BatchClip = bClip ? FPixelRect{ClipLeft, ClipTop, ClipRight + 1, ClipBottom + 1} : BatchPixels->Whole();
    return 1;
}

void FFreeTypeFontInterface::End()
{
    BatchPixels = nullptr;
}

void InstallTrueTypeStandIn()
{
    static FFreeTypeFontInterface* Installed = nullptr;
    if (GTTFontInterface || !FFreeTypeFace::Get().IsOpen())
        return;
    // Kept across calls, so if the global is cleared later the same interface is put back without
    // a second Init.
    if (!Installed)
    {
        Installed = new FFreeTypeFontInterface(FFreeTypeFace::Get());
        Installed->Init();
    }
    GTTFontInterface = Installed;
}
