// The GUI stand-in's bag page: the bag in the play log when it changed, the
// slot marks the sort asks for, the busy byte of a modal page, the item
// icons it loads and the use of a quest item, which offers its quest.
#include "GUIWorldFixture.h"

#include "../../engine/ManagerTables.h"
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"
#include "game/manager/FZkGameMgr.h"
#include "items/ItemDataType.h"

#include <cstring>

namespace BagPageTestLocal
{
using ZkTest::LastPlayLogLine;
using ZkTest::PlayLogLines;
using ZkTest::Utf8;

class BagPageTest : public GUIWorldFixture
{
protected:
    void SetUp() override
    {
        GUIWorldFixture::SetUp();
        if (HasFatalFailure())
            return;
        WriteItems();
        Mgr = new FZkGameMgr();
        GZkGameMgr = Mgr;
        Bag = Mgr->GetMyObjData();
        Bag->Capacity = 36;
    }
    void TearDown() override
    {
        delete Mgr;
        GZkGameMgr = nullptr;
        ManagerTables::RemoveFile("Object.dat");
        ManagerTables::RemoveFile("EventData/Plot_DBook.dat");
        GUIWorldFixture::TearDown();
    }
    static void WriteItems()
    {
        _ZK_ItemDataType Herb{}, Sword{}, Notice{};
        Herb.ItemID = 500;
        Herb.StackMode = 1;
        Herb.StackMax = 5;
        std::memcpy(Herb.Name, "藥草", 4);
        Sword.ItemID = 20;
        std::memcpy(Sword.Name, "長劍", 4);
        // A quest item (kind 32) of plot 2001.
        Notice.ItemID = 600;
        Notice.ItemType = 32;
        Notice.QuestID = 2001;
        std::memcpy(Notice.Name, "告示", 4);
        std::string Bytes(4, '\0');
        Bytes[2] = 3;
        for (const _ZK_ItemDataType* Item : {&Sword, &Herb, &Notice})
            Bytes.append(reinterpret_cast<const char*>(Item), sizeof(*Item));
        ZkTest::WriteFile(ManagerTables::DataPath("Object.dat"), Bytes);
        // The role's plot books: the placeholder at position 0, then plot
        // 2001 (its ID at 0, its title at 2 of a 167-byte record).
        std::string Books(2 + 2 * 167, '\0');
        Books[0] = 2;
        Books[2 + 167] = char(2001 & 0xFF);
        Books[2 + 167 + 1] = char(2001 >> 8);
        std::memcpy(&Books[2 + 167 + 2], "剿匪", 4);
        ZkTest::WriteFile(ManagerTables::DataPath("EventData/Plot_DBook.dat"), Books);
    }
    void Put(INT Place, WORD ItemID, DWORD Quantity)
    {
        Bag->Items[Place] = _ZK_ObjType{};
        Bag->Items[Place].ItemID = ItemID;
        Bag->Items[Place].Quantity = Quantity;
    }
    FZkGameMgr* Mgr = nullptr;
    _ZK_RoleObjType* Bag = nullptr;
};

TEST_F(BagPageTest, TheBagIsLoggedWhenItChanges)
{
    GUI->eventCheckUI();
    EXPECT_EQ(LastPlayLogLine(), "bag: empty");
    Put(0, 500, 5);
    Put(2, 20, 3);   // one piece a slot, whatever its amount field holds
    Put(40, 500, 1); // beyond the capacity
    GUI->eventCheckUI();
    EXPECT_EQ(LastPlayLogLine(), Utf8(u8"bag: 1 \"藥草\" x5, 3 \"長劍\" x1"));
    const size_t Lines = PlayLogLines().size();
    GUI->eventCheckUI();
    EXPECT_EQ(PlayLogLines().size(), Lines) << "an unchanged bag is not told again";
    Put(0, 500, 4);
    Put(5, 777, 1);
    GUI->eventCheckUI();
    EXPECT_EQ(LastPlayLogLine(), Utf8(u8"bag: 1 \"藥草\" x4, 3 \"長劍\" x1, 6 \"item 777\" x1"));
}

TEST_F(BagPageTest, SlotMarksModalPagesAndIconsAnswerTheGame)
{
    GUI->SellSlots.AddItem(4);
    GUI->eventSetLockItem(6, 10);
    EXPECT_EQ(GUI->eventGetSellIndex(4), 1);
    EXPECT_EQ(GUI->eventGetSellIndex(6), 0);
    EXPECT_EQ(GUI->eventGetLockEID(6), 10);
    EXPECT_EQ(GUI->eventGetLockEID(4), 0);

    GUI->eventOpenMenu(TEXT("ZKGUI.XQ_Item"), TEXT(""), TEXT(""));
    GUI->eventOpenMenu(TEXT("ZKGUI.JQ_Pet_Merge"), TEXT(""), TEXT(""));
    GUI->eventSetModal(TEXT("ZKGUI.XQ_Item"), TEXT("ZKGUI.JQ_Pet_Merge"), 1, 0);
    GUI->eventCheckUI();
    EXPECT_TRUE(GUI->IsBusy());
    GUI->eventCloseZKMenu(TEXT("ZKGUI.JQ_Pet_Merge"));
    GUI->eventCheckUI();
    EXPECT_FALSE(GUI->IsBusy());

    EXPECT_EQ(GUI->LoadZKTexture(1, TEXT("1500")), nullptr);
    EXPECT_EQ(GUI->LastTextureAsked, FString(TEXT("ItemIcon.1500")));
}

// A quest item's slot tells its kind; using it as the bag page does offers
// its quest by the plot's title in a yes/no box.
TEST_F(BagPageTest, AQuestItemsUseOffersItsQuestByThePlotsTitle)
{
    GGUIController = GUI;
    Put(11, 600, 1);
    FGUINativeBagSlot View;
    View.Slot = 12;
    GUI->CallNative(TEXT("GetBagSlot"), View);
    EXPECT_EQ(View.ItemType, 32);
    FGUINativeUseItem Use;
    Use.BagSlot = 12;
    Use.ItemID = 600;
    GUI->CallNative(TEXT("CheckGetQuest"), Use);
    EXPECT_EQ(LastPlayLogLine(), Utf8(u8"message box (ZKGUI.ZK_YNBox): \"是否承接「剿匪」任務？\""));
    GGUIController = nullptr;
}

// The slot the bag page finds for one more piece: a stack of the item with
// room comes first, else the first empty slot; a full bag has none.
TEST_F(BagPageTest, TheSlotForAPieceIsAStackWithRoomOrTheFirstEmptyOne)
{
    for (INT Place = 0; Place < 36; Place++)
        Put(Place, 20, 1);
    EXPECT_EQ(GUI->GetSlot(500), 0) << "the bag is full";
    Put(30, 500, 5); // a full stack
    EXPECT_EQ(GUI->GetSlot(500), 0);
    Put(7, 0, 0);
    EXPECT_EQ(GUI->GetSlot(500), 8);
    EXPECT_EQ(GUI->GetSlot(20), 8) << "a sword does not stack";
    Put(33, 500, 4);
    EXPECT_EQ(GUI->GetSlot(500), 34);
}
} // namespace BagPageTestLocal
