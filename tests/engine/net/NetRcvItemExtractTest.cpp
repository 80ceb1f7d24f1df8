// The extraction store's messages (151/19): the whole list with the bag's
// enhancement values, a list cut by its third entry, the count-down, the
// cancel, the refusals and a collected product.
#include "ItemNetFixture.h"
#include "RcvLogLines.h"

#include "items/FXqExtractMgr.h"

namespace NetRcvItemExtractTestLocal
{
using ItemNet::Le;

class NetRcvItemExtractTest : public ItemNetWorld
{
protected:
    enum : WORD
    {
        BLADE = 12100, // type 12, rank 3
        GEM = 38101,
    };
    void AddItems(std::vector<_ZK_ItemDataType>& Records) const override
    {
        Records.push_back(Item(BLADE, "寶刀", 12));
        Records.back().Rank = 3;
        Records.push_back(Item(GEM, "寶石", 80));
    }
    void SetUp() override
    {
        ItemNetWorld::SetUp();
        Store = Mgr->m_FXqExtractMgr;
        GUI->Log.clear();
    }
    static std::string Entry(BYTE L, BYTE B, WORD I, WORD T)
    {
        return Le(L, 1) + Le(B, 1) + Le(I, 2) + Le(T, 2);
    }
    static ExtractList Occupied(BYTE L)
    {
        ExtractList E{};
        E.SlotNo = L;
        E.ItemID = BLADE;
        return E;
    }
    void SendKind(BYTE Kind, const std::string& Fields) { Send(19, Le(Kind, 1) + Fields); }
    const ExtractList& Slot(int L) const { return *Store->GetExtractListData(L - 1); }
    // The texts as Big5, the form of the tests' literals.
    std::string TimeText(int L) const { return ZkTest::Big5(FString(Slot(L).TimeText)); }
    std::string Name(int L) const { return ZkTest::Big5(FString(Slot(L).Name)); }

    FXqExtractMgr* Store = nullptr;
};

// An entry takes the enhancement value of its bag slot; a bag slot outside
// the bag takes none. Seconds 0 is a finished entry.
TEST_F(NetRcvItemExtractTest, TheWholeListStoresEachSlotWithItsTexts)
{
    PutInBag(4, BLADE);
    Bag(4).Value = 9;
    SendKind(1, Le(3, 1) + Entry(1, 4, BLADE, 61) + Entry(3, 201, BLADE, 0) + Entry(2, 0, BLADE, 5));
    EXPECT_EQ(Slot(1).ItemID, BLADE);
    EXPECT_EQ(Slot(1).ObjIdx, 4);
    EXPECT_EQ(Slot(1).WDValue, 9);
    EXPECT_EQ(Slot(1).State, ExtractList::STATE_Running);
    EXPECT_EQ(TimeText(1), "01時01分");
    EXPECT_EQ(Name(1), "極品的寶刀");
    EXPECT_EQ(Slot(3).WDValue, 0);
    EXPECT_EQ(Slot(3).State, ExtractList::STATE_Finished);
    EXPECT_EQ(TimeText(3), "----");
    EXPECT_EQ(Slot(2).WDValue, 0);
    EXPECT_EQ(Store->GetExtractListNum(), 3);
    EXPECT_TRUE(GUI->Log.empty());
}

// A third entry of list number 0 (one byte) or of item 0 (four bytes) ends
// the list and frees every slot, without the texts; a third entry cut off
// by the payload's end drops the message.
TEST_F(NetRcvItemExtractTest, AListEndedOrCutByItsThirdEntry)
{
    const std::string Two = Entry(1, 4, BLADE, 61) + Entry(2, 5, BLADE, 3);
    const std::string Ends[] = {Le(0, 1), Le(3, 1) + Le(4, 1) + Le(0, 2)};
    for (const std::string& End : Ends)
    {
        Store->SetExtractListData(5, Occupied(6));
        SendKind(1, Le(3, 1) + Two + End);
        EXPECT_EQ(Slot(1).ItemID, 0);
        EXPECT_EQ(Slot(6).ItemID, 0);
        EXPECT_EQ(Store->GetExtractListNum(), 0);
    }

    FRcvLogLines Log;
    Log.Capture();
    Store->SetExtractListData(5, Occupied(6));
    SendKind(1, Le(3, 1) + Two + Entry(3, 4, BLADE, 1).substr(0, 5));
    Log.Release();
    EXPECT_EQ(Slot(1).ItemID, 0) << "nothing stored";
    EXPECT_EQ(Slot(6).ItemID, BLADE) << "nothing cleared";
    ASSERT_EQ(Log.Lines.size(), 1u);
    EXPECT_NE(Log.Lines[0].find("dropped"), std::string::npos);
}

TEST_F(NetRcvItemExtractTest, CountDownCancelAndProductMatchTheirSlot)
{
    SendKind(1, Le(2, 1) + Entry(1, 4, BLADE, 30) + Entry(2, 5, BLADE, 30));
    SendKind(2, Le(1, 1) + Le(9, 1)); // another bag slot
    EXPECT_EQ(Slot(1).State, ExtractList::STATE_Running);
    SendKind(2, Le(1, 1) + Le(4, 1));
    EXPECT_EQ(Slot(1).State, ExtractList::STATE_Finished);
    EXPECT_EQ(Slot(1).Minutes, 0);

    SendKind(7, Le(2, 1) + Le(GEM, 2) + Le(0, 2) + Le(GEM, 2) + Le(2, 1)); // another item
    EXPECT_EQ(Slot(2).ItemID, BLADE);
    EXPECT_TRUE(Hud().empty());
    SendKind(7, Le(2, 1) + Le(BLADE, 2) + Le(0, 2) + Le(GEM, 2) + Le(2, 1));
    EXPECT_EQ(Slot(2).ItemID, 0);
    SendKind(3, Le(1, 1) + Le(4, 1) + Le(0, 2));
    EXPECT_EQ(Slot(1).ItemID, 0);
    EXPECT_EQ(Hud(), (std::vector<std::string>{"hud 成功提煉出寶石2個 5", "hud 極品的寶刀已經取消提煉！ 5"}));
}

TEST_F(NetRcvItemExtractTest, RefusalsShowTheirReasons)
{
    const struct
    {
        BYTE Kind;
        std::string Fields;
        const char* Line;
    } Cases[] = {
        {4, "", "hud 取消提煉失敗 5"},
        {5, Le(1, 1), "hud 提煉空間已滿 5"},
        {5, Le(4, 1), "hud 物品種類不符 5"},
        {5, Le(5, 1), nullptr},
        {6, Le(2, 1), "hud 倒數時間未結束 5"},
        {6, Le(4, 1), nullptr},
        {8, "", nullptr},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(int(C.Kind));
        GUI->Log.clear();
        SendKind(C.Kind, C.Fields);
        EXPECT_EQ(Hud(), C.Line ? std::vector<std::string>{C.Line} : std::vector<std::string>{});
    }
}
} // namespace NetRcvItemExtractTestLocal
