// The bank's messages (trade family sub 2): the full lists and the rented
// slots the counters open, money and item moves with the slots the server
// may name wrongly, the switches, the results with what they send, the
// pending page sort, the refresh rules and messages that do not fit.
#include "../GameRig.h"
#include "../ManagerTables.h"
#include "RcvLogLines.h"
#include "RecordingGUI.h"
#include "WireBytes.h"

#include "data/ZKNetRcv.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/GameMgrRecords.h"
#include "items/ItemDataType.h"
#include "net/NetCodes.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace NetRcvTradeBankTestLocal
{
using namespace Wire;

// A GUI that keeps the bank and money refreshes in its log, as "bank
// <mode>" and "money <amount>", beside the pages.
class UBankGUI : public URecordingGUI
{
    DECLARE_CLASS(UBankGUI, URecordingGUI, ZkTest)
public:
    void ZKGUI_UpDateBank(_ZK_BankType*, INT Mode) override { Log.push_back("bank " + std::to_string(Mode)); }
    void ZKGUI_UpDateMoney(DWORD Money) override { Log.push_back("money " + std::to_string(Money)); }
};
IMPLEMENT_CLASS(UBankGUI)

// A network that also notes the bank's two requests in the GUI's log, so
// that their order against the boxes shows.
class UBankNet : public URecordingNet
{
    DECLARE_CLASS(UBankNet, URecordingNet, ZkTest)
public:
    // Borrowed, not owned: the fixture points it at the GUI's log. Both overrides write through it
    // unchecked, so it has to be set before a message is sent.
    std::vector<std::string>* Journal = nullptr;
    void Send_EventClose() override
    {
        URecordingNet::Send_EventClose();
        Journal->push_back("sent EventClose");
    }
    void Send_XItemPasswordFail(BYTE Kind) override
    {
        URecordingNet::Send_XItemPasswordFail(Kind);
        Journal->push_back("sent XItemPasswordFail " + std::to_string(Kind));
    }
};
IMPLEMENT_CLASS(UBankNet)

const char BankPage[] = "ZKGUI.XQ_Bank";

// Plays bank messages into the receiver and compares the bank record, the role's money and the
// order of GUI and network calls. A put-in message carries just slot, item ID and count; the other
// marks come from the model's held item, which a test has to fill first. Three logs are kept
// apart: the GUI's for pages, boxes and the bank's two requests, Log for dropped messages, and
// NullLog for what is written to GNull.
class BankMessages : public GameRig
{
protected:
    enum : WORD
    {
        SWORD = 31001,    // not stackable
        MEDICINE = 41001, // stackable
    };
    // The action byte that opens a payload. The width of the slot behind it varies: the rented
    // moves 5, 6 and 13 carry two bytes, the role moves 15 and 16 one byte, and the lists and
    // switches one byte for either bank.
    enum : BYTE
    {
        FULL_RENTED = 1,
        RESULT = 2,
        DEPOSIT = 3,
        WITHDRAW = 4,
        RENTED_IN = 5,
        RENTED_OUT = 6,
        PASSWORD = 7,
        RENTED_SWITCH = 12,
        RENTED_IN_AGAIN = 13,
        FULL_ROLE = 14,
        ROLE_IN = 15,
        ROLE_OUT = 16,
        ROLE_SWITCH = 17,
    };
    // The order counts: the GUI exists before the journal is pointed at its log, the item table is
    // on disk before the manager is added, and the role ID is set before the player is registered.
    // Clearing and capturing the logs comes last, which keeps set-up entries out of the
    // comparisons.
    void SetUp() override
    {
        GameRig::SetUp();
        auto* BankNet = ConstructObject<UBankNet>();
        Net = BankNet;
        Engine->ZKNet = Net;
        GUI = AddGUI<UBankGUI>();
        BankNet->Journal = &GUI->Log;
        WriteItems();
        AddMgr();
        Bank = Mgr->GetMyBankData();
        Model = Mgr->m_FZkGUIDataMgr;
        Own = new FZkPlayer();
        Own->RoleID = 7;
        Mgr->m_FZkRoleMgr->AddPlayer(Own);
        Mgr->SetMyPlayer(Own);
        GUI->Log.clear();
        Log.Capture();
        SavedNull = GNull;
        GNull = &NullLog;
    }
    void TearDown() override
    {
        // GNull points at a member of this fixture, so it has to be put back before the fixture is
        // destroyed.
        GNull = SavedNull;
        Log.Release();
        GameRig::TearDown();
        ManagerTables::RemoveFile("Object.dat");
    }
    static void WriteItems()
    {
        // The records start zeroed: the sword keeps StackMode 0 and the medicine gets 1, which
        // makes its counts add and subtract. They are appended as raw structures, so the file
        // follows their memory layout.
        _ZK_ItemDataType Sword{}, Medicine{};
        Sword.ItemID = SWORD;
        Medicine.ItemID = MEDICINE;
        Medicine.StackMode = 1;
        std::string Bytes(4, '\0');
        Bytes[2] = 2;
        for (const _ZK_ItemDataType* R : {&Sword, &Medicine})
            Bytes.append(reinterpret_cast<const char*>(R), sizeof(*R));
        ZkTest::WriteFile(ManagerTables::DataPath("Object.dat"), Bytes);
    }

    // A 20-byte item slot record as it travels.
    static std::string Record(WORD ItemID, DWORD Quantity = 1, BYTE Durability = 0)
    {
        // 2 + 1 + 12 + 4 + 1 = 20 bytes. What lies between durability and quantity travels as
        // twelve zeros.
        return W(ItemID) + B(Durability) + std::string(12, '\0') + D(Quantity) + B(0);
    }
    void Send(BYTE Action, const std::string& Fields)
    {
        FSMessagePacket P = Packet(ZKMSG_TradeMisc, 2, B(Action) + Fields);
        // Calls the bank's handler directly, past the family's dispatcher. The action byte is part
        // of the payload, so the sizes in the drop lines are one more than the fields.
        FZKNetRcv().RCV_Trade_Bank(P);
    }
    // Both banks number their slots from 1; the last is 160 in the rented bank and 40 in the role
    // bank. The argument is not checked.
    _ZK_ObjType& Rented(INT Slot) { return Bank->RentedBank[Slot - 1]; }
    _ZK_ObjType& Role(INT Slot) { return Bank->RoleBank[Slot - 1]; }
    static _ZK_ObjType Item(WORD ItemID, DWORD Quantity)
    {
        _ZK_ObjType R{};
        R.ItemID = ItemID;
        R.Quantity = Quantity;
        return R;
    }
    INT& Money() { return Mgr->GetMyRoleData()->Attrib.Money; }
    std::vector<std::string> Boxes() const { return GUI->Of("open ZKGUI.ZK_MessageBox"); }

    URecordingGUI* GUI = nullptr;
    _ZK_BankType* Bank = nullptr;
    FZkGUIDataMgr* Model = nullptr;
    FZkPlayer* Own = nullptr;
    FRcvLogLines Log, NullLog;
    FOutputDevice* SavedNull = nullptr;
};

// The four counters are added, multiplied by 5 and capped: 10 + 10 + 10 + 10 gives 200, which
// becomes 160, while 1 + 1 gives 10. A list without records is enough to set the open slots.
TEST_F(BankMessages, TheRentedListOpensFiveSlotsPerCounterUpTo160)
{
    const struct
    {
        BYTE Counters[4];
        WORD Open;
    } Cases[] = {
        {{3, 4, 5, 20}, 160}, // 5 x 32
        {{10, 10, 10, 10}, 160},
        {{1, 0, 0, 1}, 10},
        {{0, 0, 0, 0}, 0},
    };
    for (const auto& C : Cases)
    {
        // Reset per case; otherwise flags opened by the case before would still be set where this
        // one expects 0.
        std::memset(Bank->RentedOpen, 0, sizeof(Bank->RentedOpen));
        Bank->RentedOpen[159] = 1; // a flag above the open ones is left as it is
        for (int k = 0; k < 4; k++)
            Model->ItemSpent[1 + k] = C.Counters[k];
        Send(FULL_RENTED, D(5000) + W(0) + B(9));
        EXPECT_EQ(Bank->OpenRentedSlots, C.Open) << C.Open;
        for (int i = 0; i < 159; i++)
            ASSERT_EQ(Bank->RentedOpen[i], i < C.Open ? 1 : 0) << C.Open << " flag " << i;
        EXPECT_EQ(Bank->RentedOpen[159], 1);
    }
}

TEST_F(BankMessages, TheRentedListReplacesTheAreaAndSkipsSlotsOutsideIt)
{
    Rented(3) = Item(SWORD, 1);
    // The head is the money, a count of 3 and the area; four records follow. Slots 0 and 200 are
    // passed over, and slot 160 is valid but lies behind the counted three. The bytes left over do
    // not get the message dropped.
    Send(FULL_RENTED, D(123456) + W(3) + B(4) + B(1) + Record(MEDICINE, 7) + B(0) + Record(SWORD) + B(200) +
                          Record(SWORD) + B(160) + Record(SWORD, 1, 30));
    EXPECT_EQ(Bank->Money, 123456u);
    EXPECT_EQ(Bank->RentedItemCount, 3);
    EXPECT_EQ(Bank->RentedArea, 4);
    EXPECT_EQ(Rented(1).ItemID, MEDICINE);
    EXPECT_EQ(Rented(1).Quantity, 7u);
    EXPECT_EQ(Rented(3).ItemID, 0) << "the list replaces what was there";
    EXPECT_EQ(Rented(160).ItemID, 0) << "three records were counted: the fourth is not read";
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"bank 3", "bank 2", "update ZKGUI.XQ_Bank 0",
                                                  "update ZKGUI.XQ_Item 2"}));
    EXPECT_TRUE(NullLog.Lines.empty());
}

TEST_F(BankMessages, TheRoleListFillsTheRoleBankAndOpensTheBank)
{
    Role(2) = Item(SWORD, 1);
    Send(
        FULL_ROLE, W(45) +
                       []
                       {
                           // 45 records in all: slot 40, slot 41 and 43 for slot 0. The message
                           // holds as many as it announces, so it is accepted and the count is
                           // then cut to 40.
                           std::string S = B(40) + Record(MEDICINE, 3) + B(41) + Record(SWORD);
                           for (int i = 0; i < 43; i++)
                               S += B(0) + Record(SWORD);
                           return S;
                       }());
    EXPECT_EQ(Bank->RoleItemCount, 40) << "at most 40";
    EXPECT_EQ(Role(40).ItemID, MEDICINE);
    EXPECT_EQ(Role(2).ItemID, 0);
    // The two spaces at the end belong to the entry: the page is opened without an argument.
    EXPECT_TRUE(GUI->Saw("open ZKGUI.XQ_Bank  "));
    const std::vector<std::string> Expected = {"bank 4", "update ZKGUI.XQ_Bank 9", "bank 2",
                                               "update ZKGUI.XQ_Bank 0", "update ZKGUI.XQ_Item 2"};
    std::vector<std::string> Seen;
    for (const std::string& Entry : GUI->Log)
        if (Entry.rfind("open", 0) != 0)
            Seen.push_back(Entry);
    EXPECT_EQ(Seen, Expected);

    // Already open: not opened again.
    GUI->Log.clear();
    Send(FULL_ROLE, W(0));
    EXPECT_TRUE(GUI->Of("open").empty());
}

TEST_F(BankMessages, MoneyMovesBetweenTheRoleAndTheBank)
{
    Money() = 1200;
    Bank->Money = 300;
    // 1200 - 500 = 700 and 300 + 500 = 800; the withdrawal of 800 then gives 1500 and 0. The
    // logged 700 shows that the role's money is changed before the GUI is told.
    Send(DEPOSIT, D(500));
    EXPECT_EQ(Money(), 700);
    EXPECT_EQ(Bank->Money, 800u);
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"money 700", "update ZKGUI.XQ_Item 3", "bank 2",
                                                  "update ZKGUI.XQ_Bank 9", "update ZKGUI.XQ_Item 2"}));
    Send(WITHDRAW, D(800));
    EXPECT_EQ(Money(), 1500);
    EXPECT_EQ(Bank->Money, 0u);
}

TEST_F(BankMessages, AnItemPutInTakesTheHeldItemsMarks)
{
    _ZK_ObjType& Held = Model->HeldItem;
    // The ID and the 99 are decoys. The slot takes ID and count from the message, so 5 + 3 gives
    // 8, then 8 + 2 gives 10, and the sword put into the role bank has quantity 0.
    Held = Item(SWORD, 99);
    Held.Durability = 40;
    Held.Value = 12;
    Held.InlayEff[1] = 501;
    Held.Effect[0] = 77;
    Held.State = 12;
    Held.TimeLock = 255;
    Rented(4) = Item(MEDICINE, 5);

    Role(4).TimeLock = 3;
    const struct
    {
        BYTE Action;
        bool bRented;
        WORD ItemID, Count;
        DWORD Quantity; // after
        BYTE TimeLock;  // after
    } Cases[] = {
        {RENTED_IN, true, MEDICINE, 3, 8, 255},        // stackable: the count adds
        {RENTED_IN_AGAIN, true, MEDICINE, 2, 10, 255}, // the second form leaves the time lock
        {ROLE_IN, false, SWORD, 1, 0, 9},              // not stackable: no count
    };
    for (const auto& C : Cases)
    {
        // In the second case the held lock is 9 while the slot still has 255 from the first, so a
        // copied lock would show. The role slot starts with 3 and has to end with 9.
        Held.TimeLock = 9;
        if (C.Action == RENTED_IN)
            Held.TimeLock = 255;
        Send(C.Action, (C.bRented ? W(4) : B(4)) + W(C.ItemID) + W(C.Count));
        const _ZK_ObjType& S = C.bRented ? Rented(4) : Role(4);
        EXPECT_EQ(S.ItemID, C.ItemID) << int(C.Action);
        EXPECT_EQ(S.Quantity, C.Quantity) << int(C.Action);
        EXPECT_EQ(S.TimeLock, C.TimeLock) << int(C.Action);
        EXPECT_EQ(S.Durability, 40) << int(C.Action);
        EXPECT_EQ(S.Value, 12);
        EXPECT_EQ(S.InlayEff[1], 501);
        EXPECT_EQ(S.Effect[0], 77);
        EXPECT_EQ(S.State, 12);
    }
}

// Slots come from the server: one outside its area is never written (the
// second put-in form carries no check of its own).
TEST_F(BankMessages, SlotsOutsideTheAreaWriteNothing)
{
    Model->HeldItem = Item(MEDICINE, 1);
    // The whole record is copied and compared byte by byte, which also catches a write landing
    // elsewhere in the bank, such as slot 0 taken as the entry before the first.
    const _ZK_BankType Before = *Bank;
    const struct
    {
        BYTE Action;
        std::string Slot;
    } Cases[] = {
        {RENTED_IN, W(0)},    {RENTED_IN, W(161)}, {RENTED_IN_AGAIN, W(161)}, {RENTED_IN_AGAIN, W(65535)},
        {RENTED_OUT, W(161)}, {ROLE_IN, B(41)},    {ROLE_OUT, B(0)},          {ROLE_OUT, B(41)},
    };
    for (const auto& C : Cases)
        Send(C.Action, C.Slot + W(MEDICINE) + W(1));
    EXPECT_EQ(std::memcmp(&Before, Bank, sizeof(Before)), 0);
    EXPECT_TRUE(Log.Lines.empty());
}

TEST_F(BankMessages, TakingOutLowersTheStackOrEmptiesTheSlot)
{
    // The bank's item count drops by one when a slot is emptied, not when a stack shrinks: 3 - 1
    // leaves 2 and the count at 5. Taking 5 from 3 stops at 0, and a count of 0 does not wrap to
    // 65535. The sword goes even when 0 is taken.
    const struct
    {
        BYTE Action;
        WORD ItemID;
        DWORD Had;
        WORD Taken;
        WORD CountBefore;
        DWORD Left;
        WORD CountAfter;
    } Cases[] = {
        {RENTED_OUT, MEDICINE, 3, 3, 5, 0, 4}, // the whole stack
        {RENTED_OUT, MEDICINE, 3, 1, 5, 2, 5}, // part of it
        {RENTED_OUT, SWORD, 1, 0, 5, 0, 4},    // not stackable: always empties
        {RENTED_OUT, MEDICINE, 3, 5, 0, 0, 0}, // more than the stack; the count stays at 0
        {ROLE_OUT, MEDICINE, 3, 3, 2, 0, 1},
        {ROLE_OUT, 55555, 9, 1, 2, 0, 1}, // no definition: not stackable
    };
    for (const auto& C : Cases)
    {
        const bool bRented = C.Action == RENTED_OUT;
        _ZK_ObjType& S = bRented ? Rented(9) : Role(9);
        WORD& Count = bRented ? Bank->RentedItemCount : Bank->RoleItemCount;
        S = Item(C.ItemID, C.Had);
        Count = C.CountBefore;
        Send(C.Action, (bRented ? W(9) : B(9)) + W(C.ItemID) + W(C.Taken));
        EXPECT_EQ(S.Quantity, C.Left) << C.ItemID << " " << C.Taken;
        EXPECT_EQ(S.ItemID, C.Left ? C.ItemID : 0) << C.ItemID << " " << C.Taken;
        EXPECT_EQ(Count, C.CountAfter) << C.ItemID << " " << C.Taken;
    }
}

TEST_F(BankMessages, AnItemPutInWhileGatheringRedrawsTheBankInTheGatheringMode)
{
    // Mode 1 needs three things at once: the first rented put-in form, a player in the collecting
    // state, and the script flag not set. With one of them missing the redraw uses mode 2.
    const struct
    {
        BYTE Action;
        bool bCollecting;
        DWORD Flags;
        const char* Mode;
    } Cases[] = {
        {RENTED_IN, true, 0, "bank 1"},  {RENTED_IN, true, UBaseGUIController::SCRIPT_BankRefresh, "bank 2"},
        {RENTED_IN, false, 0, "bank 2"}, {RENTED_IN_AGAIN, true, 0, "bank 2"},
        {ROLE_IN, true, 0, "bank 2"},
    };
    for (const auto& C : Cases)
    {
        Own->RoleState = C.bCollecting ? FZkPlayer::STATE_CollectA : 0;
        GUI->ScriptFlags = C.Flags;
        GUI->Log.clear();
        Send(C.Action, (C.Action == ROLE_IN ? B(1) : W(1)) + W(MEDICINE) + W(1));
        EXPECT_EQ(GUI->Log,
                  (std::vector<std::string>{C.Mode, "update ZKGUI.XQ_Bank 0", "update ZKGUI.XQ_Item 2"}))
            << int(C.Action) << " " << C.bCollecting << " " << C.Flags;
    }
}

TEST_F(BankMessages, SwitchesWriteOnlyOpenOrRoleSlotsAndLogTheOthers)
{
    // Slot 11 lies inside the rented area but beyond the 10 open slots, and a switch is measured
    // against the open ones. The two halves are judged apart: slot 2 is written although slot 11
    // is refused, and role slot 40 although slot 0 is.
    Bank->OpenRentedSlots = 10;
    Send(RENTED_SWITCH, B(2) + Record(SWORD) + B(11) + Record(MEDICINE, 4));
    EXPECT_EQ(Rented(2).ItemID, SWORD);
    EXPECT_EQ(Rented(11).ItemID, 0) << "slot 11 is not open";
    Send(ROLE_SWITCH, B(0) + Record(SWORD) + B(40) + Record(MEDICINE, 4));
    EXPECT_EQ(Role(40).Quantity, 4u);
    EXPECT_EQ(NullLog.Lines,
              (std::vector<std::string>{"Bank Switch Item Fail! DirectIndex out of range!",
                                        "Role Bank Switch Item Fail! SourceIndex out of range!"}));
    EXPECT_EQ(GUI->Of("bank"), (std::vector<std::string>{"bank 2", "bank 2"}));
}

TEST_F(BankMessages, ThePasswordRequestOpensTheLoginPage)
{
    Send(PASSWORD, B(0));
    EXPECT_EQ(GUI->Log, std::vector<std::string>{"open ZKGUI.XQ_Bank_Login  "});
}

TEST_F(BankMessages, ResultsShowTheirBoxAndSomeEndTheTalkFirst)
{
    // Results 1, 2 and 12 send the close request before the box opens; the log shared by GUI and
    // network makes that order visible. Results 0 and 24 leave it empty.
    const struct
    {
        BYTE Result;
        std::vector<std::string> Log;
    } Cases[] = {
        {1, {"sent EventClose", "open ZKGUI.ZK_MessageBox 目前狀態無法使用寶庫 "}},
        {2, {"sent EventClose", "open ZKGUI.ZK_MessageBox 金錢不足。 "}},
        {4, {"open ZKGUI.ZK_MessageBox 物品不足。 "}},
        {8, {"open ZKGUI.ZK_MessageBox 金錢已達上限。 "}},
        {11, {"open ZKGUI.ZK_MessageBox 物品已達上限。 "}},
        {12, {"sent EventClose", "open ZKGUI.ZK_MessageBox 寶庫密碼錯誤。 "}},
        {18, {"open ZKGUI.ZK_MessageBox 租用已到期，此格無法使用。 "}},
        {19, {"open ZKGUI.ZK_MessageBox 寶庫租用已滿。 "}},
        {0, {}},
        {24, {}},
    };
    for (const auto& C : Cases)
    {
        GUI->Log.clear();
        Send(RESULT, B(C.Result));
        EXPECT_EQ(GUI->Log, C.Log) << int(C.Result);
    }
}

TEST_F(BankMessages, AWrongPasswordDuringASpecialItemActionIsReported)
{
    // With both flags set, the wrong password is first reported with kind 2, and the talk is
    // closed after that.
    Model->XItemFlag() = 1;
    Model->bXItemFlags[1] = 1;
    Send(RESULT, B(12));
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"sent XItemPasswordFail 2", "sent EventClose",
                                                  "open ZKGUI.ZK_MessageBox 寶庫密碼錯誤。 "}));
    EXPECT_EQ(Model->XItemFlag(), 0);
    EXPECT_EQ(Model->bXItemFlags[1], 1) << "only the X-item flag is cleared";
}

// The pending sort: the bank page has set its page, its range and the order
// entries (the old place of what moves to each position).
class BankSort : public BankMessages
{
protected:
    // Entries are written from First on. Positions and OldPlace count from 0: {39, SWORD} as the
    // first entry of page 8 moves slot 40 to slot 1. Entries not given keep what they held, and a
    // position whose entry has no item is emptied by the sort.
    void Pending(BYTE Page, BYTE First, BYTE End, const std::vector<std::pair<BYTE, WORD>>& Entries)
    {
        Model->FreshPage = Page;
        Model->FreshFirst = First;
        Model->FreshEnd = End;
        for (size_t i = 0; i < Entries.size(); i++)
        {
            Model->FreshSlots[First + i].OldPlace = Entries[i].first;
            Model->FreshSlots[First + i].ItemID = Entries[i].second;
        }
    }
    void ExpectCleared() const
    {
        EXPECT_EQ(Model->FreshPage, 0);
        EXPECT_EQ(Model->FreshFirst, 0);
        EXPECT_EQ(Model->FreshEnd, 0);
    }
    // First is an array index from 0, unlike the slot numbers that Rented and Role take.
    std::vector<WORD> IDs(const _ZK_ObjType* Slots, INT First, INT Count) const
    {
        std::vector<WORD> Out;
        for (INT i = First; i < First + Count; i++)
            Out.push_back(Slots[i].ItemID);
        return Out;
    }
};

TEST_F(BankSort, ASortOfTheRoleBankTakesTheOrderTheBagSortMade)
{
    Role(1) = Item(MEDICINE, 2);
    Role(2) = Item(SWORD, 1);
    Role(4) = Item(MEDICINE, 5);
    // Works out the order from the items now in the role bank; the result message then applies it.
    // The sword comes first, the stacks of 2 and 5 stay separate and in their old order, and the
    // gap at slot 3 closes.
    Model->FreshItem(7);
    ASSERT_EQ(Model->FreshPage, 7);
    GUI->Log.clear();
    Send(RESULT, B(20));
    EXPECT_EQ(IDs(Bank->RoleBank, 0, 5), (std::vector<WORD>{SWORD, MEDICINE, MEDICINE, 0, 0}));
    EXPECT_EQ(Role(2).Quantity, 2u);
    EXPECT_EQ(Role(3).Quantity, 5u);
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"hud 重整成功。 3", "bank 2", "update ZKGUI.XQ_Bank 0"}));
    ExpectCleared();
}

TEST_F(BankSort, ASortOfARentedPageOrdersOnlyThatPage)
{
    Rented(40) = Item(SWORD, 1); // page 8 ends before it
    Rented(41) = Item(MEDICINE, 1);
    Rented(45) = Item(SWORD, 1);
    Pending(8, 0, 40, {{39, SWORD}});
    Send(RESULT, B(22));
    EXPECT_EQ(Rented(1).ItemID, SWORD);
    EXPECT_EQ(Rented(40).ItemID, 0) << "its entry held no item";

    // The sword of slot 45 goes to slot 41, whose medicine goes to slot 42. Going forward, slot 41
    // is overwritten before it is read as a source, so the old items have to be kept aside during
    // the sort. Slot 45 ends empty because its own entry has no item.
    Pending(9, 40, 80, {{44, SWORD}, {40, MEDICINE}});
    Send(RESULT, B(20));
    EXPECT_EQ(IDs(Bank->RentedBank, 40, 6), (std::vector<WORD>{SWORD, MEDICINE, 0, 0, 0, 0}));
    EXPECT_EQ(Rented(1).ItemID, SWORD) << "the first page is left alone";
}

TEST_F(BankSort, EntriesOutsideTheAreaArePassedOver)
{
    Role(1) = Item(SWORD, 1);
    Role(2) = Item(MEDICINE, 1);
    // Source 45 lies beyond the role bank; end 60 goes past its 40 slots.
    Pending(7, 0, 60, {{1, MEDICINE}, {45, SWORD}});
    // Source 0 is valid, so nothing but a check of the target position stops these twenty entries
    // from writing past the role bank.
    for (int i = 40; i < 60; i++)
        Model->FreshSlots[i] = {0, SWORD, 1, 0};
    const _ZK_ObjType RentedBefore = Rented(1);
    Send(RESULT, B(20));
    EXPECT_EQ(Role(1).ItemID, MEDICINE);
    EXPECT_EQ(Role(2).ItemID, MEDICINE) << "its entry's source is outside: the position keeps its item";
    EXPECT_EQ(std::memcmp(&RentedBefore, &Rented(1), sizeof(RentedBefore)), 0);
    ExpectCleared();
}

TEST_F(BankSort, OutcomesOutsideTheBankPagesOnlyClearThePendingSort)
{
    Role(1) = Item(SWORD, 1);
    // The entry for position 0 names no item: were the sort applied, slot 1 would be emptied. Page
    // 5 belongs to neither bank, so even the success text is left out.
    Pending(5, 0, 2, {{1, 0}});
    Send(RESULT, B(20));
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_EQ(Role(1).ItemID, SWORD);
    ExpectCleared();

    for (BYTE Failed : {21, 23})
    {
        Pending(7, 0, 2, {{1, 0}});
        GUI->Log.clear();
        Send(RESULT, B(Failed));
        EXPECT_EQ(GUI->Log, std::vector<std::string>{"hud 重整失敗！ 3"});
        EXPECT_EQ(Role(1).ItemID, SWORD);
        ExpectCleared();
    }
}

// A message whose fields need more bytes than it holds is dropped with a
// log line before anything is applied; counted lists included.
TEST_F(BankMessages, MessagesThatDoNotFitAreDroppedWhole)
{
    // Known content for the comparison at the end. A cleared area, a new balance or the first half
    // of a switch would show if a message were applied before its full length was checked.
    Rented(1) = Item(SWORD, 1);
    Role(1) = Item(SWORD, 1);
    Money() = 100;
    const _ZK_BankType Before = *Bank;
    // The third case has 6 of the 7 head bytes, lacking the area. The rented switch holds a
    // complete first record, which must not be written when the second is one byte short.
    const struct
    {
        BYTE Action;
        std::string Fields;
    } Cases[] = {
        {FULL_RENTED, D(5) + W(1) + B(0) + B(1) + Record(MEDICINE).substr(0, 19)},
        {FULL_RENTED, D(5) + W(2) + B(0) + B(1) + Record(MEDICINE)},
        {FULL_RENTED, D(5) + W(0)},
        {FULL_ROLE, W(1) + B(1) + Record(MEDICINE).substr(0, 10)},
        {FULL_ROLE, B(0)},
        {RESULT, ""},
        {DEPOSIT, W(50) + B(0)},
        {WITHDRAW, ""},
        {RENTED_IN, W(1) + W(MEDICINE) + B(1)},
        {RENTED_OUT, W(1) + W(SWORD)},
        {RENTED_IN_AGAIN, W(1)},
        {ROLE_IN, B(1) + W(MEDICINE) + B(1)},
        {ROLE_OUT, B(1)},
        {PASSWORD, ""},
        {RENTED_SWITCH, B(1) + Record(MEDICINE) + B(2) + Record(MEDICINE).substr(0, 19)},
        {ROLE_SWITCH, B(1) + Record(MEDICINE)},
    };
    for (const auto& C : Cases)
    {
        ZkRcvForgetLoggedMessages(); // every case logs its own first line
        Send(C.Action, C.Fields);
        const std::string Line = "FZKNetRcv::RCV_Trade_Bank: message 28/2 of " +
                                 std::to_string(1 + C.Fields.size()) + " bytes dropped";
        EXPECT_EQ(Log.Lines, std::vector<std::string>{Line}) << int(C.Action);
        Log.Lines.clear();
    }
    EXPECT_EQ(std::memcmp(&Before, Bank, sizeof(Before)), 0);
    EXPECT_EQ(Money(), 100);
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_TRUE(Net->Calls.empty());
    EXPECT_TRUE(NullLog.Lines.empty());
}
} // namespace NetRcvTradeBankTestLocal
