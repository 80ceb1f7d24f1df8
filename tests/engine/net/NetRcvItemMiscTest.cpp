// The item dispatcher's bag messages (151/4, 5, 7, 13, 22) and the rename
// card (151/41): records land only inside their arrays, short or
// over-counted messages change nothing, and the lines and refreshes the
// player sees.
#include "ItemNetFixture.h"

#include "pets/FTzPetMgr.h"

#include <algorithm>

namespace NetRcvItemMiscTestLocal
{
using ItemNet::Le;
using ItemNet::Slot;

// Sends moves, repairs, sort results, the frozen list, the rented bag and rename results as raw
// bytes, then checks the records and what the player is shown. Some answers make sense only next
// to state set beforehand: a sort result carries no order and relies on the request that
// RequestSort leaves in the GUI data, and the rent line needs bRentPending. Bag and PutInBag count
// slots from 1, while Items, FreshSlots and the old places count from 0, so PutInBag(Place + 1)
// fills Items[Place].
class NetRcvItemMiscTest : public ItemNetWorld
{
protected:
    // The leading 2 marks a completed move; a refused one starts with 1 and has a reason byte
    // instead of records.
    std::string Move(BYTE A, const std::string& RecordA, BYTE B, const std::string& RecordB)
    {
        return Le(2, 1) + Le(A, 1) + RecordA + Le(B, 1) + RecordB;
    }
    // A sort of bag positions [First, End) of page 1 whose entry I names
    // the old place Order[I - First] (an ID of 0 leaves the position empty).
    void RequestSort(BYTE First, BYTE End, const std::vector<std::pair<BYTE, WORD>>& Order)
    {
        // End is exclusive, and Order needs End - First entries, since a position without one
        // would keep what an earlier request left in FreshSlots.
        GUIData->FreshPage = 1;
        GUIData->FreshFirst = First;
        GUIData->FreshEnd = End;
        for (size_t i = 0; i < Order.size(); ++i)
        {
            // FreshSlots is indexed by the position on the page, not from the start of the range.
            GUIData->FreshSlots[First + i].OldPlace = Order[i].first;
            GUIData->FreshSlots[First + i].ItemID = Order[i].second;
        }
    }
};

TEST_F(NetRcvItemMiscTest, ACompletedMoveStoresBothSlotsCancelsTheSortThenRefreshes)
{
    // A sort is marked as running and a continuous use as ready, so that the move has something to
    // cancel in both.
    GUIData->FreshRunning = 1;
    GUIData->ContinuousUseCount = 3;
    GUIData->bContinuousUseReady = 1;
    Send(4, Move(3, Slot(MEDICINE, 4), 9, Slot(SWORD)));
    EXPECT_EQ(Bag(3).ItemID, MEDICINE);
    EXPECT_EQ(Bag(3).Quantity, 4u);
    EXPECT_EQ(Bag(9).ItemID, SWORD);
    EXPECT_EQ(GUIData->LastMoveSlot[0], 3);
    EXPECT_EQ(GUIData->LastMoveSlot[1], 9);
    EXPECT_FALSE(GUIData->GetbFreshDelay());
    EXPECT_EQ(Hud(), std::vector<std::string>{"hud 重整取消! 3"});
    EXPECT_EQ(GUIData->ContinuousUseCount, 0);
    EXPECT_EQ(GUIData->bContinuousUseReady, 0);
    // The cancel line comes before the bag refresh.
    const auto Cancel = std::find(GUI->Log.begin(), GUI->Log.end(), "hud 重整取消! 3");
    const auto Refresh = std::find(GUI->Log.begin(), GUI->Log.end(), "update ZKGUI.XQ_Item 2");
    EXPECT_LT(Cancel, Refresh);
    EXPECT_TRUE(Updated("ZKGUI.XQ_AddWDPoint_Continuous", 1));
}

TEST_F(NetRcvItemMiscTest, MoveSlotsOutsideTheBagAreSkippedAndShortMovesChangeNothing)
{
    // Slots 1 and 200 are the ones a slot 0 or 201 pulled back into range would hit.
    PutInBag(1, SWORD);
    PutInBag(200, SWORD);
    Send(4, Move(0, Slot(MEDICINE), 201, Slot(MEDICINE)));
    EXPECT_EQ(Bag(1).ItemID, SWORD);
    EXPECT_EQ(Bag(200).ItemID, SWORD);
    Send(4, Move(200, Slot(MEDICINE), 1, Slot(MEDICINE)));
    EXPECT_EQ(Bag(200).ItemID, MEDICINE) << "slot 200 is the last bag record";

    GUI->Log.clear();
    // With one byte missing, the record for slot 5 is still complete. Slot 5 staying empty shows
    // that the whole message is checked before the first record is stored.
    const std::string Whole = Move(5, Slot(MEDICINE), 6, Slot(MEDICINE));
    for (const std::string& Short : {Whole.substr(0, Whole.size() - 1), std::string(), Le(1, 1)})
    {
        Send(4, Short);
        EXPECT_EQ(Bag(5).ItemID, 0) << Short.size() << " bytes";
    }
    EXPECT_TRUE(GUI->Log.empty()) << "a move that does not fit is dropped whole";
}

TEST_F(NetRcvItemMiscTest, RefusedMovesTellTheirReasonInTheChatAndStillRefresh)
{
    const struct
    {
        // Only kind 1 looks at the reason. Reasons 0 and 8 have no text, but the bag is refreshed
        // for them as well.
        BYTE Kind, Reason;
        const char* Chat; // null: none
    } Cases[] = {
        {1, 4, "0 搬移目的格已有物品"},
        {1, 7, "0 背包租賃到期，無法放入"},
        {1, 0, nullptr},
        {1, 8, nullptr},
        {9, 1, nullptr}, // another kind: only the refresh
    };
    for (const auto& Case : Cases)
    {
        GUI->Log.clear();
        GUI->Chat.clear();
        Send(4, Le(Case.Kind, 1) + Le(Case.Reason, 1));
        EXPECT_EQ(GUI->Chat, Case.Chat ? std::vector<std::string>{Case.Chat} : std::vector<std::string>{})
            << "kind " << int(Case.Kind) << " reason " << int(Case.Reason);
        EXPECT_TRUE(Updated("ZKGUI.XQ_Item", 2));
    }
}

TEST_F(NetRcvItemMiscTest, RepairsSetTheRecordOnlyWhenItHoldsTheItem)
{
    PutInBag(2, SWORD);
    GUIData->bRepairBonus = 1;
    Send(5, Le(1, 1) + Le(2, 1) + Le(SWORD, 2) + Le(40, 1) + Le(50, 1));
    EXPECT_EQ(Bag(2).Durability, 40);
    EXPECT_EQ(Bag(2).MaxDurability, 50);
    EXPECT_EQ(Hud(), std::vector<std::string>{"hud 修理裝備成功! 3"});
    EXPECT_EQ(GUI->Chat, std::vector<std::string>{"0 紅利+1"});

    GUI->Log.clear();
    GUI->Chat.clear();
    // The flag is set again so that this bonus line does not depend on what the first repair did
    // to it.
    GUIData->bRepairBonus = 1;
    // Slot 2 holds SWORD and the message names MEDICINE, so the durability of 1 must not be stored
    // and no success line appears.
    Send(5, Le(1, 1) + Le(2, 1) + Le(MEDICINE, 2) + Le(1, 1) + Le(1, 1));
    EXPECT_EQ(Bag(2).Durability, 40) << "another item's repair";
    EXPECT_TRUE(Hud().empty());
    EXPECT_EQ(GUI->Chat, std::vector<std::string>{"0 紅利+1"}) << "the bonus step runs all the same";

    // Worn equipment slot 32 is the last; 33 names nothing.
    auto* Worn = reinterpret_cast<_ZK_ObjType*>(Mgr->GetMyRoleData()->Bytes + 310);
    // Worn slot 32 is index 31. The later message for slot 33 carries a durability of 1, so the 9
    // also shows that 33 was not pulled back to 32.
    Worn[31].ItemID = SWORD;
    Send(5, Le(3, 1) + Le(32, 1) + Le(SWORD, 2) + Le(9, 1) + Le(10, 1));
    Send(5, Le(3, 1) + Le(33, 1) + Le(SWORD, 2) + Le(1, 1) + Le(1, 1));
    EXPECT_EQ(Worn[31].Durability, 9);
    EXPECT_TRUE(Updated("ZKGUI.XQ_NPCShop", 500));

    GUI->Log.clear();
    Send(5, Le(2, 1) + Le(1, 1));
    EXPECT_EQ(Hud(), std::vector<std::string>{"hud 物品使用中，無法修理! 3"});
}

TEST_F(NetRcvItemMiscTest, APetRepairOutsideThePetSlotsChangesNothingButRefreshesThePages)
{
    // These indexes are pet 3, place 3 in the message, which counts both from 1. Pet 4 below is
    // one past the last.
    auto* PetGear = &Mgr->m_FTzPetMgr->PetSlots[2].PetEquip[2];
    PetGear->ItemID = SWORD;
    Send(5, Le(4, 1) + Le(3, 1) + Le(3, 1) + Le(SWORD, 2) + Le(7, 1) + Le(8, 1));
    EXPECT_EQ(PetGear->Durability, 7);
    GUI->Log.clear();
    Send(5, Le(4, 1) + Le(4, 1) + Le(1, 1) + Le(SWORD, 2) + Le(1, 1) + Le(1, 1));
    EXPECT_TRUE(Hud().empty());
    EXPECT_EQ(GUI->Of("update"),
              (std::vector<std::string>{"update ZKGUI.JQ_Pet 0", "update ZKGUI.XQ_NPCShop 500",
                                        "update ZKGUI.ZK_MainMenu 15"}));
}

TEST_F(NetRcvItemMiscTest, ASortMovesItsRangeAndLeavesEmptiedAndOutsidePositionsAsRequested)
{
    // Each quantity is 100 plus the record's old place, so after the sort it tells where the
    // record came from.
    for (INT Place = 0; Place < 12; ++Place)
        PutInBag(Place + 1, SWORD, 100 + Place);
    // Positions 5..9: 5 takes old place 9, 6 old place 5, 7 is left empty,
    // 8 and 9 keep theirs.
    RequestSort(5, 10, {{9, SWORD}, {5, SWORD}, {7, 0}, {8, SWORD}, {9, SWORD}});
    Send(7, Le(0, 1));
    // The new order has to be read from a copy of the old bag. Position 5 receives 109 first;
    // position 6 then needs the old record of place 5, and moving within the bag itself would give
    // it 109 instead of 105. Places outside 5 to 9 keep their records.
    const DWORD Expected[12] = {100, 101, 102, 103, 104, 109, 105, 0, 108, 109, 110, 111};
    for (INT Place = 0; Place < 12; ++Place)
        EXPECT_EQ(Mgr->GetMyObjData()->Items[Place].Quantity, Expected[Place]) << "place " << Place;
    EXPECT_EQ(Mgr->GetMyObjData()->Items[7].ItemID, 0);
    EXPECT_EQ(Hud(), std::vector<std::string>{"hud 重整完成! 3"});
    EXPECT_EQ(GUIData->FreshPage, 0);
    EXPECT_EQ(GUIData->FreshEnd, 0);

    GUI->Log.clear();
    // The order is requested anew because the finished sort cleared the page and the end. It swaps
    // places 0 and 1, so applying it by mistake would leave 101 in place 0.
    RequestSort(0, 2, {{1, SWORD}, {0, SWORD}});
    Send(7, Le(1, 1));
    EXPECT_EQ(Mgr->GetMyObjData()->Items[0].Quantity, 100u) << "a failed sort leaves the bag";
    EXPECT_EQ(Hud(), std::vector<std::string>{"hud 重整失敗! 3"});

    GUI->Log.clear();
    RequestSort(0, 2, {{1, SWORD}, {0, SWORD}});
    GUIData->FreshPage = 7; // not a bag page
    Send(7, Le(0, 1));
    EXPECT_EQ(Mgr->GetMyObjData()->Items[0].Quantity, 100u);
    EXPECT_TRUE(Hud().empty());
    EXPECT_EQ(GUIData->FreshPage, 0) << "the request is cleared all the same";
}

TEST_F(NetRcvItemMiscTest, TheFrozenListFindsItsBagSlotsAndTellsTheAccountOnce)
{
    // The quantity 555 doubles as the value by which a frozen entry finds its bag slot. The item
    // ID alone is not enough: the second entry below is a SWORD too, but its 556 matches no record
    // and its slot stays 0.
    PutInBag(4, SWORD, 555);
    const std::string List = Le(1, 1) + Le(2, 1) + Le(SWORD, 2) + Le(555, 4) + Le(SWORD, 2) + Le(556, 4);
    Send(13, List);
    ASSERT_EQ(Items->BorrowNum, 2);
    EXPECT_EQ(Items->BorrowItems[0].BagSlot, 4);
    EXPECT_EQ(Items->BorrowItems[1].BagSlot, 0) << "no bag record holds its value";
    EXPECT_EQ(GUI->Chat.size(), 1u);

    // Counts past the payload or above 200 are dropped whole.
    for (const std::string& Bad :
         {Le(1, 1) + Le(3, 1) + Le(SWORD, 2) + Le(1, 4), Le(1, 1) + Le(201, 1) + std::string(201 * 6, '\0'),
          Le(2, 1) + Le(SWORD, 2)})
    {
        // The first payload announces three entries and holds one, the second holds all of its 201
        // entries but is over the limit, and the third lacks the four-byte value. The list of two
        // must survive each of them.
        Send(13, Bad);
        EXPECT_EQ(Items->BorrowNum, 2) << Bad.size() << " bytes";
    }
    // Kind 3 removes the entry with this item and value, and the one behind it moves up to index
    // 0.
    Send(13, Le(3, 1) + Le(SWORD, 2) + Le(555, 4));
    ASSERT_EQ(Items->BorrowNum, 1);
    EXPECT_EQ(Items->BorrowItems[0].BorrowID, 556u);

    GUI->Chat.clear();
    Send(13, Le(1, 1) + Le(0, 1));
    EXPECT_EQ(Items->BorrowNum, 0);
    EXPECT_TRUE(GUI->Chat.empty()) << "an empty list tells nothing";
    // Kind 2 adds one entry. The list is empty before the first of these and not before the
    // second, which is why two additions give one chat line.
    Send(13, Le(2, 1) + Le(SWORD, 2) + Le(7, 4));
    Send(13, Le(2, 1) + Le(SWORD, 2) + Le(8, 4));
    EXPECT_EQ(Items->BorrowNum, 2);
    EXPECT_EQ(GUI->Chat.size(), 1u) << "only the first entry of an empty list tells it";

    GUI->Log.clear();
    Send(13, Le(4, 1) + Le(1, 1));
    Send(13, Le(4, 1) + Le(2, 1));
    // Code 1 tells the line and code 2 tells nothing, so one line is left after both messages.
    EXPECT_EQ(Hud(), std::vector<std::string>{"hud 無法處理上鎖物品! 3"});
}

TEST_F(NetRcvItemMiscTest, TheRentedBagIsStoredWholeAndConfirmsARequestedRent)
{
    // None of the eight bytes is zero, since a string built from a literal would end at the first
    // zero.
    const std::string Record = "\x01\x02\x03\x04\x05\x06\x07\x08";
    Send(22, Record.substr(0, 7));
    EXPECT_EQ(Items->BorrowPackTime, 0.0) << "seven bytes are no record";
    GUIData->bRentPending = 1;
    Send(22, Record);
    EXPECT_EQ(std::memcmp(&Items->BorrowPackTime, Record.data(), 8), 0);
    // The same record comes a second time with no rent pending, so the single line checked below
    // belongs to the first message.
    Send(22, Record);
    EXPECT_EQ(Hud(), std::vector<std::string>{"hud 租用成功。 3"});
    EXPECT_EQ(GUIData->bRentPending, 0);
}

TEST_F(NetRcvItemMiscTest, RenameCardResults)
{
    const struct
    {
        // The result byte is the whole payload. Result 4 stands for a code without a text, which
        // must not borrow that of another result.
        BYTE Result;
        const char* Line; // null: none
    } Cases[] = {
        {0, "hud 獲得更名資格，請於唐人街找「更名專員」辦理更名。 3"},
        {1, "hud 無此物品 3"},
        {2, "hud 已有更名資格！ 3"},
        {3, "hud 請洽唐人街「更名專員」 3"},
        {4, nullptr},
    };
    for (const auto& Case : Cases)
    {
        GUI->Log.clear();
        Send(41, Le(Case.Result, 1));
        EXPECT_EQ(Hud(), Case.Line ? std::vector<std::string>{Case.Line} : std::vector<std::string>{})
            << "result " << int(Case.Result);
    }
}

TEST_F(NetRcvItemMiscTest, SubIdsOutsideTheTableAndUnbuiltOnesChangeNothing)
{
    // Slot 1 is filled so that storing the MEDICINE record sent below would be seen. The empty log
    // shows that these numbers do not lead to a refresh either.
    PutInBag(1, SWORD);
    for (BYTE Sub : {0, 11, 19, 42, 255})
        Send(Sub, Le(2, 1) + Le(1, 1) + Slot(MEDICINE));
    EXPECT_EQ(Bag(1).ItemID, SWORD);
    EXPECT_TRUE(GUI->Log.empty());
}
} // namespace NetRcvItemMiscTestLocal
