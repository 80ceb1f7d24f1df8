// A role's co-mount test looks at all five passenger slots, the fifth too.
#include "roles/npc/FZkNpc.h"

#include <gtest/gtest.h>

TEST(BaseRoleAccessorsTest, CoMountLooksAtAllFivePassengerSlots)
{
    FZkNpc Driver;
    EXPECT_FALSE(Driver.IsCoMountOn(77)) << "no passengers";
    Driver.Passengers[FZkBaseRole::MAX_PASSENGERS - 1] = 77;
    EXPECT_TRUE(Driver.IsCoMountOn(77)) << "the fifth slot";
    EXPECT_FALSE(Driver.IsCoMountOn(78));
    Driver.Passengers[0] = 12;
    EXPECT_TRUE(Driver.IsCoMountOn(12));
    EXPECT_TRUE(Driver.IsCoMountOn(77));
}
