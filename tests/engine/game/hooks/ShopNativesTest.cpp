// The treasure shop's and the auction house's page natives: the typed lock
// code kept by the shop manager, the treasure bag's slots, and the auction
// page's lists, sub-classes and shown list.
#include "../../items/AuctionFixture.h"

#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"
#include "items/FWTreasureMgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace ShopNativesTestLocal
{
// Calls the shop and auction page natives by name, the way a page would, and compares the filled
// record with the managers' data. AuctionRig supplies the managers, the item and auction tables,
// the recording GUI and the network recorder. Most tests walk a table of valid and out-of-range
// numbers through one native, since a refusal must also leave the record's fields empty. The
// auction tests also change the manager's lists or shown list before reading them.
class ShopNatives : public AuctionRig
{
protected:
    template <class P> void Call(const TCHAR* Name, P& Parms)
    {
        const FNativeEvent Native = UBaseGUIController::StaticClass()->FindEvent(FName(Name));
        // A failed ASSERT leaves only this helper and not the calling test; it also requires the
        // helper to return void.
        ASSERT_NE(Native, nullptr) << appToAnsi(Name);
        Native(GUI, &Parms);
    }
};

TEST_F(ShopNatives, TheTypedCodeIsKeptByTheShopAndAnEmptyOneIsRefused)
{
    FWTreasureMgr* Shop = Mgr->m_FWTreasureMgr;
    ASSERT_NE(Shop, nullptr);
    // The code is left empty, so the call must answer 0 and store nothing.
    FGUINativeLockCode Typed;
    Call(TEXT("SetTypedLockCode"), Typed);
    EXPECT_EQ(Typed.ReturnValue, 0);
    EXPECT_FALSE(Shop->HasTypedLockCode());

    Typed.Code = TEXT("5278");
    Call(TEXT("SetTypedLockCode"), Typed);
    EXPECT_EQ(Typed.ReturnValue, 1);
    EXPECT_STREQ(Shop->GetTypedLockCode(), "5278");
    EXPECT_TRUE(Net->Calls.empty()) << "the page sends the code, not the native";
}

TEST_F(ShopNatives, TheTreasureBagIsReadSlotBySlotWithinItsSixtySixSlots)
{
    // Slots are numbered from 1 but the array from 0: slot 1 reads TreasureBag[0], and slot 66 is
    // the last. An empty slot within the range still counts as in the bag, while 0 and 67 do not.
    Mgr->TreasureBag[0].ItemID = AuctionFiles::Potion;
    Mgr->TreasureBag[0].Quantity = 5;
    Mgr->TreasureBag[1].ItemID = AuctionFiles::Blade;
    Mgr->TreasureBag[1].Quantity = 77001; // a serial, not a count
    const struct
    {
        INT Slot;
        UBOOL bInBag;
        INT ItemID;
        INT Count;
        const char* Name;
    } Cases[] = {
        {1, 1, AuctionFiles::Potion, 5, "potion"},
        {2, 1, AuctionFiles::Blade, 1, "blade"},
        {66, 1, 0, 0, ""},
        {0, 0, 0, 0, ""},
        {67, 0, 0, 0, ""},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.Slot);
        FGUINativeBagSlot View;
        View.Slot = C.Slot;
        // The old text must be overwritten even when the slot is empty or refused.
        View.Name = TEXT("stale");
        Call(TEXT("GetTreasureBagSlot"), View);
        EXPECT_EQ(View.ReturnValue, C.bInBag);
        EXPECT_EQ(View.ItemID, C.ItemID);
        EXPECT_EQ(View.Count, C.Count);
        EXPECT_EQ(ZkTest::Big5(View.Name), C.Name);
    }
}

// The class without sub-classes takes a number but no array ID.
TEST_F(ShopNatives, SubClassesAreNumberedByArrayIDAcrossTheClasses)
{
    FGUINativeAuctionArray Lists;
    Call(TEXT("CreateAuctionLists"), Lists);
    EXPECT_EQ(Lists.ReturnValue, 1);
    // The ID returned equals the number of lists created, so the valid array IDs are 0 to 2.
    EXPECT_EQ(Lists.ArrayID, 3);
    EXPECT_EQ(Auction->ItemLists.Num(), 3);
    // Array IDs run on across classes while SubNo starts again at 1. ID 1 is class 1, sub-class 2;
    // ID 2 is class 3, sub-class 1, because class 2 has no sub-classes.
    const struct
    {
        INT ArrayID;
        UBOOL bFound;
        INT ClassNo, SubNo;
        const char* ClassName;
        const char* SubName;
    } Cases[] = {
        {0, 1, 1, 1, "weapons", "blades"},
        {1, 1, 1, 2, "weapons", "spears"},
        {2, 1, 3, 1, "costumes", "robes"},
        {3, 0, 0, 0, "", ""},
        {-1, 0, 0, 0, "", ""},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.ArrayID);
        FGUINativeAuctionSubClass Sub;
        Sub.ArrayID = C.ArrayID;
        Call(TEXT("GetAuctionSubClass"), Sub);
        EXPECT_EQ(Sub.ReturnValue, C.bFound);
        EXPECT_EQ(Sub.ClassNo, C.ClassNo);
        EXPECT_EQ(Sub.SubNo, C.SubNo);
        EXPECT_EQ(ZkTest::Big5(Sub.ClassName), C.ClassName);
        EXPECT_EQ(ZkTest::Big5(Sub.SubName), C.SubName);

        FGUINativeAuctionArray Shown;
        Shown.ArrayID = C.ArrayID;
        // Set back before each call, so the refused IDs 3 and -1 must leave 1 in place, while 0
        // and 2 must replace it.
        Auction->ShownArrayID = 1;
        Call(TEXT("SetAuctionShownArray"), Shown);
        EXPECT_EQ(Shown.ReturnValue, C.bFound);
        EXPECT_EQ(Auction->ShownArrayID, C.bFound ? C.ArrayID : 1);
    }
}

TEST_F(ShopNatives, TheShownListIsGivenInItsOrderWithNamesAndOffers)
{
    // Position 3 is put in before position 1, so the expected order depends on the sort below.
    // Index then counts through the sorted list, and Position keeps the entry's own number: index
    // 1 is position 3.
    std::strcpy(Put(0, 3, AuctionFiles::Blade, 900).Text, "seller");
    Put(0, 1, AuctionFiles::BladeRank7, 300);
    Auction->SortArray(0, VORN_AuctionMgr::ORDER_Position);
    const struct
    {
        INT Index;
        UBOOL bShown;
        INT Position, ItemID;
        DWORD Price;
        const char* Seller;
    } Cases[] = {
        {0, 1, 1, AuctionFiles::BladeRank7, 300, ""},
        {1, 1, 3, AuctionFiles::Blade, 900, "seller"},
        {2, 0, 0, 0, 0, ""},
        {-1, 0, 0, 0, 0, ""},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.Index);
        FGUINativeAuctionShown Entry;
        Entry.Index = C.Index;
        Call(TEXT("GetAuctionShownItem"), Entry);
        EXPECT_EQ(Entry.ReturnValue, C.bShown);
        EXPECT_EQ(Entry.Position, C.Position);
        EXPECT_EQ(Entry.ItemID, C.ItemID);
        EXPECT_EQ(Entry.Price, C.Price);
        EXPECT_EQ(ZkTest::Big5(Entry.Seller), C.Seller);
        // The blade and its rank 7 variant have different item IDs but give the same name.
        EXPECT_EQ(ZkTest::Big5(Entry.Name), C.bShown ? "blade" : "");
    }
}

// The auction house's button of the other skills opens its page.
TEST_F(ShopNatives, TheAuctionButtonOpensThePage)
{
    FGUINativeOtherSkill Button;
    Button.Number = 28;
    Call(TEXT("UseOtherSkill"), Button);
    // Comparing the whole list also checks that the page was opened just once.
    EXPECT_EQ(GUI->Of("open"), std::vector<std::string>{"open ZKGUI.VORN_Auction  "});
}
} // namespace ShopNativesTestLocal
