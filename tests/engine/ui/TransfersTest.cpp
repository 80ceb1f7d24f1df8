// The teleports of the scenario tree and the world map: which bag item pays,
// the money path and its price, the question's box, and what yes and no do.
#include "AutoUseFixture.h"

#include <gtest/gtest.h>

namespace TransfersTestLocal
{
class Transfers : public AutoUseWorld
{
protected:
    void Answer(bool bYes)
    {
        FZkGUIDataMgr::FAnswerProc Proc = bYes ? Data->MsgBoxYes : Data->MsgBoxNo;
        ASSERT_NE(Proc, nullptr);
        Proc();
    }
};

// The scenario transfer pays with the first item of binding 2, else the
// last transfer item; without one with money when it reaches the price
// (strictly below is refused); yes sends destination, slot and item.
TEST_F(Transfers, ScenarioTransferPaysWithTheRightItemOrMoney)
{
    const struct
    {
        const char* Case;
        std::vector<std::pair<INT, WORD>> Bag;
        INT Money;
        bool bAsked;
        BYTE Slot;
        WORD ItemID;
    } Cases[] = {
        {"binding 2 wins",
         {{0, SCROLL_BIND1}, {3, SCROLL_BIND2}, {5, SCROLL_BIND0}},
         0,
         true,
         4,
         SCROLL_BIND2},
        {"else the last", {{0, SCROLL_BIND1}, {5, SCROLL_BIND0}}, 0, true, 6, SCROLL_BIND0},
        {"money at the price", {{2, MAP_SCROLL}}, SCENARIO_PRICE, true, 0, 0},
        {"money below the price", {}, SCENARIO_PRICE - 1, false, 0, 0},
    };
    for (const auto& C : Cases)
    {
        *Bag = _ZK_RoleObjType{};
        Bag->Capacity = 36;
        for (auto [Place, ID] : C.Bag)
            Put(Place, ID);
        Role().Attrib.Money = C.Money;
        GUI->Log.clear();
        Net->Calls.clear();
        Data->ScenarioTransfer(321);
        EXPECT_EQ(IsOpen("ZKGUI.ZK_YNBox"), C.bAsked) << C.Case;
        if (!C.bAsked)
        {
            EXPECT_TRUE(Logged("hud 身上大洋不足! 3")) << C.Case;
            continue;
        }
        EXPECT_TRUE(Logged("modal ZKGUI.XQ_ScenarioTreeContextMenu ZKGUI.ZK_YNBox")) << C.Case;
        if (C.ItemID == SCROLL_BIND2)
        {
            EXPECT_TRUE(Logged("使用傳送功能將扣除綁定傳送符一個，確定要前往？")) << C.Case;
        }
        if (C.ItemID == 0)
        {
            EXPECT_TRUE(Logged("使用傳送功能將扣除大洋50點，確定要前往？")) << C.Case;
        }
        Answer(true);
        EXPECT_EQ(Sent("ScenarioTransfer"),
                  (std::vector<FNetCall>{{"Send_ScenarioTransfer", {321, C.Slot, C.ItemID}}}))
            << C.Case;
        FZkGUIDataMgr::CloseYesNoBox();
    }
}

// The world map pays with its first map item, else with money as item 16 in
// slot 0; no only closes the box.
TEST_F(Transfers, WorldMapTransferAndTheNoAnswer)
{
    Put(1, SCROLL_BIND1);
    Put(4, MAP_SCROLL);
    Put(6, MAP_SCROLL);
    Data->WorldMapTransfer(7);
    EXPECT_TRUE(Logged("modal ZKGUI.WorldMap ZKGUI.ZK_YNBox"));
    Answer(true);
    FZkGUIDataMgr::CloseYesNoBox();

    *Bag = _ZK_RoleObjType{};
    Bag->Capacity = 36;
    Role().Attrib.Money = MAP_PRICE;
    Data->WorldMapTransfer(9);
    EXPECT_TRUE(Logged("使用傳送功能將扣除大洋40點，確定要前往？"));
    Answer(true);
    EXPECT_EQ(Sent("WorldMapTransfer"), (std::vector<FNetCall>{{"Send_WorldMapTransfer", {5, MAP_SCROLL, 7}},
                                                               {"Send_WorldMapTransfer", {0, 16, 9}}}));

    Net->Calls.clear();
    FZkGUIDataMgr::CloseYesNoBox();
    Data->WorldMapTransfer(9);
    ASSERT_TRUE(IsOpen("ZKGUI.ZK_YNBox"));
    Answer(false);
    EXPECT_FALSE(IsOpen("ZKGUI.ZK_YNBox"));
    EXPECT_TRUE(Net->CallsTo("WorldMapTransfer").empty());
}

// Without the cost record of the money path there is no price: nothing is
// asked and nothing is shown.
TEST_F(Transfers, NoPriceAsksNothing)
{
    ZkTest::WriteFile(ManagerTables::DataPath("RQGleaf.dat"), std::string(4, '\0'));
    Data->ReadCostGLeafData();
    Role().Attrib.Money = 1000;
    Data->ScenarioTransfer(1);
    Data->WorldMapTransfer(1);
    EXPECT_FALSE(IsOpen("ZKGUI.ZK_YNBox"));
    EXPECT_TRUE(Huds().empty());
}
} // namespace TransfersTestLocal
