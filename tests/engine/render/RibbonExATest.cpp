// Ribbon A: Hermite points between its samples, its sampling only while
// drawn, its own colour drawn and faded while dying.
#include "RibbonFixture.h"

namespace RibbonExATestLocal
{
using namespace RibbonTest;

// Fixture for ribbon A, which keeps two lists: RibbonPoints holds the samples, AdjustedPoints the
// denser curve that the strip is built from. Adjust tests the interpolation alone, while Draw goes
// through the whole render path.
class RibbonExATest : public RibbonFixture<URibbonEmitterEx_A>
{
protected:
    // Replaces the curve list with the given points, newest first, and runs the interpolation in
    // place, with no tick, sampling or draw involved.
    void Adjust(std::initializer_list<FRibbonPoint> Points)
    {
        Ribbon->AdjustedPoints.Empty();
        for (const FRibbonPoint& P : Points)
            Ribbon->AdjustedPoints.AddItem(P);
        Ribbon->AdjustRibbonByBonePointInterpolation();
    }
    INT Draw() { return Ribbon->RenderParticles(nullptr, nullptr, nullptr, &RI); }
    FRecordingRI RI;
};
const FVector Up(0, 0, 1);

// With two points inserted into each of two segments, three points become 3 + 2 * 2 = 7. A list of
// two is returned unchanged although the same count is asked for.
TEST_F(RibbonExATest, FixedPointsGoBetweenEveryTwoNeighboursAlongTheCurve)
{
    Ribbon->InterPointMode = IPM_Fixed;
    Ribbon->InterPointNum = 2;
    Adjust({{FVector(0, 0, 0), Up, 4.f}, {FVector(30, 0, 0), Up, 4.f}});
    EXPECT_EQ(Ribbon->AdjustedPoints.Num(), 2) << "two points are left alone";

    const FVector P0(0, 0, 0), P1(30, 0, 0), P2(30, 30, 0);
    Adjust({{P0, Up, 4.f}, {P1, Up, 8.f}, {P2, Up, 2.f}});
    ASSERT_EQ(Ribbon->AdjustedPoints.Num(), 7);
    // The head's segment leans on its own span at both ends; the next one
    // starts along the segment before it.
    const FVector Span0 = P1 - P0, Span1 = P2 - P1;
    // The inserted points sit at 1/3 and 2/3 of their segment, and the given points come through
    // exactly. P1 is a corner, so a wrong start tangent in the second segment would shift points 4
    // and 5.
    const FVector Expected[] = {
        P0,
        URibbonEmitterEx_Base::FVector3Hermite(&P0, &Span0, &P1, &Span0, 1.f / 3),
        URibbonEmitterEx_Base::FVector3Hermite(&P0, &Span0, &P1, &Span0, 2.f / 3),
        P1,
        URibbonEmitterEx_Base::FVector3Hermite(&P1, &Span0, &P2, &Span1, 1.f / 3),
        URibbonEmitterEx_Base::FVector3Hermite(&P1, &Span0, &P2, &Span1, 2.f / 3),
        P2,
    };
    // Widths are not blended: the points between 4 and 8 keep 4, and those between 8 and 2 keep 8.
    const FLOAT Widths[] = {4, 4, 4, 8, 8, 8, 2};
    for (INT i = 0; i < 7; i++)
    {
        ExpectNear(Ribbon->AdjustedPoints(i).Location, Expected[i]);
        EXPECT_FLOAT_EQ(Ribbon->AdjustedPoints(i).Width, Widths[i]) << "the newer end's width, point " << i;
        EXPECT_NEAR(Ribbon->AdjustedPoints(i).AxisNormal.Size(), 1.f, 1e-4f);
    }
    // When both tangents equal the span, the Hermite curve is a straight line at even speed, so
    // 1/3 of 30 is 10.
    ExpectNear(Ribbon->AdjustedPoints(1).Location, FVector(10, 0, 0));
}

// Three points are used because a list of two would be left alone anyway and prove nothing about
// the count.
TEST_F(RibbonExATest, ANegativeCountInsertsNothing)
{
    Ribbon->InterPointMode = IPM_ArcLength;
    Ribbon->LengthSteps = -1;
    Adjust({{FVector(0, 0, 0), Up, 4.f}, {FVector(30, 0, 0), Up, 4.f}, {FVector(60, 0, 0), Up, 4.f}});
    EXPECT_EQ(Ribbon->AdjustedPoints.Num(), 3);
}

// Sampling happens in the draw, and the tick leaves its time step in LastDeltaTime. A tick without
// a draw therefore stores nothing.
TEST_F(RibbonExATest, TheTickOnlyFadesAndTheDrawSamplesTheBones)
{
    FollowBones();
    Ribbon->InterPointNum = 1;
    EXPECT_EQ(Ribbon->UpdateParticles(0.1f), 0);
    EXPECT_EQ(Ribbon->RibbonPoints.Num(), 0) << "no sample outside the render";
    EXPECT_FLOAT_EQ(Ribbon->LastDeltaTime, 0.1f);

    EXPECT_EQ(Draw(), 1) << "the head and the first sample: one segment";
    // The pawn moves before the tick and the draw, so each draw finds a new bone place and stores
    // one sample: 2 + 3 = 5 points. One point between each two neighbours makes 5 + 4 = 9, and two
    // vertices a point make 18.
    for (INT i = 0; i < 3; i++)
    {
        Pawn->Location.X += 20.f;
        Ribbon->UpdateParticles(0.1f);
        Draw();
    }
    EXPECT_EQ(Ribbon->RibbonPoints.Num(), 5);
    EXPECT_EQ(Ribbon->AdjustedPoints.Num(), 9);
    ASSERT_FALSE(RI.Strips.empty());
    EXPECT_EQ(RI.Strips.back().Vertices.size(), 18u);
    // The bone starts at X 100 and is carried along by the pawn, three times 20.
    ExpectNear(Ribbon->AdjustedPoints(0).Location, FVector(160, 0, 10));
    const FParticle& Head = Ribbon->Particles(0);
    EXPECT_FLOAT_EQ(Head.MaxLifetime, Head.Time + 1.f) << "the head never expires while drawn";
}

// Out-of-range channels are clamped, 300 to 255 and -5 to 0, not cut to their low byte.
TEST_F(RibbonExATest, TheOwnColourIsDrawnWithinByteRange)
{
    LayPoints({0, 10});
    // LayPoints fills the sample list, but the strip comes from the adjusted list, so that one
    // gets the same points.
    Ribbon->AdjustedPoints = Ribbon->RibbonPoints;
    Ribbon->ColorR = 300;
    Ribbon->ColorG = -5;
    Ribbon->ColorB = 128;
    Ribbon->ColorA = 64;
    EXPECT_EQ(Draw(), 1);
    EXPECT_EQ(RI.Strips[0].Vertices[0].Color, FColor(255, 0, 128, 64).DWColor());
}

// After the kill the two lists part: the update removes samples from RibbonPoints, while the draw
// no longer rebuilds AdjustedPoints and goes on showing the last curve.
TEST_F(RibbonExATest, AKilledRibbonKeepsDrawingItsLastShapeWhileItsPointsRunOut)
{
    Ribbon->bShrinkWhenStopped = 1;
    for (INT i = 0; i < 3; i++)
    {
        Effect->Location.X += 20.f;
        Ribbon->UpdateParticles(0.1f);
        Draw();
    }
    // Both counts are taken before the kill, as the samples must fall by one and the shape must
    // not change.
    const INT Shape = Ribbon->AdjustedPoints.Num();
    const INT Points = Ribbon->RibbonPoints.Num();
    Ribbon->bKilled = 1;
    Ribbon->UpdateParticles(0.2f);
    Draw();
    EXPECT_EQ(Ribbon->RibbonPoints.Num(), Points - 1);
    EXPECT_EQ(Ribbon->AdjustedPoints.Num(), Shape);
    EXPECT_EQ(RI.Strips.back().Vertices.size(), 2u * Shape);
}

TEST_F(RibbonExATest, TheDyingFadeTruncatesEachChannelAndEndsAtTheThreshold)
{
    struct Case
    {
        BYTE DrawStyle;
        FLOAT FadeSpeed, DeltaTime, Threshold;
        INT R, G, B, A;
        INT ExpectR, ExpectG, ExpectB, ExpectA;
        UBOOL bFinished;
    };
    const Case Cases[] = {
        {0, 0.5f, 1.f, 0.f, 255, 1, 0, 255, 254, 0, 0, 254, 1}, // below one still takes one; 0 stays
        {0, 100.f, 0.5f, 0.f, 255, 200, 100, 255, 205, 150, 50, 205, 0},
        {1, 100.f, 0.5f, 20.f, 10, 10, 10, 90, 10, 10, 10, 40, 0}, // alpha only, and alone decides
        {1, 100.f, 0.5f, 40.f, 10, 10, 10, 90, 10, 10, 10, 40, 1},
        {0, 10.f, 0.5f, 20.f, 25, 255, 255, 255, 20, 250, 250, 250, 1},
    };
    for (const Case& C : Cases)
    {
        Ribbon->DrawStyle = C.DrawStyle;
        Ribbon->FadeSpeed = C.FadeSpeed;
        Ribbon->FadeThreshold = C.Threshold;
        Ribbon->ColorR = C.R, Ribbon->ColorG = C.G, Ribbon->ColorB = C.B, Ribbon->ColorA = C.A;
        // The same ribbon serves all rows, and the first one ends finished, so the flag is cleared
        // for the rows that expect 0.
        Ribbon->bFinished = 0;
        Ribbon->bDying = 1;
        Ribbon->UpdateParticles(C.DeltaTime);
        EXPECT_EQ(Ribbon->ColorR, C.ExpectR);
        EXPECT_EQ(Ribbon->ColorG, C.ExpectG);
        EXPECT_EQ(Ribbon->ColorB, C.ExpectB);
        EXPECT_EQ(Ribbon->ColorA, C.ExpectA);
        EXPECT_EQ(Ribbon->bFinished, C.bFinished) << "style " << INT(C.DrawStyle) << " alpha " << C.A;
    }
    // The last row's speed of 10 is still set and would take 10 from alpha in this second if the
    // ribbon were dying.
    Ribbon->bDying = 0;
    Ribbon->ColorA = 200;
    Ribbon->UpdateParticles(1.f);
    EXPECT_EQ(Ribbon->ColorA, 200) << "no fade before dying";
}
} // namespace RibbonExATestLocal
