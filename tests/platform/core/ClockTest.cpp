// The clocks with the test clock, and the random generator.
#include "TestEnv.h"

#include <gtest/gtest.h>

namespace ClockTestLocal
{
// Leaves the test clock on, as every test program runs with it.
class ClockTest : public ::testing::Test
{
protected:
    // Runs after each test, also after one that stopped at an ASSERT, so the switch to the real
    // clocks below cannot leak into later tests.
    void TearDown() override { appUseTestClock(1); }
};

TEST_F(ClockTest, MillisecondTimerWrapsAt32Bits)
{
    // This is 4294967295 milliseconds, the largest DWORD. Two more make 2^32 + 1, which wraps to
    // 1.
    appSetTestClock(4294967.295);
    EXPECT_EQ(appTimeGetTime(), 0xFFFFFFFFu);
    appAdvanceTestClock(0.002);
    EXPECT_EQ(appTimeGetTime(), 1u);
    // A stamp taken before the wrap still measures the time since it.
    EXPECT_EQ(static_cast<DWORD>(appTimeGetTime() - 0xFFFFFFFFu), 2u);
}

TEST_F(ClockTest, SleepAdvancesTheTestClockInsteadOfWaiting)
{
    appSetTestClock(10.0);
    appSleep(0.02f);
    EXPECT_NEAR(appSeconds(), 10.02, 1e-9);
    // 0.02f is slightly less than 0.02, so the clock may stand just under 10020 milliseconds; the
    // timer must not drop to 10019.
    EXPECT_EQ(appTimeGetTime(), 10020u);
    appSleep(0.f);
    EXPECT_NEAR(appSeconds(), 10.02, 1e-9);
}

TEST_F(ClockTest, SystemTimeGivesTheSetDate)
{
    // The third argument is the weekday, given back as it was set. Milliseconds have no argument
    // and read as 0.
    appSetTestSystemTime(2009, 7, 3, 16, 23, 59, 58);
    INT Year, Month, DayOfWeek, Day, Hour, Min, Sec, MSec;
    appSystemTime(Year, Month, DayOfWeek, Day, Hour, Min, Sec, MSec);
    EXPECT_EQ(Year, 2009);
    EXPECT_EQ(Month, 7);
    EXPECT_EQ(DayOfWeek, 3);
    EXPECT_EQ(Day, 16);
    EXPECT_EQ(Hour, 23);
    EXPECT_EQ(Min, 59);
    EXPECT_EQ(Sec, 58);
    EXPECT_EQ(MSec, 0);
}

TEST_F(ClockTest, RealClocksMoveAcrossARealSleep)
{
    appUseTestClock(0);
    const DOUBLE Seconds = appSeconds();
    const DWORD Millis = appTimeGetTime();
    appSleep(0.01f);
    // Half a millisecond of slack. The millisecond timer below gets a whole one, since the
    // difference of two whole counts can fall one short.
    EXPECT_GE(appSeconds() - Seconds, 0.0095);
    EXPECT_GE(static_cast<DWORD>(appTimeGetTime() - Millis), 9u);
}

TEST(Random, SeedOneGivesTheOriginalSequence)
{
    appSRand(1);
    // The values that rand() of the Windows C library gives after srand(1).
    const INT Expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
    for (INT E : Expected)
        EXPECT_EQ(appRand(), E);
}

TEST(Random, ValuesStayInRange)
{
    appSRand(12345);
    for (int i = 0; i < 1000; i++)
    {
        const INT R = appRand();
        ASSERT_GE(R, 0);
        ASSERT_LE(R, 32767);
        // Drawn in turn with appRand, so both ranges are checked while the calls are mixed.
        const FLOAT F = appFrand();
        ASSERT_GE(F, 0.f);
        ASSERT_LE(F, 1.f);
    }
}
} // namespace ClockTestLocal
