// The TrueType stand-in: the Big5-covering face measures and draws Chinese
// and ASCII text into canvas pixels between Begin and End, and renders the
// glyph pages of the bitmap fonts.
#include "EngineFixture.h"
#include "Font.h"
#include "PngWriter.h"
#include "TTFontFreeType.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace TTFontFreeTypeTestLocal
{
// The tests measure and draw text with a real font face and judge the result by counting lit
// pixels or covered texels, not by comparing exact pictures. Canvas text goes through a font
// interface that draws into its target between Begin and End. Bitmap fonts take two steps instead:
// RemapChar turns a character into a place, and GetCharacter turns that place into a glyph on a
// page. Both use glyphs of the one shared face. A last test writes a picture as PNG and reads it
// back.
const TCHAR Zhong = 0x4E2D; // 中
const TCHAR Wen = 0x6587;   // 文

class TrueTypeStandIn : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so a missing font is reported
        // once and the null font pointers are not used.
        ASSERT_TRUE(FFreeTypeFace::Get().IsOpen()) << "the Debian font " << FFreeTypeFace::DefaultPath;
        Pixels.Resize(200, 60);
        Fonts.Target = &Pixels;
        // The first argument selects the kind of font, 1 for wide and 2 for byte, and the second
        // is its height in pixels.
        Wide = Fonts.GetNewFontData(FTTFont_FontType(1, 20, 0));
        Byte = Fonts.GetNewFontData(FTTFont_FontType(2, 20, 0));
    }
    FCanvasPixels Pixels;
    FFreeTypeFontInterface Fonts{FFreeTypeFace::Get()};
    FTTFont_FontData* Wide = nullptr;
    FTTFont_FontData* Byte = nullptr;
};

TEST_F(TrueTypeStandIn, FontsAreKeptPerSelectorAndMeasureTheirCharacters)
{
    ASSERT_NE(Wide, nullptr);
    EXPECT_EQ(Fonts.GetNewFontData(FTTFont_FontType(1, 20, 0)), Wide) << "asked again, the same font";
    EXPECT_NE(Byte, Wide);
    // An unknown selector or a height of 0 gives null, so callers have to check what they get.
    EXPECT_EQ(Fonts.GetNewFontData(FTTFont_FontType(3, 20, 0)), nullptr);
    EXPECT_EQ(Fonts.GetNewFontData(FTTFont_FontType(1, 0, 0)), nullptr);
    EXPECT_EQ(Wide->GetFontType(), FTTFont_FontType(1, 20, 0));

    const TCHAR Text[] = {'A', 'B', Zhong, Wen, 0};
    INT Each[4] = {}, W = 0, H = 0;
    for (INT i = 0; i < 4; i++)
        Wide->MeasureText(Text + i, 1, &Each[i], &H);
    Wide->MeasureText(Text, 4, &W, &H);
    EXPECT_EQ(H, 20);
    EXPECT_GT(Each[2], Each[0]) << "a Chinese character is wider than a letter";
    EXPECT_GE(Each[2], 18);
    // Widths simply add up, with no kerning between neighbours, so text may be measured in pieces.
    EXPECT_EQ(W, Each[0] + Each[1] + Each[2] + Each[3]);
    EXPECT_EQ(Wide->FitText(Text, 4, W), 4);
    // Only whole characters fit: one pixel short of the full width drops the last one.
    EXPECT_EQ(Wide->FitText(Text, 4, W - 1), 3);
    EXPECT_EQ(Wide->FitText(Text, 4, 0), 0);
}

TEST_F(TrueTypeStandIn, TextIsDrawnOnlyInsideABatchAndItsClip)
{
    const TCHAR Text[] = {Zhong, Wen, 0};
    Wide->RenderText(10, 10, Text, 2, FColor(255, 255, 255));
    EXPECT_EQ(Pixels.CountLit(0, 0, 200, 60), 0) << "outside Begin and End nothing is drawn";

    ASSERT_EQ(Fonts.Begin(0.f, 0, 0, 0, 0, 0), 1);
    Wide->RenderText(10, 10, Text, 2, FColor(255, 255, 255));
    Fonts.End();
    EXPECT_GT(Pixels.CountLit(10, 10, 40, 20), 40) << "glyph pixels in the text's box";
    // Two characters of 20 pixels starting at 10 end at 50 across and 30 down. The strips begin at
    // 51 and 31, which allows a glyph one pixel of overhang.
    EXPECT_EQ(Pixels.CountLit(0, 0, 200, 10) + Pixels.CountLit(0, 31, 200, 29) +
                  Pixels.CountLit(51, 0, 149, 60),
              0);

    // Clipped to the first character's half: nothing beyond the clip.
    Pixels.Clear(FColor(0, 0, 0));
    // The 1 turns clipping on, and the rectangle's far edges are inclusive: column 19 may still be
    // lit, column 20 may not. The first character starts at 10, so half of it remains.
    ASSERT_EQ(Fonts.Begin(0.f, 1, 0, 0, 19, 59), 1);
    Wide->RenderText(10, 10, Text, 2, FColor(255, 255, 255));
    Fonts.End();
    EXPECT_GT(Pixels.CountLit(10, 10, 10, 20), 0);
    EXPECT_EQ(Pixels.CountLit(20, 0, 180, 60), 0);
}

TEST_F(TrueTypeStandIn, GlyphsAreCachedPerSizeAndCharacter)
{
    FFreeTypeFace& Face = FFreeTypeFace::Get();
    const FFreeTypeFace::FGlyph* First = &Face.Glyph(20, Zhong);
    // The advance is copied out so that the later comparisons need not read through First once
    // more glyphs have been loaded.
    const INT Advance = First->Advance;
    EXPECT_GT(First->Width * First->Rows, 0);
    EXPECT_EQ(&Face.Glyph(20, Zhong), First);
    EXPECT_NE(&Face.Glyph(40, Zhong), First);
    EXPECT_GT(Face.Glyph(40, Zhong).Advance, Advance);
    EXPECT_EQ(Face.LoadGlyph(20, Zhong, false).Advance, Advance);
    // The last character code is a key of its own.
    EXPECT_NE(&Face.Glyph(20, 0xFFFF), &Face.Glyph(20, 0xFFFE));
}

TEST_F(TrueTypeStandIn, TheInstalledRendererHasItsStartUpFonts)
{
    FTTFontInterface* Saved = GTTFontInterface;
    // The installer leaves a renderer that is already there alone, so the global has to be empty
    // for it to do anything; the saved one is put back at the end.
    GTTFontInterface = nullptr;
    InstallTrueTypeStandIn();
    ASSERT_NE(GTTFontInterface, nullptr);
    EXPECT_TRUE(GTTFontInterface->CheckFont());
    EXPECT_EQ(GTTFontInterface->WideFontData->GetFontType(), FTTFont_FontType(1, 20, 0));
    EXPECT_EQ(GTTFontInterface->ByteFontData->GetFontType(), FTTFont_FontType(2, 20, 0));
    FTTFontInterface* Installed = GTTFontInterface;
    InstallTrueTypeStandIn();
    EXPECT_EQ(GTTFontInterface, Installed) << "installed once";
    GTTFontInterface = Saved;
}

// The glyph's texels whose alpha shows coverage.
INT CoveredTexels(UFont* Font, INT Page, const FFontCharacter& Glyph)
{
    // The glyph's start is a position within one page's texture, so Page must be the one that
    // GetCharacter returned with it.
    const UTexture* Texture = Font->Pages(Page).Texture;
    INT Covered = 0;
    for (INT V = 0; V < Glyph.VSize; V++)
        for (INT U = 0; U < Glyph.USize; U++)
            Covered += Texture->GetTexel(Glyph.StartU + U, Glyph.StartV + V).A > 128;
    return Covered;
}
// A rendered font draws its glyphs from the face when they are first asked for; without the flag a
// font has only the pages and table it is given.
UFont* NewFont(bool bRendered)
{
    UFont* Font = static_cast<UFont*>(StaticConstructObject(UFont::StaticClass()));
    Font->bRenderGlyphs = bRendered;
    return Font;
}

TEST(BitmapFontPages, AFontWithoutRemapTableHasOnlyTheCodesUpTo255)
{
    UFont* Plain = NewFont(false);
    EXPECT_EQ(Plain->RemapChar('A'), 'A');
    EXPECT_EQ(Plain->RemapChar(255), 255);
    EXPECT_EQ(Plain->RemapChar(256), '~');
    EXPECT_EQ(Plain->RemapChar(Zhong), '~');
    INT Page = -1;
    EXPECT_EQ(Plain->GetCharacter('A', Page), nullptr) << "an unrendered font without pages has no glyphs";
    // A remap table: its entries, else 'X' up to 255 and '~' above.
    UFont* Mapped = NewFont(false);
    // This flag switches from the plain rule to the table. 'A' is mapped to 7 to show that an
    // entry wins even over a code that would otherwise stand for itself.
    Mapped->IsRemapped = 1;
    Mapped->CharRemap.Set(Zhong, 300);
    Mapped->CharRemap.Set('A', 7);
    EXPECT_EQ(Mapped->RemapChar(Zhong), 300);
    EXPECT_EQ(Mapped->RemapChar('A'), 7);
    EXPECT_EQ(Mapped->RemapChar('B'), 'X');
    EXPECT_EQ(Mapped->RemapChar(Wen), '~');
}

TEST(BitmapFontPages, RenderedFontsShareThePlacesOfWideCharactersAndRenderThemOnFirstUse)
{
    UFont* Small = NewFont(true);
    UFont* Large = NewFont(true);
    // The size is set before the first glyph is asked for, as the glyphs are drawn to it.
    Large->Height = 24, Large->WideWidth = 24;
    EXPECT_EQ(Small->RemapChar('A'), 'A') << "single-byte codes keep their places";
    const TCHAR Place = Small->RemapChar(Zhong);
    // Places for wide characters start above the single-byte codes, so the two can never collide.
    EXPECT_GE(Place, 256);
    EXPECT_EQ(Large->RemapChar(Zhong), Place) << "one place in every rendered font";
    EXPECT_EQ(Small->RemapChar(Zhong), Place) << "asked again, the same place";
    EXPECT_NE(Small->RemapChar(Wen), Place);
    EXPECT_EQ(Small->RemapChar(0xE000), '~') << "a character the face lacks";
    INT Page = -1;
    const FFontCharacter* Glyph = Small->GetCharacter(Place, Page);
    ASSERT_NE(Glyph, nullptr);
    // The place alone fixes the page, by whole division, so a font needs no record of where a
    // character went.
    EXPECT_EQ(Page, Place / Small->CharactersPerPage);
    EXPECT_EQ(Glyph->USize, Small->WideWidth);
    EXPECT_EQ(Glyph->VSize, Small->Height);
    EXPECT_GT(CoveredTexels(Small, Page, *Glyph), 20);
    const FFontCharacter* Big = Large->GetCharacter(Place, Page);
    ASSERT_NE(Big, nullptr);
    EXPECT_EQ(Big->VSize, 24);
    // Page now holds Large's answer and is used for Small too, which relies on both fonts having
    // the same number of characters per page.
    EXPECT_GT(CoveredTexels(Large, Page, *Big), CoveredTexels(Small, Page, *Glyph)) << "drawn at its height";
    const FFontCharacter* Letter = Small->GetCharacter('A', Page);
    ASSERT_NE(Letter, nullptr);
    EXPECT_EQ(Page, 0);
    EXPECT_EQ(Letter->USize, Small->CharWidth);
    EXPECT_EQ(Small->Pages(0).Texture->GetTexel(Letter->StartU, Letter->StartV).A, 0)
        << "the cell's corner is empty";
    // A place exists only once RemapChar has handed it out, so a raw code passed here finds
    // nothing.
    EXPECT_EQ(Small->GetCharacter(0xFFF0, Page), nullptr) << "a place not given out";
}

TEST(PngPicture, PixelsAreWrittenAsAnRGBPictureOfTheirSizeAndReadBack)
{
    FCanvasPixels Pixels;
    Pixels.Resize(7, 3);
    // The one coloured pixel is the last of the 7 x 3 picture, so swapped sides or a lost row
    // would show.
    Pixels.Put(6, 2, FColor(10, 20, 30));
    const char* Path = "canvas-picture-test.png";
    ASSERT_TRUE(WritePng(Path, Pixels));
    FCanvasPixels Back;
    ASSERT_TRUE(ReadPng(Path, Back));
    EXPECT_EQ(Back.Bytes(), Pixels.Bytes()) << "read back pixel for pixel";
    std::ifstream In(Path, std::ios::binary);
    const std::string Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    // The contents are already in memory, so the file is removed before the checks that could stop
    // the test.
    std::remove(Path);
    // A PNG opens with 8 bytes of signature and a header chunk of 25, which makes 33.
    ASSERT_GT(Bytes.size(), 33u);
    EXPECT_EQ(Bytes.substr(1, 3), "PNG");
    EXPECT_EQ(Bytes.substr(12, 4), "IHDR");
    // Width and height are four bytes each, highest byte first, from offsets 16 and 20, so small
    // values sit in bytes 19 and 23.
    EXPECT_EQ(BYTE(Bytes[19]), 7) << "width";
    EXPECT_EQ(BYTE(Bytes[23]), 3) << "height";
    EXPECT_EQ(BYTE(Bytes[25]), 2) << "RGB";
    FCanvasPixels Empty;
    EXPECT_FALSE(WritePng(Path, Empty));
    EXPECT_FALSE(ReadPng("no-such-picture.png", Back));
}
} // namespace TTFontFreeTypeTestLocal
