// The items of the world entry (login sub 4): the bag's records counted into
// the item manager's counters and the 39999 total, slots outside the bag
// skipped and uncounted, and a bag list longer than its message applying
// nothing.
#include "../LoginFixture.h"
#include "../ManagerTables.h"
#include "WireBytes.h"

#include "data/ZKNetRcv.h"
#include "game/manager/FZkGameMgr.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "net/NetCodes.h"

#include <cstring>
#include <tuple>
#include <vector>

namespace
{
using Wire::Le;

enum : WORD
{
    HERB = 500,    // stackable
    BLADE = 501,   // one a slot
    TOKEN = 39999, // counted by the game manager
    UNKNOWN = 502, // no definition
};

class NetRcvItemLoginTest : public LoginTest
{
protected:
    void SetUp() override
    {
        WriteItems();
        LoginTest::SetUp();
    }
    void TearDown() override
    {
        LoginTest::TearDown();
        ManagerTables::RemoveFile("Object.dat");
    }
    static void WriteItems()
    {
        std::string Bytes(4, '\0');
        Bytes[2] = 3;
        for (const auto& [ID, Stack] : {std::pair<WORD, BYTE>{HERB, 1}, {BLADE, 0}, {TOKEN, 1}})
        {
            _ZK_ItemDataType R{};
            R.ItemID = ID;
            R.StackMode = Stack;
            R.StackMax = Stack ? 99 : 1;
            Bytes.append(reinterpret_cast<const char*>(&R), sizeof(R));
        }
        ZkTest::WriteFile(ManagerTables::DataPath("Object.dat"), Bytes);
    }
    // The world entry with these bag records {slot, item, stack count}
    // under a bag count of Count (the records' number when -1).
    static std::string Entry(const std::vector<std::tuple<BYTE, WORD, WORD>>& Bag, INT Count = -1)
    {
        std::string P(103, '\0');
        P += '\0'; // no equipment
        P += static_cast<char>(Count < 0 ? static_cast<INT>(Bag.size()) : Count);
        for (const auto& [Slot, Item, Stack] : Bag)
            P += Le(Slot, 1) + Le(Item, 2) + std::string(13, '\0') + Le(Stack, 4) + '\0';
        P += Le(0, 2) + std::string(2, '\0') + std::string(7, '\0') + '\0' + Le(0, 2);
        return P;
    }
    void Enter(const std::string& Payload)
    {
        FSMessagePacket P = Packet(ZKMSG_Login, 4, Payload);
        FZKNetRcv().RCV_Login(P);
    }
    WORD Count(WORD ItemID) const { return Mgr->m_FZkItemMgr->ItemCounts[ItemID]; }
};

TEST_F(NetRcvItemLoginTest, TheBagIsCountedByStackOrByRecord)
{
    Mgr->m_FZkItemMgr->ItemCounts[BLADE] = 9; // from an earlier session
    Mgr->Item39999Count = 9;
    Enter(Entry({{1, HERB, 5},
                 {2, HERB, 7},
                 {3, BLADE, 4},
                 {4, BLADE, 1},
                 {5, TOKEN, 3},
                 {6, TOKEN, 2},
                 {7, UNKNOWN, 6},
                 {200, BLADE, 1}}));
    EXPECT_EQ(Count(HERB), 12);
    EXPECT_EQ(Count(BLADE), 3) << "one for each record, whatever its count";
    EXPECT_EQ(Count(TOKEN), 5);
    EXPECT_EQ(Count(UNKNOWN), 0);
    EXPECT_EQ(Mgr->Item39999Count, 5);
    EXPECT_EQ(Mgr->GetMyObjData()->Items[199].ItemID, BLADE) << "slot 200 is the last bag record";
    EXPECT_TRUE(GUI->Saw("update ZKGUI.XQ_Item 3"));
    EXPECT_TRUE(GUI->Saw("update ZKGUI.XQ_Item 2"));
}

TEST_F(NetRcvItemLoginTest, SlotsOutsideTheBagAreSkippedAndNotCounted)
{
    Enter(Entry({{0, HERB, 5}, {201, HERB, 7}, {255, TOKEN, 3}, {1, HERB, 1}}));
    EXPECT_EQ(Count(HERB), 1);
    EXPECT_EQ(Mgr->Item39999Count, 0);
    EXPECT_EQ(Mgr->GetMyObjData()->Items[0].Quantity, 1u);
}

TEST_F(NetRcvItemLoginTest, ABagCountPastTheMessageAppliesNothing)
{
    Mgr->m_FZkItemMgr->ItemCounts[HERB] = 2;
    Mgr->GetMyObjData()->Items[0].ItemID = BLADE;
    Enter(Entry({{1, HERB, 5}, {2, HERB, 7}}, 3));
    EXPECT_EQ(Count(HERB), 2);
    EXPECT_EQ(Mgr->GetMyObjData()->Items[0].ItemID, BLADE);
    EXPECT_NE(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_InWorld);
}
} // namespace
