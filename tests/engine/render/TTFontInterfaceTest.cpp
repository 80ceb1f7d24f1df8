// The TrueType interface's choice of fonts: the start-up pair, pairs by ID,
// a wide font with a single-byte one of its size, and what is refused.
#include "TrueTypeFakes.h"

#include <gtest/gtest.h>

// Drives the font interface through a fake that makes fonts on request and counts how often each
// is acquired and released. The interface keeps one list of wide fonts and one of single-byte
// fonts, where the same index in both is a font ID, and a current font of each kind. CheckFont
// accepts it only when both current fonts are set, so the tests follow these two pointers through
// Init, SetFontDataByID and SetFontData.
TEST(TTFontType, SelectorsCompareWholeOrByFamily)
{
    const FTTFont_FontType Wide20(1, 20, 0), Byte20(2, 20, 0), Wide24(1, 24, 0);
    EXPECT_TRUE(Wide20 == FTTFont_FontType(1, 20, 0));
    EXPECT_TRUE(Wide20 != Byte20);
    EXPECT_TRUE(Wide20.FamilyCompare(Byte20)) << "one family in both character sets";
    EXPECT_FALSE(Wide20.FamilyCompare(Wide24));
    EXPECT_EQ(FTTFont_FontType(), FTTFont_FontType(0, 0, 0));
}

TEST(TTFontInterface, InitMakesTheStartUpPairFontIDZero)
{
    FFakeFontInterface Fonts;
    EXPECT_EQ(Fonts.CheckFont(), 0) << "unusable before Init";
    Fonts.Init();
    ASSERT_EQ(Fonts.WideFontDataList.Num(), 1);
    ASSERT_EQ(Fonts.ByteFontDataList.Num(), 1);
    EXPECT_EQ(Fonts.WideFontData->GetFontType(), FTTFont_FontType(1, 20, 0));
    EXPECT_EQ(Fonts.ByteFontData->GetFontType(), FTTFont_FontType(2, 20, 0));
    EXPECT_EQ(Fonts.CheckFont(), 1);
    auto* Wide = static_cast<FFakeFont*>(Fonts.WideFontData);
    auto* Byte = static_cast<FFakeFont*>(Fonts.ByteFontData);
    EXPECT_EQ(Wide->Acquired, 1);
    EXPECT_EQ(Byte->Acquired, 2) << "once for the list, once as the current single-byte font";
}

TEST(TTFontInterface, PairsAreChosenByIDAndAnUnknownIDIsZero)
{
    FFakeFontInterface Fonts;
    EXPECT_EQ(Fonts.SetFontDataByID(0), 0) << "no fonts, nothing changes";
    for (WORD Size : {20, 32})
    {
        // The fonts go into the lists directly, without Init, so size 20 becomes ID 0 and size 32
        // becomes ID 1.
        Fonts.WideFontDataList.AddItem(Fonts.GetNewFontData(FTTFont_FontType(1, Size, 0)));
        Fonts.ByteFontDataList.AddItem(Fonts.GetNewFontData(FTTFont_FontType(2, Size, 0)));
    }
    EXPECT_EQ(Fonts.SetFontDataByID(1), 1);
    EXPECT_EQ(Fonts.WideFontData->GetFontType().Size, 32);
    FFakeFont* Old = static_cast<FFakeFont*>(Fonts.ByteFontData);
    // ID 7 is past both lists, so entry 0 is chosen, and the call still reports success.
    EXPECT_EQ(Fonts.SetFontDataByID(7), 1);
    EXPECT_EQ(Fonts.WideFontData, Fonts.WideFontDataList(0));
    EXPECT_EQ(Fonts.ByteFontData, Fonts.ByteFontDataList(0));
    EXPECT_EQ(Old->Released, 1) << "the single-byte font that stops being current is released";

    // A shorter single-byte list is not read past.
    Fonts.ByteFontDataList.Remove(1);
    // The wide list still has an entry 1, so the call succeeds, but the single-byte font becomes
    // null and the pair is unusable.
    EXPECT_EQ(Fonts.SetFontDataByID(1), 1);
    EXPECT_EQ(Fonts.ByteFontData, nullptr);
    EXPECT_EQ(Fonts.CheckFont(), 0);
}

TEST(TTFontInterface, AWideFontKeepsASingleByteFontOfItsSize)
{
    FFakeFontInterface Fonts;
    Fonts.Init();
    FTTFont_FontData* Byte = Fonts.ByteFontData;
    FTTFont_FontData* Other20 = Fonts.GetNewFontData(FTTFont_FontType(1, 20, 1));
    // Taken after the test's own request, so only requests made by the interface itself would
    // raise it.
    const INT Asked = Fonts.Asked;
    EXPECT_EQ(Fonts.SetFontData(Other20), 1);
    EXPECT_EQ(Fonts.WideFontData, Other20);
    EXPECT_EQ(Fonts.ByteFontData, Byte);
    EXPECT_EQ(Fonts.Asked, Asked) << "no new font is asked for";

    FTTFont_FontData* Big = Fonts.GetNewFontData(FTTFont_FontType(1, 60, 0));
    EXPECT_EQ(Fonts.SetFontData(Big), 1);
    // No single-byte font of size 60 exists yet, so the interface asks for one to go with the wide
    // font.
    EXPECT_EQ(Fonts.ByteFontData->GetFontType(), FTTFont_FontType(2, 60, 0));
    EXPECT_EQ(static_cast<FFakeFont*>(Big)->Acquired, 0) << "the wide font is not acquired";

    EXPECT_EQ(Fonts.SetFontData(nullptr), 0);
    EXPECT_EQ(Fonts.WideFontData, Big) << "a null font changes nothing";
}

TEST(TTFontInterface, ASingleByteFontThatCannotBeMadeLeavesTheInterfaceUnusable)
{
    FFakeFontInterface Fonts;
    // Must be set before Init, which asks for the start-up pair.
    Fonts.bRefuseByteFonts = true;
    Fonts.Init();
    EXPECT_EQ(Fonts.ByteFontDataList.Num(), 0);
    EXPECT_NE(Fonts.WideFontData, nullptr);
    EXPECT_EQ(Fonts.ByteFontData, nullptr);
    EXPECT_EQ(Fonts.CheckFont(), 0);
    // Success here speaks for the wide font only; the single-byte one is refused again and stays
    // null.
    EXPECT_EQ(Fonts.SetFontData(Fonts.GetNewFontData(FTTFont_FontType(1, 30, 0))), 1);
    EXPECT_EQ(Fonts.ByteFontData, nullptr);
}
