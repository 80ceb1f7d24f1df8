// Ribbon B's trail life: the length measured from the edge points, grown by
// the newest segment, decayed by rate or by steps and clamped; the drawn
// list cut at the length; the sample points along it; the dying fade.
#include "RibbonExBFixture.h"

namespace RibbonExBTestLocal
{
using namespace RibbonTest;

class RibbonExBTest : public RibbonExBFixture
{
};
using Xv = std::vector<FLOAT>;

TEST_F(RibbonExBTest, TheFirstTrailSetsTheWholeLengthAndLaterFramesAddTheNewestSegment)
{
    Walk(2);
    EXPECT_EQ(Ribbon->TrailPoints.Num(), 0) << "three samples with the head build nothing";
    // Frame's result matches the number of segments drawn, one less than the draw points: the five
    // points from 30 to 10 give 4.
    EXPECT_EQ(Frame(30), 4);
    EXPECT_EQ(Xs(Ribbon->TrailPoints), (Xv{30, 25, 20, 15, 10}));
    EXPECT_FLOAT_EQ(Ribbon->RibbonLength, 20.f) << "the whole trail at once, no decay";
    EXPECT_EQ(Xs(Ribbon->DrawPoints), Xs(Ribbon->TrailPoints)) << "as long as the length: drawn whole";

    // The tick decays it once (the render did not), then the render adds
    // the newest segment (10) and decays again: 20 - 3 + 10 - 3.
    Ribbon->LengthDecayRate = 24.f;
    // Each decay of 3 is the rate of 24 over a frame of 0.125 s. The resulting length of 24 cuts
    // the line at 40 - 24 = 16, between the points at 20 and 15.
    EXPECT_EQ(Frame(40), 5);
    EXPECT_FLOAT_EQ(Ribbon->RibbonLength, 24.f);
    EXPECT_EQ(Xs(Ribbon->DrawPoints), (Xv{40, 35, 30, 25, 20, 16}))
        << "the cut point lies back along the edge line at the length";
    EXPECT_EQ(Xs(Ribbon->TrailPoints), (Xv{40, 35, 30, 25, 20, 15}))
        << "the trail keeps the point after the cut, not the older ones";

    // The next tick leaves the length the render already decayed.
    Ribbon->UpdateParticles(0.125f);
    EXPECT_FLOAT_EQ(Ribbon->RibbonLength, 24.f);
    // No render ran since the last tick, so this one takes its own 24 * 0.125 = 3 off the length.
    Ribbon->UpdateParticles(0.125f);
    EXPECT_FLOAT_EQ(Ribbon->RibbonLength, 21.f);
}

// Key points lie 10 apart with one inserted point midway. The cut at 37 falls before even the
// inserted point at 35, yet the trail keeps its points as far as the key point at 30, and the next
// frame builds its new segment on them.
TEST_F(RibbonExBTest, ACutBeforeTheSecondKeyKeepsTwoKeySegments)
{
    Walk(3);
    Ribbon->bClampLength = 1;
    Ribbon->MaxLength = 3.f;
    Frame(40);
    EXPECT_FLOAT_EQ(Ribbon->RibbonLength, 3.f);
    EXPECT_EQ(Xs(Ribbon->DrawPoints), (Xv{40, 37}));
    EXPECT_EQ(Xs(Ribbon->TrailPoints), (Xv{40, 35, 30})) << "up to the next key point";
    // The length grows from 3 to 13 and is clamped back to 3, so only the piece from 50 to 47 is
    // drawn: one segment.
    EXPECT_EQ(Frame(50), 1) << "the next segment is filled from what is left";
    EXPECT_EQ(Xs(Ribbon->TrailPoints), (Xv{50, 45, 40}));
}

// The growth per frame depends on finding the first key point behind the head. With RINT_None
// there is none, so the second frame adds all 20 units of the trail to the earlier 10, where an
// interpolated trail would add the newest 10 alone.
TEST_F(RibbonExBTest, WithoutInterpolationTheWholeSampledListIsMeasuredEveryFrame)
{
    Ribbon->InterpolationType = RINT_None;
    Walk(2);
    EXPECT_FLOAT_EQ(Ribbon->RibbonLength, 10.f);
    Frame(30);
    EXPECT_FLOAT_EQ(Ribbon->RibbonLength, 30.f) << "10 + the whole 20: no point is a key point";
}

TEST_F(RibbonExBTest, SamplePointsLieEvenlyAlongTheEdgeLineUpToTheLength)
{
    Ribbon->DrawMode = RDM_Billboards;
    Ribbon->SamplePointCount = 4;
    Walk(3);
    Ribbon->LengthDecayRate = 24.f;
    // The length goes 20 - 3 + 10 - 3 = 24, and 24 / 4 puts the samples 6, 12, 18 and 24 behind
    // the head at 40. The head itself is not a sample.
    Frame(40);
    ASSERT_EQ(Ribbon->SamplePoints.Num(), 4) << "6 apart along a length of 24";
    const FLOAT Expected[] = {34, 28, 22, 16};
    for (INT m = 0; m < 4; m++)
        ExpectNear(Ribbon->SamplePoints(m), FVector(Expected[m], 0, 20));

    // A trail of 35 under a length of 40: the fourth sample is not there.
    Ribbon->LengthDecayRate = 0.f;
    // The frame adds its segment of 10 to make 40, so the samples are 10 apart at 40, 30 and 20.
    // The fourth would fall at 10, past the trail's last point at 15.
    Ribbon->RibbonLength = 30.f;
    Frame(50);
    ASSERT_EQ(Ribbon->SamplePoints.Num(), 3);
    ExpectNear(Ribbon->SamplePoints(2), FVector(20, 0, 20));
    EXPECT_EQ(Ribbon->DrawPoints.Num(), Ribbon->TrailPoints.Num()) << "nothing cut";

    Ribbon->SamplePointCount = 0;
    Frame(60);
    EXPECT_EQ(Ribbon->SamplePoints.Num(), 0) << "no count, no samples";
}

TEST_F(RibbonExBTest, LengthDecayByRateOrStepsEndsAtTheDeadLengthAndIsClamped)
{
    struct FCase
    {
        const char* Name;
        UBOOL bStep;
        FLOAT Interval, Factor, Rate, Dead;
        UBOOL bClamp;
        FLOAT DeltaTime, Expected;
        UBOOL bFinished;
    };
    // By rate, 100 - 10 * 0.5 = 95. A step multiplies by the factor, so two steps give 100 * 0.5 *
    // 0.5 = 25. In the dead length case 100 - 100 = 0 is raised to 40 and finishes the ribbon. In
    // the last case 100 - 90 = 10 is raised to 50, with the dead length far below so that it plays
    // no part.
    const FCase Cases[] = {
        {"rate", 0, 0.1f, 0.5f, 10.f, 0.f, 0, 0.5f, 95.f, 0},
        {"two steps in 0.25 s", 1, 0.1f, 0.5f, 0.f, 0.f, 0, 0.25f, 25.f, 0},
        {"no step at exactly one interval", 1, 0.25f, 0.5f, 0.f, 0.f, 0, 0.25f, 100.f, 0},
        {"a zero interval takes no step", 1, 0.f, 0.5f, 0.f, 0.f, 0, 1.f, 100.f, 0},
        {"a negative interval takes no step", 1, -1.f, 0.5f, 0.f, 0.f, 0, 1.f, 100.f, 0},
        {"down to the dead length", 0, 0.1f, 0.5f, 100.f, 40.f, 0, 1.f, 40.f, 1},
        {"clamped up to the minimum", 0, 0.1f, 0.5f, 100.f, -1000.f, 1, 0.9f, 50.f, 0},
    };
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        // One ribbon serves all the cases, so length, timer and finished flag are set back first;
        // time left in the timer by one case could otherwise add a step to the next.
        Ribbon->RibbonLength = 100.f;
        Ribbon->LengthDecayTimer = 0.f;
        Ribbon->bFinished = 0;
        Ribbon->bStepLengthDecay = C.bStep;
        Ribbon->LengthDecayInterval = C.Interval;
        Ribbon->LengthDecayFactor = C.Factor;
        Ribbon->LengthDecayRate = C.Rate;
        Ribbon->DeadLength = C.Dead;
        Ribbon->bClampLength = C.bClamp;
        Ribbon->MinLength = 50.f;
        Ribbon->MaxLength = 200.f;
        // The result is 0 even in the case that finishes, so the end has to be read from
        // bFinished.
        EXPECT_EQ(Ribbon->UpdateParticles(C.DeltaTime), 0);
        EXPECT_NEAR(Ribbon->RibbonLength, C.Expected, 1e-4f);
        EXPECT_EQ(Ribbon->bFinished, C.bFinished);
    }
    // A ribbon that has no length yet is not decayed by the tick.
    Ribbon->RibbonLength = 0.f;
    Ribbon->DeadLength = 0.f;
    Ribbon->bFinished = 0;
    Ribbon->UpdateParticles(1.f);
    EXPECT_EQ(Ribbon->bFinished, 0);
}

TEST_F(RibbonExBTest, ALengthAtTheDeadLengthFinishesTheRibbonWhileItStillSamples)
{
    Walk(3);
    // Each decay takes 100 * 0.125 = 12.5, so the length goes 20 - 12.5 + 10 - 12.5 = 5. That is
    // exactly the dead length: equality is enough to finish.
    Ribbon->LengthDecayRate = 100.f;
    Ribbon->DeadLength = 5.f;
    Frame(40);
    EXPECT_EQ(Ribbon->bFinished, 1);
    EXPECT_FLOAT_EQ(Ribbon->RibbonLength, 5.f);
}

TEST_F(RibbonExBTest, TheDyingFadeTakesAlphaAndWithOtherStylesTheColourFallsWithIt)
{
    struct FCase
    {
        BYTE DrawStyle;
        FLOAT Threshold;
        INT R, A;
        UBOOL bFinished;
    };
    // Alpha 255 - 127 = 128; red 200 * 128 / 255 = 100.4 is truncated.
    const FCase Cases[] = {
        {1, 0.f, 200, 128, 0},
        {0, 0.f, 100, 128, 0},
        {1, 128.f, 200, 128, 1},
        {0, 100.f, 100, 128, 1},
    };
    // The last two cases sit exactly on the threshold, which already finishes the ribbon. With
    // style 1 it is the alpha of 128 that meets it; with style 0 it is the colour, fallen to 100
    // while the alpha is still 128.
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(testing::Message() << "style " << INT(C.DrawStyle) << " threshold " << C.Threshold);
        Ribbon->DrawStyle = C.DrawStyle;
        Ribbon->FadeThreshold = C.Threshold;
        Ribbon->ColorR = Ribbon->ColorG = Ribbon->ColorB = 200;
        Ribbon->ColorA = 255;
        Ribbon->FadeSpeed = 127.f;
        Ribbon->bFinished = 0;
        Ribbon->bDying = 1;
        Ribbon->UpdateParticles(1.f);
        EXPECT_EQ(Ribbon->ColorR, C.R);
        EXPECT_EQ(Ribbon->ColorA, C.A);
        EXPECT_EQ(Ribbon->bFinished, C.bFinished);
    }
}

TEST_F(RibbonExBTest, AStoppedRibbonKeepsItsLastShape)
{
    Walk(4);
    const Xv Drawn = Xs(Ribbon->DrawPoints);
    Ribbon->bSampling = 0;
    // Six segments are the seven points from 40 back to 10 that the last sampled frame left; the
    // move to 100 must not stretch them.
    EXPECT_EQ(Frame(100), 6) << "the last shape is drawn";
    EXPECT_EQ(Xs(Ribbon->DrawPoints), Drawn);
    EXPECT_EQ(Ribbon->RibbonPointsEx.Num(), 5) << "no new sample";
}
} // namespace RibbonExBTestLocal
