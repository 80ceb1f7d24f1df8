// The game manager's count-downs: each runs its action when its time is up
// and is freed once done; the list empties when nothing runs any more.
#include "game/manager/TimeThread.h"

#include <gtest/gtest.h>

namespace
{
// Counts its actions and destructions; a "sticky" count-down stays undone
// after its time is up.
struct FCountDown : CI_TimeThreadBasic
{
    // The death counter belongs to the test, because the list deletes the entry and a member could
    // not be read afterwards.
    FCountDown(FLOAT Time, INT* InDeaths, bool bInSticky = false) : Deaths(InDeaths), bSticky(bInSticky)
    {
        Start(0, Time, 0);
    }
    ~FCountDown() override { ++*Deaths; }
    void OnTimeUp() override
    {
        TimeUps++;
        // The base method marks the entry as done; skipping it keeps a sticky entry running.
        if (!bSticky)
            CI_TimeThreadBasic::OnTimeUp();
    }
    INT* Deaths;
    bool bSticky;
    INT TimeUps = 0;
};
} // namespace

TEST(TimeThread, CountsDownAndActsOnceWhenTimeIsUp)
{
    INT Deaths = 0;
    FCountDown C(1.0f, &Deaths);
    C.Tick(0.6f);
    EXPECT_EQ(C.TimeUps, 0);
    EXPECT_NEAR(C.RemainTime, 0.4f, 1e-6f);
    C.Tick(0.4f);
    EXPECT_EQ(C.TimeUps, 1);
    EXPECT_TRUE(C.bDone);
    // A done count-down ignores further ticks, so the action does not run twice.
    C.Tick(1.0f);
    EXPECT_EQ(C.TimeUps, 1);
    C.Clear();
    EXPECT_FALSE(C.bDone);
    EXPECT_EQ(C.RemainTime, 0.f);
}

TEST(TimeThread, TheListFreesFinishedEntriesAndEmptiesWhenNoneRuns)
{
    INT Deaths = 0;
    CI_TimeThreadMgr List;
    List.Add(new FCountDown(0.1f, &Deaths));
    FCountDown* Long = new FCountDown(1.0f, &Deaths);
    List.Add(Long);
    // A null entry takes a place in the list and must be skipped by Tick.
    List.Add(nullptr);

    List.Tick(0.2f);
    EXPECT_EQ(Deaths, 1);
    // The finished entry is deleted but its slot stays as null, so the other entries keep their
    // indexes while one still runs.
    ASSERT_EQ(List.TimeThreads.Num(), 3);
    EXPECT_EQ(List.TimeThreads(0), nullptr);
    EXPECT_EQ(List.TimeThreads(1), Long);

    // Long has 0.8 s left, so this tick ends it. With nothing running, the null slots go too.
    List.Tick(1.0f);
    EXPECT_EQ(Deaths, 2);
    EXPECT_EQ(List.TimeThreads.Num(), 0);
}

TEST(TimeThread, AnEntryLeftUndoneActsAgainEveryFrame)
{
    INT Deaths = 0;
    CI_TimeThreadMgr List;
    FCountDown* Sticky = new FCountDown(0.1f, &Deaths, true);
    List.Add(Sticky);
    List.Tick(0.2f);
    List.Tick(0.2f);
    List.Tick(0.2f);
    EXPECT_EQ(Sticky->TimeUps, 3);
    // The time stays used up, which is why each of the three ticks acts again.
    EXPECT_LE(Sticky->RemainTime, 0.f);
    EXPECT_EQ(Deaths, 0);
}

TEST(TimeThread, ClearingAndDestroyingTheListFreesWhatItHolds)
{
    INT Deaths = 0;
    {
        CI_TimeThreadMgr List;
        List.Add(new FCountDown(5.f, &Deaths));
        List.ClearAllTimeThread();
        EXPECT_EQ(Deaths, 1);
        EXPECT_EQ(List.TimeThreads.Num(), 0);
        // Left in the list on purpose: the destructor at the end of the scope must free it.
        List.Add(new FCountDown(5.f, &Deaths));
    }
    EXPECT_EQ(Deaths, 2);
}
