// Canvas text with control codes: colour codes, ignored characters, hot-key
// underlines, embedded codes in code text, the per-character fonts, the
// wrap at any character and justified drawing, checked on the pixels.
#include "CanvasFixture.h"
#include "GameRig.h"

#include "game/hooks/BaseGUIController.h"
#include "ui/FZkGUIDataMgr.h"

namespace CanvasTextTestLocal
{
// Esc opens a colour code and is followed by three components; Code opens an embedded code and is
// followed by five digits.
const TCHAR Esc = 27, Code = 28;
// A code above 255, so it takes the wide glyph and the font for wide characters.
const TCHAR Zhong = 0x4E2D;

class CanvasText : public CanvasFixture
{
protected:
    // Returns the width drawn, so a test can compare it with the pixels and with what the
    // measuring calls report.
    INT Draw(const FString& Text, FPlane Colour = FPlane(1, 1, 1, 1), bool bUnderline = false)
    {
        return Canvas->GameDrawText(Font, *Text, 1.f, 1.f, 0, 0, Colour, 1, bUnderline, 0.f);
    }
    FColor At(INT X, INT Y)
    {
        // Queued text isn't in the pixels yet, so it is flushed before one is read.
        Canvas->pCanvasUtil->Flush();
        return Canvas->Pixels.Get(X, Y);
    }
};

// Control codes are given as numbers, one by one. In a string literal a hex escape would swallow
// any letters behind it that are hex digits too.
FString Chars(std::initializer_list<TCHAR> C)
{
    FString S;
    for (TCHAR Each : C)
        S += Each;
    return S;
}

// The colour a code sets replaces the one the text started with; without a code the start colour
// holds, 0.5 becoming 128. The codes here have no zero component, and 1 serves as the darkest
// value.
TEST_F(CanvasText, ColourCodesSetTheirNonZeroComponents)
{
    struct FCase
    {
        FString Text;
        FPlane Start;
        FColor Expected;
    } Cases[] = {
        {Chars({Esc, 255, 1, 1, 'A'}), FPlane(1, 1, 1, 1), FColor(255, 1, 1)},
        {Chars({Esc, 255, 9, 255, 'A'}), FPlane(0, 0.5f, 1, 1), FColor(255, 9, 255)},
        {Chars({'A'}), FPlane(0, 0.5f, 1, 1), FColor(0, 128, 255)},
    };
    for (const FCase& C : Cases)
    {
        NewFrame();
        EXPECT_EQ(Draw(C.Text, C.Start), 8) << "the code takes no room";
        // The point (3, 3) lies inside the lit box of the first glyph.
        EXPECT_EQ(At(3, 3), C.Expected) << C.Text.ToUtf8();
    }
}

TEST_F(CanvasText, ACodeOnlyInCodeTextMakesTheTextOpaque)
{
    // Half-transparent white over black: 127 or so; opaque after a code.
    Canvas->DrawColor = FColor(255, 255, 255, 128);
    Canvas->ZK_DrawText(0, 0, 0, 200, 10, *Chars({Esc, 200, 200, 200, 'A'}));
    // 200 x 128 / 255 is about 100 over black; the margin of 2 leaves room for the blending's
    // rounding.
    EXPECT_NEAR(At(3, 3).R, 100, 2) << "plain text keeps its alpha";
    NewFrame();
    Canvas->DrawColor = FColor(255, 255, 255, 128);
    Canvas->DrawCodeTextJustified(0, 0, 0, 200, 10, *Chars({Esc, 200, 200, 200, 'A'}));
    EXPECT_EQ(At(3, 3).R, 200);
}

TEST_F(CanvasText, EmbeddedCodesReserveTheRoomOfTheirClass)
{
    // With a kerning of 1 it shows that a code counts as one character in the spacing, even where
    // its room is 0.
    Font->Kerning = 1;
    Canvas->SpaceX = 0;
    struct FCase
    {
        const char* Digits;
        INT Room;
    } Cases[] = {{"00123", 16}, {"00300", 32}, {"01000", 0},
                 {"00600", 0},  {"00299", 16}, {"05000", 0}}; // an item link: no item manager, no room
    for (const FCase& C : Cases)
    {
        NewFrame();
        FString Text = Chars({'A', Code});
        Text += FString(C.Digits);
        Text += TEXT("B");
        Canvas->DrawCodeTextJustified(0, 0, 0, 200, 10, *Text);
        // A is 8 wide plus kerning, the code its room plus kerning, then B.
        const INT BStart = 8 + 1 + C.Room + 1;
        EXPECT_EQ(LitColumns(0, 10), std::make_pair(0, BStart + 8)) << C.Digits;
        // LitColumns gives only the outer ends, so the gap between A and B needs a check of its
        // own.
        EXPECT_EQ(Lit(9, 0, BStart - 9, 10), 0) << C.Digits << ": the room is left empty";
        FLOAT XL = 0, YL = 0;
        // Measuring must come to the same width as drawing, or wrapping and centring would
        // misplace text with codes in it.
        Canvas->ClippedStrLenEX(Font, 1.f, 1.f, XL, YL, *Text);
        EXPECT_EQ(XL, FLOAT(BStart + 8)) << C.Digits;
        EXPECT_EQ(YL, 10.f);
    }
}

TEST_F(CanvasText, ACodeCutShortIsOrdinaryTextAndAColourCodeCutShortEndsIt)
{
    // The fifth digit position is the end: six ordinary characters.
    Canvas->DrawCodeTextJustified(0, 0, 0, 200, 10, *Chars({'A', Code, '0', '1', '2', '3'}));
    EXPECT_EQ(LitColumns(0, 10), std::make_pair(0, 48));
    FLOAT XL = 0, YL = 0;
    Canvas->ClippedStrLenEX(Font, 1.f, 1.f, XL, YL, *Chars({'A', Code, '0', '1', '2', '3'}));
    EXPECT_EQ(XL, 48.f);

    // A colour code of fewer than three characters ends the text there.
    for (const FString& Text :
         {Chars({'A', 'B', Esc, 1}), Chars({'A', 'B', Esc, 1, 1}), Chars({'A', 'B', Esc})})
    {
        NewFrame();
        // Only A and B are left, 2 x 8, whether none, one or two components follow the Esc. The
        // reader must not run past the end of the string to find the rest.
        EXPECT_EQ(Draw(Text), 16);
        EXPECT_EQ(LitColumns(0, 10), std::make_pair(0, 16));
        Canvas->ClippedStrLenEX(Font, 1.f, 1.f, XL, YL, *Text);
        EXPECT_EQ(XL, 16.f);
    }
}

// Drawing skips the characters 2 and 3 and gives 2 x 8 = 16, while this measure counts all four, 4
// x 8 = 32. The two widths differ for such text.
TEST_F(CanvasText, IgnoredCharactersVanishButCountInTheMeasureColourCodesDoNot)
{
    const FString Text = Chars({'A', 2, 3, 'B'});
    EXPECT_EQ(Draw(Text), 16);
    EXPECT_EQ(LitColumns(0, 10), std::make_pair(0, 16));
    INT XL = 0, YL = 0;
    Canvas->ClippedStrLen(Font, 1.f, 1.f, XL, YL, *Text);
    EXPECT_EQ(XL, 32);
    // Colour codes take no room there; one cut short ends the text.
    Canvas->ClippedStrLen(Font, 1.f, 1.f, XL, YL, *Chars({Esc, 1, 2, 3, 'A', Esc, 1}));
    EXPECT_EQ(XL, 8);
}

TEST_F(CanvasText, AHotKeyMarkerUnderlinesTheCharacterBehindItAndTakesNoRoom)
{
    EXPECT_EQ(Draw(Chars({4, 'x', 'y'}), FPlane(1, 1, 1, 1), true), 16);
    EXPECT_EQ(LitColumns(0, 10), std::make_pair(0, 16)) << "x and y, side by side";
    // The letter boxes leave row 9 dark, so what is lit there can only be the underscore.
    EXPECT_EQ(Lit(0, 9, 8, 1), 8) << "the underscore lies under x";
    EXPECT_EQ(Lit(8, 9, 8, 1), 0) << "y has none";

    // Without underline handling the marker is an ordinary character.
    NewFrame();
    EXPECT_EQ(Draw(Chars({4, 'x'})), 16);

    // The marker at the end ends the drawing.
    NewFrame();
    // There is no character behind the marker to underline, so only the a is drawn.
    EXPECT_EQ(Draw(Chars({'a', 4}), FPlane(1, 1, 1, 1), true), 8);
    EXPECT_EQ(LitColumns(0, 10), std::make_pair(0, 8));
}

TEST_F(CanvasText, WideCharactersUseTheGUIControllersFontOrTheCallers)
{
    // Drawn and measured alike, character by character.
    const auto Measured = [this](const FString& Text, FLOAT Scale = 1.f)
    {
        INT XL = 0, YL = 0;
        Canvas->ClippedStrLen(Font, Scale, Scale, XL, YL, *Text);
        return XL;
    };
    // The controller is a global shared with other tests. The checks here are EXPECTs, which let
    // the test run on after a failure, so the line that puts it back is reached.
    UBaseGUIController* Saved = GGUIController;
    GGUIController = nullptr;
    EXPECT_EQ(Draw(Chars({Zhong})), 16) << "no controller: the caller's font";
    EXPECT_EQ(LitColumns(0, 10), std::make_pair(0, 16));
    EXPECT_EQ(Measured(Chars({Zhong})), 16);

    UBaseGUIController* GUI =
        static_cast<UBaseGUIController*>(StaticConstructObject(UBaseGUIController::StaticClass()));
    // Each font has widths of its own, so a sum tells which font gave which character: 8 + 12 is
    // the caller's A and the controller's wide character.
    GUI->WideFont = RenderTest::BoxFont(6, 12, 10);
    GGUIController = GUI;
    NewFrame();
    EXPECT_EQ(Draw(Chars({'A', Zhong})), 8 + 12);
    EXPECT_EQ(LitColumns(0, 10), std::make_pair(0, 20));
    EXPECT_EQ(Measured(Chars({'A', Zhong})), 8 + 12);

    // Single-byte characters come from the canvas's own font for them.
    Canvas->SingleByteFont = RenderTest::BoxFont(5, 10, 10);
    NewFrame();
    EXPECT_EQ(Draw(Chars({'A', Zhong})), 5 + 12);
    EXPECT_EQ(Measured(Chars({'A', Zhong})), 5 + 12);
    // 2 x (5 + 12) = 34.
    EXPECT_EQ(Measured(Chars({'A', Esc, 9, 9, 9, Zhong}), 2.f), 34)
        << "scaled; the colour code takes no room";
    GGUIController = Saved;
    Canvas->SingleByteFont = nullptr;
}

TEST_F(CanvasText, TheWrapBreaksAtAnyCharacterAndCarriesTheColour)
{
    TArray<FString> Lines;
    // A width of 24 holds three letters of 8, and the line breaks inside the word as there is no
    // space to look for.
    Canvas->WrapStringToArray_NotHandleWhiteSpace(TEXT("abcdef"), &Lines, 24.f, Font, '\n');
    ASSERT_EQ(Lines.Num(), 2);
    EXPECT_EQ(Lines(0), FString(TEXT("abc")));
    EXPECT_EQ(Lines(1), FString(TEXT("def")));

    Lines.Empty();
    const FString Coloured = Chars({Esc, 9, 8, 7, 'a', 'b', 'c', 'd', 'e', 'f'});
    Canvas->XQ_AppWrapStringToArray(*Coloured, &Lines, 24.f, Font, '\n');
    ASSERT_EQ(Lines.Num(), 2);
    // The code's four characters take no width, so three letters still fit beside it.
    EXPECT_EQ(Lines(0), Chars({Esc, 9, 8, 7, 'a', 'b', 'c'}));
    EXPECT_EQ(Lines(1), Chars({Esc, 9, 8, 7, 'd', 'e', 'f'})) << "the second line starts in the colour";

    // End-of-line characters give empty lines; spaces stay.
    Lines.Empty();
    // 100 is wider than the text, so only the end-of-line characters break it.
    Canvas->WrapStringToArray_NotHandleWhiteSpace(TEXT("ab\n\n c"), &Lines, 100.f, Font, '\n');
    ASSERT_EQ(Lines.Num(), 3);
    EXPECT_EQ(Lines(1), FString());
    EXPECT_EQ(Lines(2), FString(TEXT(" c")));

    // Narrower than one character: the whole rest, then one further.
    Lines.Empty();
    // No letter of 8 fits into 4. Moving on by one character after each line is what lets the wrap
    // come to an end.
    Canvas->WrapStringToArray_NotHandleWhiteSpace(TEXT("abc"), &Lines, 4.f, Font, '\n');
    ASSERT_EQ(Lines.Num(), 3);
    EXPECT_EQ(Lines(0), FString(TEXT("abc")));
    EXPECT_EQ(Lines(1), FString(TEXT("bc")));
    EXPECT_EQ(Lines(2), FString(TEXT("c")));
}

// The box runs from 20 to X2. For 100 it is 80 wide and the text 16, so centred it starts at 20 +
// (80 - 16) / 2 = 52 and on the right at 100 - 16 = 84. Twelve letters need 96 but have 40, so
// they run from 20 and are cut at 60. A justification of 7 is placed like 0, on the left.
TEST_F(CanvasText, JustifiedTextIsPlacedInItsBox)
{
    struct FCase
    {
        BYTE Justification;
        const TCHAR* Text;
        FLOAT X2;
        INT FirstLit, EndLit;
    } Cases[] = {
        {0, TEXT("ab"), 100, 20, 36},          {1, TEXT("ab"), 100, 52, 68}, {2, TEXT("ab"), 100, 84, 100},
        {1, TEXT("abcdefghijkl"), 60, 20, 60}, // wider than the box: from its left edge, cut at its right
        {7, TEXT("ab"), 100, 20, 36},
    };
    for (const FCase& C : Cases)
    {
        NewFrame();
        Canvas->ZK_DrawText(C.Justification, 20, 0, C.X2, 30, C.Text);
        // The box is 30 high and the font 10, so the text fills rows 10 to 19.
        EXPECT_EQ(LitColumns(10, 10), std::make_pair(C.FirstLit, C.EndLit))
            << int(C.Justification) << " " << FString(C.Text).ToUtf8();
        EXPECT_EQ(Lit(0, 0, 200, 10) + Lit(0, 20, 200, 80), 0) << "vertically centred";
    }
    // Placing text narrows the clip and moves the origin; left so, later drawing would be shifted
    // and cut.
    EXPECT_EQ(Canvas->ClipX, 200.f) << "the clip comes back";
    EXPECT_EQ(Canvas->OrgX, 0.f);
}

TEST_F(CanvasText, TextAtADepthIsRecordedWholeAndFormatsOnlyItsFormat)
{
    // The argument itself looks like a format. It must come out as its four characters, 4 x 8 = 32
    // from column 10 to 42; formatting it a second time would read arguments that were never
    // passed.
    Canvas->DrawTextJustifiedCheckZ(0, 10, 0, 190, 10, 0.5f, TEXT("%s"), TEXT("%d%s"));
    ASSERT_EQ(Canvas->CountDrawn(FCanvasItem::Text), 1);
    EXPECT_EQ(Canvas->Drawn(0).String, FString(TEXT("%d%s")));
    EXPECT_EQ(LitColumns(0, 10), std::make_pair(10, 42));
    NewFrame();
    // Starting 8 to the left of the box, the a falls outside and is cut, and b and c fill 10 to
    // 26.
    Canvas->DrawText_ClipL(-8.f, 10, 0, 190, 10, TEXT("%s"), TEXT("abc"));
    EXPECT_EQ(LitColumns(0, 10), std::make_pair(10, 26)) << "scrolled out on the left by one character";
}

// The glyph cache belongs to the game manager's GUI data, so this fixture builds on the game's rig
// and makes a canvas of its own.
class CanvasGlyphCache : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        AddMgr();
        Viewport = static_cast<UViewport*>(StaticConstructObject(UViewport::StaticClass()));
        Viewport->Resize(100, 20);
        Canvas = static_cast<UCanvas*>(StaticConstructObject(UCanvas::StaticClass()));
        Canvas->Init(Viewport);
        Canvas->Update();
    }
    UViewport* Viewport = nullptr;
    UCanvas* Canvas = nullptr;
};

TEST_F(CanvasGlyphCache, GlyphsAreLookedUpOnceByCharacterUpToTheLastCode)
{
    ASSERT_NE(Mgr->m_FZkGUIDataMgr, nullptr);
    DWORD* Cache = Mgr->m_FZkGUIDataMgr->GlyphCache;
    UFont* Font = RenderTest::BoxFont();
    // The last code needs a cache of 65536 entries; with one fewer it would be written past the
    // end.
    const FString Text = Chars({'A', Zhong, 0xFFFF});
    EXPECT_EQ(Canvas->GameDrawText(Font, *Text, 1.f, 1.f, 0, 0, FPlane(1, 1, 1, 1), 1, 0, 0.f), 8 + 16 + 16);
    // The font maps each character to its own code, so an entry equals its index.
    EXPECT_EQ(Cache['A'], DWORD('A'));
    EXPECT_EQ(Cache[Zhong], DWORD(Zhong));
    EXPECT_EQ(Cache[0xFFFF], DWORD(0xFFFF)) << "the last code has its entry";

    // An entry once made is what the cores draw: here the underscore's box.
    Cache['B'] = '_';
    Canvas->Update();
    Canvas->GameDrawText(Font, TEXT("B"), 1.f, 1.f, 0, 0, FPlane(1, 1, 1, 1), 1, 0, 0.f);
    Canvas->pCanvasUtil->Flush();
    // The upper nine rows are dark and the bottom row is lit over 8 columns: the underscore's
    // picture, taken from the cache.
    EXPECT_EQ(Canvas->Pixels.CountLit(0, 0, 8, 9), 0);
    EXPECT_EQ(Canvas->Pixels.CountLit(0, 9, 8, 1), 8);
}
} // namespace CanvasTextTestLocal
