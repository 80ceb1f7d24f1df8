// The GUI stand-in's bag page: the bag in the play log when it changed, the
// slot marks the sort asks for, the busy byte of a modal page and the item
// icons it loads.
#include "GUIWorldFixture.h"

#include "../../engine/ManagerTables.h"
#include "game/manager/FZkGameMgr.h"
#include "items/ItemDataType.h"

#include <cstring>

using ZkTest::LastPlayLogLine;
using ZkTest::PlayLogLines;
using ZkTest::Utf8;

namespace
{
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
        GUIWorldFixture::TearDown();
    }
    static void WriteItems()
    {
        _ZK_ItemDataType Herb{}, Sword{};
        Herb.ItemID = 500;
        Herb.StackMode = 1;
        std::memcpy(Herb.Name, "藥草", 4);
        Sword.ItemID = 20;
        std::memcpy(Sword.Name, "長劍", 4);
        std::string Bytes(4, '\0');
        Bytes[2] = 2;
        Bytes.append(reinterpret_cast<const char*>(&Herb), sizeof(Herb));
        Bytes.append(reinterpret_cast<const char*>(&Sword), sizeof(Sword));
        ZkTest::WriteFile(ManagerTables::DataPath("Object.dat"), Bytes);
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
} // namespace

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
