// The extended ribbons' base: the Hermite curve, the inserted-point counts
// of every mode, the frame-rate estimate and the weapon sampling (trim,
// anchor, width scale, no sample while dying).
#include "RibbonFixture.h"

#include "Stats.h"

namespace RibbonExBaseTestLocal
{
using namespace RibbonTest;

TEST(RibbonHermiteTest, EndsAreThePointsAndTheSlopesAreTheTangents)
{
    const FVector P0(1, 2, 3), T0(10, 0, -5), P1(-4, 8, 0), T1(0, 7, 2);
    auto H = [&](FLOAT t) { return URibbonEmitterEx_Base::FVector3Hermite(&P0, &T0, &P1, &T1, t); };
    ExpectNear(H(0.f), P0);
    ExpectNear(H(1.f), P1);
    // A one-sided difference is off by about half the second derivative times the step. The worst
    // case here is X at the start, 35 * 0.001 = 0.035, which the tolerance of 0.05 just covers. A
    // larger step would fail, and a much smaller one would lose digits to float rounding.
    const FLOAT e = 1e-3f;
    ExpectNear((H(e) - H(0.f)) / e, T0, 0.05f);
    ExpectNear((H(1.f) - H(1.f - e)) / e, T1, 0.05f);
}

// Tests what the extended ribbons share through URibbonEmitterEx_A, a concrete class that an
// emitter actor can create.
class RibbonExBaseTest : public RibbonFixture<URibbonEmitterEx_A>
{
protected:
    // A straight segment of 100 units along X, tangents its own span, the
    // edges 10 above.
    void StraightSegment()
    {
        // With both tangents equal to the span the Hermite curve reduces to 100 * t, so its length
        // is exactly 100 and the expected counts can be worked out by hand.
        Ribbon->CurLocation = FVector(0, 0, 0);
        Ribbon->NextLocation = FVector(100, 0, 0);
        Ribbon->CurTangent = Ribbon->NextTangent = FVector(100, 0, 0);
        Ribbon->CurEdge = FVector(0, 0, 10);
        Ribbon->NextEdge = FVector(100, 0, 10);
        Ribbon->CurEdgeTangent = Ribbon->NextEdgeTangent = FVector(100, 0, 0);
    }
    void TearDown() override
    {
        // Both values are global and outlive the test. A leftover average would be blended with
        // the next test's frame time instead of being replaced by it.
        GStats.FrameMs = 0.f;
        URibbonEmitterEx_Base::AverageFrameTime = 0.f;
        RibbonFixture::TearDown();
    }
};

TEST_F(RibbonExBaseTest, InsertedPointCountsByMode)
{
    struct Case
    {
        BYTE Mode;
        INT Steps;
        FLOAT Spacing;
        INT Estimate;
        INT Low, High;
        INT Expected;
    };
    // Frame-rate band 20..60 fps for 8 down to 0 points.
    const Case Cases[] = {
        {IPM_Fixed, 4, 10.f, 0, 20, 60, 3},       {IPM_ArcLength, 4, 10.f, 0, 20, 60, 9},
        {IPM_ArcLength, -1, 10.f, 0, 20, 60, -1}, {IPM_ArcLength, 4, 0.f, 0, 20, 60, 0},
        {IPM_FirstStep, 4, 10.f, 0, 20, 60, 7},   {IPM_FirstStep, 4, -1.f, 0, 20, 60, 0},
        {IPM_FrameRate, 4, 0.f, 60, 20, 60, 0},   {IPM_FrameRate, 4, 0.f, 100, 20, 60, 0},
        {IPM_FrameRate, 4, 0.f, 40, 20, 60, 4},   {IPM_FrameRate, 4, 0.f, 20, 20, 60, 8},
        {IPM_FrameRate, 4, 0.f, 0, 20, 60, 8},    {IPM_FrameRateSafe, 4, 0.f, 50, 20, 60, 2},
        {IPM_FrameRate, 4, 0.f, 40, 30, 30, 8},   {IPM_FrameRateSafe, 4, 0.f, 40, 60, 20, 8},
    };
    // Arc length gives 100 / 10 - 1 = 9, which shows that the maximum of 8 does not bound that
    // mode. In the frame-rate modes the count falls linearly over the band: at 50 fps, 8 * (60 -
    // 50) / (60 - 20) = 2. Outside the band it stays at 0 or 8, and an empty or reversed band
    // gives the maximum.
    StraightSegment();
    Ribbon->InterPointNum = 3;
    Ribbon->MaxInterPoints = 8;
    Ribbon->MinInterPoints = 0;
    for (const Case& C : Cases)
    {
        Ribbon->InterPointMode = C.Mode;
        Ribbon->LengthSteps = C.Steps;
        Ribbon->InterPointSpacing = C.Spacing;
        // Both estimates get the same number, so the table checks the arithmetic and not which
        // estimate a mode reads.
        Ribbon->FrameRateEstimate = Ribbon->FrameRateEstimateSafe = C.Estimate;
        Ribbon->LowFrameRate = C.Low;
        Ribbon->HighFrameRate = C.High;
        EXPECT_EQ(Ribbon->ComputeInterPointCount(), C.Expected)
            << "mode " << INT(C.Mode) << " steps " << C.Steps << " spacing " << C.Spacing << " estimate "
            << C.Estimate << " band " << C.Low << ".." << C.High;
    }
}

TEST_F(RibbonExBaseTest, TheFrameRateIsEstimatedAtInitialisationFromOneSharedAverage)
{
    // A second emitter with the other frame-rate mode shows that the average is shared: its result
    // depends on the value the first one left.
    URibbonEmitterEx_A* Safe =
        static_cast<URibbonEmitterEx_A*>(Effect->AddEmitter(URibbonEmitterEx_A::StaticClass()));
    Ribbon->InterPointMode = IPM_FrameRate;
    Safe->InterPointMode = IPM_FrameRateSafe;
    GStats.FrameMs = 20.f;
    Ribbon->Initialize(1);
    EXPECT_EQ(Ribbon->FrameRateEstimate, 50);
    EXPECT_FLOAT_EQ(URibbonEmitterEx_Base::AverageFrameTime, 0.02f) << "a zero average takes the frame";
    GStats.FrameMs = 40.f;
    Safe->Initialize(1);
    // The new frame weighs 2 percent: 0.02 * 0.98 + 0.04 * 0.02 = 0.0204 s, and 1 / 0.0204 = 49.02
    // is cut to 49.
    EXPECT_NEAR(URibbonEmitterEx_Base::AverageFrameTime, 0.0204f, 1e-6f);
    EXPECT_EQ(Safe->FrameRateEstimateSafe, 49);
    EXPECT_EQ(Ribbon->FrameRateEstimate, 50) << "taken once, not per frame";
    // Without a frame time the estimate is 0 and not a rate taken from the average. In the count
    // table above, 0 stands below the band and so asks for the most points.
    GStats.FrameMs = 0.f;
    Ribbon->Initialize(1);
    EXPECT_EQ(Ribbon->FrameRateEstimate, 0);
    Ribbon->InterPointMode = IPM_Fixed;
    const FLOAT Before = URibbonEmitterEx_Base::AverageFrameTime;
    Ribbon->Initialize(1);
    EXPECT_FLOAT_EQ(URibbonEmitterEx_Base::AverageFrameTime, Before) << "other modes leave the average";
}

TEST_F(RibbonExBaseTest, TrimmedAndAnchoredPointsLieAlongTheBoneOrigins)
{
    FollowBones();
    Ribbon->StartBoneOffset = FVector(0, 0, 5); // the point moves, the trim does not
    Ribbon->RibbonWidth = 10.f;
    Ribbon->WidthScale = 2.f;
    struct Case
    {
        UBOOL bTrim, bAnchor;
        BYTE StartMode, EndMode;
        FLOAT StartTrim, EndTrim;
        FVector Location;
        FLOAT Width;
    };
    // The bones are at Z 10 and 60, 50 apart, and the scaled width is 10 * 2 = 20. Trims are
    // distances from the start bone, and the width is end minus start. In the second case the
    // start is 0.5 * 20 = 10 and the end 5 + 20 = 25, so the point is at Z 20 with width 15. Mode
    // 7 takes the start trim as it is. The anchored point lies one width below the end bone, 60 -
    // 20 = 40.
    const Case Cases[] = {
        {1, 0, RTRIM_Absolute, RTRIM_AddBoneDistance, 0.f, 0.f, FVector(100, 0, 10), 50.f},
        {1, 0, RTRIM_ScaleWidth, RTRIM_AddWidth, 0.5f, 5.f, FVector(100, 0, 20), 15.f},
        {1, 0, 7, RTRIM_AddBoneDistance, 4.f, -10.f, FVector(100, 0, 14), 36.f},
        {0, 1, 0, 0, 0.f, 0.f, FVector(100, 0, 40), 20.f},
        {0, 0, 0, 0, 0.f, 0.f, FVector(100, 0, 15), 20.f},
    };
    for (const Case& C : Cases)
    {
        Ribbon->bTrimToBones = C.bTrim;
        Ribbon->bAnchorAtEndBone = C.bAnchor;
        Ribbon->StartTrimMode = C.StartMode;
        Ribbon->EndTrimMode = C.EndMode;
        Ribbon->StartTrim = C.StartTrim;
        Ribbon->EndTrim = C.EndTrim;
        FVector Location, Axis;
        // Width goes in as the unscaled width and comes back as the result, so it is set again for
        // each case.
        FLOAT Width = Ribbon->RibbonWidth;
        Ribbon->GetNewRibbonPointEx(&Location, &Axis, &Width);
        ExpectNear(Location, C.Location);
        ExpectNear(Axis, FVector(0, 0, 1));
        EXPECT_NEAR(Width, C.Width, 1e-4f) << "modes " << INT(C.StartMode) << "," << INT(C.EndMode);
    }
}

TEST_F(RibbonExBaseTest, WidthFromBonesIsScaledAndADyingRibbonCanStopSampling)
{
    FollowBones();
    Ribbon->bWidthFromBones = 1;
    Ribbon->WidthScale = 0.5f;
    FVector Location, Axis;
    // The width passed in plays no part here: the bone distance of 50 times the scale of 0.5 gives
    // 25.
    FLOAT Width = 0.f;
    Ribbon->GetNewRibbonPointEx(&Location, &Axis, &Width);
    EXPECT_NEAR(Width, 25.f, 1e-4f);

    Ribbon->bDying = 1;
    Ribbon->bStopSamplingWhenDying = 1;
    // Values the sampling would not produce, so the exact comparisons below prove that none of the
    // three outputs was written.
    Location = FVector(1, 2, 3), Axis = FVector(), Width = 7.f;
    Ribbon->GetNewRibbonPointEx(&Location, &Axis, &Width);
    EXPECT_EQ(Location, FVector(1, 2, 3));
    EXPECT_EQ(Axis, FVector());
    EXPECT_EQ(Width, 7.f);

    // A failed bone lookup changes the ribbon's own settings, so later calls no longer follow the
    // bones either. Dying is cleared first, because a dying ribbon would leave before the lookup.
    Ribbon->StartBoneName = FName(TEXT("NoSuchBone"));
    Ribbon->bDying = 0;
    Ribbon->GetNewRibbonPointEx(&Location, &Axis, &Width);
    EXPECT_FALSE(Ribbon->bFollowBones);
    EXPECT_EQ(Ribbon->PointAxisSource, PAXIS_AxisNormal);
}
} // namespace RibbonExBaseTestLocal
