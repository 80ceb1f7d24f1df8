// Ribbon B's fills: the key list built from four samples and moved by one
// key a frame, the straight, Hermite and bone-point fills with their
// parameters, and the tangent table.
#include "RibbonExBFixture.h"

namespace RibbonExBInterpolationTestLocal
{
using namespace RibbonTest;

// Fixture that drives ProcessInterpolation directly: a test writes the sampled list by hand and
// reads KeyPoints and TrailPoints, with no tick or draw between. The base fixture sets the
// straight fill with one point a segment, which the tests change as needed.
class RibbonExBInterpolationTest : public RibbonExBFixture
{
protected:
    // The sampled list, head first.
    void Sample(std::initializer_list<FVector> Locations, FLOAT Width = 4.f)
    {
        Ribbon->RibbonPointsEx.Empty();
        for (const FVector& L : Locations)
            Ribbon->RibbonPointsEx.AddItem(FRibbonPointEx{L, FVector(0, 0, 1), Width});
    }
    // The emitter's function takes pointers; these reference parameters let the tests pass
    // differences such as K1 - K0 straight into the call.
    FVector H(const FVector& P0, const FVector& T0, const FVector& P1, const FVector& T1, FLOAT t)
    {
        return URibbonEmitterEx_Base::FVector3Hermite(&P0, &T0, &P1, &T1, t);
    }
};
using Xv = std::vector<FLOAT>;
using Iv = std::vector<INT>;

// The first build needs the head and three samples. Later calls keep three keys and put each new
// segment in front of the trail, so the trail grows by two points a call while the oldest key
// leaves the key list.
TEST_F(RibbonExBInterpolationTest, FourSamplesBuildThreeKeysAndTheirTwoSegmentsOlderFirst)
{
    Sample({{40, 0, 0}, {30, 0, 0}, {20, 0, 0}});
    Ribbon->ProcessInterpolation();
    EXPECT_EQ(Ribbon->TrailPoints.Num(), 0) << "two samples besides the head build nothing";

    Ribbon->InterPointNum = 0; // still one point a segment
    Sample({{40, 0, 0}, {30, 0, 0}, {20, 0, 0}, {10, 0, 0}});
    Ribbon->ProcessInterpolation();
    EXPECT_EQ(Xs(Ribbon->KeyPoints), (Xv{30, 20, 10})) << "the head is not a key";
    EXPECT_EQ(Xs(Ribbon->TrailPoints), (Xv{30, 25, 20, 15, 10}));
    // A key that starts a segment holds the number of points inserted after it; inserted points
    // and the oldest key hold 0.
    EXPECT_EQ(KeyCounts(Ribbon->TrailPoints), (Iv{1, 0, 1, 0, 0}));
    EXPECT_EQ(Ribbon->CurrentSegment, 0) << "the newer segment is filled last";
    EXPECT_EQ(Ribbon->KeyPoints(2).Flags & FRibbonPointEx::RPF_Interpolated, 0u)
        << "no segment after the oldest";

    // Every later update adds the head as a key, even standing still.
    Ribbon->ProcessInterpolation();
    // The key at 10 has left the key list, yet the trail still ends at 10.
    EXPECT_EQ(Xs(Ribbon->KeyPoints), (Xv{40, 30, 20}));
    EXPECT_EQ(Xs(Ribbon->TrailPoints), (Xv{40, 35, 30, 25, 20, 15, 10}));
    // The head has not moved, so the new segment runs from 40 to 40 and its inserted point lies
    // there too.
    Ribbon->ProcessInterpolation();
    EXPECT_EQ(Xs(Ribbon->TrailPoints), (Xv{40, 40, 40, 35, 30, 25, 20, 15, 10})) << "a zero-length segment";
}

// Without interpolation the trail takes over the sampled list as it is, so two entries are enough.
TEST_F(RibbonExBInterpolationTest, NoInterpolationDrawsTheSampledListAndAnUnknownTypeDoesNothing)
{
    Ribbon->InterpolationType = RINT_None;
    Sample({{40, 0, 0}, {30, 0, 0}});
    Ribbon->ProcessInterpolation();
    EXPECT_EQ(Xs(Ribbon->TrailPoints), (Xv{40, 30})) << "the head included";
    // Four entries would be enough for a build, so the unchanged trail comes from the unknown
    // type: it neither clears nor refills the list.
    Ribbon->InterpolationType = 9;
    Sample({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    Ribbon->ProcessInterpolation();
    EXPECT_EQ(Xs(Ribbon->TrailPoints), (Xv{40, 30}));
}

// Three inserted points lie at 1/4, 2/4 and 3/4, so 40 to 0 gives 30, 20 and 10. The head at 99 is
// missing from the first build.
TEST_F(RibbonExBInterpolationTest, StraightFillsRunFromOneOverNPlusOneAndKeepTheKeys)
{
    Ribbon->InterPointNum = 3;
    Ribbon->RibbonPointsEx.Empty();
    Ribbon->RibbonPointsEx.AddItem({FVector(99, 0, 0), FVector(0, 0, 1), 1.f});
    Ribbon->RibbonPointsEx.AddItem({FVector(40, 0, 0), FVector(0, 0, 1), 6.f});
    Ribbon->RibbonPointsEx.AddItem({FVector(0, 0, 0), FVector(0, 1, 0), 2.f});
    Ribbon->RibbonPointsEx.AddItem({FVector(-40, 0, 0), FVector(0, 1, 0), 2.f});
    Ribbon->ProcessInterpolation();
    EXPECT_EQ(Xs(Ribbon->TrailPoints), (Xv{40, 30, 20, 10, 0, -10, -20, -30, -40}));
    // Index 2 is the middle of the newer segment. The mean of the axes Z and Y is (0, 0.5, 0.5),
    // and normalised it gives 0.7071 twice; the width is not averaged.
    const FRibbonPointEx& Half = Ribbon->TrailPoints(2);
    ExpectNear(Half.AxisNormal, FVector(0, 0.7071f, 0.7071f));
    EXPECT_FLOAT_EQ(Half.Width, 6.f) << "the newer key's width";
    EXPECT_EQ(Half.Flags, 0u);
}

TEST_F(RibbonExBInterpolationTest, HermiteFillsFollowTheTangentsOfTheirSegment)
{
    Ribbon->InterpolationType = RINT_Hermite;
    Ribbon->InterPointNum = 2;
    // K0 lies off the line of the other two keys, so the older segment bends only if its start
    // tangent really comes from K0.
    const FVector K0(60, 20, 0), K1(30, 0, 0), K2(0, 0, 0);
    Sample({{90, 0, 0}, K0, K1, K2});
    Ribbon->ProcessInterpolation();
    ASSERT_EQ(Ribbon->TrailPoints.Num(), 7);
    // The older segment (K1 to K2) is the last: its start tangent comes
    // from K0; the newer one (K0 to K1) is the first, its own span at both
    // ends. Source 0 everywhere.
    const FVector Older[] = {H(K1, K1 - K0, K2, K2 - K1, 1.f / 3), H(K1, K1 - K0, K2, K2 - K1, 2.f / 3)};
    // A start tangent from an earlier key is not possible here: K0 is the newest key, and the head
    // at 90 is not one.
    const FVector Newer[] = {H(K0, K1 - K0, K1, K1 - K0, 1.f / 3), H(K0, K1 - K0, K1, K1 - K0, 2.f / 3)};
    ExpectNear(Ribbon->TrailPoints(0).Location, K0);
    ExpectNear(Ribbon->TrailPoints(1).Location, Newer[0]);
    ExpectNear(Ribbon->TrailPoints(2).Location, Newer[1]);
    ExpectNear(Ribbon->TrailPoints(3).Location, K1);
    ExpectNear(Ribbon->TrailPoints(4).Location, Older[0]);
    ExpectNear(Ribbon->TrailPoints(5).Location, Older[1]);
    // The axes come from the curve of the scaled axes (width + 1): all Z.
    for (INT i = 0; i < 7; i++)
        ExpectNear(Ribbon->TrailPoints(i).AxisNormal, FVector(0, 0, 1));
}

// The straight fill adds a zero-length segment for a head that stands still; this type compares
// the head with the newest key and adds nothing when they coincide.
TEST_F(RibbonExBInterpolationTest, ABonePointThatStandsStillAddsNoKeyAndTheLastSegmentIsFilledAgain)
{
    Ribbon->InterpolationType = RINT_ByBonePoint;
    Ribbon->InterPointNum = 1;
    Sample({{40, 0, 0}, {30, 0, 0}, {20, 5, 0}, {10, 0, 0}});
    Ribbon->ProcessInterpolation();
    ASSERT_EQ(Ribbon->TrailPoints.Num(), 5);
    Sample({{30, 0, 0}, {30, 0, 0}, {20, 5, 0}, {10, 0, 0}});
    Ribbon->ProcessInterpolation();
    EXPECT_EQ(Ribbon->TrailPoints.Num(), 5) << "the head is on the newest key";

    // A new key: the segment before it is filled again with the new key
    // known, exactly as a fresh build of the three newest keys fills it.
    Sample({{45, 10, 0}, {45, 10, 0}, {30, 0, 0}, {20, 5, 0}});
    Ribbon->ProcessInterpolation();
    EXPECT_EQ(Xs(Ribbon->KeyPoints), (Xv{45, 30, 20}));
    ASSERT_EQ(Ribbon->TrailPoints.Num(), 7);
    EXPECT_EQ(KeyCounts(Ribbon->TrailPoints), (Iv{1, 0, 1, 0, 1, 0, 0}));

    URibbonEmitterEx_B* Fresh = ConstructObject<URibbonEmitterEx_B>();
    Fresh->InterpolationType = RINT_ByBonePoint;
    Fresh->InterPointNum = 1;
    // The head's place does not matter to a first build, so it is put at the origin. The other
    // three are the keys of the walked ribbon, with the same axis and width.
    for (const FVector& L : {FVector(0, 0, 0), FVector(45, 10, 0), FVector(30, 0, 0), FVector(20, 5, 0)})
        Fresh->RibbonPointsEx.AddItem(FRibbonPointEx{L, FVector(0, 0, 1), 4.f});
    Fresh->ProcessInterpolation();
    ASSERT_EQ(Fresh->TrailPoints.Num(), 5);
    // Five points are compared because the walked ribbon's last two belong to an older segment
    // that the fresh one never had.
    for (INT i = 0; i < 5; i++)
    {
        ExpectNear(Ribbon->TrailPoints(i).Location, Fresh->TrailPoints(i).Location);
        ExpectNear(Ribbon->TrailPoints(i).AxisNormal, Fresh->TrailPoints(i).AxisNormal);
    }
}

// Each tangent is a difference of neighbouring points on the centre line (L) or the edge (E),
// picked by its source and by whether the segment has a neighbour on either side. The edge
// tangents mirror the centre ones with L and E swapped.
TEST_F(RibbonExBInterpolationTest, TangentsComeFromTheTableBySourceAndSegment)
{
    URibbonEmitterEx_B& R = *Ribbon;
    // The spacing doubles on X and triples on Y, so each difference in the table has its own value
    // and a mixed-up pair of points shows.
    const FVector L0(1, 0, 0), L1(2, 0, 0), L2(4, 0, 0), L3(8, 0, 0);
    const FVector E0(0, 1, 0), E1(0, 3, 0), E2(0, 9, 0), E3(0, 27, 0);
    auto Half = [](const FVector& A, const FVector& B) { return (A + B) * 0.5f; };
    enum
    {
        Last = 3,
        First = 0,
        Inner = 1
    };
    struct FCase
    {
        BYTE Source;
        INT Segment;
        FVector Cur, Next, CurEdge, NextEdge;
    };
    // At the ends a missing neighbour is replaced: source 0 in segment 0 uses the segment's own
    // span twice, source 1 there averages two differences, (2, -3) and (2, 0) giving (2, -1.5),
    // and source 4 in the last segment repeats its span.
    const FCase Cases[] = {
        {0, Last, L1 - L0, L2 - L1, E1 - E0, E2 - E1},
        {0, First, L2 - L1, L2 - L1, E2 - E1, E2 - E1},
        {0, Inner, L1 - L0, L2 - L1, E1 - E0, E2 - E1},
        {1, Last, L1 - E0, L2 - E1, E1 - L0, E2 - L1},
        {1, First, Half(L1 - E1, L2 - L1), L2 - E1, Half(E1 - L1, E2 - E1), E2 - L1},
        {2, Inner, L1 - E1, L2 - E2, E1 - L1, E2 - L2},
        {3, Last, L1 - E2, Half(L2 - E2, L1 - L2), E1 - L2, Half(E2 - L2, E1 - E2)},
        {3, First, L1 - E2, L2 - E3, E1 - L2, E2 - L3},
        {4, Last, L1 - L2, L1 - L2, E1 - E2, E1 - E2},
        {4, Inner, L1 - L2, L2 - L3, E1 - E2, E2 - E3},
    };
    R.KeyPointCount = 5;
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(testing::Message() << "source " << INT(C.Source) << " segment " << C.Segment);
        R.PrevLocation = L0, R.CurLocation = L1, R.NextLocation = L2, R.AfterNextLocation = L3;
        R.PrevEdge = E0, R.CurEdge = E1, R.NextEdge = E2, R.AfterNextEdge = E3;
        R.CurTangentSource = R.NextTangentSource = R.CurEdgeTangentSource = R.NextEdgeTangentSource =
            C.Source;
        // Five keys make four segments, numbered 0 to 3, so the last one is the key count less 2.
        R.CurrentSegment = C.Segment == Last ? R.KeyPointCount - 2 : C.Segment;
        R.GetByBoneST1T2ET1T2();
        ExpectNear(R.CurTangent, C.Cur);
        ExpectNear(R.NextTangent, C.Next);
        ExpectNear(R.CurEdgeTangent, C.CurEdge);
        ExpectNear(R.NextEdgeTangent, C.NextEdge);
    }

    // Negated and scaled; a source past 4 keeps the last tangent and
    // negates and scales it again.
    R.CurrentSegment = 1;
    R.CurTangentSource = 0;
    R.CurTangentNegate = 1;
    R.CurTangentScale = 2.f;
    R.NextEdgeTangentSource = 5;
    R.NextEdgeTangentScale = 3.f;
    // A source of 5 computes no new base, so the given vector is what gets scaled: (1, 2, 3)
    // becomes (3, 6, 9), and the second call multiplies that result by 3 again. The other tangents
    // start afresh on each call.
    R.NextEdgeTangent = FVector(1, 2, 3);
    R.GetByBoneST1T2ET1T2();
    ExpectNear(R.CurTangent, (L1 - L0) * -2.f);
    ExpectNear(R.NextEdgeTangent, FVector(3, 6, 9));
    R.GetByBoneST1T2ET1T2();
    ExpectNear(R.NextEdgeTangent, FVector(9, 18, 27));
}

// Mode Fixed takes the number itself, raised to 1 when it is 0. By arc length a spacing of 0 also
// gives 1; with 4.5, four whole spacings fit into 20, with three points between them.
TEST_F(RibbonExBInterpolationTest, TheCountModesGiveAtLeastOnePoint)
{
    struct FCase
    {
        BYTE Mode;
        INT Num;
        FLOAT Spacing;
        INT Expected;
    };
    const FCase Cases[] = {{IPM_Fixed, 0, 10.f, 1},
                           {IPM_Fixed, 5, 10.f, 5},
                           {IPM_ArcLength, 0, 0.f, 1},
                           {IPM_ArcLength, 0, 4.5f, 3}};
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(testing::Message() << "mode " << INT(C.Mode));
        Ribbon->InterPointMode = C.Mode;
        Ribbon->InterPointNum = C.Num;
        Ribbon->InterPointSpacing = C.Spacing;
        // A straight span of 20 on both curves.
        Ribbon->CurLocation = FVector(0, 0, 0), Ribbon->NextLocation = FVector(20, 0, 0);
        // Tangents equal to the span keep the Hermite curve straight, so its length is exactly 20;
        // the edge runs parallel, 5 above, with the same length.
        Ribbon->CurTangent = Ribbon->NextTangent = FVector(20, 0, 0);
        Ribbon->CurEdge = FVector(0, 0, 5), Ribbon->NextEdge = FVector(20, 0, 5);
        Ribbon->CurEdgeTangent = Ribbon->NextEdgeTangent = FVector(20, 0, 0);
        Ribbon->GetAdjustInterPointNum();
        EXPECT_EQ(Ribbon->InterPointCount, C.Expected);
    }
}
} // namespace RibbonExBInterpolationTestLocal
