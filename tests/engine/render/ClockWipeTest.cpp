// Cool-down wipes on the pixels: which part of the box each fraction
// covers, by eighths and by true angle, mirrored, inverted and clamped.
#include "CanvasFixture.h"

namespace ClockWipeTestLocal
{
using FWipeDraw = void (UCanvas::*)(FLOAT, FLOAT, FLOAT, FLOAT, FLOAT, UMaterial*, FPlane, bool, bool);
const FWipeDraw ByEighths = &UCanvas::DrawSquareClocked, ByAngle = &UCanvas::DrawTileClocked;

class ClockWipe : public CanvasFixture
{
protected:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        Texture = RenderTest::SolidTexture(8, 8);
    }
    void Wipe(FWipeDraw Draw, FLOAT Fraction, FLOAT W, FLOAT H, bool bCounterClockwise = false,
              bool bInvert = false)
    {
        NewFrame();
        (Canvas->*Draw)(Fraction, 0, 0, W, H, Texture, FPlane(1, 1, 1, 1), bCounterClockwise, bInvert);
    }
    UTexture* Texture = nullptr;
};

TEST_F(ClockWipe, AQuarterOfASquareCoversTwelveToThreeWithBothOperations)
{
    for (FWipeDraw Draw : {ByEighths, ByAngle})
    {
        Wipe(Draw, 0.25f, 40, 40);
        EXPECT_EQ(Lit(20, 0, 20, 20), 400) << "the top-right quarter";
        EXPECT_EQ(Lit(0, 0, 20, 40) + Lit(20, 20, 20, 20), 0);
    }
}

TEST_F(ClockWipe, AnEighthOfAWideBoxEndsAtTheCornerOrAtFortyFiveDegrees)
{
    // 80 x 40: by eighths the first piece whole (centre, top middle, corner:
    // 400 pixels); by angle the ray at 45 degrees meets the top at x = 60.
    Wipe(ByEighths, 0.125f, 80, 40);
    EXPECT_NEAR(Lit(0, 0, 80, 40), 400, 25);
    EXPECT_GT(Lit(70, 0, 10, 3), 0) << "up to the top-right corner";
    Wipe(ByAngle, 0.125f, 80, 40);
    EXPECT_NEAR(Lit(0, 0, 80, 40), 200, 20);
    EXPECT_EQ(Lit(61, 0, 19, 40), 0) << "not past x = 60";
    EXPECT_GT(Lit(55, 0, 5, 2), 0);
}

TEST_F(ClockWipe, FractionsAreClampedAndInvertedAfterwards)
{
    struct FCase
    {
        FLOAT Fraction;
        bool bInvert;
        INT MinLit, MaxLit;
    } Cases[] = {
        {1.5f, false, 1590, 1600}, // drawn as 0.999: all but a sliver
        {1.5f, true, 0, 10},       // 0.001: a sliver right of twelve
        {-1.f, true, 1590, 1600},  // 0 inverted: the whole box
        {-1.f, false, 0, 0},
    };
    for (const FCase& C : Cases)
        for (FWipeDraw Draw : {ByEighths, ByAngle})
        {
            Wipe(Draw, C.Fraction, 40, 40, false, C.bInvert);
            const INT Got = Lit(0, 0, 40, 40);
            EXPECT_GE(Got, C.MinLit) << C.Fraction << " " << C.bInvert;
            EXPECT_LE(Got, C.MaxLit) << C.Fraction << " " << C.bInvert;
        }
    Wipe(ByEighths, 1.5f, 40, 40, false, true);
    EXPECT_EQ(Lit(0, 0, 20, 40), 0) << "the sliver lies right of twelve";
}

TEST_F(ClockWipe, CounterClockwiseMirrorsTheSweep)
{
    Wipe(ByEighths, 0.125f, 40, 40, true);
    EXPECT_NEAR(Lit(0, 0, 20, 20), 200, 20) << "centre, top middle and top-left corner";
    EXPECT_EQ(Lit(20, 0, 20, 40) + Lit(0, 20, 40, 20), 0);
    EXPECT_GT(Lit(1, 0, 3, 2), 0);
    EXPECT_EQ(Lit(0, 15, 3, 5), 0) << "below the diagonal to the corner";
}

TEST_F(ClockWipe, NothingIsDrawnWithoutMaterialOrBox)
{
    Canvas->DrawTileClocked(0.5f, 0, 0, 40, 40, nullptr, FPlane(1, 1, 1, 1), false, false);
    Canvas->DrawSquareClocked(0.5f, 0, 0, 0, 40, Texture, FPlane(1, 1, 1, 1), false, false);
    Canvas->DrawSquareClocked(0.5f, 0, 0, 40, 40, RenderTest::SolidTexture(0, 0), FPlane(1, 1, 1, 1), false,
                              false);
    EXPECT_EQ(Lit(0, 0, 200, 100), 0);
    EXPECT_EQ(Canvas->pCanvasUtil->NumTriangles, 0);
}
} // namespace ClockWipeTestLocal
