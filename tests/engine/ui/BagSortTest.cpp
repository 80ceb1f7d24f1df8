// The bag sort: items in ascending ID order with empty places last and
// fixed places kept, its refusals, its cast bar, and the request it sends
// when the cast time has passed (or not, when it is cancelled).
#include "BagFixture.h"

#include "combat/FZkFightMgr.h"

#include <functional>

namespace BagSortTestLocal
{
// Checks a sort in its two stages: FreshItem works out the new order and starts the cast, then
// DelayTimeSet advances the clock and sends the request once the cast time has passed. FreshOrder
// is indexed by the new place and holds the 1-based old place of the item that goes there, with 0
// for a place left empty. The GUI's lock kinds, sell slots, busy states and red mark are what the
// tests set to pin items or to refuse and cancel a sort.
class BagSortTest : public BagWorld
{
protected:
    std::vector<int> Order(INT First, INT Count) const
    {
        return std::vector<int>(GUIData->FreshOrder + First, GUIData->FreshOrder + First + Count);
    }
    std::vector<std::string> Huds() const { return GUI->Of("hud "); }
};

TEST_F(BagSortTest, EqualItemsKeepTheirOrderAndTheRequestCarriesTheOldPlaces)
{
    Put(0, HERB, 3);
    Put(1, HERB, 7);
    Put(2, SWORD);
    GUIData->FreshItem(1);
    ASSERT_TRUE(GUIData->GetbFreshDelay());
    // The sword's ID 20 sorts before the herbs' 500, so old place 3 leads; the two herb stacks
    // stay apart and in order, although the second is larger.
    EXPECT_EQ(Order(0, 4), (std::vector<int>{3, 1, 2, 0}));
    EXPECT_EQ(GUIData->FreshCount, 3);
    EXPECT_FLOAT_EQ(GUIData->FreshCastTime, 0.5f);
    EXPECT_EQ(Mgr->m_FZkFightMgr->GetBarState(), 1);

    // The two steps of 0.3 s bracket the 0.5 s cast: 0.3 is too early, 0.6 is past it.
    GUIData->DelayTimeSet(0.3f);
    EXPECT_TRUE(Net->CallsTo("Send_FreshItem").empty());
    GUIData->DelayTimeSet(0.3f);
    const std::vector<FNetCall> Sent = Net->CallsTo("Send_FreshItem");
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent[0].Args[0], FNetArg(1));
    EXPECT_EQ(Sent[0].Args[1], FNetArg(3));
    // The order travels as one raw byte a place and ends at FreshCount, so the trailing 0 is not
    // sent.
    EXPECT_EQ(Sent[0].Args[2], FNetArg(std::string("\x03\x01\x02", 3)));
    EXPECT_FALSE(GUIData->GetbFreshDelay());
    EXPECT_EQ(GUIData->FreshPage, 1) << "kept until the bag message clears it";
}

TEST_F(BagSortTest, FixedLockedAndForSalePlacesKeepTheirItems)
{
    Put(0, HERB);
    Put(1, HERB, 1, 7); // an entry kind that never moves
    Put(3, SWORD);
    Put(4, HERB);
    Put(5, SWORD);
    Put(6, 0xFFFD);        // a special entry
    GUI->LockKinds[5] = 4; // bag slots are 1-based: place 4
    GUI->SellSlots.insert(6);
    GUIData->FreshItem(1);
    // Places 0, 2 and 3 move: the sword of place 3 comes first, the herb of
    // place 0 follows; the others keep their own items.
    EXPECT_EQ(Order(0, 8), (std::vector<int>{4, 2, 1, 0, 5, 6, 7, 0}));
    // The count runs to the last occupied place, not over the items: six entries remain, but the
    // gap at place 3 counts too, which gives 7.
    EXPECT_EQ(GUIData->FreshCount, 7);
}

TEST_F(BagSortTest, AFullRangeCastsLongerAndTheQuestBagSortsItsOwnPlaces)
{
    // Even places get swords and odd ones herbs, 18 of each, so the swords fill 96 to 113 and the
    // herbs start at 114.
    for (INT i = 96; i < 132; i++)
        Put(i, static_cast<WORD>(i % 2 ? HERB : SWORD));
    GUIData->FreshItem(2);
    EXPECT_FLOAT_EQ(GUIData->FreshCastTime, 1.5f);
    EXPECT_EQ(GUIData->FreshFirst, 96);
    EXPECT_EQ(GUIData->FreshEnd, 132);
    EXPECT_EQ(GUIData->FreshOrder[96], 97);
    EXPECT_EQ(GUIData->FreshOrder[113], 131) << "the last sword";
    EXPECT_EQ(GUIData->FreshOrder[114], 98) << "the first herb";
}

TEST_F(BagSortTest, EmptyPagesUndefinedItemsAndRefusalsStartNoSort)
{
    GUIData->FreshItem(1);
    EXPECT_FALSE(GUIData->GetbFreshDelay());
    EXPECT_EQ(GUIData->FreshPage, 0);
    EXPECT_EQ(Mgr->m_FZkFightMgr->GetBarState(), 0) << "no cast bar for an empty page";

    // An ID without an item record is not enough to start a sort, even though the place is
    // occupied.
    Put(0, NOT_DEFINED);
    GUIData->FreshItem(1);
    EXPECT_FALSE(GUIData->GetbFreshDelay());

    Put(0, HERB);
    const struct
    {
        std::function<void()> Arrange;
        const char* Refusal;
    } Cases[] = {
        {[&] { GUIData->bSafeTrade = 1; }, "hud 交易中無法重整! 3"},
        {[&] { GUIData->bFreshBlocked = 1; }, "hud 目前狀態無法重整! 3"},
        {[&] { GUI->BusyStates[0] = 2; }, "hud 目前狀態無法重整! 3"},
        {[&] { GUI->BusyStates[1] = 1; }, "hud 目前狀態無法重整! 3"},
    };
    for (const auto& C : Cases)
    {
        C.Arrange();
        GUIData->FreshItem(1);
        EXPECT_FALSE(GUIData->GetbFreshDelay()) << C.Refusal;
        // Calling back() on an empty vector is undefined, so a missing message has to stop the
        // test here.
        ASSERT_FALSE(Huds().empty());
        EXPECT_EQ(Huds().back(), C.Refusal);
        // Reset after each case, so that the next refusal has a single cause and the sort after
        // the loop can start.
        GUIData->bSafeTrade = GUIData->bFreshBlocked = 0;
        GUI->BusyStates[0] = GUI->BusyStates[1] = 0;
    }
    GUIData->FreshItem(1);
    GUIData->FreshItem(1);
    EXPECT_EQ(Huds().back(), "hud 物品重整中! 3");
}

TEST_F(BagSortTest, AMarkedPlaceCancelsTheSortAndABagMessageClearsIt)
{
    Put(0, HERB);
    Put(1, SWORD);
    GUIData->FreshItem(1);
    // The mark is set after the sort has begun, so it is the clock step that notices it and
    // cancels instead of sending.
    GUI->bRedIndex = true;
    GUIData->DelayTimeSet(1.f);
    EXPECT_EQ(Huds().back(), "hud 重整取消! 3");
    EXPECT_TRUE(Net->CallsTo("Send_FreshItem").empty());
    EXPECT_FALSE(GUIData->GetbFreshDelay());
    EXPECT_EQ(GUIData->FreshPage, 0);
    EXPECT_EQ(GUIData->FreshOrder[0], 0);
}

TEST_F(BagSortTest, WarehousePagesSortTheStoreAndAskThroughTheTradeCommand)
{
    _ZK_BankType& Bank = *Mgr->GetMyBankData();
    Bank.OpenRentedSlots = 50;
    _ZK_ObjType* Store = Bank.RentedBank;
    Store[40].ItemID = HERB;
    Store[40].Quantity = 2;
    Store[45].ItemID = SWORD;
    GUIData->FreshItem(9); // store page 2: places 40 to 49
    EXPECT_EQ(GUIData->FreshEnd, 50);
    // Store places are absolute and 1-based too: the sword of place 45 is 46 and the herb of place
    // 40 is 41, the bytes 0x2E and 0x29 of the request below.
    EXPECT_EQ(Order(40, 3), (std::vector<int>{46, 41, 0}));
    GUIData->DelayTimeSet(1.f);
    const std::vector<FNetCall> Sent = Net->CallsTo("Send_TradeCommand");
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent[0].Args[2], FNetArg(3));
    EXPECT_EQ(Sent[0].Args[3], FNetArg(2));
    EXPECT_EQ(Sent[0].Args[7], FNetArg(std::string("\x2E\x29", 2)));

    // A sent request can leave its page number standing, so it is cleared first; otherwise the 0
    // below would not show that page 10 was turned down.
    GUIData->ClearFreshDelay();
    GUIData->FreshItem(10); // store page 3 starts past the store's 50 places
    EXPECT_EQ(GUIData->FreshPage, 0);
}
} // namespace BagSortTestLocal
