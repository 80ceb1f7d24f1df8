// The alliance warehouse's copy: who holds the right to take out, the slots
// and the moved item with their bounds, and the checks the warehouse page
// asks.
#include "AllyFixture.h"

namespace AllyWarehouseTestLocal
{
using namespace AllyTest;

constexpr DWORD CUB = 8; // a member of guild 12 who is not its master

class AllyWarehouse : public AllyWorld
{
protected:
    // Adds a second member to guild 12 and hands out the rights 8, nobody, 9. The gap at index 1
    // gives the checks a free slot between two used ones.
    void FullWithCub()
    {
        FFullWire Wire;
        Wire.Rights = {CUB, 0, 9};
        Wire.Members.push_back({12, 2, "Cub", CUB, 0});
        Full(Wire);
    }
    static _ZK_ObjType Item(WORD ItemID)
    {
        _ZK_ObjType Out{};
        Out.ItemID = ItemID;
        Out.Quantity = 3;
        // 255 compares equal again only if the field keeps a full unsigned byte on its way through
        // the slot.
        Out.TimeLock = 255;
        return Out;
    }
};

TEST_F(AllyWarehouse, RightsFromTheFullRecordWithTheLeaderInTheLastSlot)
{
    FullWithCub();
    EXPECT_EQ(Society->GetWHPowerIDbyIndex(0), CUB);
    // The wire's rights never name the leader; he is placed at index 20 from the record's leader
    // field.
    EXPECT_EQ(Society->GetWHPowerIDbyIndex(20), OWN);
    // Valid indices run from 0 to 20. Either side of them the answer is 0, the same as for a free
    // slot.
    EXPECT_EQ(Society->GetWHPowerIDbyIndex(21), 0u);
    EXPECT_EQ(Society->GetWHPowerIDbyIndex(-1), 0u);
    EXPECT_TRUE(Society->CheckHaveWHPower(9));
    EXPECT_TRUE(Society->CheckHaveWHPower(OWN));
    EXPECT_FALSE(Society->CheckHaveWHPower(FOX));
    // Free slots hold 0, which is nobody.
    EXPECT_FALSE(Society->CheckHaveWHPower(0));
    // Clearing 0 must report failure, although free slots would match the value.
    EXPECT_FALSE(Society->ClearOneWHPower(0));
}

TEST_F(AllyWarehouse, ClearingOneRightEmptiesOnlyTheFirstSlotHoldingIt)
{
    FullWithCub();
    // The record gives this right only once, so a second copy is planted behind it to show how far
    // one call reaches.
    Society->WHPower[5] = CUB;
    EXPECT_TRUE(Society->ClearOneWHPower(CUB));
    EXPECT_EQ(Society->WHPower[0], 0u);
    EXPECT_EQ(Society->WHPower[5], CUB);
    // The second call removes the planted copy in slot 5, and the third finds nothing left and
    // says so.
    EXPECT_TRUE(Society->ClearOneWHPower(CUB));
    EXPECT_FALSE(Society->ClearOneWHPower(CUB));
    EXPECT_TRUE(Society->ClearOneWHPower(OWN)); // the leader's slot too
    EXPECT_EQ(Society->WHPower[20], 0u);
    Society->ClearWHPower();
    EXPECT_FALSE(Society->CheckHaveWHPower(9));
}

TEST_F(AllyWarehouse, AChairIsAnAllianceMemberWhoMastersHisGuild)
{
    FullWithCub();
    // Fox and Cub belong to the same guild, so only being its master tells them apart.
    EXPECT_TRUE(Society->CheckBeChair(FOX));
    EXPECT_FALSE(Society->CheckBeChair(CUB));
    EXPECT_FALSE(Society->CheckBeChair(4242)); // not a member
    EXPECT_FALSE(Society->CheckBeChair(0));
}

TEST_F(AllyWarehouse, SlotsOutsideTheWarehouseAreIgnored)
{
    // 119 is the last index. The writes to 120 and -1 carry another item, so a clamped write would
    // turn the 77 into 88.
    Society->SetAWHItemData(119, Item(77));
    Society->SetAWHItemData(120, Item(88));
    Society->SetAWHItemData(-1, Item(88));
    ASSERT_NE(Society->GetAWHItemData(119), nullptr);
    EXPECT_EQ(Society->GetAWHItemData(119)->ItemID, 77);
    EXPECT_EQ(Society->GetAWHItemData(119)->TimeLock, 255);
    EXPECT_EQ(Society->GetAWHItemData(120), nullptr);
    EXPECT_EQ(Society->GetAWHItemData(-1), nullptr);
    Society->ClearAWHItemData();
    EXPECT_EQ(Society->GetAWHItemData(119)->ItemID, 0);
}

TEST_F(AllyWarehouse, TheMovedItemAndItsSlotStayInsideTheWarehouse)
{
    _ZK_ObjType Moved = Item(91);
    Society->SetTmpAWHItemData(Moved);
    EXPECT_EQ(Society->GetTmpAWHItemData()->ItemID, 91);
    EXPECT_EQ(Society->GetTmpAWHItemData()->Quantity, 3u);
    Society->ClearTmpAWHItemData();
    EXPECT_EQ(Society->GetTmpAWHItemData()->ItemID, 0);
    // Unlike the slots above, an index that is too high is not ignored but pulled down to 119. 200
    // also shows that the byte is read as unsigned; as a signed value it would be -56 and slip
    // under the upper bound.
    for (const auto& [Given, Kept] : {std::pair<int, int>{0, 0}, {119, 119}, {120, 119}, {200, 119}})
    {
        Society->SetTmpAWHItemIndex(static_cast<BYTE>(Given));
        EXPECT_EQ(Society->GetTmpAWHItemIndex(), Kept) << Given;
    }
}

TEST_F(AllyWarehouse, ItOpensOnlyInAnAllianceAndTheRecordsMoneyIsItsMoney)
{
    // No record has arrived yet, so there is no alliance to open a warehouse for.
    EXPECT_FALSE(Society->CheckIfCanOpenAllyWarehouse());
    Full();
    EXPECT_TRUE(Society->CheckIfCanOpenAllyWarehouse());
    EXPECT_EQ(Society->GetAWHNowMoney(), 7000u);
}

TEST_F(AllyWarehouse, ItemKindsOfTheListOrWithAFlagMayBeHandled)
{
    // Kinds 8, 2 and 14 pass on their own. Kind 9 does not, but passes as soon as either flag is
    // set, so one flag is enough.
    const struct
    {
        BYTE Kind, Flag1, Flag2;
        bool bHandled;
    } Cases[] = {
        {8, 0, 0, true}, {2, 0, 0, true}, {14, 0, 0, true}, {9, 0, 0, false},
        {9, 0, 1, true}, {9, 1, 0, true}, {1, 0, 0, false}, {15, 0, 0, false},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(Society->CheckAllyWarehouseItemHandleLimit(C.Kind, C.Flag1, C.Flag2), C.bHandled)
            << int(C.Kind) << " " << int(C.Flag1) << " " << int(C.Flag2);
}

TEST_F(AllyWarehouse, ALoginKeepsTheRightsButEmptiesTheRest)
{
    FullWithCub();
    // These three values differ from what a reset leaves, so the zeros and the false below can
    // only come from Reset.
    Society->SetAWHMaxSlot(60);
    Society->SetInAllyWarehouseOpenState(true);
    Society->SetTmpAWHItemIndex(7);
    Society->Reset();
    // The rights outlive the reset, so until ClearWHPower or a new record replaces them,
    // CheckHaveWHPower still answers from the old ones.
    EXPECT_EQ(Society->GetWHPowerIDbyIndex(0), CUB);
    EXPECT_EQ(Society->GetAWHItemData(0)->ItemID, 0);
    EXPECT_EQ(Society->GetAWHNowMoney(), 0u);
    EXPECT_EQ(Society->GetAWHMaxSlot(), 0);
    EXPECT_FALSE(Society->GetInAllyWarehouseOpenState());
    EXPECT_EQ(Society->GetTmpAWHItemIndex(), 0);
}
} // namespace AllyWarehouseTestLocal
