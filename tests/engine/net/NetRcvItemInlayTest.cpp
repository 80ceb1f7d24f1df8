// The inlay, fusion and refine results (151/8, 10, 14, 15, 26): the records
// they rewrite, the refinement levels fusion and refine carry over, the
// slots outside the bag that are skipped, and the texts by code.
#include "ItemNoticeFixture.h"

namespace NetRcvItemInlayTestLocal
{
using ItemNet::Le;
using ItemNet::Slot;

// Sends the result messages of fusion, refine, inlay removal, hole drilling and gem digging, and
// checks the bag records, the chat and HUD lines and the page refreshes that follow. A fusion or
// refine message holds only a result code; the two slots come from FusionSlotX and FusionSlotY in
// the GUI data, so a test has to call Put and Fuse before Send. Successful removal and drilling
// messages carry their own slot and record instead. GUI->Log and GUI->Chat pile up from one send
// to the next, so they are cleared before a check that must see one message alone.
class NetRcvItemInlayTest : public ItemNoticeWorld
{
protected:
    void Fuse(BYTE X, BYTE Y)
    {
        GUIData->FusionSlotX = X;
        GUIData->FusionSlotY = Y;
    }
};

using FLines = std::vector<std::string>;

TEST_F(NetRcvItemInlayTest, FusionGivesXTheValueOfYsLevelPlusThreeOnlyForLevelledKinds)
{
    const struct
    {
        WORD X;
        INT YLevel;
        // The sum is not clamped: Y at level 8 gives 11, and X gets 0 rather than the value of
        // level 10. X starts at 55, so the CHARM row shows a value left alone and not one set to
        // 0.
        WORD Expected;
    } Cases[] = {
        {BLADE, 4, LevelValue(7)},  // kind 12
        {ARMOUR, 0, LevelValue(3)}, // kind 21
        {BLADE, 7, LevelValue(10)}, // the top level
        {BLADE, 8, 0},              // level 11 has no value
        {CHARM, 4, 55},             // kind 30 keeps its value
    };
    for (const auto& C : Cases)
    {
        Put(3, C.X, 55);
        Put(8, BLADE, LevelValue(C.YLevel));
        Fuse(3, 8);
        GUI->Log.clear();
        Send(14, Le(0, 1));
        EXPECT_EQ(Bag(3).Value, C.Expected) << C.X << " with Y at level " << C.YLevel;
        EXPECT_EQ(Bag(8).Value, LevelValue(C.YLevel)) << "Y stays as it was";
        EXPECT_TRUE(Updated("ZKGUI.XQ_Item", 2));
    }
}

TEST_F(NetRcvItemInlayTest, RefinePassesXsLevelInlaysAndDurabilityToY)
{
    // X and Y differ in level, inlays and both durabilities, so each field that passes over shows
    // on its own, while the item ID shows that Y keeps its kind.
    Put(2, ARMOUR, LevelValue(5), 301, 302, 40, 60);
    Put(6, BLADE, LevelValue(1), 0, 0, 10, 20);
    Fuse(2, 6);
    Send(15, Le(0, 1));
    const _ZK_ObjType& Y = Bag(6);
    EXPECT_EQ(Y.ItemID, BLADE);
    EXPECT_EQ(Y.Value, LevelValue(5));
    EXPECT_EQ(Y.InlayEff[0], 301);
    EXPECT_EQ(Y.InlayEff[1], 302);
    EXPECT_EQ(Y.Durability, 40);
    EXPECT_EQ(Y.MaxDurability, 60);
    EXPECT_EQ(Bag(2).Value, LevelValue(5)) << "X is not changed";

    // A kind-30 X passes its inlays and durability but not its value.
    Put(2, CHARM, LevelValue(5), 401, 0, 7, 9);
    // Fuse is not called again: slots 2 and 6 must still be set after the first refine, or this
    // second message would find no X and no Y.
    Put(6, BLADE, LevelValue(1));
    Send(15, Le(0, 1));
    EXPECT_EQ(Bag(6).Value, LevelValue(1));
    EXPECT_EQ(Bag(6).InlayEff[0], 401);
    EXPECT_EQ(Bag(6).Durability, 7);
    EXPECT_EQ(Bag(6).MaxDurability, 9);
}

TEST_F(NetRcvItemInlayTest, FusionAndRefineWithoutXLeaveTheBagAsItIsButRefreshIt)
{
    const struct
    {
        WORD XItem;
        BYTE X, Y;
    } Cases[] = {
        {0, 2, 6},      // X empty: no definition
        {ARMOUR, 0, 6}, // the page keeps no X
        {ARMOUR, 2, 0}, // nor Y
        {ARMOUR, 201, 6},
    };
    for (const auto& C : Cases)
        for (BYTE Sub : {14, 15})
        {
            // Both records are written afresh for each message. In the first row slot 2 has no
            // item ID but still holds a level value and inlay 301, so a handler that looked at
            // those fields instead of the ID would change Y.
            Put(2, C.XItem, LevelValue(5), 301, 0, 40, 60);
            Put(6, BLADE, LevelValue(1), 0, 0, 10, 20);
            Fuse(C.X, C.Y);
            GUI->Log.clear();
            Send(Sub, Le(0, 1));
            EXPECT_EQ(Bag(2).Value, LevelValue(5)) << int(Sub) << " " << int(C.X) << " " << int(C.Y);
            EXPECT_EQ(Bag(6).Value, LevelValue(1));
            EXPECT_EQ(Bag(6).InlayEff[0], 0);
            EXPECT_TRUE(Updated("ZKGUI.XQ_Item", 2));
        }
}

TEST_F(NetRcvItemInlayTest, FailureCodesTellTheirTextAndTouchNoRecord)
{
    const struct
    {
        // The two messages number the same texts differently: the wrong-pair text is code 5 for
        // fusion but 6 for refine, and the level text is 6 against 7. Code 7 is therefore silent
        // for fusion only.
        BYTE Sub, Code;
        const char* Text; // null: nothing
    } Cases[] = {
        {14, 1, "物品鎖定或封印中"},
        {14, 2, "租借物品無法融合或精鍊"},
        {14, 5, "配對錯誤"},
        {14, 6, "等級不符"},
        {14, 7, nullptr},
        {15, 6, "配對錯誤"},
        {15, 7, "等級不符"},
        {15, 8, nullptr},
        {15, 255, nullptr},
    };
    // These records would pass level 5 and inlay 301 to Y if a refine failure code were taken for
    // a success.
    Put(2, SWORD, LevelValue(5), 301);
    Put(6, BLADE, LevelValue(1));
    Fuse(2, 6);
    for (const auto& C : Cases)
    {
        GUI->Chat.clear();
        GUI->Log.clear();
        Send(C.Sub, Le(C.Code, 1));
        EXPECT_EQ(Chat(), C.Text ? FLines{std::string("0 ") + C.Text} : FLines{})
            << int(C.Sub) << " code " << int(C.Code);
        // Unlike code 0, a failure does not even refresh the bag page.
        EXPECT_TRUE(GUI->Log.empty());
    }
    EXPECT_EQ(Bag(2).Value, LevelValue(5));
    EXPECT_EQ(Bag(6).Value, LevelValue(1));
    EXPECT_EQ(Bag(6).InlayEff[0], 0);
}

TEST_F(NetRcvItemInlayTest, RemovedInlaysAndDrilledHolesStoreTheRecordInsideTheBag)
{
    Send(8, Le(1, 1) + Le(4, 1) + Slot(SWORD, 1, 50, 60));
    EXPECT_EQ(Bag(4).ItemID, SWORD);
    EXPECT_EQ(Bag(4).Durability, 50);
    EXPECT_EQ(Hud(), FLines{"hud 已消除了一個鑲嵌效果! 3"});
    EXPECT_EQ(Chat(), FLines{"0 已消除了一個鑲嵌效果!"});
    EXPECT_TRUE(Updated("ZKGUI.XQ_Item", 2));

    GUI->Log.clear();
    GUI->Chat.clear();
    Send(10, Le(1, 1) + Le(5, 1) + Slot(SWORD));
    EXPECT_EQ(Bag(5).ItemID, SWORD);
    EXPECT_EQ(Chat(), FLines{"0 你的<長劍>已打造出一個完美的鑲嵌洞!"});
    EXPECT_EQ(Hud(), FLines{"hud 你的<長劍>已打造出一個完美的鑲嵌洞! 3"});

    // Slots outside 1..200 name no record; a short record changes nothing.
    PutInBag(1, MEDICINE);
    // Slots 1 and 200 are filled because a slot 0 or 201 pulled back into range would overwrite
    // them. Slot 1 is also the target of the cut record below.
    PutInBag(200, MEDICINE);
    for (BYTE Sub : {8, 10})
    {
        Send(Sub, Le(1, 1) + Le(0, 1) + Slot(SWORD));
        Send(Sub, Le(1, 1) + Le(201, 1) + Slot(SWORD));
        Send(Sub, Le(1, 1) + Le(1, 1) + Slot(SWORD).substr(0, 19));
    }
    EXPECT_EQ(Bag(1).ItemID, MEDICINE);
    EXPECT_EQ(Bag(200).ItemID, MEDICINE);
}

TEST_F(NetRcvItemInlayTest, FailedRemovalsAndHolesNameTheDrilledItemWhenThereIsOne)
{
    Send(8, Le(0, 1));
    EXPECT_EQ(Hud(), FLines{"hud 消除鑲嵌效果失敗! 3"});

    GUI->Log.clear();
    Send(10, Le(2, 1));
    EXPECT_EQ(Hud(), FLines{"hud 裝備打洞失敗! 3"}) << "the page keeps no item";
    EXPECT_TRUE(Chat().empty());

    GUI->Log.clear();
    // The failure message brings no slot or item, so the name in its text can come only from the
    // ID kept here.
    GUI->HoleDrillItemID = BLADE;
    Send(10, Le(2, 1));
    EXPECT_EQ(Chat(), FLines{"0 對<柳葉刀>打造鑲嵌洞失敗"});
    EXPECT_EQ(Hud(), FLines{"hud 對<柳葉刀>打造鑲嵌洞失敗 3"});

    // A success for an item without a definition stores it and says nothing.
    GUI->Log.clear();
    GUI->Chat.clear();
    // The record must be stored before, or regardless of, the lookup of the item's name, since a
    // missing definition stops only the texts.
    Send(10, Le(1, 1) + Le(7, 1) + Slot(12345));
    EXPECT_EQ(Bag(7).ItemID, 12345);
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_TRUE(Chat().empty());
}

TEST_F(NetRcvItemInlayTest, GemDiggingNamesTheGemAndAlwaysRefreshesTheTransferPage)
{
    Send(26, Le(1, 1) + Le(GEM, 2));
    EXPECT_EQ(Hud(), FLines{"hud 已成功挖掘了一個<紅寶石>! 3"});
    EXPECT_EQ(Chat(), FLines{"0 已成功挖掘了一個<紅寶石>!"});
    EXPECT_TRUE(Updated("ZKGUI.JQ_TransItem", 0));

    // A failure has a text, while an unlisted result code and a gem ID without a definition have
    // none; the page is refreshed after each of them.
    for (const auto& [Payload, Line] :
         {std::pair{Le(2, 1), FLines{"hud 挖掘寶石失敗! 3"}}, std::pair{Le(3, 1), FLines{}},
          std::pair{Le(1, 1) + Le(999, 2), FLines{}}})
    {
        GUI->Log.clear();
        Send(26, Payload);
        EXPECT_EQ(Hud(), Line);
        EXPECT_TRUE(Updated("ZKGUI.JQ_TransItem", 0));
        EXPECT_FALSE(Updated("ZKGUI.XQ_Item", 2));
    }
}
} // namespace NetRcvItemInlayTestLocal
