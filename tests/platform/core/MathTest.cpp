// The core's vector math: rotations, transforms, distances and boxes.
#include "Core.h"

#include <gtest/gtest.h>

namespace
{
// Compares each component with a fixed tolerance, because sines and cosines of quarter turns don't
// come out as exact zeros and ones.
void ExpectNear(const FVector& A, const FVector& B)
{
    EXPECT_NEAR(A.X, B.X, 1e-3f);
    EXPECT_NEAR(A.Y, B.Y, 1e-3f);
    EXPECT_NEAR(A.Z, B.Z, 1e-3f);
}

TEST(UnMath, RotatorsWrapAndPoint)
{
    // A full turn is 65536 units. Clamp brings each angle into 0 to 65535, so -1 becomes 65535 and
    // 65541 becomes 5.
    EXPECT_EQ(FRotator(-1, 65536 + 5, 40000).Clamp(), FRotator(65535, 5, 40000));
    // Normalize uses the signed range instead: 32768 becomes -32768, while 32767 is the largest
    // value left alone.
    EXPECT_EQ(FRotator(65535, 32768, 32767).Normalize(), FRotator(-1, -32768, 32767));
    ExpectNear(FRotator(0, 16384, 0).Vector(), FVector(0, 1, 0));
    const FRotator Down = FVector(0, -3, 0).Rotation();
    EXPECT_EQ(Down.Pitch, 0);
    // One unit of slack covers the rounding from a floating-point angle to a whole number.
    EXPECT_NEAR(Down.Yaw, -16384, 1);
}

TEST(UnMath, VectorsTurnAboutAnAxis)
{
    const FVector Up(0, 0, 1);
    // In the row with angle 12345 the expected X and Y come from the same function applied to the
    // flattened vector. That row therefore proves only that the height is kept and has no
    // influence on the other two.
    const struct
    {
        FVector From;
        INT Angle;
        FVector Axis;
        FVector To;
    } Cases[] = {
        {{0, 10, 0}, 0, Up, {0, 10, 0}},
        {{0, 10, 0}, 16384, Up, {-10, 0, 0}}, // a quarter turn, as yaw turns X towards Y
        {{10, 0, 0}, 16384, Up, {0, 10, 0}},
        {{0, 10, 0}, 32768, Up, {0, -10, 0}},
        {{0, 10, 0}, -16384, Up, {10, 0, 0}},
        {{1, 2, 3},
         12345,
         Up,
         {FVector(1, 2, 0).RotateAngleAxis(12345, Up).X, FVector(1, 2, 0).RotateAngleAxis(12345, Up).Y,
          3}}, // height kept
        {{0, 0, 10}, 16384, {1, 0, 0}, {0, -10, 0}},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.Angle);
        ExpectNear(C.From.RotateAngleAxis(C.Angle, C.Axis), C.To);
    }
}

TEST(UnMath, MatrixTransformsRowVectors)
{
    const FVector P(1, 2, 3);
    ExpectNear(FMatrix::Identity().TransformFVector(P), P);
    const FMatrix Up = FMatrix::Translation(FVector(0, 0, 5));
    ExpectNear(Up.TransformFVector(P), FVector(1, 2, 8));
    // A normal is a direction, so the translation must not move it, while the point above rises
    // from 3 to 8.
    ExpectNear(Up.TransformNormal(P), P);

    // Just four entries are set; the rest come from the default matrix. Vectors are rows, so
    // M[0][1] = 1 sends X to Y and M[1][0] = -1 sends Y to -X.
    FMatrix Turn; // a quarter turn about Z: X goes to Y
    Turn.M[0][0] = 0;
    Turn.M[0][1] = 1;
    Turn.M[1][0] = -1;
    Turn.M[1][1] = 0;
    // Turn first, then move up.
    ExpectNear((Turn * Up).TransformFVector(FVector(1, 0, 0)), FVector(0, 1, 5));
}

TEST(UnMath, DistancesAndBoxes)
{
    // The differences are 3, 4 and 0, so the distance is 5.
    EXPECT_FLOAT_EQ(FDist(FVector(1, 2, 3), FVector(4, 6, 3)), 5.f);
    EXPECT_FLOAT_EQ(FDistSquared(FVector(), FVector(1, 1, 1)), 3.f);

    FBox Box;
    EXPECT_FALSE(Box.IsValid);
    Box += FVector(1, -2, 3);
    Box += FVector(-1, 5, 0);
    EXPECT_TRUE(Box.IsValid);
    // The bounds are taken for each axis separately, so this corner mixes both points: X from the
    // second, Y from the first and Z from the second.
    EXPECT_EQ(Box.Min, FVector(-1, -2, 0));
    EXPECT_EQ(Box.Max, FVector(1, 5, 3));
    // 1536 lies between 1024 and 2048, so the exponent rounds up to 11. An exact power such as
    // 1024 is not raised.
    EXPECT_EQ(appCeilLogTwo(1536), 11u);
    EXPECT_EQ(appCeilLogTwo(1024), 10u);
}
} // namespace
