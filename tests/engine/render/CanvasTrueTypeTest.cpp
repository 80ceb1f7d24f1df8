// The canvas's TrueType text over a recording renderer: pieces measured with
// the font of their class, colour codes, shadows, hot-key underscores,
// embedded codes, justified boxes with clipping only on overflow, the wraps,
// and the font coming back after drawing in another.
#include "CanvasFixture.h"
#include "TrueTypeFakes.h"

namespace CanvasTrueTypeTestLocal
{
// Esc opens a colour code and is followed by three characters, red, green and blue. Code opens an
// embedded code and is followed by five.
const TCHAR Esc = 27, Code = 28;
const TCHAR Bei = 0x5317, Men = 0x9580; // 北 門

FString Chars(std::initializer_list<TCHAR> C)
{
    FString S;
    for (TCHAR Each : C)
        S += Each;
    return S;
}

class CanvasTrueType : public CanvasFixture
{
protected:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        // The renderer is a global, so the previous one is kept for TearDown to put back.
        Saved = GTTFontInterface;
        Fonts.Init();
        GTTFontInterface = &Fonts;
    }
    void TearDown() override
    {
        // Must happen before the fixture goes, because the global points at its member Fonts.
        GTTFontInterface = Saved;
        CanvasFixture::TearDown();
    }
    // Measures through the utility, with bCode choosing the variant that knows embedded codes.
    FTTFont_StringInfo Measure(const FString& Text, INT bUnderline = 0, bool bCode = false)
    {
        FTTFont_StringInfo Info;
        if (bCode)
            Canvas->pCanvasUtil->TTFont_ClippedStrLenEX(Info, *Text, bUnderline);
        else
            Canvas->pCanvasUtil->TTFont_ClippedStrLen(Info, *Text, bUnderline);
        return Info;
    }
    FFakeFontInterface Fonts;
    FTTFontInterface* Saved = nullptr;
};

TEST_F(CanvasTrueType, RunsOfOneClassAreMeasuredInTheirFont)
{
    const FTTFont_StringInfo Info = Measure(Chars({'A', 'B', Bei, Men}));
    // One piece for each run of a class: a single-byte character is 10 wide and a Chinese one 20,
    // so 2 * 10 + 2 * 20 = 60.
    ASSERT_EQ(Info.Sizes.Num(), 2);
    EXPECT_EQ(Info.Sizes(0).Count, 2);
    EXPECT_EQ(Info.Sizes(0).Width, 20);
    EXPECT_EQ(Info.Sizes(1).Count, 2);
    EXPECT_EQ(Info.Sizes(1).Width, 40);
    EXPECT_EQ(Info.Width, 60);
    EXPECT_EQ(Info.Height, 20);

    Canvas->TTFont_DrawString(5, 6, *Chars({'A', 'B', Bei, Men}), FPlane(1, 1, 1, 1), 0, 0, 0, 0, 0, 0, 0.f);
    ASSERT_EQ(Fonts.Drawn.size(), 2u);
    EXPECT_EQ(Fonts.Drawn[0].Font.CharSet, 2);
    EXPECT_EQ(Fonts.Drawn[0].X, 5);
    EXPECT_EQ(Fonts.Drawn[1].Font.CharSet, 1);
    // The second run starts where the first ends: 5 + 20.
    EXPECT_EQ(Fonts.Drawn[1].X, 25);
    EXPECT_EQ(Fonts.Drawn[1].Text, Chars({Bei, Men}));
}

TEST_F(CanvasTrueType, AColourCodeWithAZeroCharacterEndsTheMeasure)
{
    // The third colour value is zero, which is also what ends a string, so the measure stops with
    // the 10 of the A.
    FTTFont_StringInfo Info = Measure(Chars({'A', Esc, 5, 0}));
    EXPECT_EQ(Info.Width, 10);
    Info = Measure(Chars({'A', Esc, 5, 6, 7, 'B'}));
    // The colour piece also carries the run after it, so B adds its 10 to the width without a
    // third piece.
    ASSERT_EQ(Info.Sizes.Num(), 2);
    EXPECT_EQ(Info.Sizes(1).Kind, FTTFont_StringSize::KIND_Colour);
    EXPECT_EQ(Info.Width, 20);
    // Embedded codes are pieces only in code text, of all five characters.
    Info = Measure(Chars({'A', Code, '0', '0', '1', '2', '3', 'B'}), 0, true);
    EXPECT_EQ(Info.Width, 20) << "a code takes no room";
    EXPECT_EQ(Info.Sizes(1).Kind, FTTFont_StringSize::KIND_Code);
    // Four characters follow the code instead of five, so the measure ends before it.
    EXPECT_EQ(Measure(Chars({'A', Code, '0', '0', '1', '2'}), 0, true).Width, 10);
    // Without code handling all eight characters count: 8 * 10.
    EXPECT_EQ(Measure(Chars({'A', Code, '0', '0', '1', '2', '3', 'B'})).Width, 80) << "ordinary text";
}

TEST_F(CanvasTrueType, AShadowIsDrawnFirstOffsetAndKeepsItsColour)
{
    Canvas->bRenderTextShadow = 1;
    Canvas->TextShadowColor = FColor(0, 0, 0, 255);
    Canvas->TTFont_DrawString(10, 10, *Chars({'A', Esc, 16, 32, 48, 'B'}), FPlane(1, 1, 1, 1), 0, 0, 0, 0, 0,
                              0, 0.f);
    // Two passes of two runs each: the shadow's A and B, then the main text's A and B.
    ASSERT_EQ(Fonts.Drawn.size(), 4u);
    EXPECT_EQ(Fonts.Drawn[0].X, 11);
    EXPECT_EQ(Fonts.Drawn[0].Y, 11);
    EXPECT_EQ(Fonts.Drawn[1].Colour, FColor(0, 0, 0, 255)) << "codes leave the shadow alone";
    EXPECT_EQ(Fonts.Drawn[2].X, 10);
    EXPECT_EQ(Fonts.Drawn[2].Colour, FColor(255, 255, 255, 255));
    EXPECT_EQ(Fonts.Drawn[3].Colour, FColor(16, 32, 48, 255)) << "the main pass takes the code, alpha stays";
    // The code takes no room, so B follows A directly at 10 + 10.
    EXPECT_EQ(Fonts.Drawn[3].X, 20);
}

TEST_F(CanvasTrueType, AHotKeyMarkerPutsAnUnderscoreUnderItsCharacter)
{
    // Character 4 marks the one after it, and the 1 near the end of the call turns the underline
    // handling on.
    Canvas->TTFont_DrawString(0, 0, *Chars({'a', 4, Bei}), FPlane(1, 1, 1, 1), 0, 0, 0, 0, 0, 1, 0.f);
    // The underscore is a draw of its own after the two runs, and the marker itself is not drawn.
    ASSERT_EQ(Fonts.Drawn.size(), 3u);
    EXPECT_EQ(Fonts.Drawn[1].Text, Chars({Bei}));
    EXPECT_EQ(Fonts.Drawn[2].Text, FString(TEXT("_")));
    EXPECT_EQ(Fonts.Drawn[2].X, 10) << "at the marked character's place";
    EXPECT_EQ(Fonts.Drawn[2].Font.CharSet, 2) << "in the single-byte font";
    // Without underline handling the marker is part of the run.
    Fonts.Drawn.clear();
    Canvas->TTFont_DrawString(0, 0, *Chars({'a', 4, 'b'}), FPlane(1, 1, 1, 1), 0, 0, 0, 0, 0, 0, 0.f);
    ASSERT_EQ(Fonts.Drawn.size(), 1u);
    EXPECT_EQ(Fonts.Drawn[0].Text.Len(), 3);
}

TEST_F(CanvasTrueType, JustifiedTextIsClippedOnlyWhenItOverflowsItsBox)
{
    // The first argument is the justification, 1 for centred and 2 for right; the next four are
    // the box's left, top, right and bottom edges.
    Canvas->TTFont_DrawTextJustifiedCheckZ(1, 100, 50, 200, 80, TEXT("ab"), 0.f);
    EXPECT_EQ(Fonts.LastClip[0], 0);
    ASSERT_EQ(Fonts.Drawn.size(), 1u);
    EXPECT_EQ(Fonts.Drawn[0].X, 140) << "centred: (100 - 20) / 2 in";
    // Centred vertically too: 50 + (30 - 20) / 2.
    EXPECT_EQ(Fonts.Drawn[0].Y, 55);

    Fonts.Drawn.clear();
    Canvas->TTFont_DrawTextJustifiedCheckZ(1, 100, 50, 130, 80, TEXT("abcdef"), 0.f);
    const INT Expected[5] = {1, 100, 50, 130, 80};
    // The clip record is an on flag followed by the box's edges. Six characters need 60 and the
    // box is 30 wide, so it is on.
    EXPECT_TRUE(std::equal(Expected, Expected + 5, Fonts.LastClip));
    EXPECT_EQ(Fonts.Drawn[0].X, 100) << "wider than its box: from the left";

    Fonts.Drawn.clear();
    Canvas->TTFont_DrawTextJustifiedCheckZ(2, 100, 50, 200, 60, TEXT("ab"), 0.f);
    EXPECT_EQ(Fonts.LastClip[0], 1) << "taller than its box";
    // Right-justified: 200 - 20. The text is 20 high in a box of 10, so height alone turns
    // clipping on.
    EXPECT_EQ(Fonts.Drawn[0].X, 180);
}

TEST_F(CanvasTrueType, DrawingInAnotherFontBringsTheCurrentOneBack)
{
    FTTFont_FontData* Before = Canvas->TTFont_GetFontData();
    Canvas->TTFont_DrawTextJustified(FTTFont_FontType(1, 60, 0), 0, 0, 0, 300, 100, *Chars({Bei}), 0.f);
    ASSERT_EQ(Fonts.Drawn.size(), 1u);
    EXPECT_EQ(Fonts.Drawn[0].Font.Size, 60);
    // Compares pointers, so an equal font loaded again would not pass.
    EXPECT_EQ(Canvas->TTFont_GetFontData(), Before);
    EXPECT_EQ(Fonts.ByteFontData->GetFontType().Size, 20) << "the single-byte font of its size again";

    // The ID is an index into these two lists, so both get an entry of the new size at the same
    // place.
    Fonts.WideFontDataList.AddItem(Fonts.GetNewFontData(FTTFont_FontType(1, 40, 0)));
    Fonts.ByteFontDataList.AddItem(Fonts.GetNewFontData(FTTFont_FontType(2, 40, 0)));
    Fonts.Drawn.clear();
    Canvas->TTFont_DrawTextJustifiedByID(1, 0, 0, 0, 300, 100, TEXT("a"), 0.f);
    // The letter is single-byte, so this size comes from the entry in ByteFontDataList.
    EXPECT_EQ(Fonts.Drawn[0].Font.Size, 40);
    EXPECT_EQ(Canvas->TTFont_GetFontData(), Before);
}

TEST_F(CanvasTrueType, WithoutARendererNothingIsMeasuredOrDrawn)
{
    GTTFontInterface = nullptr;
    // Start away from zero, so that a zero afterwards proves the call wrote both.
    FLOAT XL = 5, YL = 5;
    Canvas->TTFont_ClippedStrLen(XL, YL, TEXT("abc"));
    EXPECT_EQ(XL + YL, 0.f);
    EXPECT_EQ(Canvas->TTFont_DrawString(0, 0, TEXT("abc"), FPlane(1, 1, 1, 1), 0, 0, 0, 0, 0, 0, 0.f), 0);
    Canvas->TTFont_DrawTextJustified(FTTFont_FontType(1, 60, 0), 0, 0, 0, 100, 100, TEXT("abc"), 0.f);
    TArray<FString> Lines;
    Canvas->TTFont_WrapStringToArray(TEXT("abc"), &Lines, 100.f, '\n', 1);
    EXPECT_EQ(Lines.Num(), 0);
    EXPECT_TRUE(Fonts.Drawn.empty());
}

TEST_F(CanvasTrueType, WrapsBreakAtSpacesOrInsideARunWhereTheFontSaysItFits)
{
    struct FCase
    {
        FString Text;
        FLOAT Width;
        // 1 breaks at spaces and drops the space; 0 cuts wherever the width is reached. At 50,
        // "one t" is exactly five times 10, so a line as wide as the limit still fits.
        INT bSpaces;
        // In the last case the colour code opens the second line again, so the colour carries over
        // the break. It adds no width: "ab cd" is 50 against the limit of 30.
        std::vector<FString> Lines;
    } Cases[] = {
        // Chinese has no spaces: the run is cut at what fits (two of 20).
        {Chars({Bei, Men, Bei, Men, Bei}), 45.f, 1, {Chars({Bei, Men}), Chars({Bei, Men}), Chars({Bei})}},
        // Not even one character fits: one a line all the same.
        {Chars({Bei, Men}), 5.f, 1, {Chars({Bei}), Chars({Men})}},
        {TEXT("one two"), 50.f, 1, {TEXT("one"), TEXT("two")}},
        {TEXT("one two"), 50.f, 0, {TEXT("one t"), TEXT("wo")}},
        {TEXT("ab\ncd"), 100.f, 1, {TEXT("ab"), TEXT("cd")}},
        {Chars({Esc, 9, 9, 9, 'a', 'b', ' ', 'c', 'd'}),
         30.f,
         1,
         {Chars({Esc, 9, 9, 9, 'a', 'b'}), Chars({Esc, 9, 9, 9, 'c', 'd'})}},
    };
    for (const FCase& C : Cases)
    {
        TArray<FString> Lines;
        Canvas->TTFont_WrapStringToArray(*C.Text, &Lines, C.Width, '\n', C.bSpaces);
        // Copied to a vector so that one comparison covers both the number of lines and their
        // text.
        std::vector<FString> Got(Lines.begin(), Lines.end());
        EXPECT_EQ(Got, C.Lines) << C.Text.ToUtf8() << " at " << C.Width;
    }
}

TEST_F(CanvasTrueType, WrappedPrintDrawsLineByLineAndAddsTheSize)
{
    Canvas->SetClip(50.f, 100.f);
    Canvas->SetOrigin(10.f, 20.f);
    Canvas->SetPos(0.f, 0.f);
    INT XL = 0, YL = 0;
    Canvas->TTFont_WrappedPrint(STY_Normal, XL, YL, 0, TEXT("one two three"));
    // The clip width of 50 holds one word a line: "one two" would need 70.
    ASSERT_EQ(Fonts.Drawn.size(), 3u);
    EXPECT_EQ(Fonts.Drawn[1].Text, FString(TEXT("two")));
    EXPECT_EQ(Fonts.Drawn[1].X, 10);
    // The origin's 20 plus one line of 20.
    EXPECT_EQ(Fonts.Drawn[1].Y, 40);
    // The widest line, "three", at 5 * 10.
    EXPECT_EQ(XL, 50);
    EXPECT_EQ(YL, 60);
    // The pen is kept relative to the origin, so it is 3 * 20 without the origin's 20.
    EXPECT_EQ(Canvas->CurY, 60.f);

    // Style 0 only measures.
    Fonts.Drawn.clear();
    // Zeroed so that the result is the size of this text alone.
    XL = YL = 0;
    Canvas->SetPos(0.f, 0.f);
    Canvas->TTFont_WrappedPrint(STY_None, XL, YL, 1, TEXT("one two"));
    EXPECT_TRUE(Fonts.Drawn.empty());
    EXPECT_EQ(YL, 40);
}
} // namespace CanvasTrueTypeTestLocal
