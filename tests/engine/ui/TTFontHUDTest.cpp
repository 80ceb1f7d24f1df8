// The HUD message: its "＠" section taken out of a text, its growth over the
// first 0.45 s, drawn in TrueType; the TrueType measure and wrap.
#include "../render/TrueTypeFakes.h"
#include "ChatFixture.h"

#include "Canvas.h"
#include "Font.h"
#include "Material.h"

#include <gtest/gtest.h>

namespace
{
class TTFontHUD : public ChatTest
{
protected:
    // An 800 x 600 first viewport whose canvas draws TrueType text with the
    // recording renderer.
    void SetUp() override
    {
        ChatTest::SetUp();
        Client = ConstructObject<UClient>();
        Engine->Client = Client;
        Viewport = ConstructObject<UViewport>(UViewport::StaticClass(), Client);
        Client->Viewports.AddItem(Viewport);
        Viewport->Resize(800, 600);
        Canvas = ConstructObject<UCanvas>();
        Canvas->Init(Viewport);
        Canvas->Update();
        Viewport->Canvas = Canvas;
        Saved = GTTFontInterface;
        Fonts.Init();
        GTTFontInterface = &Fonts;
    }
    void TearDown() override
    {
        GTTFontInterface = Saved;
        ChatTest::TearDown();
    }
    // A bitmap font of one page, its 256 glyphs 10 x 12.
    UFont* TenPixelFont()
    {
        UFont* Font = ConstructObject<UFont>();
        Font->Pages.AddZeroed(1);
        Font->Pages(0).Texture = ConstructObject<UTexture>();
        for (INT i = 0; i < 256; i++)
            Font->Pages(0).Characters.AddItem(FFontCharacter{i, 0, 10, 12});
        return Font;
    }
    FString Decode(const char* Big5)
    {
        FString Text = appBig5ToString(Big5);
        Data().TTFont_DecodeHUD(Text);
        return Text;
    }
    UCanvas* Canvas = nullptr;
    FFakeFontInterface Fonts;
    FTTFontInterface* Saved = nullptr;
};

TEST_F(TTFontHUD, SectionsAreTakenOutOfTheText)
{
    const struct
    {
        const char* Text;
        const char* Left;
        BYTE Kind;
        const char* HUD;
    } Cases[] = {
        {"＠Ａ北門開啟＠ to go", " to go", 1, "北門開啟"},
        {"go ＠Ｆ火＠ ＠Ｂ水＠!", "go  !", 2, "火水"}, // the last code letter wins
        {"＠北門＠ open", " open", 0, ""},             // no code letter: no message
        {"＠Ｃ門開 to go", "", 0, ""},                 // unclosed: the rest goes
        {"＠Ａ＠＠", "", 1, "＠"},                     // the mark after a code letter is text
    };
    for (const auto& C : Cases)
    {
        Data().ClearTTFontHUD();
        EXPECT_EQ(Big5(Decode(C.Text)), C.Left) << C.Text;
        EXPECT_EQ(Data().TTFontHUDKind, C.Kind) << C.Text;
        EXPECT_EQ(Big5(Data().TTFontHUDText), C.HUD) << C.Text;
    }
    Decode("＠Ａ北門開啟＠");
    EXPECT_EQ(Data().TTFontHUDColor, FColor(222, 184, 135, 255));
    EXPECT_FLOAT_EQ(Data().TTFontHUDTime, 1.5f);
    // An unclosed section clears the message showing.
    Decode("＠Ｄ門");
    EXPECT_EQ(Data().TTFontHUDKind, 0);
    EXPECT_FLOAT_EQ(Data().TTFontHUDTime, 0.f);
}

TEST_F(TTFontHUD, ThePictureGrowsThenTheTextShrinksAndFadesIn)
{
    const struct
    {
        FLOAT Elapsed;
        FLOAT Scale;
        INT Size;
        INT Alpha;
    } Cases[] = {{0.2f, 0.6666667f, 0, 113}, {0.3f, 1.f, 0, 170},   {0.375f, 1.f, 90, 212},
                 {0.45f, 1.f, 60, 254},      {0.46f, 1.f, 60, 255}, {1.4f, 1.f, 60, 255}};
    for (const auto& C : Cases)
    {
        FLOAT Scale;
        INT Size, Alpha;
        FZkGUIDataMgr::TTFontHUDStep(C.Elapsed, Scale, Size, Alpha);
        EXPECT_NEAR(Scale, C.Scale, 1e-4f) << C.Elapsed;
        EXPECT_EQ(Size, C.Size) << C.Elapsed;
        EXPECT_EQ(Alpha, C.Alpha) << C.Elapsed;
    }
}

TEST_F(TTFontHUD, EarlyFramesDrawOnlyThePictureThenTheTextInTrueType)
{
    UTexture* Picture = ConstructObject<UTexture>();
    Picture->Init(100, 50);
    Data().UIMaterialsLate[0] = Picture;
    Decode("＠Ａ北門開啟＠");
    const struct
    {
        FLOAT Elapsed;
        INT Tiles;
        WORD Size; // 0: no text
        BYTE Alpha;
    } Cases[] = {{0.2f, 1, 0, 113}, {0.375f, 1, 90, 212}, {0.6f, 1, 60, 255}, {1.4f, 1, 60, 255}};
    for (const auto& C : Cases)
    {
        Canvas->Drawn.Empty();
        Fonts.Drawn.clear();
        Data().TTFontHUDTime = 1.5f - C.Elapsed;
        Data().DrawTTFontHUD(Canvas);
        EXPECT_EQ(Canvas->CountDrawn(FCanvasItem::Tile), C.Tiles) << C.Elapsed;
        EXPECT_EQ(Canvas->CountDrawn(FCanvasItem::Text), 0) << "no bitmap text";
        EXPECT_EQ(Canvas->Drawn(0).Color.A, C.Alpha) << C.Elapsed;
        if (!C.Size)
        {
            EXPECT_TRUE(Fonts.Drawn.empty()) << C.Elapsed;
            continue;
        }
        // "北門開啟" is 4 x 20 pixels in the recording fonts, as high as the
        // size: centred on 800 x 600 at Y 300, the shadow 1.5 left and 4
        // down in its box.
        ASSERT_EQ(Fonts.Drawn.size(), 2u) << C.Elapsed;
        const FDrawnText& Shadow = Fonts.Drawn[0];
        const FDrawnText& Text = Fonts.Drawn[1];
        EXPECT_EQ(Text.Font, FTTFont_FontType(1, C.Size, 0)) << C.Elapsed;
        EXPECT_EQ(Big5(Text.Text), "北門開啟");
        EXPECT_EQ(Text.Colour, FColor(222, 184, 135, C.Alpha));
        EXPECT_EQ(Text.X, 360);
        EXPECT_EQ(Text.Y, 300);
        EXPECT_EQ(Shadow.Colour, FColor(0, 0, 0, C.Alpha));
        EXPECT_EQ(Shadow.X, 358); // trunc(358.5)
        EXPECT_EQ(Shadow.Y, 302); // 304 + (56 - height 60) / 2
        EXPECT_EQ(GTTFontInterface->WideFontData, Fonts.WideFontDataList(0)) << "the font comes back";
    }
    Data().UIMaterialsLate[0] = nullptr;
    // Kind 0: cleared, nothing drawn.
    Canvas->Drawn.Empty();
    Data().TTFontHUDKind = 0;
    Data().DrawTTFontHUD(Canvas);
    EXPECT_EQ(Canvas->Drawn.Num(), 0);
    EXPECT_TRUE(Data().TTFontHUDText.IsEmpty());
}

TEST_F(TTFontHUD, TrueTypeMeasuresAndWrapsInTheSelectorsFont)
{
    INT Height = 0;
    EXPECT_EQ(Data().TTFont_GetTextWidth(FTTFont_FontType(1, 30, 0), *appBig5ToString("ab北"), &Height), 40);
    EXPECT_EQ(Height, 30);
    EXPECT_EQ(Data().TTFont_GetTextWidth(FTTFont_FontType(1, 30, 0), TEXT("a"), nullptr), 10);
    EXPECT_EQ(Fonts.Fonts.count((1u << 16) | 30), 1u) << "measured in the selector's font";
    EXPECT_EQ(GTTFontInterface->WideFontData, Fonts.WideFontDataList(0)) << "the font comes back";
    EXPECT_EQ(GTTFontInterface->ByteFontData->GetFontType().Size, 20);
    // The wrap goes through the canvas's wrap of bitmap fonts: 10 pixels a
    // single-byte glyph.
    Canvas->SingleByteFont = TenPixelFont();
    TArray<FString> Lines;
    Lines.AddItem(TEXT("kept"));
    Data().TTFont_AppWrapStringToArray(FTTFont_FontType(1, 30, 0), TEXT("abcdef"), &Lines, 30.f, 10);
    ASSERT_EQ(Lines.Num(), 3);
    EXPECT_EQ(Lines(1), TEXT("abc"));
    EXPECT_EQ(Lines(2), TEXT("def"));
    EXPECT_EQ(GTTFontInterface->WideFontData, Fonts.WideFontDataList(0));
    // Without a first viewport nothing is measured.
    Client->Viewports.Empty();
    EXPECT_EQ(Data().TTFont_GetTextWidth(FTTFont_FontType(1, 30, 0), TEXT("a"), &Height), 0);
    EXPECT_EQ(Height, 0);
}

TEST_F(TTFontHUD, ColourCodesTakeNoWidth)
{
    UFont* Font = TenPixelFont();
    const FString Code = FString(TEXT("ab")) + FString::Chr(27) + TEXT("xyz") + TEXT("c");
    const FString Cut = FString(TEXT("ab")) + FString::Chr(27) + TEXT("xy");
    EXPECT_EQ(Data().GetTextWidth(Font, *Code), Data().GetTextWidth(Font, TEXT("abc")));
    EXPECT_EQ(Data().GetTextWidth(Font, *Cut), Data().GetTextWidth(Font, TEXT("ab")));
}
} // namespace
