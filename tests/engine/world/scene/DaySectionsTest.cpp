// The day's sections and the blend weight within one.
#include "world/scene/DaySections.h"

#include <gtest/gtest.h>

namespace
{
// Checks the arithmetic that day lighting rests on: a clock time is turned into two neighbouring
// slots and the minutes passed between them, those minutes into a weight, and the weight into a
// blended colour.
struct SectionCase
{
    INT Hour, Minute;
    INT From, To, Elapsed, Span;
    bool bExact;
};

TEST(DayLight, SectionsOfTheDay)
{
    // Slots 0 to 5 stand for 04:00, 08:00, 12:00, 16:00, 20:00 and midnight. So 13:30 is 90
    // minutes past slot 2, on the way to slot 3. Midnight alone is exact, with a span of 0.
    const SectionCase Cases[] = {
        {4, 0, 5, 0, 240, 240, false}, // a boundary ends the earlier section
        {4, 1, 0, 1, 1, 240, false},   {23, 59, 4, 5, 239, 240, false}, {0, 0, 5, 5, 0, 0, true},
        {0, 30, 5, 0, 30, 240, false}, {13, 30, 2, 3, 90, 240, false},  {20, 0, 3, 4, 240, 240, false},
    };
    for (const SectionCase& C : Cases)
    {
        INT Span = -1, Elapsed = -1, From = -1, To = -1;
        bool bExact = true;
        ASSERT_TRUE(GetGameSection(C.Hour, C.Minute, Span, Elapsed, From, To, bExact));
        EXPECT_EQ(From, C.From) << C.Hour << ":" << C.Minute;
        EXPECT_EQ(To, C.To) << C.Hour << ":" << C.Minute;
        EXPECT_EQ(Elapsed, C.Elapsed) << C.Hour << ":" << C.Minute;
        EXPECT_EQ(Span, C.Span) << C.Hour << ":" << C.Minute;
        EXPECT_EQ(bExact, C.bExact) << C.Hour << ":" << C.Minute;
    }
    INT Span, Elapsed, From, To;
    bool bExact;
    EXPECT_FALSE(GetGameSection(-1, 0, Span, Elapsed, From, To, bExact));
}

TEST(DayLight, InterpolationHoldsElapsedWithinTheSpan)
{
    // A span of 0 gives the full weight instead of a division by zero.
    EXPECT_FLOAT_EQ(GetInterpolation(0.f, 1.f, 0.f, 10.f), 1.f);
    EXPECT_FLOAT_EQ(GetInterpolation(0.f, 1.f, 240.f, -5.f), 0.f);
    EXPECT_FLOAT_EQ(GetInterpolation(0.f, 1.f, 240.f, 300.f), 1.f);
    EXPECT_FLOAT_EQ(GetInterpolation(0.f, 1.f, 240.f, 60.f), 0.25f);
}

TEST(DayLight, ColoursBlendByTruncatedChannels)
{
    // Both directions reach 150.5 and drop the fraction.
    EXPECT_EQ(BlendChannel(100, 201, 0.5f), 150);
    EXPECT_EQ(BlendChannel(201, 100, 0.5f), 150);
    // Red is 255 * 0.25 = 63.75, cut to 63. With the last argument false the first colour's alpha,
    // 10, stays unblended.
    const FColor C = BlendColour(FColor(0, 100, 200, 10), FColor(255, 0, 100, 90), 0.25f, false);
    EXPECT_EQ(C, FColor(63, 75, 175, 10));
}
} // namespace
