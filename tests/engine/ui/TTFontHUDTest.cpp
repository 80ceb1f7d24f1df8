// The HUD message: its "＠" section taken out of a text, and its growth over
// the first 0.45 s.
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
    FString Decode(const char* Big5)
    {
        FString Text = appBig5ToString(Big5);
        Data().TTFont_DecodeHUD(Text);
        return Text;
    }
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

TEST_F(TTFontHUD, EarlyFramesDrawOnlyThePicture)
{
    UCanvas* Canvas = ConstructObject<UCanvas>();
    Canvas->ClipX = 800;
    Canvas->ClipY = 600;
    Canvas->Font = ConstructObject<UFont>();
    UTexture* Picture = ConstructObject<UTexture>();
    Picture->Init(100, 50);
    Data().UIMaterialsLate[0] = Picture;
    Decode("＠Ａ北門開啟＠");
    Data().TTFontHUDTime = 1.5f - 0.2f;
    Data().DrawTTFontHUD(Canvas);
    EXPECT_EQ(Canvas->CountDrawn(FCanvasItem::Tile), 1);
    EXPECT_EQ(Canvas->CountDrawn(FCanvasItem::Text), 0);
    Canvas->Drawn.Empty();
    Data().TTFontHUDTime = 1.5f - 0.6f;
    Data().DrawTTFontHUD(Canvas);
    ASSERT_EQ(Canvas->CountDrawn(FCanvasItem::Text), 2); // the shadow, then the text
    EXPECT_EQ(Canvas->Drawn.Last().Color, FColor(222, 184, 135, 255));
    Data().UIMaterialsLate[0] = nullptr;
    // Kind 0: cleared, nothing drawn.
    Canvas->Drawn.Empty();
    Data().TTFontHUDKind = 0;
    Data().DrawTTFontHUD(Canvas);
    EXPECT_EQ(Canvas->Drawn.Num(), 0);
    EXPECT_TRUE(Data().TTFontHUDText.IsEmpty());
}

TEST_F(TTFontHUD, ColourCodesTakeNoWidth)
{
    UFont* Font = ConstructObject<UFont>();
    Font->Pages.AddZeroed(1);
    Font->Pages(0).Texture = ConstructObject<UTexture>();
    for (INT i = 0; i < 256; i++)
        Font->Pages(0).Characters.AddItem(FFontCharacter{i, 0, 10, 12});
    const FString Code = FString(TEXT("ab")) + FString::Chr(27) + TEXT("xyz") + TEXT("c");
    const FString Cut = FString(TEXT("ab")) + FString::Chr(27) + TEXT("xy");
    EXPECT_EQ(Data().GetTextWidth(Font, *Code), Data().GetTextWidth(Font, TEXT("abc")));
    EXPECT_EQ(Data().GetTextWidth(Font, *Cut), Data().GetTextWidth(Font, TEXT("ab")));
}
} // namespace
