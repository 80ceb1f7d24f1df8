// The auction house's model: the category tree and its look-ups, the shown
// list's orders and the owned-items filter, the queue of changes, the fields
// an entry takes from its definition, and the two resets.
#include "AuctionFixture.h"

#include "items/FJqClosetMgr.h"
#include "ui/FZkGUIDataMgr.h"

#include <gtest/gtest.h>

#include <cstring>

namespace AuctionMgrTestLocal
{
using namespace AuctionFiles;

class AuctionMgrTest : public AuctionRig
{
};

bool operator==(VORN_AuctionClassID A, VORN_AuctionClassID B)
{
    return A.Class == B.Class && A.Sub == B.Sub;
}

TEST_F(AuctionMgrTest, AClassWithoutSubClassesTakesANumberButNoPlace)
{
    ASSERT_EQ(Auction->Classes.Num(), 2);
    EXPECT_EQ(Auction->Classes(0)->ClassNo, 1);
    EXPECT_EQ(Auction->Classes(1)->ClassNo, 3) << "the empty class 2 was read and dropped";
    EXPECT_STREQ(Auction->Classes(1)->Name, "costumes");
    EXPECT_STREQ(Auction->Classes(0)->SubClasses(1)->Name, "spears");
    EXPECT_EQ(Auction->SubClassTotal, 3);

    const struct
    {
        BYTE Class, Sub, ArrayID, SubClassID;
    } Cases[] = {
        {1, 1, 0, 12},  {1, 2, 1, 14},  {2, 1, 2, 65}, // list positions, not file numbers
        {0, 1, 255, 0}, {1, 0, 255, 0}, {1, 3, 255, 0}, {3, 1, 255, 0},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(testing::Message() << int(C.Class) << "/" << int(C.Sub));
        EXPECT_EQ(Auction->GetArrayIDByClassNo(C.Class, C.Sub), C.ArrayID);
        EXPECT_EQ(Auction->GetSubClassIDByClassNo(C.Class, C.Sub), C.SubClassID);
    }
    EXPECT_EQ(Auction->GetArrayIDBySubClassID(66), 2);
    EXPECT_EQ(Auction->GetArrayIDBySubClassID(99), 255);
    EXPECT_TRUE(Auction->GetClassNoBySubClassID(13) == (VORN_AuctionClassID{1, 1}));
    EXPECT_TRUE(Auction->GetClassNoBySubClassID(99) == (VORN_AuctionClassID{0, 0}));
    EXPECT_TRUE(Auction->GetClassNoByArrayID(3) == (VORN_AuctionClassID{1, 0})) << "0-based positions";
    EXPECT_TRUE(Auction->GetClassNoByArrayID(2) == (VORN_AuctionClassID{0, 1}));
    EXPECT_TRUE(Auction->GetClassNoByArrayID(4) == (VORN_AuctionClassID{0, 0}));
}

// A file that ends inside a class keeps only the classes before it; a
// missing file leaves the tree empty and says so.
TEST_F(AuctionMgrTest, AFileCutShortKeepsTheClassesReadWhole)
{
    const std::string Whole = BidCat(SampleTree());
    // Class 3 begins after class 1 (a 14-byte head, sub-classes of 16 and 15
    // bytes) and the empty class 2 (14 bytes): cut in its name, after its
    // head, after its sub-class's name, and before its last kind.
    const size_t Class3 = 1 + 14 + 16 + 15 + 14;
    ASSERT_EQ(Whole.size(), Class3 + 14 + 16);
    for (size_t Cut : {Class3 + 5, Class3 + 14, Class3 + 14 + 13, Whole.size() - 1})
    {
        SCOPED_TRACE(Cut);
        WriteBidCat(Whole.substr(0, Cut));
        Auction->LoadClassData();
        ASSERT_EQ(Auction->Classes.Num(), 1);
        EXPECT_EQ(Auction->Classes(0)->SubClasses.Num(), 2);
        EXPECT_EQ(Auction->SubClassTotal, 2);
        EXPECT_EQ(Auction->GetArrayIDByClassNo(2, 1), 255);
    }
    RemoveFiles();
    appClearShownMessages();
    Auction->LoadClassData();
    EXPECT_EQ(Auction->Classes.Num(), 0);
    EXPECT_EQ(Auction->SubClassTotal, 0);
    ASSERT_EQ(appShownMessages().Num(), 1);
    EXPECT_NE(appToUtf8(*appShownMessages()(0)).find("BidCat.dat error!"), std::string::npos);
}

TEST_F(AuctionMgrTest, OrderZeroShowsFilledPositionsInOrder)
{
    Put(0, 4, Blade, 10);
    Put(0, 2, Blade, 20);
    Put(0, 3, 0, 30); // an entry of no item
    Auction->SortArray(0, 0);
    EXPECT_EQ(ShownPositions(), (std::vector<WORD>{2, 4}));

    Auction->SortArray(0, 11);
    EXPECT_EQ(ShownPositions(), (std::vector<WORD>{2, 4})) << "orders above 10 do nothing";
    Auction->SortArray(1, 0);
    EXPECT_TRUE(ShownPositions().empty()) << "an empty list";
    Auction->SortArray(0, 0);
    Auction->SortArray(3, 2);
    EXPECT_TRUE(ShownPositions().empty()) << "an array ID beyond the sub-classes";
}

// Order 7 is price descending; equal prices fall back to the need level,
// the equipment class and so on, all descending. Every key is unsigned.
TEST_F(AuctionMgrTest, OrdersSortByTheirKeysAndDescendingOrdersInvertEveryKey)
{
    Put(0, 1, Blade, 500).NeedLevel = 10;
    Put(0, 2, Blade, 500).NeedLevel = 40;
    VORN_AuctionItem& SameLevel = Put(0, 3, Blade, 500);
    SameLevel.NeedLevel = 40;
    SameLevel.EquipClass = 3;
    Put(0, 4, Blade, 0x80000000u); // above every price when unsigned
    Put(0, 5, Blade, 7);
    const struct
    {
        BYTE Order;
        std::vector<WORD> Positions;
    } Cases[] = {
        {7, {4, 3, 2, 1, 5}},
        {2, {5, 1, 2, 3, 4}},
        {3, {5, 4, 1, 2, 3}}, // need level, then equipment class, ..., then price
        {8, {3, 2, 1, 4, 5}},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(int(C.Order));
        Auction->SortArray(0, 0);
        Auction->SortArray(0, C.Order);
        EXPECT_EQ(ShownPositions(), C.Positions);
    }
}

// Texts compare byte-wise unsigned (Big5 lead bytes after ASCII), a shorter
// text first on a common prefix.
TEST_F(AuctionMgrTest, OrderFiveSortsTheTextsUnsigned)
{
    std::strcpy(Put(0, 1, Blade, 1).Text, "\xA4\x40");
    std::strcpy(Put(0, 2, Blade, 1).Text, "abc");
    std::strcpy(Put(0, 3, Blade, 1).Text, "ab");
    Auction->SortArray(0, 0);
    Auction->SortArray(0, 5);
    EXPECT_EQ(ShownPositions(), (std::vector<WORD>{3, 2, 1}));
    Auction->SortArray(0, 10);
    EXPECT_EQ(ShownPositions(), (std::vector<WORD>{1, 2, 3}));
}

// With the filter set, a costume list hides the costumes in the wardrobe,
// worn or in the bag; another kind's list hides nothing.
TEST_F(AuctionMgrTest, TheOwnedFilterHidesCostumesTheRoleHas)
{
    Mgr->m_FJqClosetMgr->AddClothToCloset(100);
    reinterpret_cast<_ZK_ObjType*>(Mgr->GetMyRoleData()->Bytes + 310)[0].ItemID = Robe + 1;
    Mgr->GetMyObjData()->Capacity = 36;
    Mgr->GetMyObjData()->Items[5].ItemID = Robe + 2;
    for (WORD i = 0; i < 4; i++)
        Put(2, static_cast<WORD>(i + 1), static_cast<WORD>(Robe + i), 1);
    Auction->SortArray(2, 0);
    Auction->FilterData(12);
    EXPECT_EQ(ShownPositions().size(), 4u);
    Auction->FilterData(65);
    EXPECT_EQ(ShownPositions(), (std::vector<WORD>{4}));
}

TEST_F(AuctionMgrTest, DerivedFieldsComeFromTheDefinition)
{
    const FZkItemMgr& Items = *Mgr->m_FZkItemMgr;
    VORN_AuctionItem E{};
    E.Item.ItemID = Blade;
    E.Item.Effect[0] = 1;
    E.Item.Effect[1] = 2;
    E.Item.Quantity = 0x12345;
    VORN_AuctionMgr::FillDerivedFields(E, *Items.GetItemData(Blade));
    EXPECT_EQ(E.NeedLevel, 30);
    EXPECT_EQ(E.EquipClass, 2);
    EXPECT_EQ(E.Rank, 3);
    EXPECT_EQ(E.EffectCount, 2);
    EXPECT_EQ(E.EffectSum, 25) << "an effect record of kind 0 adds nothing";
    EXPECT_EQ(E.Item.Quantity, 1u) << "a serial of an item that does not stack";
    EXPECT_EQ(E.bFilled, 1);

    E.Item.Quantity = 7;
    VORN_AuctionMgr::FillDerivedFields(E, *Items.GetItemData(Potion));
    EXPECT_EQ(E.Rank, 0);
    EXPECT_EQ(E.RefineLevel, 0);
    EXPECT_EQ(E.Item.Quantity, 7u);
    EXPECT_EQ(VORN_AuctionMgr::RankOf(*Items.GetItemData(BladeRank7)), 0);

    EXPECT_TRUE(Auction->CanItemBeSold(SoldOnly));
    EXPECT_FALSE(Auction->CanItemBeSold(Blade)) << "binding 0";
    EXPECT_FALSE(Auction->CanItemBeSold(Potion)) << "type 31 is in no sub-class";
    EXPECT_FALSE(Auction->CanItemBeSold(9999));
}

TEST_F(AuctionMgrTest, QueuedChangesApplyToTheirListsInOrder)
{
    auto Record = [](BYTE Op, BYTE Class, BYTE Sub, WORD Position, WORD ItemID = 0)
    {
        VORN_AuctionQueuedData R{};
        R.Operation = Op;
        R.ClassNo = Class;
        R.SubClassNo = Sub;
        R.Position = Position;
        R.Item.ItemID = ItemID;
        R.Item.Quantity = 9;
        std::strcpy(R.Text, "seller");
        R.Price = 77;
        return R;
    };
    Put(0, 1, Potion, 5);
    Auction->Queue.AddItem(Record(1, 1, 1, 3, Blade));
    Auction->Queue.AddItem(Record(2, 1, 1, 1));
    Auction->Queue.AddItem(Record(2, 1, 1, 40));       // beyond the list
    Auction->Queue.AddItem(Record(1, 9, 1, 2, Blade)); // no such class
    Auction->Queue.AddItem(Record(1, 1, 1, 0, Blade)); // position 0
    Auction->Queue.AddItem(Record(1, 2, 1, 2, 9999));  // no definition
    EXPECT_TRUE(Auction->CheckIfItHasUpdated(1, 1, 3));
    EXPECT_FALSE(Auction->CheckIfItHasUpdated(1, 2, 3));
    Auction->UpdateQueuedData();

    EXPECT_EQ(Auction->Queue.Num(), 0);
    const VORN_AuctionItemList& Blades = Auction->ItemLists(0);
    ASSERT_EQ(Blades.Num(), 3);
    EXPECT_EQ(Blades(0), nullptr) << "removed";
    EXPECT_EQ(Blades(1), nullptr);
    ASSERT_NE(Blades(2), nullptr);
    EXPECT_EQ(Blades(2)->Position, 3);
    EXPECT_STREQ(Blades(2)->Text, "seller");
    EXPECT_EQ(Blades(2)->Price, 77u);
    EXPECT_EQ(Blades(2)->NeedLevel, 30);
    EXPECT_EQ(Blades(2)->Item.Quantity, 1u);
    EXPECT_EQ(Blades(2)->bFilled, 1);
    const VORN_AuctionItemList& Robes = Auction->ItemLists(2);
    ASSERT_EQ(Robes.Num(), 2);
    EXPECT_EQ(Robes(1)->bFilled, 0) << "an unknown item keeps no derived fields";
    EXPECT_EQ(Robes(1)->Item.Quantity, 9u);

    Auction->Queue.AddItem(Record(1, 1, 1, 3, Blade));
    Auction->Queue.AddItem(Record(2, 1, 2, 3));
    Auction->Queue.AddItem(Record(1, 1, 1, 4, Blade));
    Auction->FilterQueuedUpdateData(1, 1);
    ASSERT_EQ(Auction->Queue.Num(), 1);
    EXPECT_EQ(Auction->Queue(0).SubClassNo, 2);
}

// The daily clean-up keeps the lists and the tree; the login's reset drops
// the lists too, so nothing is stored before the page makes them again.
TEST_F(AuctionMgrTest, TheResetsEmptyTheListsAndTheResetDropsThem)
{
    Put(0, 2, Blade, 1);
    Auction->SortArray(0, 0);
    Auction->SellingList.AddItem(VORN_AuctionSellingItem{});
    Auction->Queue.AddItem(VORN_AuctionQueuedData{});
    Auction->ShownArrayID = 2;
    Auction->EverydayMaintenance();
    EXPECT_EQ(Auction->ItemLists.Num(), 3);
    EXPECT_EQ(Auction->ItemLists(0).Num(), 0);
    EXPECT_EQ(Auction->ShownList.Num(), 0);
    EXPECT_EQ(Auction->SellingList.Num(), 0);
    EXPECT_EQ(Auction->Queue.Num(), 0);
    EXPECT_EQ(Auction->ShownArrayID, 2);

    Put(0, 1, Blade, 1);
    Mgr->m_FZkGUIDataMgr->GetUISetting()->AuctionFlag = 1;
    Auction->ResetData();
    EXPECT_EQ(Auction->ItemLists.Num(), 0);
    EXPECT_EQ(Auction->ShownArrayID, 0);
    EXPECT_EQ(Mgr->m_FZkGUIDataMgr->GetUISetting()->AuctionFlag, 0);
    EXPECT_EQ(Auction->PlaceItem(0, 1), nullptr);
    EXPECT_EQ(Auction->Classes.Num(), 2);
}
} // namespace AuctionMgrTestLocal
