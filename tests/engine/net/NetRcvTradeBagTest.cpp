// The trade family's dispatcher and the treasure bag's messages (sub 5):
// full and partial lists of 16-byte slot records, taking a count away from a
// slot, the page refreshes, and lists that do not fit their payload.
#include "ItemNetFixture.h"
#include "RcvLogLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NetRcvTradeBagTestLocal
{
using namespace Wire;

// Feeds hand-built trade messages to the receiver and checks what they leave in the manager's
// treasure bag, the GUI's refresh log and the captured log lines. SendBag puts the action byte
// before the fields and goes through SendTrade into the family's dispatcher, so the choice by sub
// number is exercised too. Listed and List build the counted records. PutInLocker fills a slot
// with junk first, which makes bytes that a message has to clear visible.
class TreasureBagMessages : public ItemNetWorld
{
protected:
    enum : BYTE
    {
        BAG = 5,
    };
    void SetUp() override
    {
        ItemNetWorld::SetUp();
        GUI->Log.clear();
        Log.Capture();
    }
    void TearDown() override
    {
        Log.Release();
        ItemNetWorld::TearDown();
    }
    void SendTrade(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Packet(ZKMSG_TradeMisc, Sub, Payload);
        FZKNetRcv().RCV_TradeMisc(P);
    }
    void SendBag(BYTE Action, const std::string& Fields) { SendTrade(BAG, B(Action) + Fields); }
    // A listed slot as it travels: slot, item ID, bytes 2 and 3, the value,
    // the two inlay IDs, the state byte and the count.
    static std::string Listed(BYTE Slot, WORD ItemID, DWORD Count, WORD Inlay1 = 0, WORD Inlay2 = 0)
    {
        // 1 + 2 + 1 + 1 + 2 + 2 + 2 + 1 + 4 = 16 bytes. The fixed values differ from one another,
        // so a field read at the wrong offset shows.
        return B(Slot) + W(ItemID) + B(0x21) + B(0x32) + W(0x4455) + W(Inlay1) + W(Inlay2) + B(12) + D(Count);
    }
    static std::string List(const std::vector<std::string>& Records)
    {
        std::string S = B(static_cast<unsigned>(Records.size()));
        for (const std::string& R : Records)
            S += R;
        return S;
    }
    // Slots count from 1 on the wire and from 0 in the array: slot 66 is entry 65. The argument is
    // not checked.
    _ZK_ObjType& Locker(INT Slot) { return Mgr->TreasureBag[Slot - 1]; }
    void PutInLocker(INT Slot, WORD ItemID, DWORD Count)
    {
        // The filler stays in what the two assignments below do not set, such as the effects and
        // the time lock. A zero there later proves that the handler rewrote the slot whole.
        std::memset(&Locker(Slot), 0x77, sizeof(_ZK_ObjType));
        Locker(Slot).ItemID = ItemID;
        Locker(Slot).Quantity = Count;
    }

    FRcvLogLines Log;
};

TEST_F(TreasureBagMessages, OnlyTheFamilysTableIsServed)
{
    PutInLocker(1, MEDICINE, 10);
    // For the bag these two bytes would be an empty full list, which clears it. The ten medicines
    // left in slot 1 show that none of these subs got there.
    for (BYTE Sub : {0, 7, 9, 255})
        SendTrade(Sub, B(1) + B(0));
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_TRUE(Net->Calls.empty());
    EXPECT_TRUE(Log.Lines.empty());
    EXPECT_EQ(Locker(1).Quantity, 10u) << "sub 7 is not the bag";
}

TEST_F(TreasureBagMessages, AFullListReplacesTheWholeBag)
{
    PutInLocker(2, SWORD, 1);
    PutInLocker(66, SWORD, 1);
    // 70000 does not fit 16 bits: a count cut to a word would come back as 4464.
    SendBag(1, List({Listed(5, MEDICINE, 70000, 0x1122, 0x3344), Listed(66, SWORD, 1)}));
    EXPECT_EQ(Mgr->TradeBagCount, 2);
    EXPECT_EQ(Locker(2).ItemID, 0) << "unlisted slots are emptied";
    const _ZK_ObjType& S = Locker(5);
    EXPECT_EQ(S.ItemID, MEDICINE);
    EXPECT_EQ(S.Durability, 0x21);
    EXPECT_EQ(S.MaxDurability, 0x32);
    EXPECT_EQ(S.Value, 0x4455);
    EXPECT_EQ(S.InlayEff[0], 0x1122);
    EXPECT_EQ(S.InlayEff[1], 0x3344);
    EXPECT_EQ(S.State, 12);
    EXPECT_EQ(S.Quantity, 70000u);
    EXPECT_EQ(Locker(66).ItemID, SWORD);
    // What the list does not carry is zero, whatever the slot held before.
    EXPECT_EQ(Locker(66).Effect[0], 0);
    EXPECT_EQ(Locker(66).Effect[1], 0);
    EXPECT_EQ(Locker(66).TimeLock, 0);
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"update ZKGUI.JQ_Bag 0", "update ZKGUI.JQ_Treasure 13"}));
    EXPECT_FALSE(Mgr->CheckTreasureBagBeFull());
}

TEST_F(TreasureBagMessages, AnEmptyFullListEmptiesTheBagAndSparesTheShopPage)
{
    PutInLocker(3, SWORD, 1);
    Mgr->TradeBagCount = 9;
    SendBag(1, List({}));
    EXPECT_EQ(Locker(3).ItemID, 0);
    EXPECT_EQ(Mgr->TradeBagCount, 0);
    EXPECT_EQ(GUI->Log, std::vector<std::string>{"update ZKGUI.JQ_Bag 0"});
}

// A slot outside 1 to 66 ends the list: the records after it are not read,
// the count is still the list's and the pages are still refreshed.
TEST_F(TreasureBagMessages, ASlotOutsideTheBagEndsTheList)
{
    // Slot 1 comes before the bad record and is stored, slot 3 comes after it and is not. The bag
    // count still becomes 3, as it is taken from the count byte.
    for (BYTE Bad : {0, 67, 255})
    {
        SCOPED_TRACE(int(Bad));
        GUI->Log.clear();
        SendBag(1, List({Listed(1, SWORD, 1), Listed(Bad, SWORD, 1), Listed(3, MEDICINE, 4)}));
        EXPECT_EQ(Locker(1).ItemID, SWORD);
        EXPECT_EQ(Locker(3).ItemID, 0);
        EXPECT_EQ(Mgr->TradeBagCount, 3);
        EXPECT_EQ(GUI->Log,
                  (std::vector<std::string>{"update ZKGUI.JQ_Bag 0", "update ZKGUI.JQ_Treasure 13"}));
    }
}

TEST_F(TreasureBagMessages, AChangeListTouchesOnlyItsSlots)
{
    Mgr->TradeBagCount = 4;
    PutInLocker(1, SWORD, 1);
    PutInLocker(2, MEDICINE, 8);
    // One record is sent, but the bag count stays 4: a change list does not replace the total.
    SendBag(4, List({Listed(2, MEDICINE, 3)}));
    EXPECT_EQ(Locker(1).ItemID, SWORD);
    EXPECT_EQ(Locker(2).Quantity, 3u);
    EXPECT_EQ(Locker(2).TimeLock, 0) << "the changed slot is rewritten whole";
    EXPECT_EQ(Mgr->TradeBagCount, 4);
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"update ZKGUI.JQ_Bag 0", "update ZKGUI.JQ_Treasure 13"}));
}

TEST_F(TreasureBagMessages, TakingAwayFromASlot)
{
    const WORD NO_DEFINITION = 12345;
    // Each case starts with 10 in slot 4. Taking 4 leaves 6, and taking 11 empties the slot
    // instead of wrapping below zero. The sword goes whole although 1 of 10 is named, since it
    // does not stack.
    const struct
    {
        const char* Name;
        WORD Held;
        BYTE Slot;
        WORD Named, Count;
        DWORD Left; // 0: emptied
        bool bRefreshed;
    } Cases[] = {
        {"part of a stack", MEDICINE, 4, MEDICINE, 4, 6, true},
        {"the whole stack", MEDICINE, 4, MEDICINE, 10, 0, true},
        {"more than the stack", MEDICINE, 4, MEDICINE, 11, 0, true},
        {"an unstackable item", SWORD, 4, SWORD, 1, 0, true},
        {"another item ID", MEDICINE, 4, SWORD, 4, 10, false},
        {"an item without definition", NO_DEFINITION, 4, NO_DEFINITION, 4, 10, false},
        {"slot 0", MEDICINE, 0, MEDICINE, 4, 10, false},
        {"slot 67", MEDICINE, 67, MEDICINE, 4, 10, false},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        GUI->Log.clear();
        PutInLocker(4, C.Held, 10);
        SendBag(2, B(C.Slot) + W(C.Named) + W(C.Count));
        EXPECT_EQ(Locker(4).Quantity, C.Left);
        if (C.Left == 0)
            EXPECT_EQ(Locker(4).ItemID, 0);
        else
            EXPECT_EQ(Locker(4).ItemID, C.Held);
        EXPECT_EQ(GUI->Log, C.bRefreshed ? std::vector<std::string>{"update ZKGUI.JQ_Bag 0"}
                                         : std::vector<std::string>{});
    }
    GUI->Log.clear();
    // Held and named ID are both 0 here, so comparing the IDs alone would let the message pass.
    SendBag(2, B(9) + W(0) + W(1));
    EXPECT_TRUE(GUI->Log.empty()) << "an empty slot names item 0";
}

TEST_F(TreasureBagMessages, ARefreshPassesItsValue)
{
    SendBag(3, B(7));
    SendBag(9, B(7));
    EXPECT_EQ(GUI->Log, std::vector<std::string>{"update ZKGUI.JQ_Bag 7"});
}

// A message whose fields or counted records pass its payload is dropped
// with one log line before anything is changed.
TEST_F(TreasureBagMessages, MessagesThatDoNotFitAreDroppedWhole)
{
    PutInLocker(1, MEDICINE, 10);
    Mgr->TradeBagCount = 1;
    const std::string Two = List({Listed(2, SWORD, 1), Listed(3, SWORD, 1)});
    // In order: the second record one byte short, no count byte, a count of two with one record
    // behind it, a take-away with half its count, and a refresh without its value.
    const struct
    {
        BYTE Action;
        std::string Fields;
    } Short[] = {
        {1, Two.substr(0, Two.size() - 1)}, {1, ""}, {4, Two.substr(0, 17)},
        {2, B(1) + W(MEDICINE) + B(4)},     {3, ""},
    };
    for (const auto& C : Short)
    {
        SCOPED_TRACE(int(C.Action));
        Log.Lines.clear();
        // The cases repeat the same message number; without this reset the later ones would not
        // log a line of their own.
        ZkRcvForgetLoggedMessages();
        SendBag(C.Action, C.Fields);
        EXPECT_EQ(Log.Lines,
                  std::vector<std::string>{"FZKNetRcv::RCV_Trade_Bag: message 28/5 of " +
                                           std::to_string(C.Fields.size() + 1) + " bytes dropped"});
    }
    EXPECT_EQ(Locker(1).Quantity, 10u);
    EXPECT_EQ(Locker(2).ItemID, 0);
    EXPECT_EQ(Mgr->TradeBagCount, 1);
    EXPECT_TRUE(GUI->Log.empty());
}
} // namespace NetRcvTradeBagTestLocal
