// The item manager's state of the own player: the bag quantities, the
// borrowed items, the using item, the firework queue, the use sound and the
// item page's watched values.
#include "../GameRig.h"
#include "ItemDataFiles.h"
#include "RecordingGUI.h"

#include "Audio.h"

#include <gtest/gtest.h>

namespace ItemManagerStateTestLocal
{
using ItemFiles::Item;

enum : WORD
{
    STACKED = 100,  // stacks, up to 99
    SINGLE = 101,   // one piece a slot
    ODD = 102,      // stack mode 2: neither
    REVIVE = 103,   // type 202, effect 2, bound (bind type 2)
    REVIVE_B = 104, // type 202, effect 2, bind type 6, value 9
    FIREWORK = 105,
    SOUNDING = 106,  // sound number 7
    UNDEFINED = 999, // no record
};

class ItemManagerStateTest : public GameRig
{
protected:
    // Object.dat must be complete before AddMgr, since the item manager reads it when it is made.
    // The bag belongs to the manager, so its capacity can be set only after that.
    void SetUp() override
    {
        GameRig::SetUp();
        ItemFiles::RemoveAll();
        std::vector<_ZK_ItemDataType> Items = {ItemFiles::Stacking(STACKED, 1, 99),
                                               ItemFiles::Stacking(SINGLE, 0),
                                               ItemFiles::Stacking(ODD, 2, 9)};
        // The two differ in bind type and value but share kind and effect, so that the searches by
        // kind and effect have to tell them apart.
        for (WORD ID : {REVIVE, REVIVE_B})
        {
            _ZK_ItemDataType R = ItemFiles::Stacking(ID, 1, 99);
            R.ItemType = 202;
            R.Effect1 = 2;
            R.BindType = ID == REVIVE ? 2 : 6;
            R.Value1 = ID == REVIVE ? 0 : 9;
            Items.push_back(R);
        }
        Items.push_back(Item(FIREWORK));
        _ZK_ItemDataType Sounding = Item(SOUNDING);
        Sounding.SoundNo = 7;
        Items.push_back(Sounding);
        ItemFiles::Write("Object.dat", Items);
        AddNet();
        GUI = AddGUI<URecordingGUI>();
        AddMgr();
        Items_ = Mgr->m_FZkItemMgr;
        Bag().Capacity = 36;
    }
    void TearDown() override
    {
        GameRig::TearDown();
        ItemFiles::RemoveAll();
    }
    _ZK_RoleObjType& Bag() { return *Mgr->GetMyObjData(); }
    // Fills bag place P (0-based).
    _ZK_ObjType& Put(INT Place, WORD ItemID, DWORD Amount = 1, BYTE Lock = 0, BYTE TimeLock = 0)
    {
        _ZK_ObjType& Entry = Bag().Items[Place];
        // The place is emptied first, so no lock or inlay of an item put there earlier survives.
        Entry = {};
        Entry.ItemID = ItemID;
        Entry.Quantity = Amount;
        Entry.State = Lock;
        Entry.TimeLock = TimeLock;
        return Entry;
    }
    std::vector<FNetCall> Fireworks() const { return Net->CallsTo("Send_Firework"); }

    URecordingGUI* GUI = nullptr;
    FZkItemMgr* Items_ = nullptr;
};

TEST_F(ItemManagerStateTest, QuantitiesByID)
{
    // For STACKED, "all" adds 5 + 7 + 30 = 42 and "free" leaves out the locked 7, giving 35; place
    // 40 is past the capacity. SINGLE counts one for each place. ODD is found at place 7 but adds
    // nothing, as its stack mode is neither of the two.
    Put(2, STACKED, 5);
    Put(4, STACKED, 7, 4); // locked
    Put(5, SINGLE);
    Put(6, SINGLE, 1, 0, 255); // protection-locked
    Put(7, ODD, 40);
    Put(8, STACKED, 30);
    Put(40, STACKED, 1000); // past the bag's 36 places
    const struct
    {
        const char* Operation;
        INT ItemID;
        // "least" returns the first unlocked place that alone holds this amount, while its count
        // stays the total of all unlocked ones. For 6 pieces place 2 has too few and place 4 is
        // locked, so the answer is 8; for 31 no place is enough, although 35 are there in total.
        WORD Least;
        INT Index, Count;
    } Cases[] = {
        {"all", STACKED, 0, 2, 42},     {"all", SINGLE, 0, 5, 2},     {"all", ODD, 0, 7, 0},
        {"all", UNDEFINED, 0, -1, 0},   {"all", 0, 0, -1, 0},         {"all", -5, 0, -1, 0},
        {"all", 70000, 0, -1, 0},       {"all", FIREWORK, 0, -1, 0},  {"free", STACKED, 0, 2, 35},
        {"free", SINGLE, 0, 5, 1},      {"least", STACKED, 6, 8, 35}, {"least", STACKED, 5, 2, 35},
        {"least", STACKED, 31, -1, 35}, {"least", SINGLE, 1, 5, 1},   {"least", SINGLE, 2, -1, 1},
        {"least", UNDEFINED, 1, -1, 0},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(std::string(Case.Operation) + " " + std::to_string(Case.ItemID));
        // The odd start value shows whether a method writes the count when it finds nothing.
        INT Count = -7;
        const std::string Op = Case.Operation;
        const INT Index = Op == "all" ? Items_->GetItemQuantityByID(Case.ItemID, Count)
                          : Op == "free"
                              ? Items_->GetItemQuantityByID_State(Case.ItemID, Count)
                              : Items_->GetItemQuantityByID_LeastAmount(Case.ItemID, Count, Case.Least);
        EXPECT_EQ(Index, Case.Index);
        EXPECT_EQ(Count, Case.Count);
    }
    // This search compares the lock state itself: state 4 finds the locked stack at place 4, state
    // 0 the first unlocked one at place 2.
    EXPECT_EQ(Items_->GetItemIndexByID_State(STACKED, 4), 4);
    EXPECT_EQ(Items_->GetItemIndexByID_State(STACKED, 0), 2);
    EXPECT_EQ(Items_->GetItemIndexByID_State(SINGLE, 3), -1);
    EXPECT_EQ(Items_->GetItemIndexByID_State(UNDEFINED, 0), -1);
}

// The amounts a message may carry add up without overflowing.
TEST_F(ItemManagerStateTest, HugeAmountsStopAtTheLargestCount)
{
    // The two amounts add up to more than 32 bits can hold. The count is signed, so it stops at
    // its largest value instead of wrapping round.
    Put(0, STACKED, 0xFFFFFFFFu);
    Put(1, STACKED, 0xFFFFFFFFu);
    INT Count = 0;
    EXPECT_EQ(Items_->GetItemQuantityByID(STACKED, Count), 0);
    EXPECT_EQ(Count, 0x7FFFFFFF);
}

TEST_F(ItemManagerStateTest, QuantitiesByKindAndEffect)
{
    Put(1, REVIVE_B, 3);
    Put(3, REVIVE, 2, 6); // locked
    Put(4, REVIVE, 4);
    Put(6, REVIVE_B, 5);
    INT Count = -1;
    // The count takes both bind types, 3 + 4 + 5 = 12, without the locked 2. The index prefers
    // bind type 2, so it is 4 although place 1 comes earlier.
    EXPECT_EQ(Items_->GetItemQuantityByKE_State(202, 2, Count), 4) << "bind type 2 first";
    EXPECT_EQ(Count, 12);
    EXPECT_EQ(Items_->GetItemQuantityByKE_State(202, 3, Count), -1);
    EXPECT_EQ(Count, 0);

    const struct
    {
        bool Bound;
        WORD Value;
        INT Index, Count;
    } Cases[] = {{true, 0, 4, 4}, {false, 0, 1, 8}, {false, 9, 1, 8}, {false, 8, -1, 0}, {true, 9, -1, 0}};
    // Bound selects bind type 2, and the others are counted when it is false: 3 + 5 = 8 from place
    // 1 on. A value of 0 accepts any value, while another must match, so 9 finds REVIVE_B and 8
    // finds nothing. REVIVE has value 0, hence no bound item for 9.
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Items_->GetItemQuantityByKindandEffect_State(202, 2, Case.Bound, Count, Case.Value),
                  Case.Index)
            << Case.Bound << " " << Case.Value;
        EXPECT_EQ(Count, Case.Count);
    }
    // Kind 0 and effect 0 are refused as search terms and answer -1.
    EXPECT_EQ(Items_->GetItemQuantityByKindandEffect_State(0, 2, false, Count, 0), -1);
    EXPECT_EQ(Items_->GetItemQuantityByKindandEffect_State(202, 0, false, Count, 0), -1);
}

// The kind-and-effect count ends at an item without a definition, even
// with matching entries after it; empty places are passed over.
TEST_F(ItemManagerStateTest, KindAndEffectScanStopsAtAnUndefinedItem)
{
    // The scan counts the 3 at place 0, passes the empty place 1 and ends at place 2, so the 5 at
    // place 3 are not added.
    Put(0, REVIVE_B, 3);
    Put(2, UNDEFINED, 1);
    Put(3, REVIVE_B, 5);
    INT Count = 0;
    EXPECT_EQ(Items_->GetItemQuantityByKindandEffect_State(202, 2, false, Count, 0), 0);
    EXPECT_EQ(Count, 3);
    Put(0, 0, 0);
    EXPECT_EQ(Items_->GetItemQuantityByKindandEffect_State(202, 2, false, Count, 0), -1);
    EXPECT_EQ(Count, 0);
    // With the undefined item gone the scan gets through to place 3.
    Put(2, 0, 0);
    EXPECT_EQ(Items_->GetItemQuantityByKindandEffect_State(202, 2, false, Count, 0), 3);
    EXPECT_EQ(Count, 5);
    // It looks at 96 places whatever the bag's size; KE_State at the bag.
    Bag().Capacity = 10;
    // Place 3 is emptied so that the match at place 90, far beyond the capacity of 10, is the one
    // left. One method finds it and the other does not.
    Put(3, 0, 0);
    Put(90, REVIVE_B, 2);
    EXPECT_EQ(Items_->GetItemQuantityByKindandEffect_State(202, 2, false, Count, 0), 90);
    EXPECT_EQ(Items_->GetItemQuantityByKE_State(202, 2, Count), -1);
}

TEST_F(ItemManagerStateTest, BorrowedItemsFollowTheirBagSlots)
{
    // For a borrowed item the bag entry's quantity field carries the borrow ID, and that is how an
    // entry is tied to its place; 5001 and 5002 are not amounts here.
    Put(3, SINGLE, 5001);
    Put(9, STACKED, 5002);
    GUI->Log.clear();
    Items_->AddBorrowItem(SINGLE, 5001);
    Items_->AddBorrowItem(STACKED, 5002);
    Items_->AddBorrowItem(SINGLE, 5003); // not in the bag
    Items_->AddBorrowItem(SINGLE, 5004);
    EXPECT_EQ(GUI->Of("update ZKGUI.XQ_Item").size(), 2u) << "a refresh for each found in the bag";
    ASSERT_EQ(Items_->BorrowNum, 4);
    // BagSlot is the bag place plus one, so that 0 can mean not in the bag: place 3 gives 4 and
    // place 9 gives 10.
    EXPECT_EQ(Items_->BorrowItems[0].BagSlot, 4);
    EXPECT_EQ(Items_->BorrowItems[1].BagSlot, 10);
    EXPECT_EQ(Items_->BorrowItems[2].BagSlot, 0);

    // The entries behind the removed one move up and keep their order. Removing an ID that is not
    // listed changes nothing.
    Items_->RemoveBorrowItem(5002);
    ASSERT_EQ(Items_->BorrowNum, 3);
    EXPECT_EQ(Items_->BorrowItems[0].BorrowID, 5001u);
    EXPECT_EQ(Items_->BorrowItems[1].BorrowID, 5003u);
    EXPECT_EQ(Items_->BorrowItems[2].BorrowID, 5004u);
    Items_->RemoveBorrowItem(7777);
    EXPECT_EQ(Items_->BorrowNum, 3);

    // The refresh matches the item too, within the bag's places.
    Put(3, 0, 0);
    // Place 5 has the right borrow ID but another item, so it is passed over and place 6 gives
    // slot 7. Place 20 is just outside a bag of 20 places, which run from 0 to 19, so ID 5003
    // stays without a slot.
    Put(5, STACKED, 5001);
    Put(6, SINGLE, 5001);
    Put(20, SINGLE, 5003);
    Bag().Capacity = 20;
    Items_->RefreshBorrowItem();
    EXPECT_EQ(Items_->BorrowItems[0].BagSlot, 7);
    EXPECT_EQ(Items_->BorrowItems[1].BagSlot, 0);

    Items_->ClearBorrowItem();
    EXPECT_EQ(Items_->BorrowNum, 0);
    EXPECT_EQ(Items_->BorrowItems[0].ItemID, 0);
    // The 201st entry is dropped, so the count never runs past the array.
    for (DWORD i = 0; i < 201; i++)
        Items_->AddBorrowItem(SINGLE, 9000 + i);
    EXPECT_EQ(Items_->BorrowNum, 200) << "at most 200";
}

TEST_F(ItemManagerStateTest, UsingItemIsSentOnlyForTheBag)
{
    // Without a using item nothing is sent. Of the two calls below, the one made while the kind is
    // the bag reaches the net; after the kind changes to 1 the same item is held back.
    Items_->SendUsingItem();
    EXPECT_TRUE(Net->CallsTo("Send_ItemCommand").empty());
    Items_->UsingItemIndex = 12;
    Items_->UsingItemID = SINGLE;
    Items_->SendUsingItem();
    Items_->UsingItemKind = static_cast<EITEMKIND_TYPE>(1);
    Items_->SendUsingItem();
    // The place goes out as stored, 12, without one added, followed by the item's ID.
    const std::vector<FNetCall> Expected = {{"Send_ItemCommand", {1, 1, 12, 0, int(SINGLE), 0}}};
    EXPECT_EQ(Net->CallsTo("Send_ItemCommand"), Expected);
    Items_->ClearUsingItem();
    EXPECT_EQ(Items_->GetUsingItemID(), 0);
    EXPECT_EQ(Items_->GetUsingItemIndex(), 0);
    EXPECT_EQ(Items_->GetUsingItemKind(), EITEMKIND_Bag);
}

// 25 shots ask for 10; the first goes at once, then one each whole second.
TEST_F(ItemManagerStateTest, FireworksShootOneAtOnceThenOneASecond)
{
    Items_->XQ_SetFWNum(25);
    EXPECT_EQ(Items_->FWShots, 10);
    Items_->XQ_SetFWTarget(3, FIREWORK, 4242);
    // A call with zeros must not wipe the target, or the series would run without sending
    // anything.
    Items_->XQ_SetFWTarget(0, 0, 0); // keeps what is stored
    Items_->Tick(0.1f);
    ASSERT_EQ(Fireworks().size(), 1u);
    EXPECT_EQ(Fireworks()[0], (FNetCall{"Send_Firework", {3, int(FIREWORK), 4242}}));
    // Eight frames bring the time to 0.9 s, still short of a second; the 0.2 s after them complete
    // it and release the second shot.
    for (int Frame = 0; Frame < 8; Frame++)
        Items_->Tick(0.1f);
    EXPECT_EQ(Fireworks().size(), 1u) << "0.9 s later";
    Items_->Tick(0.2f);
    EXPECT_EQ(Fireworks().size(), 2u);
    // These 50 s are far more than the eight shots left need, so they also show that the series
    // ends at ten.
    for (int Frame = 0; Frame < 200; Frame++)
        Items_->Tick(0.25f);
    EXPECT_EQ(Fireworks().size(), 10u);
    EXPECT_EQ(Items_->FWShots, 0);
    EXPECT_EQ(Items_->FWItemID, 0) << "a finished series forgets its values";
    EXPECT_EQ(Items_->FWTimer, 0.f);
}

TEST_F(ItemManagerStateTest, ShotsWithoutATargetAreCountedButNotSent)
{
    // The last value, 0, means there is no target. The three shots are still used up by the frames
    // below, so a target set later does not release them all at once.
    Items_->XQ_SetFWTarget(3, FIREWORK, 0);
    Items_->XQ_SetFWNum(3);
    for (int Frame = 0; Frame < 4; Frame++)
        Items_->Tick(1.f);
    EXPECT_TRUE(Fireworks().empty());
    EXPECT_EQ(Items_->FWShots, 0);
}

TEST_F(ItemManagerStateTest, UseSoundIsLookedUpUnderTwoNames)
{
    UAudioSubsystem* Audio = ConstructObject<UAudioSubsystem>();
    Audio->Init();
    Engine->Audio = Audio;
    UPackage* Sounds = CreatePackage(nullptr, TEXT("NewSound"));
    // The item's sound number is 7. With just the name padded to three digits in the package, the
    // lookup has to fall back to it.
    USound* Padded = ConstructObject<USound>(USound::StaticClass(), Sounds, FName(TEXT("007z")));
    Items_->PlayItemSound(SOUNDING);
    ASSERT_EQ(Audio->Played.Num(), 1);
    EXPECT_EQ(Audio->Played(0).Sound, Padded);
    EXPECT_EQ(Audio->Played(0).Id, 6);
    EXPECT_EQ(Audio->Played(0).Radius, 4096.f);
    EXPECT_EQ(Audio->Played(0).Flags, 16u);
    // Now both names exist, and the unpadded one is taken, which shows the order of the lookup.
    USound* Plain = ConstructObject<USound>(USound::StaticClass(), Sounds, FName(TEXT("7z")));
    Items_->PlayItemSound(SOUNDING);
    ASSERT_EQ(Audio->Played.Num(), 2);
    EXPECT_EQ(Audio->Played(1).Sound, Plain) << "the plain name first";
    Items_->PlayItemSound(UNDEFINED);
    Items_->PlayItemSound(SINGLE); // sound 0: none made
    EXPECT_EQ(Audio->Played.Num(), 2);
    // The audio object was made for this test alone, so the engine must not keep it when the rig
    // is taken down.
    Engine->Audio = nullptr;
}

// A change of any watched value redraws the item page once for each.
TEST_F(ItemManagerStateTest, WatchedValuesRedrawTheItemPage)
{
    const auto Redraws = [this]
    {
        // The log is cleared after counting, so a call reports the redraws since the previous call
        // and not a running total.
        const size_t N = GUI->Of("update ZKGUI.XQ_Item 2").size();
        GUI->Log.clear();
        return N;
    };
    Items_->Tick(0.f);
    Redraws(); // the first sight of whatever the values are
    Items_->Tick(0.f);
    EXPECT_EQ(Redraws(), 0u);
    // Three watched values change before one tick. They are compared separately, so the page is
    // redrawn three times and not once for the frame.
    GUI->TargetWaitSlot = 5;
    GUI->RepairSlot = 6;
    GUI->WatchedBytes[7] = 1;
    Items_->Tick(0.f);
    EXPECT_EQ(Redraws(), 3u);
    GUI->WatchedValue += 1;
    // The first tick remembers the new value, so the second finds no change and the count stays at
    // one.
    Items_->Tick(0.f);
    Items_->Tick(0.f);
    EXPECT_EQ(Redraws(), 1u);
}
} // namespace ItemManagerStateTestLocal
