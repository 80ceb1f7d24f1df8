// The activity manager's state questions: a count-down runs only while time
// is left on it, apart from the activity timer.
#include "ActivityFixture.h"

using ActivityAccessors = ActivityWorld;

TEST_F(ActivityAccessors, TheCountDownRunsOnlyWhileTimeIsLeft)
{
    struct
    {
        FLOAT Left;
        bool bCounting;
    } const Cases[] = {{0.f, false}, {-0.5f, false}, {0.01f, true}};
    Act->GameTimer = 5.f; // the activity timer is not the count-down
    for (const auto& C : Cases)
    {
        Act->CountDownLeft = C.Left;
        EXPECT_EQ(Act->isCounting(), C.bCounting) << C.Left;
    }
    EXPECT_EQ(Act->getTimer(), 5.f);
}
