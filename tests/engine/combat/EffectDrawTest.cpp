// The HUD drawing of floating numbers and activity banners: tiles, sizes,
// places, fades and the gains' gates, on the recording canvas.
#include "EffectFixture.h"

#include <algorithm>

using EffectTest::DigitH;
using EffectTest::DigitW;
using EffectTest::TileName;
using EffectTest::WordW;

namespace
{
// Turns drawn tiles into picture names, either in drawing order or as a reader sees them, so that
// the tests can compare whole numbers at once.
class EffectDrawTest : public EffectFixture
{
protected:
    // The tiles in the order they were drawn (a number's digits from the
    // least significant end).
    std::vector<std::string> Names(const TArray<FCanvasItem>& Tiles) const
    {
        std::vector<std::string> Out;
        for (const FCanvasItem& Item : Tiles)
            Out.push_back(TileName(Item));
        return Out;
    }
    // The tiles of one number as read, left to right.
    std::vector<std::string> Read(const TArray<FCanvasItem>& Tiles) const
    {
        // Pointers into Tiles are sorted, so the canvas's own order stays as drawn. 1234 is drawn
        // as 4, 3, 2, 1 and comes out as 1, 2, 3, 4; the stable sort keeps tiles at the same X in
        // drawing order.
        std::vector<const FCanvasItem*> Sorted;
        for (const FCanvasItem& Item : Tiles)
            Sorted.push_back(&Item);
        std::stable_sort(Sorted.begin(), Sorted.end(),
                         [](const FCanvasItem* A, const FCanvasItem* B) { return A->X < B->X; });
        std::vector<std::string> Out;
        for (const FCanvasItem* Item : Sorted)
            Out.push_back(TileName(*Item));
        return Out;
    }
};

TEST_F(EffectDrawTest, APlainNumberIsCentredMostSignificantFirst)
{
    AddAged(1234, 0, 0.f);
    const TArray<FCanvasItem>& Tiles = DrawNumbers();
    ASSERT_EQ(Tiles.Num(), 4);
    EXPECT_EQ(Read(Tiles),
              (std::vector<std::string>{"omon_r_001b", "omon_r_002b", "omon_r_003b", "omon_r_004b"}))
        << "Flag false draws set r";
    // At scale 0.4 the four digits are 4W wide and start 2W left of the view's centre at 400.
    // Tiles(3) is the leftmost digit, hence the index 3 - i for the places; the sizes are the same
    // for all.
    const FLOAT W = 0.4f * DigitW;
    for (INT i = 0; i < 4; i++)
    {
        EXPECT_FLOAT_EQ(Tiles(3 - i).X, 400.f - W * 2.f + i * W) << "drawn from the least significant end";
        EXPECT_FLOAT_EQ(Tiles(i).XL, W);
        EXPECT_FLOAT_EQ(Tiles(i).YL, 0.4f * DigitH);
        EXPECT_FLOAT_EQ(Tiles(i).Y, 300.f - 100.f);
        EXPECT_FLOAT_EQ(Tiles(i).UL, DigitW);
        EXPECT_FLOAT_EQ(Tiles(i).VL, DigitH);
    }

    // Type 1 pops: 0.08 s after it is added it is drawn at 1.4.
    Effects->DamageValues.Empty();
    // The scale 1.4 against the plain 0.4 gives the factor 3.5. Tiles(0) is the rightmost digit,
    // so its right edge less the X of Tiles(3) is the whole width. By 0.08 s the number has also
    // risen 133.33 * 0.08 = 10.67.
    AddAged(1234, 1, 0.08f);
    const TArray<FCanvasItem>& Popped = DrawNumbers();
    ASSERT_EQ(Popped.Num(), 4);
    EXPECT_NEAR(Popped(0).X + Popped(0).XL - Popped(3).X, 3.5f * 4 * W, 0.01f)
        << "three and a half times as wide";
    EXPECT_NEAR(Popped(0).Y, 300.f - 100.f - 133.33333f * 0.08f - (1.4f - 0.65f) * DigitH / 2.f, 0.01f);
}

TEST_F(EffectDrawTest, EachKindTakesItsTiles)
{
    // Type, flag and value together choose the tiles. An unflagged 0 of type 0 takes set a, though
    // the unflagged 1234 above took set r. Types 8 to 10 put tile 010 before their digits, while
    // for type 0 that tile alone is the number 0. Types 26 and 30 draw nothing.
    const struct
    {
        QWORD Value;
        INT Type;
        bool bFlag;
        std::vector<std::string> Tiles;
    } Cases[] = {
        {7, 8, false, {"omon_g_010b", "omon_g_007b"}},
        {7, 9, false, {"omon_g_010b", "omon_g_007b"}},
        {35, 10, false, {"omon_d_010b", "omon_d_003b", "omon_d_005b"}},
        {3, 12, false, {"omon_d_011b", "omon_d_003b"}},
        {0, 0, false, {"omon_a_010b"}},
        {0, 0, true, {"omon_r_010b"}},
        {0, 6, false, {"omon_p_011b"}},
        {0, 7, true, {"omon_r_011b"}},
        {12, 4, true, {"omon_p_001b", "omon_p_002b"}},
        {12, 2, true, {"omon_a_001b", "omon_a_002b"}},
        {0, 13, false, {"omon_a_012b"}},
        {0, 14, false, {"omon_p_012b"}},
        {0, 14, true, {"omon_r_012b"}},
        {0, 15, false, {"omon_a_013b"}},
        {0, 18, false, {"omon_p_014b"}},
        {0, 21, true, {"omon_r_016b"}},
        {5, 26, false, {}},
        {5, 30, false, {}},
    };
    for (const auto& C : Cases)
    {
        // The values stay in the list after a draw, so each case needs it empty to see only its
        // own tiles.
        Effects->DamageValues.Empty();
        AddAged(C.Value, C.Type, 0.f, FVector(0, 0, 0), C.bFlag);
        EXPECT_EQ(Read(DrawNumbers()), C.Tiles) << "type " << C.Type << " value " << C.Value;
    }
}

TEST_F(EffectDrawTest, NumbersFadeInTheirLastHalfSecondAndMoveByKind)
{
    AddAged(5, 0, 0.3f); // 0.3 s of life left
    AddAged(5, 23, 0.3f, FVector(0, 0, 0));
    TArray<FCanvasItem> Tiles = DrawNumbers();
    ASSERT_EQ(Tiles.Num(), 1) << "a gain is not drawn before 1 s";
    // The fade takes the last 0.5 s: with 0.3 s left, 255 * 0.3 / 0.5 = 153.
    EXPECT_EQ(Tiles(0).Color.A, 153);

    Effects->DamageValues.Empty();
    AddAged(5, 8, 0.5f);
    AddAged(5, 12, 0.5f);
    AddAged(0, 15, 0.1f);
    AddAged(0, 17, 0.5f);
    Tiles = DrawNumbers();
    // Types 8 and 12 give a leading tile and a digit each, types 15 and 17 one word each. The
    // first tiles of the four are therefore 0, 2, 4 and 5.
    ASSERT_EQ(Tiles.Num(), 6);
    EXPECT_FLOAT_EQ(Tiles(0).Y, 300.f - 20.f) << "type 8 rises 40 a second";
    EXPECT_FLOAT_EQ(Tiles(2).Y, 300.f + 20.f) << "type 12 sinks";
    EXPECT_FLOAT_EQ(Tiles(4).Y, 300.f - 40.f);
    EXPECT_FLOAT_EQ(Tiles(4).XL, 0.2f * WordW);
    EXPECT_NEAR(Tiles(4).X, 400.f - 0.2f * WordW / 2.f - 40.f, 0.01f) << "darting left 4·t·100";
    // The value that type 17's path uses at age 0.5. The word is then 111.11 right of its centred
    // place: 100 + 13.33 - 2.22.
    const FLOAT U = 0.25f;
    EXPECT_NEAR(Tiles(5).X, 400.f - 0.2f * WordW / 2.f + 100.f + 53.33f * U - 71.11f * U * U / 2.f, 0.01f);
    EXPECT_FLOAT_EQ(Tiles(5).Y, 300.f - 40.f);
}

TEST_F(EffectDrawTest, GainsShowNearTheOwnPawnAfterASecond)
{
    // 500 units away from the own pawn: from t = 1.0, at 0.7.
    AddAged(42, 23, 1.f, FVector(0, 500, 0));
    TArray<FCanvasItem> Tiles = DrawNumbers();
    ASSERT_EQ(Tiles.Num(), 3);
    EXPECT_EQ(Read(Tiles), (std::vector<std::string>{"omon_w_013b", "omon_w_004b", "omon_w_002b"}));
    // The word is drawn first, then the digits from the least significant end, so Tiles(1) is the
    // 2 and Tiles(2) the 4 that stands next to the word.
    EXPECT_FLOAT_EQ(Tiles(0).XL, 0.7f * WordW);
    EXPECT_FLOAT_EQ(Tiles(2).X, Tiles(0).X + 0.7f * WordW) << "the first digit right of the word";
    EXPECT_EQ(Tiles(0).Color.A, 255) << "gains are opaque";

    // 900 units away: only from t = 3.8, gone at 4.0.
    Effects->DamageValues.Empty();
    AddAged(42, 24, 3.7f, FVector(0, 900, 0));
    EXPECT_EQ(DrawNumbers().Num(), 0);
    // The age is set directly to a moment between 3.8 and 4.0, the short time in which a far gain
    // is seen.
    Effects->DamageValues(0).Age = 3.9f;
    Tiles = DrawNumbers();
    ASSERT_EQ(Tiles.Num(), 3);
    EXPECT_EQ(TileName(Tiles(0)), "omon_f_010b");
    // 0.1 s after 3.8 the scale has shrunk from 0.25 to half of it, 0.125; at that rate it reaches
    // 0 at 4.0.
    EXPECT_NEAR(Tiles(0).XL, (0.25f - 0.1f * 4.999999f * 0.25f) * WordW, 0.01f);
    // Takes the age from 3.9 to 4.01, past the end.
    Effects->Tick(0.11f);
    EXPECT_EQ(DrawNumbers().Num(), 0);

    // Type 25 has its own word; one that would start off the screen is not
    // drawn at all, nor any without the own pawn.
    Effects->DamageValues.Empty();
    AddAged(7, 25, 2.f, FVector(0, 0, 0));
    EXPECT_EQ(TileName(DrawNumbers()(0)), "omon_f_011b");
    // At the own pawn, 950 of 1000 units left of the view's centre: the
    // layout starts at 400 - 380 - 17.5 (in); at 990 units, left of 0 (out).
    OwnPawn->Location = Effects->DamageValues(0).Location = FVector(0, -950, 0);
    EXPECT_GT(DrawNumbers().Num(), 0);
    OwnPawn->Location = Effects->DamageValues(0).Location = FVector(0, -990, 0);
    EXPECT_EQ(DrawNumbers().Num(), 0) << "the layout starts left of the screen";
    Mgr->SetMyPawn(nullptr);
    EXPECT_EQ(DrawNumbers().Num(), 0);
}

TEST_F(EffectDrawTest, NothingIsDrawnInAMatineeAndTheCanvasIsLeftAsItWas)
{
    AddAged(5, 0, 0.f);
    Canvas->Update();
    // Colour and position are set after Update and right before the two draw calls, so they are
    // the values both calls must put back.
    Canvas->SetDrawColor(1, 2, 3, 4);
    Canvas->SetPos(11, 12);
    Effects->Draw(Canvas);
    Effects->DrawActivityEffect(Canvas);
    // One tile for the digit 5 shows that something was really drawn, without which the restored
    // state would prove nothing.
    EXPECT_EQ(Canvas->Drawn.Num(), 1);
    EXPECT_EQ(Canvas->DrawColor, FColor(1, 2, 3, 4));
    EXPECT_EQ(Canvas->CurX, 11.f);
    // No time has passed since the number was added, so its absence now comes from the matinee and
    // not from its age.
    Mgr->SetInMatinee(true, false, false, false);
    EXPECT_EQ(DrawNumbers().Num(), 0);
}

TEST_F(EffectDrawTest, ActivityValuesRiseOrSinkWithTheirSign)
{
    Effects->AddActValueEffect(25, 100, 200, 1.f);
    Effects->AddActValueEffect(-3, 100, 200, 0.5f);
    Effects->AddActValueEffect(0, 100, 200, 1.f);
    // The ages are set by hand, so that all three are looked at 0.5 s in, whatever their order.
    for (ActValueEffect& E : Effects->ActValues)
        E.Age = 0.5f;
    const TArray<FCanvasItem>& Tiles = DrawActivity();
    // In drawing order: a leading tile, 5 and 2 for 25; a leading tile of the other set and 3 for
    // -3; and for 0 the one tile 010 without anything before it.
    EXPECT_EQ(Names(Tiles), (std::vector<std::string>{"omon_d_010b", "omon_d_005b", "omon_d_002b",
                                                      "omon_f_012b", "omon_f_003b", "omon_d_010b"}));
    // Three tiles at full scale, centred on 100. In 0.5 s the 25 rises 14.29, while the -3, added
    // at scale 0.5, sinks 7.14.
    EXPECT_FLOAT_EQ(Tiles(0).X, 100.f - DigitW * 3 / 2.f);
    EXPECT_NEAR(Tiles(0).Y, 200.f - DigitH / 2.f - 28.571428f * 0.5f, 0.01f);
    EXPECT_NEAR(Tiles(3).Y, 200.f - 0.5f * DigitH / 2.f + 14.285714f * 0.5f, 0.01f);
    // The fade starts at 0.4 s and takes about 850 a second, so 0.1 s later some 85 of the 255 are
    // gone.
    EXPECT_EQ(Tiles(0).Color.A, static_cast<BYTE>(255.f - (0.5f - 0.39999998f) * 849.99994f));
}

TEST_F(EffectDrawTest, TheBannerFadesAndPlacesItsStageDigits)
{
    Effects->InitActivityTexture();
    // The banner's left and top edge on the 800 by 600 view: 189 and 236.
    const FLOAT X0 = ((800.f - 192.f) - 230.f) / 2.f, Y0 = (600.f - 128.f) / 2.f;
    // Digits are 64 wide. The two of 12 stand side by side at 64 and 128, and a single digit goes
    // midway between these places, at 96; the closing picture stays at 202 in both cases.
    const struct
    {
        BYTE Stage;
        std::vector<std::string> Tiles;
        std::vector<FLOAT> Xs;
    } Cases[] = {
        {7, {"active_no_001b", "omon_a_007b", "active_no_002b"}, {X0, X0 + 96.f, X0 + 202.f}},
        {12,
         {"active_no_001b", "omon_a_001b", "omon_a_002b", "active_no_002b"},
         {X0, X0 + 64.f, X0 + 128.f, X0 + 202.f}},
    };
    for (const auto& C : Cases)
    {
        Effects->ShowActivityStage(C.Stage);
        // In the second case the banner for stage 7 was still showing at 0.5 s, so drawing nothing
        // here also means that a new stage starts the timer afresh.
        EXPECT_EQ(DrawActivity().Num(), 0) << "not before the timer runs";
        Effects->Tick(0.5f);
        const TArray<FCanvasItem>& Tiles = DrawActivity();
        ASSERT_EQ(Names(Tiles), C.Tiles);
        for (size_t i = 0; i < C.Xs.size(); i++)
            EXPECT_FLOAT_EQ(Tiles(INT(i)).X, C.Xs[i]) << INT(C.Stage) << " tile " << i;
        EXPECT_FLOAT_EQ(Tiles(0).Y, Y0);
        EXPECT_FLOAT_EQ(Tiles(1).Y, Y0 - 20.f);
        EXPECT_FLOAT_EQ(Tiles(1).XL, 64.f);
        EXPECT_EQ(Tiles(0).Color.A, 255);
    }
    Effects->ShowActivityStart();
    Effects->Tick(0.9f);
    const TArray<FCanvasItem>& Start = DrawActivity();
    ASSERT_EQ(Start.Num(), 1);
    EXPECT_EQ(TileName(Start(0)), "active_start_001b");
    EXPECT_EQ(Start(0).Color.A, 31) << "fading out at 0.9";
    EXPECT_FLOAT_EQ(Start(0).X, (800.f - 375.f) / 2.f);
    EXPECT_FLOAT_EQ(Start(0).XL, 375.f);

    Effects->DestroyActivityTexture();
    Effects->ShowActivityStage(3);
    // At 0.5 s the banners above were fully visible, so the empty result comes from the missing
    // pictures. The stage digit is not drawn alone either.
    Effects->Tick(0.5f);
    EXPECT_EQ(DrawActivity().Num(), 0) << "a stage banner without its pictures draws nothing";
}

TEST_F(EffectDrawTest, ActivityPicturesAreCentredAtTheirScale)
{
    Effects->InitActivityTexture();
    // At scale 2 the 120 wide picture becomes 240 wide, so its left edge lies 120 left of 300. UL
    // stays 120, since the scale changes the drawn size and not the part taken from the picture.
    Effects->AddActPattern(ACTPAT_First, 300, 200, 1.f, 2.f);
    Effects->AddActPattern(ACTPAT_Second, 300, 200, 1.f, 1.f);
    // This value has no picture: the entry is accepted but adds no tile, so two are expected from
    // three calls.
    Effects->AddActPattern(EActPatternType(3), 300, 200, 1.f, 1.f);
    const TArray<FCanvasItem>& Tiles = DrawActivity();
    ASSERT_EQ(Names(Tiles), (std::vector<std::string>{"act_005g", "act_004g"}));
    EXPECT_FLOAT_EQ(Tiles(0).XL, 240.f);
    EXPECT_FLOAT_EQ(Tiles(0).X, 300.f - 120.f);
    EXPECT_FLOAT_EQ(Tiles(0).Y, 200.f - 40.f);
    EXPECT_FLOAT_EQ(Tiles(0).UL, 120.f);
}
} // namespace
