// The castle war record: slots and gates beyond their ranges, the castle ID
// that 0 does not change, and Reset.
#include "society/games/FXqCastleWarMgr.h"

#include <gtest/gtest.h>

TEST(CastleWar, OwnersAndGatesOutsideTheirRangesReadZero)
{
    FXqCastleWarMgr War;
    War.SetCastleOwner(4, 300, 9001);
    // Slots run from 0 to 4, so 5 is the first index past them: the write is dropped and reading
    // slot 5 gives 0. Gates run from 0 to 3 in the same way.
    War.SetCastleOwner(5, 301, 9002);
    War.SetGateOwner(3, 77);
    War.SetGateOwner(4, 78);
    EXPECT_EQ(War.GetCastleOwner_AllyID(4), 300);
    EXPECT_EQ(War.GetCastleOnwer_RoleID(4), 9001u);
    EXPECT_EQ(War.GetCastleOwner_AllyID(5), 0);
    EXPECT_EQ(War.GetCastleOnwer_RoleID(5), 0u);
    EXPECT_EQ(War.GetGateOwner(3), 77);
    EXPECT_EQ(War.GetGateOwner(4), 0);
    for (BYTE Slot = 0; Slot < 4; Slot++)
        EXPECT_EQ(War.GetCastleOwner_AllyID(Slot), 0) << "slot 5 wrote nowhere";
}

TEST(CastleWar, CastleIDZeroKeepsTheOldOne)
{
    FXqCastleWarMgr War;
    EXPECT_EQ(War.GetCastleID(), 0);
    War.SetCastleID(3);
    // The setter ignores 0, so an ID once set goes back to 0 through Reset, as the last test
    // shows.
    War.SetCastleID(0);
    EXPECT_EQ(War.GetCastleID(), 3);
}

TEST(CastleWar, ResetClearsEverySlotAndGateAndCopiesAreWhole)
{
    FXqCastleWarMgr War;
    // The values start above 0, so that even slot 0 and gate 0 can be told from a cleared entry.
    for (BYTE Slot = 0; Slot < 5; Slot++)
        War.SetCastleOwner(Slot, WORD(10 + Slot), DWORD(100 + Slot));
    for (BYTE Gate = 0; Gate < 4; Gate++)
        War.SetGateOwner(Gate, WORD(20 + Gate));
    War.SetCastleID(2);
    // Taken before the Reset: the copy must hold values of its own, so roles 100 to 104 and castle
    // 2 survive in it.
    const FXqCastleWarMgr Copy = War;
    War.Reset();
    for (BYTE Slot = 0; Slot < 5; Slot++)
    {
        EXPECT_EQ(War.GetCastleOwner_AllyID(Slot), 0);
        EXPECT_EQ(War.GetCastleOnwer_RoleID(Slot), 0u);
        EXPECT_EQ(Copy.GetCastleOnwer_RoleID(Slot), DWORD(100 + Slot));
    }
    for (BYTE Gate = 0; Gate < 4; Gate++)
        EXPECT_EQ(War.GetGateOwner(Gate), 0);
    EXPECT_EQ(War.GetCastleID(), 0);
    EXPECT_EQ(Copy.GetCastleID(), 2);
}
