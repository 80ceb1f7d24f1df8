// The game clock of the engine object: one game minute is 60 ms of real
// time; the fraction of a millisecond is dropped every frame.
#include "Engine.h"

#include <gtest/gtest.h>

namespace GameClockTestLocal
{
struct FClockCase
{
    INT Hour, Minute, Millis;
    FLOAT DeltaSeconds;
    INT ExpectHour, ExpectMinute, ExpectMillis;
};

class GameClockTest : public ::testing::TestWithParam<FClockCase>
{
protected:
    void SetUp() override
    {
        Engine = static_cast<UGameEngine*>(StaticConstructObject(UGameEngine::StaticClass()));
    }
    void TearDown() override { Engine->ConditionalDestroy(); }
    UGameEngine* Engine = nullptr;
};

TEST_P(GameClockTest, AdvancesByTheFrameTime)
{
    const FClockCase& C = GetParam();
    Engine->ClockHour = C.Hour;
    Engine->ClockMinute = C.Minute;
    Engine->ClockMillis = C.Millis;
    Engine->AdvanceGameClock(C.DeltaSeconds);
    EXPECT_EQ(Engine->ClockHour, C.ExpectHour);
    EXPECT_EQ(Engine->ClockMinute, C.ExpectMinute);
    EXPECT_EQ(Engine->ClockMillis, C.ExpectMillis);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameClockTest,
                         ::testing::Values(
                             // 15.9 ms are truncated to 15.
                             FClockCase{0, 0, 0, 0.0159f, 0, 0, 15},
                             // 50 + 75 = 125 ms: two minutes and 5 ms.
                             FClockCase{10, 30, 50, 0.075f, 10, 32, 5},
                             // 23:59 and one more minute is the next day's 0:00.
                             FClockCase{23, 59, 59, 0.002f, 0, 0, 1},
                             // A stall of 3 s is 50 game minutes.
                             FClockCase{6, 20, 0, 3.0f, 7, 10, 0},
                             // Out-of-range minutes are only carried when a minute passed.
                             FClockCase{5, 75, 0, 0.01f, 5, 75, 10}));
} // namespace GameClockTestLocal
