// Text measured in bitmap fonts: a font of one page whose glyphs are 10 x 12,
// and the PK states' colours.
#include "../GameRig.h"

#include "Font.h"
#include "Material.h"
#include "ui/FZkGUIDataMgr.h"

#include <gtest/gtest.h>

namespace
{
class TextMeasures : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        AddMgr();
        Font = ConstructObject<UFont>();
        Font->Pages.AddZeroed(1);
        Font->Pages(0).Texture = ConstructObject<UTexture>();
        for (INT i = 0; i < 256; i++)
            Font->Pages(0).Characters.AddItem(FFontCharacter{i, 0, 10, 12});
    }
    FZkGUIDataMgr* GUI() { return Mgr->m_FZkGUIDataMgr; }
    void Measure(const TCHAR* Text, INT MaxWidth, INT& W, INT& H)
    {
        GUI()->GetTextHeightWidth(W, H, Font, Text, MaxWidth, 10, 5);
    }
    UFont* Font = nullptr;
};

TEST_F(TextMeasures, WrappedSizes)
{
    INT W, H;
    Measure(TEXT("abc"), 256, W, H);
    EXPECT_EQ(W, 50);
    EXPECT_EQ(H, 32);
    Measure(TEXT("abcd"), 50, W, H); // the fourth wraps
    EXPECT_EQ(W, 50);
    EXPECT_EQ(H, 49);
    Measure(TEXT("ab"), 0, W, H); // every character wraps, the first included
    EXPECT_EQ(W, 0);
    EXPECT_EQ(H, 66);
    Measure(TEXT(""), 256, W, H);
    EXPECT_EQ(W, 0);
    EXPECT_EQ(H, 0);
}

TEST_F(TextMeasures, GlyphsNeedTheirPageTexture)
{
    INT Page = -1;
    const FFontCharacter* Glyph = GUI()->GetFontCharCharacter(Font, TEXT('A'), Page);
    ASSERT_NE(Glyph, nullptr);
    EXPECT_EQ(Glyph->StartU, 'A');
    EXPECT_EQ(Page, 0);
    // The font has no remap table: a wide character is drawn as '~', and
    // the first look-up decides the place for every font.
    const FFontCharacter* Wide = GUI()->GetFontCharCharacter(Font, TCHAR(0x4E00), Page);
    ASSERT_NE(Wide, nullptr);
    EXPECT_EQ(Wide->StartU, '~');
    UFont* Mapped = ConstructObject<UFont>();
    Mapped->IsRemapped = 1;
    Mapped->CharRemap.Set(TCHAR(0x4E00), 5);
    Mapped->Pages = Font->Pages;
    EXPECT_EQ(GUI()->GetFontCharCharacter(Mapped, TCHAR(0x4E00), Page)->StartU, '~') << "cached";
    Font->Pages(0).Texture = nullptr;
    EXPECT_EQ(GUI()->GetFontCharCharacter(Font, TEXT('A'), Page), nullptr);
}

TEST(PKColors, EachStateHasItsNameColour)
{
    struct
    {
        BYTE State;
        FColor Colour;
    } Cases[] = {{0, FColor(173, 0, 20)},    {1, FColor(173, 0, 20)},     {2, FColor(255, 39, 40)},
                 {3, FColor(255, 156, 201)}, {4, FColor(255, 255, 255)},  {5, FColor(135, 206, 250)},
                 {6, FColor(0, 191, 255)},   {7, FColor(30, 144, 255)},   {8, FColor(255, 255, 255)},
                 {9, FColor(222, 39, 255)},  {200, FColor(255, 255, 255)}};
    for (const auto& C : Cases)
        EXPECT_EQ(FZkGUIDataMgr::GetPKColor(C.State), C.Colour) << int(C.State);
}
} // namespace
