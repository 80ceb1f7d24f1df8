// The own bag changed slot by slot (player-info sub id 2): items gained and
// told, slots changed or emptied with the item counters in step, a full
// bag, single fields of a slot, equipment wear, the ending every kind
// shares, and counted records or slot bytes that do not fit applying
// nothing.
#include "../ui/BagFixture.h"
#include "WireBytes.h"

#include "data/ZKNetRcv.h"
#include "game/hooks/BaseGUIController.h"
#include "net/NetCodes.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvOwnBag.h"
#include "items/FWTreasureMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"

#include <functional>

namespace NetRcvOwnBagTestLocal
{
using Wire::Le;

// A slot byte and the 20-byte item slot, as kinds 1 and 2 carry them.
std::string Record(BYTE Slot, WORD ItemID, DWORD Quantity = 1, BYTE State = 0)
{
    // The parts add up to 21 bytes: 1 for the slot, 2 for the item, 12 zeros, 1 for the state, 4
    // for the quantity and a closing zero. Tests rely on that sum: substr(0, 20) is one byte
    // short, and substr(1) is a bare item slot.
    return Le(Slot, 1) + Le(ItemID, 2) + std::string(12, '\0') + Le(State, 1) + Le(Quantity, 4) + '\0';
}

class NetRcvOwnBagTest : public BagWorld
{
protected:
    void SetUp() override
    {
        BagWorld::SetUp();
        Own = new FZkPlayer();
        Own->RoleID = 7;
        Mgr->m_FZkRoleMgr->AddPlayer(Own);
        Mgr->SetMyPlayer(Own);
        ZkRcvForgetLoggedMessages();
        // These two globals outlive a test, so they are zeroed here; otherwise the slots noted by
        // one test could satisfy or break another.
        GZkSpecialSlotA = GZkSpecialSlotB = 0;
    }
    // The kind byte leads the payload under sub id 2, so Rest holds just the fields of that kind,
    // and an empty Rest is a message with no fields.
    void Send(BYTE Kind, const std::string& Rest)
    {
        const std::string Payload = Le(Kind, 1) + Rest;
        FSMessagePacket P = Wire::Packet(ZKMSG_PlayerInfo, 2, Payload);
        FZKNetRcv().RCV_PlayerInfo(P);
    }
    WORD Count(WORD ItemID) const { return Items->ItemCounts[ItemID]; }
    // Slots on the wire count from 1 and the array from 0. There is no range check, so S must lie
    // between 1 and 200.
    _ZK_ObjType& Slot(INT S) { return Bag->Items[S - 1]; }
    FZkPlayer* Own = nullptr;
};

TEST_F(NetRcvOwnBagTest, GainedItemsAreStoredCountedToldAndWeighed)
{
    // The leading byte announces two records, and the records follow without a separator.
    Send(1, Le(2, 1) + Record(3, HERB, 5) + Record(4, SWORD));
    EXPECT_EQ(Slot(3).ItemID, HERB);
    EXPECT_EQ(Slot(4).ItemID, SWORD);
    EXPECT_EQ(Count(HERB), 5);
    EXPECT_EQ(Count(SWORD), 1);
    EXPECT_EQ(GUI->Chat, (std::vector<std::string>{"0 < 獲得物品：藥草 >", "0 < 獲得物品：長劍 >"}));
    EXPECT_TRUE(GUI->Of("hud").empty()) << "the payload ends after the records: no source";
    // Five herbs weigh 10 and the sword 7, so a herb weighs 2 and the weight goes by quantity, not
    // by slot.
    EXPECT_EQ(Bag->Weight, 10 + 7);
    EXPECT_EQ(Bag->ItemCount, 2);
    EXPECT_TRUE(GUI->Saw("update ZKGUI.VORN_QuestTrack 0"));
    EXPECT_TRUE(GUI->Saw("update ZKGUI.JQ_Closet 2"));
    EXPECT_TRUE(GUIData->bBagChanged);
    EXPECT_TRUE(GUI->RefreshFlags & UBaseGUIController::REFRESH_Bag);
    EXPECT_EQ(Items->PickUps.Num(), 0);

    // The stack grows by three; the source byte asks for the HUD line too.
    Send(1, Le(1, 1) + Record(3, HERB, 8) + Le(2, 1));
    // A record carries the new size of the stack, not the gain: going from 5 to 8 adds 3 to the
    // counter. Adding the whole quantity would give 13.
    EXPECT_EQ(Count(HERB), 8);
    EXPECT_EQ(GUI->Of("hud").back(), "hud < 獲得物品：藥草 > 3");
}

TEST_F(NetRcvOwnBagTest, MutedGainsStayOutOfTheChatButAreCounted)
{
    const struct
    {
        WORD ItemID;
        std::function<void()> Arrange;
        bool bTold;
    } Cases[] = {
        {GATHERED, [] {}, true},
        {GATHERED,
         [&]
         {
             Mgr->UserSetting.MinerStone = 1;
             Own->RoleState = FZkPlayer::STATE_CollectA;
         },
         false},
        {GATHERED, [&] { GUIData->bGatherFilter = 1; }, false},
        {KIND80, [] {}, false},
        {NOT_DEFINED, [] {}, false},
    };
    for (const auto& C : Cases)
    {
        // Chat and all three settings return to neutral before a case arranges its own, so no case
        // inherits the mute of the one before.
        GUI->Chat.clear();
        Mgr->UserSetting.MinerStone = 0;
        Own->RoleState = 0;
        GUIData->bGatherFilter = 0;
        C.Arrange();
        // The counter of GATHERED grows through the first three cases (2, 4, 6), so each case is
        // measured against its own starting value.
        const WORD Before = Count(C.ItemID);
        Send(1, Le(1, 1) + Record(9, C.ItemID, 2));
        EXPECT_EQ(Slot(9).ItemID, C.ItemID);
        EXPECT_EQ(GUI->Chat.size(), C.bTold ? 1u : 0u) << C.ItemID;
        if (C.ItemID != NOT_DEFINED)
        {
            EXPECT_EQ(Count(C.ItemID), Before + 2) << C.ItemID;
        }
        // The slot is emptied directly, which leaves the counter alone. If the item stayed, the
        // next record with the same item and quantity would be a gain of 0 and the check for two
        // more would fail.
        Slot(9) = _ZK_ObjType{};
    }
    EXPECT_EQ(Count(NOT_DEFINED), 0) << "an item without a definition changes no counter";
}

TEST_F(NetRcvOwnBagTest, CountedRecordsThatDoNotFitApplyNothingAndForeignSlotsArePassedOver)
{
    // Each case with bytes begins with a record for slot 3, complete or cut short, so applying
    // records before the whole count is checked would show up there.
    const std::string Cases[] = {
        Le(2, 1) + Record(3, HERB, 5),                      // two announced, one sent
        Le(1, 1) + Record(3, HERB, 5).substr(0, 20),        // one byte short
        Le(255, 1) + Record(3, HERB, 5) + Record(4, SWORD), // a count far past the payload
        "",                                                 // no count
    };
    for (BYTE Kind : {1, 2})
        for (const std::string& Rest : Cases)
        {
            Send(Kind, Rest);
            EXPECT_EQ(Slot(3).ItemID, 0) << int(Kind) << " of " << Rest.size() << " bytes";
            EXPECT_EQ(Count(HERB), 0);
            EXPECT_FALSE(GUIData->bBagChanged);
        }
    // The count of 3 includes the two foreign records. They must be stepped over at full length,
    // or the record for slot 5 would be read from the wrong place.
    Send(1, Le(3, 1) + Record(0, HERB, 5) + Record(201, HERB, 5) + Record(5, HERB, 5));
    EXPECT_EQ(Slot(5).ItemID, HERB);
    EXPECT_EQ(Count(HERB), 5) << "slots 0 and 201 name nothing";
}

TEST_F(NetRcvOwnBagTest, ChangedSlotsKeepTheCountersInStepAndNeverBelowZero)
{
    // Slots 1 and 3 both hold herbs, 6 and 2, so the counter covers the whole bag. The last record
    // also carries state 1, which is the lock that has to go later.
    Send(1, Le(3, 1) + Record(1, HERB, 6) + Record(2, SWORD) + Record(3, HERB, 2, 1));
    ASSERT_EQ(Count(HERB), 8);
    Send(2, Le(1, 1) + Record(1, HERB, 4)); // the same item, two fewer
    EXPECT_EQ(Count(HERB), 6);
    Send(2, Le(1, 1) + Record(2, 0)); // the sword leaves
    EXPECT_EQ(Count(SWORD), 0);
    // The counter is forced below the stack it should cover: taking 2 from 1 must stop at 0, where
    // a plain WORD subtraction would wrap to 65535.
    Items->ItemCounts[HERB] = 1;
    Send(2, Le(1, 1) + Record(3, 0)); // a stack of two leaves a count of one
    EXPECT_EQ(Count(HERB), 0);
    EXPECT_TRUE(GUI->Saw("unlock 3")) << "its lock went with it";
    // What remains is the stack of 4 herbs in slot 1, at 2 each.
    EXPECT_EQ(Bag->Weight, 8);

    // Put counts from 0, so these land in slots 7 and 8. Emptying them records the slot number in
    // a global for each item ID, and the counter of 0xFFFF keeps its 3.
    Put(6, 0xFFFF);
    Put(7, 0xFFFC);
    Items->ItemCounts[0xFFFF] = 3;
    Send(2, Le(2, 1) + Record(7, 0) + Record(8, 0));
    EXPECT_EQ(GZkSpecialSlotB, 7);
    EXPECT_EQ(GZkSpecialSlotA, 8);
    EXPECT_EQ(Count(0xFFFF), 3);
}

TEST_F(NetRcvOwnBagTest, AFullBagIsToldInYellow)
{
    Send(3, "");
    EXPECT_EQ(GUI->Of("latest").back(), "latest 負重或空間已滿,無法獲得物品! 3");
}

TEST_F(NetRcvOwnBagTest, SingleFieldsOfASlot)
{
    Put(4, SWORD);
    // The fields of kind 5 are the slot, a field number and the values of that field. Here field 1
    // sets the state.
    Send(5, Le(5, 1) + Le(1, 1) + Le(16, 1));
    EXPECT_EQ(Slot(5).State, 16);
    EXPECT_TRUE(GUI->Saw("lock 5 2"));
    Send(5, Le(5, 1) + Le(1, 1) + Le(0, 1));
    EXPECT_TRUE(GUI->Saw("unlock 5"));
    Send(5, Le(5, 1) + Le(2, 1) + Le(60, 1) + Le(0, 1));
    EXPECT_EQ(Slot(5).MaxDurability, 60);
    EXPECT_EQ(Slot(5).Durability, 0);
    EXPECT_TRUE(GUI->Saw("update ZKGUI.JQ_TransItem 7"));
    Send(5, Le(5, 1) + Le(3, 1) + Le(321, 2));
    EXPECT_EQ(Slot(5).Value, 321);
    // The index inside a field also counts from 1, so index 2 lands in element 1.
    Send(5, Le(5, 1) + Le(5, 1) + Le(2, 1) + Le(77, 2));
    EXPECT_EQ(Slot(5).InlayEff[1], 77);
    Send(5, Le(5, 1) + Le(6, 1) + Le(2, 1) + Le(88, 2));
    EXPECT_EQ(Slot(5).Effect[1], 88);

    // The copy is taken after the valid changes, so the comparison covers the whole slot and would
    // also catch a value that landed in a neighbouring field.
    const _ZK_ObjType Before = Slot(5);
    const std::string NamesNothing[] = {
        Le(5, 1) + Le(5, 1) + Le(8, 1) + Le(9, 2), // past the 20-byte slot
        Le(5, 1) + Le(6, 1) + Le(3, 1) + Le(9, 2), // effect indexes are 1 and 2
        Le(0, 1) + Le(3, 1) + Le(9, 2),            // no bag slot 0
        Le(201, 1) + Le(3, 1) + Le(9, 2),
    };
    for (const std::string& Rest : NamesNothing)
        Send(5, Rest);
    EXPECT_EQ(std::memcmp(&Slot(5), &Before, sizeof(Before)), 0);
    // This is the last bag slot; it would hold 9 if slot 201 were clamped into range instead of
    // ignored.
    EXPECT_EQ(Bag->Items[199].Value, 0);

    // Field 4 replaces the whole item slot. The record loses its first byte because the slot was
    // already named ahead of the field number.
    Send(5, Le(5, 1) + Le(4, 1) + Record(0, HERB, 9).substr(1));
    EXPECT_EQ(Slot(5).ItemID, HERB);
    EXPECT_EQ(Slot(5).Quantity, 9u);
}

TEST_F(NetRcvOwnBagTest, BrokenGearIsToldAndOtherFieldKindsChangeNothing)
{
    Worn(0).ItemID = SWORD;
    Worn(0).Durability = 50;
    Worn(16).ItemID = HERB; // a costume over the weapon keeps its look
    // The bytes are the place, counted from 1, the field number, the maximum and the current
    // durability. Reaching 0 is what brings up the text.
    Send(6, Le(1, 1) + Le(1, 1) + Le(60, 1) + Le(0, 1));
    EXPECT_EQ(Worn(0).MaxDurability, 60);
    EXPECT_EQ(Worn(0).Durability, 0);
    EXPECT_EQ(GUI->Of("hud").back(), "hud 裝備已損壞 5");

    // A durability of 9 makes a wrong write visible, since the next message names this place with
    // 0 but uses field number 2.
    Worn(1).Durability = 9;
    Send(6, Le(2, 1) + Le(2, 1) + Le(60, 1) + Le(0, 1));
    Send(6, Le(33, 1) + Le(1, 1) + Le(60, 1) + Le(0, 1));
    EXPECT_EQ(Worn(1).Durability, 9);
    EXPECT_EQ(GUI->Of("hud").size(), 1u);
}

TEST_F(NetRcvOwnBagTest, EveryKindCancelsAWaitingSort)
{
    for (BYTE Kind : {3, 9})
    {
        // The wait is started anew in each pass because the previous message has already cancelled
        // it.
        Put(0, HERB);
        GUIData->FreshItem(1);
        ASSERT_TRUE(GUIData->GetbFreshDelay());
        Send(Kind, "");
        EXPECT_FALSE(GUIData->GetbFreshDelay()) << int(Kind);
        EXPECT_EQ(GUI->Of("hud").back(), "hud 重整取消! 3");
    }
}

TEST_F(NetRcvOwnBagTest, NothingHappensWithoutTheItemShop)
{
    FWTreasureMgr* Shop = Mgr->m_FWTreasureMgr;
    Mgr->m_FWTreasureMgr = nullptr;
    // The log may already hold entries from the setup, so its length is compared instead of
    // expecting it to be empty.
    const size_t Logged = GUI->Log.size();
    Send(1, Le(1, 1) + Record(3, HERB, 5));
    // The shop goes back before the checks, so the teardown finds the manager as the setup left
    // it.
    Mgr->m_FWTreasureMgr = Shop;
    EXPECT_EQ(Slot(3).ItemID, 0);
    EXPECT_EQ(GUI->Log.size(), Logged);
    EXPECT_TRUE(GUI->Chat.empty());
}

TEST_F(NetRcvOwnBagTest, APendingLuckyItemIsUsedAsAnItemArrives)
{
    Mgr->m_FWTreasureMgr->AddTmpLuckyItem(HERB);
    Send(1, Le(1, 1) + Record(12, HERB, 1));
    const std::vector<FNetCall> Sent = Net->CallsTo("Send_ItemCommand");
    ASSERT_EQ(Sent.size(), 1u);
    // The command names slot 12, where the record put the item, and the item itself, so it can be
    // built only once the slot is known.
    EXPECT_EQ(Sent[0], (FNetCall{"Send_ItemCommand", {1, 1, 12, 0, static_cast<int>(HERB), 0}}));
    EXPECT_EQ(Mgr->m_FWTreasureMgr->GetTmpLuckyItemCount(), 0);
}
} // namespace NetRcvOwnBagTestLocal
