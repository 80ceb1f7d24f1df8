// The focus byte: written only when the focus changes.
#include "FocusTracker.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Feeds a fresh FFocusTracker a series of focus states and checks the byte after each update. The
// byte starts at 7, a value the tracker does not write, so an update that leaves it alone is
// visible.
struct FFocusStep
{
    bool bHasFocus;
    INT ByteAfter; // 7: never written
};

void RunSteps(const char* Name, const std::vector<FFocusStep>& Steps)
{
    FFocusTracker Tracker;
    BYTE FocusByte = 7;
    for (size_t i = 0; i < Steps.size(); i++)
    {
        Tracker.Update(Steps[i].bHasFocus, FocusByte);
        EXPECT_EQ(FocusByte, Steps[i].ByteAfter) << Name << ", step " << i;
    }
}
} // namespace

TEST(FocusTrackerTest, WritesOnlyOnAChange)
{
    // A new tracker assumes it has the focus, so a first true writes nothing and a first false
    // writes 0.
    RunSteps("starting with the focus", {{true, 7}, {true, 7}, {false, 0}, {false, 0}, {true, 1}, {true, 1}});
    RunSteps("starting without the focus", {{false, 0}, {true, 1}, {false, 0}});
}

TEST(FocusTrackerTest, AByteChangedElsewhereIsLeftAlone)
{
    FFocusTracker Tracker;
    BYTE FocusByte = 1;
    Tracker.Update(false, FocusByte);
    // The tracker compares with the focus it remembers, not with the byte, so the second false
    // does not overwrite the 9.
    FocusByte = 9;
    Tracker.Update(false, FocusByte);
    EXPECT_EQ(FocusByte, 9);
}
