// The engine ribbon: samples stored newest first, dropped at the limit, on
// idle and after a kill; points from the actor or the bones; the strip's
// vertices, indices and sheets.
#include "RibbonFixture.h"

namespace RibbonEmitterTestLocal
{
using namespace RibbonTest;

// Fixture for the sampling tests: a step moves the emitter actor and runs one update, and the
// tests then read RibbonPoints directly. Index 0 is the live head and index 1 the newest stored
// sample, so right after a store both show the same place.
class RibbonEmitterTest : public RibbonFixture<URibbonEmitter>
{
protected:
    // Moves the emitter actor by DX along X and updates for DeltaTime.
    INT Step(FLOAT DX, FLOAT DeltaTime = 0.1f)
    {
        // The move comes before the update, so a sample stored by this update already lies at the
        // new place.
        Effect->Location.X += DX;
        return Ribbon->UpdateParticles(DeltaTime);
    }
    std::vector<FLOAT> Xs() const
    {
        std::vector<FLOAT> Out;
        for (const FRibbonPoint& P : Ribbon->RibbonPoints)
            Out.push_back(P.Location.X);
        return Out;
    }
};

// X after each step: 0, 0; then 10, 10, 0; then 20, 20, 10, 0. The fourth step would make five
// points, so the sample at 0 goes and 30, 30, 20, 10 stays.
TEST_F(RibbonEmitterTest, SamplesGrowNewestFirstAndTheLimitDropsOnlyTheOldest)
{
    Ribbon->MaxPoints = 4;
    EXPECT_EQ(Step(0), 2) << "the head and the first sample at once";
    EXPECT_EQ(Step(10), 3);
    EXPECT_EQ(Step(10), 4);
    EXPECT_EQ(Step(10), 4);
    EXPECT_EQ(Xs(), (std::vector<FLOAT>{30, 30, 20, 10}));
    EXPECT_EQ(Ribbon->RibbonPoints(0).AxisNormal, FVector(0, 0, 1));
    EXPECT_EQ(Ribbon->RibbonPoints(0).Width, Ribbon->RibbonWidth);
}

// The second step moves 0.5 units, not 0.5 seconds; its time is the default 0.1. The refused
// sample leaves the timer standing at the full interval instead of restarting it.
TEST_F(RibbonEmitterTest, AnUnmovedSampleWaitsAndTheNextQualifyingUpdateStoresAtOnce)
{
    Step(0);
    Step(0.5f);
    EXPECT_EQ(Ribbon->RibbonPoints.Num(), 2) << "too close, same axis";
    EXPECT_FLOAT_EQ(Ribbon->SampleTimer, Ribbon->CurrentInterval);
    // The timer is still full, so an update of just 0.01 s stores as soon as the distance is large
    // enough, and the timer then restarts from zero.
    Step(5, 0.01f);
    EXPECT_EQ(Ribbon->RibbonPoints.Num(), 3);
    EXPECT_FLOAT_EQ(Ribbon->SampleTimer, 0.f);
    // An axis turned past the dot threshold is stored without moving.
    Ribbon->PointAxisSource = PAXIS_OwnerX;
    // Nothing moves here, so the count can grow only because of the turned axis.
    Step(0);
    EXPECT_EQ(Ribbon->RibbonPoints.Num(), 4);
}

// X goes 0, 0; then 10, 10, 0; the idle third step drops the sample at 0. Two further idle steps
// stop at one point, which is the head.
TEST_F(RibbonEmitterTest, IdleShrinkDropsTheOldestButKeepsOnePoint)
{
    Ribbon->bShrinkWhenIdle = 1;
    Step(0);
    Step(10);
    Step(0);
    EXPECT_EQ(Xs(), (std::vector<FLOAT>{10, 10}));
    EXPECT_TRUE(Ribbon->bShrinking);
    Step(0);
    Step(0);
    EXPECT_EQ(Ribbon->RibbonPoints.Num(), 1);
    Step(10);
    EXPECT_FALSE(Ribbon->bShrinking) << "a stored sample ends the shrinking";
}

// The first step runs with a usable axis so that there are points to compare. The second moves the
// actor to 50 with a zero axis, and even the head, which otherwise follows the actor, stays at 0.
TEST_F(RibbonEmitterTest, AZeroAxisChangesNoPointNotEvenTheHead)
{
    Step(0);
    Ribbon->PointAxisSource = PAXIS_AxisNormal;
    Ribbon->AxisNormal = FVector(0, 0, 0);
    Step(50);
    EXPECT_EQ(Xs(), (std::vector<FLOAT>{0, 0}));
}

TEST_F(RibbonEmitterTest, AfterAKillTheLifetimeIntervalIsFixedOnceAndPointsRunOut)
{
    Ribbon->LifetimeRange.Max = 2.f;
    Ribbon->bShrinkWithLifetime = 1;
    Ribbon->bShrinkWhenStopped = 1;
    Step(0);
    Step(10);
    Step(10); // head age 0.2, four points
    Effect->Kill();
    Step(10);
    // The first update after the kill spreads the remaining life over the points: head age 0.3 of
    // 2 seconds leaves 1.7, divided by 3, one less than the four points. That is about 0.567 s a
    // point, so the 0.1 s step drops none yet.
    EXPECT_NEAR(Ribbon->CurrentInterval, (2.f - 0.3f) / 3, 1e-5f);
    EXPECT_EQ(Ribbon->RibbonPoints.Num(), 4);
    // 0.6 s is longer than the fixed 0.567 s, so one point goes. Taking the interval again from
    // the new age and count would give another value than 1.7 / 3.
    Step(0, 0.6f);
    EXPECT_NEAR(Ribbon->CurrentInterval, 1.7f / 3, 1e-5f) << "not taken again";
    EXPECT_EQ(Ribbon->RibbonPoints.Num(), 3);
}

// The fallbacks are written into the ribbon's own members and last, so the order matters: first
// the end bone goes missing, then the start bone as well.
TEST_F(RibbonEmitterTest, BonePointsAndTheFallBacksOfMissingBones)
{
    FollowBones();
    Ribbon->bWidthFromBones = 1;
    Ribbon->StartBoneOffset = FVector(0, 0, 5);
    Step(0);
    // A reference into RibbonPoints: it is used only before the next Step, which may move the
    // elements. The later checks index the list again.
    const FRibbonPoint& Head = Ribbon->RibbonPoints(0);
    ExpectNear(Head.Location, FVector(100, 0, 15));
    ExpectNear(Head.AxisNormal, FVector(0, 0, 1));
    EXPECT_NEAR(Head.Width, 45.f, 1e-4f);

    // Without the end bone there is no span to take the axis from, but the start bone still gives
    // a place and a direction, so bone following stays on.
    Ribbon->EndBoneName = FName(TEXT("NoSuchBone"));
    Step(0);
    EXPECT_EQ(Ribbon->PointAxisSource, PAXIS_StartBoneDirection);
    EXPECT_TRUE(Ribbon->bFollowBones);
    ExpectNear(Ribbon->RibbonPoints(0).AxisNormal, FVector(1, 0, 0)); // the bone's own direction

    // Without the start bone the ribbon leaves the bones and takes the fixed axis; its length of 2
    // shows that the stored axis is normalised.
    Ribbon->StartBoneName = FName(TEXT("NoSuchBone"));
    Ribbon->AxisNormal = FVector(0, 2, 0);
    Step(0);
    EXPECT_EQ(Ribbon->PointAxisSource, PAXIS_AxisNormal);
    EXPECT_FALSE(Ribbon->bFollowBones);
    ExpectNear(Ribbon->RibbonPoints(0).AxisNormal, FVector(0, 1, 0));
}

// Fixture for the drawing tests: points are laid by hand, without updates, and the recording
// interface keeps the vertices and indices of each strip. Strips pile up over several draws until
// a test clears them.
class RibbonDrawTest : public RibbonFixture<URibbonEmitter>
{
protected:
    // The result counts segments summed over the sheets, not triangles: three points on one sheet
    // give 2, though four triangles are drawn.
    INT Draw() { return Ribbon->RenderParticles(nullptr, nullptr, nullptr, &RI); }
    FRecordingRI RI;
};

TEST_F(RibbonDrawTest, FewerThanTwoPointsOrNoHeadDrawNothing)
{
    LayPoints({});
    EXPECT_EQ(Draw(), 0);
    LayPoints({0});
    EXPECT_EQ(Draw(), 0);
    LayPoints({0, 10});
    // Two points would be enough, so it is the head particle's cleared flags that stop this draw.
    Ribbon->Particles(0).Flags = 0;
    EXPECT_EQ(Draw(), 0);
    EXPECT_TRUE(RI.Strips.empty());
}

// Width 8 split at 0.25 puts 6 above the point and 2 below. Neighbouring segments share the two
// vertices of their common point, so three points need six vertices for four triangles.
TEST_F(RibbonDrawTest, AStripHasTwoVerticesAPointSplitByWidthAndTwoTrianglesASegment)
{
    Ribbon->WidthSplit = 0.25f;
    Ribbon->TextureUScale = 2.f;
    Ribbon->TextureVScale = 3.f;
    LayPoints({0, 10, 20}, 8.f);
    Ribbon->Particles(0).Color = FPlane(1.f, 0.f, 0.5f, 1.f);
    EXPECT_EQ(Draw(), 2);
    ASSERT_EQ(RI.Strips.size(), 1u);
    const auto& S = RI.Strips[0];
    EXPECT_EQ(S.Triangles, 4);
    EXPECT_EQ(S.Indices, (std::vector<WORD>{0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4}));
    ASSERT_EQ(S.Vertices.size(), 6u);
    for (INT i = 0; i < 3; i++)
    {
        ExpectNear(S.Vertices[2 * i].Position, FVector(10.f * i, 0, 6));
        ExpectNear(S.Vertices[2 * i + 1].Position, FVector(10.f * i, 0, -2));
        EXPECT_FLOAT_EQ(S.Vertices[2 * i].U, i * 1.f) << "U from 0 at the head to the scale at the tail";
        EXPECT_FLOAT_EQ(S.Vertices[2 * i].V, 0.f);
        EXPECT_FLOAT_EQ(S.Vertices[2 * i + 1].V, 3.f);
        EXPECT_EQ(S.Vertices[2 * i].Color, FColor(255, 0, 128, 255).DWColor());
    }
}

// A count of zero or less still draws one sheet. Three sheets share a half turn of 32768 units:
// 32768 / 3 truncates to 10922, and twice that share to 21845.
TEST_F(RibbonDrawTest, SheetsTurnAroundTheStripByEqualAngles)
{
    struct Case
    {
        INT SheetCount;
        std::vector<INT> Angles;
    };
    for (const Case& C : {Case{0, {0}}, Case{-2, {0}}, Case{3, {0, 10922, 21845}}})
    {
        RI.Strips.clear();
        Ribbon->SheetCount = C.SheetCount;
        Ribbon->Initialize(1);
        LayPoints({0, 10, 20});
        EXPECT_EQ(Draw(), 2 * static_cast<INT>(C.Angles.size())) << C.SheetCount;
        ASSERT_EQ(RI.Strips.size(), C.Angles.size());
        for (size_t s = 0; s < C.Angles.size(); s++)
            for (INT i = 0; i < 3; i++)
                ExpectNear(RI.Strips[s].Vertices[2 * i].Position,
                           FVector(10.f * i, 0, 0) +
                               FVector(0, 0, 1).RotateAngleAxis(C.Angles[s], FVector(1, 0, 0)) * 10.f);
    }
}

// The default width 10 scaled by 0.5 gives 5 on both sheets. By length, the middle point's U is 10
// / 40 = 0.25, where counting points would give 0.5.
TEST_F(RibbonDrawTest, ScaledSheetsAndUByLength)
{
    Ribbon->SheetCount = 2;
    Ribbon->bScaleSheets = 1;
    Ribbon->SheetScales.AddItem(0.5f);
    Ribbon->bTextureUByLength = 1;
    Ribbon->Initialize(1);
    LayPoints({0, 10, 40});
    Draw();
    ASSERT_EQ(RI.Strips.size(), 2u);
    for (const auto& S : RI.Strips)
    {
        EXPECT_NEAR((S.Vertices[2].Position - FVector(10, 0, 0)).Size(), 5.f, 1e-3f) << "half width";
        EXPECT_FLOAT_EQ(S.Vertices[2].U, 0.25f);
        EXPECT_FLOAT_EQ(S.Vertices[3].U, 0.25f);
        EXPECT_FLOAT_EQ(S.Vertices[5].U, 1.f);
    }
}

// Two vertices a point let 65536 / 2 = 32768 points fit, which makes 32767 segments. The rest of
// the 40000 is cut off and not sent in a second call.
TEST_F(RibbonDrawTest, PointsBeyondSixteenBitIndicesAreNotDrawn)
{
    LayPoints({});
    for (INT i = 0; i < 40000; i++)
        Ribbon->RibbonPoints.AddItem(FRibbonPoint{FVector(i, 0, 0), FVector(0, 0, 1), 1.f});
    EXPECT_EQ(Draw(), 32767);
    ASSERT_EQ(RI.Drawn.Num(), 1);
    EXPECT_EQ(RI.Drawn(0).MaxIndex, 65535);
    EXPECT_EQ(*std::max_element(RI.Strips[0].Indices.begin(), RI.Strips[0].Indices.end()), 65535);
}

// The points keep their local places; the transform left on the render interface carries the
// origin to the actor.
TEST_F(RibbonDrawTest, ARelativeRibbonIsDrawnInItsActorsFrame)
{
    Ribbon->CoordinateSystem = PTCS_Relative;
    Effect->Location = FVector(5, 6, 7);
    LayPoints({0, 10});
    Draw();
    ExpectNear(RI.Transform.TransformFVector(FVector(0, 0, 0)), FVector(5, 6, 7));
}

TEST_F(RibbonDrawTest, TheProgressToTheNextSampleShapesTheEndsAndAZeroIntervalCountsAsNone)
{
    // A sampling ribbon at its limit moves its tail: point 1 slides towards
    // the head and the last point towards point 1's new place, by the
    // progress f.
    Ribbon->MaxPoints = 3;
    LayPoints({0, 10, 20});
    // Here f = 0.05 / 0.1 = 0.5: point 1 goes from 10 to 5, the last from 20 halfway to 5, which
    // is 12.5, and U at point 1 becomes 1.5 / 2 = 0.75.
    Ribbon->bSampling = 1;
    Ribbon->CurrentInterval = 0.1f;
    Ribbon->SampleTimer = 0.05f;
    Draw();
    ExpectNear(RI.Strips.back().Vertices[2].Position, FVector(5, 0, 10));
    ExpectNear(RI.Strips.back().Vertices[4].Position, FVector(12.5f, 0, 10));
    EXPECT_FLOAT_EQ(RI.Strips.back().Vertices[2].U, 0.75f) << "(i + f) / (n - 1)";

    // With no interval to divide by, f counts as 0, so the tail stays at 20 and U falls back to 1
    // / 2.
    Ribbon->CurrentInterval = 0.f;
    Draw();
    ExpectNear(RI.Strips.back().Vertices[4].Position, FVector(20, 0, 10));
    EXPECT_FLOAT_EQ(RI.Strips.back().Vertices[2].U, 0.5f);
}
} // namespace RibbonEmitterTestLocal
