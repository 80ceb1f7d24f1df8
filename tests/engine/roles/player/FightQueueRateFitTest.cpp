// Fitting an attack into the time the server allows: what is left of the
// budget (signed, across the clock's wrap), the rate of hits, misses and
// timed hits, and the pose an animation name asks for.
#include "roles/player/FightQueueRateFit.h"

#include <gtest/gtest.h>

namespace
{
TEST(FightQueueRateFitTest, WhatIsLeftOfTheBudgetIsSignedAndSurvivesTheClocksWrap)
{
    struct FCase
    {
        DWORD Budget, Queued, Now;
        INT Left;
    } Cases[] = {
        {500, 1000, 1400, 100},
        {500, 1000, 2000, -500},              // waited longer than allowed
        {500, 0xFFFFFF00u, 0x00000100u, -12}, // the clock wrapped while it waited
        {500, 2000, 1990, 510},               // queued a little "after" now
    };
    for (const FCase& C : Cases)
        EXPECT_EQ(ZkRemainingMs(C.Budget, C.Queued, C.Now), C.Left) << C.Queued << " " << C.Now;
}

TEST(FightQueueRateFitTest, AnAttackIsSpedUpToFitNeverSlowedAndAMissPlaysAtTwoThirds)
{
    struct FCase
    {
        const char* Name;
        INT Remaining, Frames, HitCount;
        bool bMiss, bHitTiming, bAnimated;
        FLOAT Rate;
    } Cases[] = {
        {"100 ms left", 100, 30, 0, false, true, false, 1.f},
        {"less than nothing left", -300, 30, 0, false, true, false, 1.f},
        {"no frames", 2000, 0, 0, false, true, false, 1.f},
        {"time to spare", 2000, 30, 0, false, true, true, 1.f},
        {"too little time", 500, 30, 0, false, true, true, 2.0004f},
        {"a miss with time to spare", 3000, 30, 0, true, false, true, 0.6666667f},
        {"a miss in a hurry", 1000, 30, 0, true, false, true, 1000.2f / 666 * 0.6666667f},
        // 2100 ms left, the hit's lead 350 ms: 2000.4 ms of frames in 1750.
        {"a timed hit", 2100, 60, 3, false, true, true, 2000.4f / 1750},
        {"the same without timing", 2100, 60, 3, false, false, true, 1.f},
        // A lead longer than the time left keeps the plain fit.
        {"a lead past the end", 2000, 30, 10, false, true, true, 1.f},
    };
    for (const FCase& C : Cases)
    {
        const FZkFittedRate Fit = ZkFitAttackRate(C.Remaining, C.Frames, C.HitCount, C.bMiss, C.bHitTiming);
        EXPECT_EQ(Fit.bAnimated, C.bAnimated) << C.Name;
        if (C.bAnimated)
        {
            EXPECT_NEAR(Fit.Rate, C.Rate, 1e-5f) << C.Name;
        }
    }
}

TEST(FightQueueRateFitTest, TheTimedHitsSlowMotionIsTheTimeLeftOverTheFramesAtTheirRate)
{
    const FZkFittedRate Fit = ZkFitAttackRate(2100, 60, 3, false, true);
    EXPECT_NEAR(Fit.SlowMotion, 2100.f / (60 * 300), 1e-6f);
    EXPECT_EQ(ZkFitAttackRate(2100, 60, 3, true, false).SlowMotion, 0.f);
}

TEST(FightQueueRateFitTest, TheNameTellsThePoseAndTheWholeBody)
{
    struct FCase
    {
        const TCHAR* Name;
        INT Pose;
        bool bWholeBody;
    } Cases[] = {{TEXT("Bl_Ak03"), 1, false}, {TEXT("ySw_Ak02"), 10, true}, {TEXT("da_def"), 9, false},
                 {TEXT("Gu_Ak01"), 4, false}, {TEXT("YLe_x"), 10, true},    {TEXT("c001"), 10, false},
                 {TEXT("Es_Hit"), 8, false}};
    for (const FCase& C : Cases)
    {
        const FName Name(C.Name);
        EXPECT_EQ(ZkPoseIndexOf(Name), C.Pose) << C.Pose;
        EXPECT_EQ(ZkIsWholeBodyName(Name), C.bWholeBody) << C.Pose;
    }
}
} // namespace
