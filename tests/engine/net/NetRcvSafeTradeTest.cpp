// The safe trade's messages (trade family sub 1): the request and its
// automatic refusal, the opening, both sides' offers with their load, pets
// and money, locks and confirmations, the three ways a trade ends, and
// messages whose fields do not fit.
#include "../GameRig.h"
#include "../ManagerTables.h"
#include "RcvLogLines.h"
#include "WireBytes.h"

#include "RecordingGUI.h"
#include "data/OnlineRecord.h"
#include "data/ZKNetRcv.h"
#include "events/FZkEventMgr.h"
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/RoleLobbyRecord.h"
#include "items/ItemDataType.h"
#include "net/NetCodes.h"
#include "pets/VORN_Pet_Data.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace NetRcvSafeTradeTestLocal
{
using namespace Wire;

// The trade's GUI calls beyond the recording controller's: "gui <code>" and
// "money <value>", in Log.
class UTradeGUI : public URecordingGUI
{
    DECLARE_CLASS(UTradeGUI, URecordingGUI, ZkTest)
public:
    // Both overrides write into the same Log that the recording base fills with its open, update
    // and hud lines. One comparison of the whole vector therefore checks the order of these calls
    // against the page calls as well.
    void ZKGUI_UpDate(INT Code) override { Log.push_back("gui " + std::to_string(Code)); }
    void ZKGUI_UpDateMoney(DWORD Money) override { Log.push_back("money " + std::to_string(Money)); }
};
IMPLEMENT_CLASS(UTradeGUI)

const DWORD OwnID = 7, PartnerID = 8;
const WORD Herb = 41010;   // stackable, weight 3
const WORD Stone = 41011;  // not stackable, weight 4
const WORD Unknown = 4999; // no definition
// Takes the place of an item ID in a trade slot that holds a pet. The slot's Durability then says
// which pet pointer belongs to it: 0 to 2 on the own side, 3 to 5 on the partner's.
const WORD PetMarker = 53099;

// The kind byte of an action 5 message, behind the role ID. What follows depends on it: MONEY has
// a 4-byte amount, ITEM a slot number and a 20-byte record, REMOVED a slot number alone, PET a
// slot number and a 196-byte record.
enum : BYTE
{
    MONEY = 1,
    ITEM = 2,
    REMOVED = 3,
    PET = 4,
};

// A 20-byte slot record as it travels.
std::string Slot(WORD ItemID, DWORD Quantity)
{
    // 2 + 13 + 4 + 1 bytes make the 20, which puts the quantity at offset 15.
    return W(ItemID) + std::string(13, '\0') + D(Quantity) + '\0';
}

// A 196-byte pet record whose name length byte (6) says Length and whose
// bytes from 7 are Name, then 'x' up to the record's end.
std::string PetRecord(BYTE Length, const std::string& Name)
{
    // Length and Name are independent on purpose, so a test can claim 250 characters and send
    // fewer. The head takes 4 + 2 + 1 = 7 bytes.
    std::string R = D(0x11223344) + W(5) + B(Length) + Name;
    // Filling with 'x' instead of zeros makes a missing terminator visible: "Cat" would read on as
    // "Catxxx". A Name of more than 189 bytes would be cut here.
    R.resize(sizeof(VORN_Pet_Data), 'x');
    return R;
}

// Messages go straight into the receive function; their effect is read from three places: the
// trade state in G, the GUI's log, and the calls recorded by Net. The own role is 7 and the
// partner 8 throughout.
class SafeTradeMessages : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        AddNet();
        GUI = AddGUI<UTradeGUI>();
        // The item table is written ahead of AddMgr so that the file is in place when the manager
        // is created. Weights, stacking and names in the tests come from it.
        WriteItems();
        AddMgr();
        G = Mgr->m_FZkGUIDataMgr;
        Own = new FZkPlayer();
        Own->RoleID = OwnID;
        Mgr->m_FZkRoleMgr->AddPlayer(Own);
        Mgr->SetMyPlayer(Own);
        // The lobby record supplies the own side's name: the trade page is expected to open with
        // "Own Walker".
        Mgr->GetMyRoleLobbyData()->RoleID = OwnID;
        std::strcpy(Mgr->GetMyRoleLobbyData()->Name, "Own");
        // The partner exists only as an online record and never as a player in the scene, so the
        // name Walker in the expected texts has to be found through the role manager. The braces
        // zero the fields not set here.
        auto* R = new _ZK_RoleOnlineData{};
        R->RoleID = PartnerID;
        std::strcpy(R->Name, "Walker");
        Mgr->m_FZkRoleMgr->InsertOnline(R);
        // Drops what the set-up itself logged, because the tests compare the whole log.
        GUI->Log.clear();
        Log.Capture();
    }
    void TearDown() override
    {
        // Capturing ends before the rig goes down, so lines logged during the teardown are not
        // collected.
        Log.Release();
        GameRig::TearDown();
        // The table lies on disk and would outlast this fixture, so it is removed once the rig is
        // gone.
        ManagerTables::RemoveFile("Object.dat");
    }
    static void WriteItems()
    {
        // The records start zeroed. Stone never gets a StackMode, and that 0 is what makes it the
        // item that does not stack.
        std::vector<_ZK_ItemDataType> Records(2);
        Records[0].ItemID = Herb;
        Records[0].Weight = 3;
        Records[0].StackMode = 1;
        std::strcpy(Records[0].Name, "草藥");
        Records[1].ItemID = Stone;
        Records[1].Weight = 4;
        std::strcpy(Records[1].Name, "石頭");
        // A 4-byte head precedes the records and holds their number in its third byte: 0, 0, 2, 0
        // here.
        std::string Bytes(4, '\0');
        Bytes[2] = static_cast<char>(Records.size());
        for (const _ZK_ItemDataType& R : Records)
            Bytes.append(reinterpret_cast<const char*>(&R), sizeof(R));
        ZkTest::WriteFile(ManagerTables::DataPath("Object.dat"), Bytes);
    }
    // The action is the first payload byte, so the size in a "dropped" log line is that of Fields
    // plus 1.
    void Send(BYTE Action, const std::string& Fields)
    {
        // Each message gets a fresh receive object. Whatever one message leaves for the next must
        // therefore be kept in the manager.
        FSMessagePacket P = Packet(ZKMSG_TradeMisc, 1, B(Action) + Fields);
        FZKNetRcv().RCV_Trade_SafeTrade(P);
    }
    // Side is the role ID of the one whose offer changes, not an index: OwnID or PartnerID.
    void Offer(DWORD Side, BYTE Kind, const std::string& Fields) { Send(5, D(Side) + B(Kind) + Fields); }
    // The trade opened with the partner, and the log cleared.
    void OpenTrade()
    {
        // Set by hand because action 3 carries no role ID; the opening keeps the partner that a
        // request stored.
        G->TradePartnerID = PartnerID;
        // Leaves the partner at weight 100 of 900 with 12 items, the figures on which the load
        // tests build.
        Send(3, B(1) + W(100) + W(900) + B(12) + W(6) + D(77));
        GUI->Log.clear();
        GUI->Chat.clear();
    }
    std::vector<std::string> Boxes() const { return GUI->Of("open ZKGUI.ZK_MessageBox"); }
    // An opened page is logged with two texts behind its name. The message box has only the first,
    // which is why the line ends in a space.
    std::string Box(const char* Text) const { return std::string("open ZKGUI.ZK_MessageBox ") + Text + " "; }

    UTradeGUI* GUI = nullptr;
    FZkGUIDataMgr* G = nullptr;
    // Handed to the role manager in SetUp; the fixture keeps the pointer for changing the player
    // and does not delete it.
    FZkPlayer* Own = nullptr;
    FRcvLogLines Log;
};

// Each reason to refuse at once sends the refusal and opens no box; the
// partner's ID changes in every case.
TEST_F(SafeTradeMessages, ARequestIsAskedOrRefusedAtOnce)
{
    // One and the same call is expected for all four reasons, compared with every argument, the
    // null pointer included.
    const FNetCall Refusal{"Send_TradeCommand", {1, 2, 2, 0, 0, 0, 0, FNetArg::NullPointer(), 0}};
    const struct
    {
        const char* Why;
        void (*Arrange)(FZkGameMgr&, FZkPlayer&, UTradeGUI&);
        bool bRefused;
    } Cases[] = {
        {"asked", [](FZkGameMgr&, FZkPlayer&, UTradeGUI&) {}, false},
        {"DealConfirm 0", [](FZkGameMgr& M, FZkPlayer&, UTradeGUI&) { M.UserSetting.DealConfirm = 0; }, true},
        {"NPC event", [](FZkGameMgr& M, FZkPlayer&, UTradeGUI&) { M.m_FZkEventMgr->bEventRunning = 1; },
         true},
        {"passenger", [](FZkGameMgr&, FZkPlayer& P, UTradeGUI&) { P.bCoMounting = 1; }, true},
        {"box open", [](FZkGameMgr&, FZkPlayer&, UTradeGUI& U) { U.OpenPages.push_back("ZKGUI.ZK_YNBox"); },
         true},
    };
    // Everything a case can alter is put back first, so a refusal can only come from the change
    // that the case itself makes.
    for (const auto& C : Cases)
    {
        Mgr->UserSetting.DealConfirm = 1;
        Mgr->m_FZkEventMgr->bEventRunning = 0;
        Own->bCoMounting = 0;
        GUI->OpenPages.clear();
        GUI->Log.clear();
        Net->Calls.clear();
        G->bTradeRequestPending = 0;
        // Zeroed so that the check after the message proves the ID was stored by it, which must
        // happen on a refusal too.
        G->TradePartnerID = 0;
        C.Arrange(*Mgr, *Own, *GUI);

        Send(2, D(PartnerID));
        EXPECT_EQ(G->TradePartnerID, PartnerID) << C.Why;
        if (C.bRefused)
        {
            EXPECT_EQ(Net->Calls, std::vector<FNetCall>{Refusal}) << C.Why;
            // Looks for any opened page, not just the question box.
            EXPECT_TRUE(GUI->Of("open").empty()) << C.Why;
            EXPECT_EQ(G->bTradeRequestPending, 0) << C.Why;
        }
        else
        {
            EXPECT_TRUE(Net->Calls.empty());
            EXPECT_EQ(GUI->Of("open"),
                      std::vector<std::string>{"open ZKGUI.ZK_YNBox Walker要求與你交易|10 SafeTrade"});
            // The flag is raised only when the player is really asked. The opening message lowers
            // it again, as the next test checks.
            EXPECT_EQ(G->bTradeRequestPending, 1);
        }
    }
}

TEST_F(SafeTradeMessages, AnAcceptedRequestOpensTheTradeAndARefusalClearsIt)
{
    // Money and a pending question are planted as leftovers, so the zeros below show a reset by
    // the opening and not values that were never set.
    G->TradePartnerID = PartnerID;
    G->MyTradeMoney = 5;
    G->bTradeRequestPending = 1;
    // Byte 1 accepts. Then come the weight 100, the limit 900, the count 12 and two figures: the
    // 2-byte 6 lands in PartnerTradeFigureB, the 4-byte 77 in PartnerTradeFigureA.
    Send(3, B(1) + W(100) + W(900) + B(12) + W(6) + D(77));
    EXPECT_EQ(G->TradePartnerID, PartnerID) << "the trade is with the role asked";
    EXPECT_EQ(G->MyTradeMoney, 0u);
    EXPECT_EQ(G->bTradeRequestPending, 0);
    EXPECT_EQ(G->PartnerTradeWeight, 100);
    EXPECT_EQ(G->PartnerTradeWeightLimit, 900);
    EXPECT_EQ(G->PartnerTradeItemCount, 12);
    EXPECT_EQ(G->PartnerTradeFigureB, 6);
    EXPECT_EQ(G->PartnerTradeFigureA, 77u);
    EXPECT_EQ(G->bSafeTrade, 1);
    // The order counts: the trade page opens first, then the GUI code is sent, then the bag page
    // opens.
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"open ZKGUI.XQ_SafeTrade Own Walker", "gui 95",
                                                  "open ZKGUI.XQ_Item  "}));

    GUI->Log.clear();
    // Byte 2 refuses. It arrives while the trade is open, so it has a partner and a raised flag to
    // clear.
    Send(3, B(2));
    EXPECT_EQ(GUI->Log, std::vector<std::string>{Box("對方拒絕交易")});
    EXPECT_EQ(G->TradePartnerID, 0u);
    EXPECT_EQ(G->bSafeTrade, 0);
}

// The own items count towards the partner's load and bag: a stackable item
// once per unit, another once; an item without definition not at all.
TEST_F(SafeTradeMessages, OwnItemsChangeThePartnersLoad)
{
    OpenTrade();
    const struct
    {
        WORD ItemID;
        DWORD Quantity;
        // Weight and Count are the expected increases. Five herbs of weight 3 add 15, while seven
        // stones add a single 4. The count rises by 1 per slot, whatever the quantity.
        WORD Weight;
        BYTE Count;
    } Cases[] = {
        {Herb, 5, 15, 1},
        {Stone, 7, 4, 1},
        {Unknown, 3, 0, 0},
    };
    for (const auto& C : Cases)
    {
        // Each pass starts again from the figures of the opening, so the increases of the cases do
        // not add up.
        G->PartnerTradeWeight = 100;
        G->PartnerTradeItemCount = 12;
        G->bPendingRefresh = 0;
        GUI->Log.clear();
        // Slots are numbered from 1 on the wire and from 0 in the arrays: slot 2 is
        // MyTradeItems[1].
        Offer(OwnID, ITEM, B(2) + Slot(C.ItemID, C.Quantity));
        EXPECT_EQ(G->MyTradeItems[1].ItemID, C.ItemID);
        EXPECT_EQ(G->MyTradeItems[1].Quantity, C.Quantity);
        EXPECT_EQ(G->PartnerTradeWeight, 100 + C.Weight) << C.ItemID;
        EXPECT_EQ(G->PartnerTradeItemCount, 12 + C.Count) << C.ItemID;
        EXPECT_EQ(G->bPendingRefresh, 1);
        EXPECT_EQ(GUI->Log, std::vector<std::string>{"gui 5"});

        // The removal names only the slot, so the weight to take off must be worked out from the
        // stored item before the slot is emptied. For the herbs that is 115 back to 100.
        Offer(OwnID, REMOVED, B(2));
        EXPECT_EQ(G->MyTradeItems[1].ItemID, 0);
        EXPECT_EQ(G->PartnerTradeWeight, 100) << C.ItemID;
        EXPECT_EQ(G->PartnerTradeItemCount, 12) << C.ItemID;
    }
}

TEST_F(SafeTradeMessages, MoneyAndPartnerItemsFillTheirSide)
{
    OpenTrade();
    Offer(OwnID, MONEY, D(100));
    Offer(PartnerID, MONEY, D(250));
    EXPECT_EQ(G->MyTradeMoney, 100u);
    EXPECT_EQ(G->PartnerTradeMoney, 250u);
    // Own money refreshes part 2 of the page and the partner's money part 3.
    EXPECT_EQ(GUI->Of("update"),
              (std::vector<std::string>{"update ZKGUI.XQ_SafeTrade 2", "update ZKGUI.XQ_SafeTrade 3"}));

    // Slot 9 is the last valid one and fills index 8.
    Offer(PartnerID, ITEM, B(9) + Slot(Stone, 1));
    EXPECT_EQ(G->PartnerTradeItems[8].ItemID, Stone);
    EXPECT_EQ(G->PartnerTradeWeight, 100) << "the partner's items weigh on the own side";

    GUI->Log.clear();
    Offer(PartnerID, REMOVED, B(9));
    EXPECT_EQ(G->PartnerTradeItems[8].ItemID, 0);
    // The name has to be looked up while the slot still holds the stone, since the message does
    // not carry it. The partner's removal is told twice, in the chat and on the HUD.
    EXPECT_EQ(GUI->Chat, std::vector<std::string>{"0 Walker自交易欄位移除：石頭"});
    EXPECT_EQ(GUI->Of("hud"), std::vector<std::string>{"hud Walker自交易欄位移除：石頭 5"});
}

// Slots outside 1 to 9 change nothing, whatever the kind.
TEST_F(SafeTradeMessages, SlotsOutsideTheTradeAreIgnored)
{
    OpenTrade();
    // An item planted in the first slot shows that a slot number of 0 is not taken for it.
    G->MyTradeItems[0].ItemID = Herb;
    // 0 and 10 are the nearest values on either side of the valid range.
    for (const BYTE Slot0 : {BYTE(0), BYTE(10)})
        for (const DWORD Side : {OwnID, PartnerID})
        {
            Offer(Side, ITEM, B(Slot0) + Slot(Stone, 1));
            Offer(Side, REMOVED, B(Slot0));
            Offer(Side, PET, B(Slot0) + PetRecord(3, "Cat"));
        }
    EXPECT_EQ(G->MyTradeItems[0].ItemID, Herb);
    EXPECT_EQ(G->PartnerTradeWeight, 100);
    EXPECT_EQ(G->MyTradePets[0], nullptr);
    EXPECT_EQ(G->PartnerTradePets[0], nullptr);
    // An ignored slot must not cause a refresh or a notice either.
    EXPECT_TRUE(GUI->Log.empty());
}

// A pet in a slot: the marker and the pointer's index (plus 3 for the
// partner's), its name terminated in place; a fourth pet is released.
TEST_F(SafeTradeMessages, PetsTakeTheFirstFreePointer)
{
    OpenTrade();
    Offer(PartnerID, PET, B(4) + PetRecord(3, "Cat"));
    EXPECT_EQ(G->PartnerTradeItems[3].ItemID, PetMarker);
    // The two 3s are unrelated. The item index is wire slot 4 less 1; the Durability is pointer 0
    // plus the partner's 3.
    EXPECT_EQ(G->PartnerTradeItems[3].Durability, 3);
    ASSERT_NE(G->PartnerTradePets[0], nullptr);
    // The byte behind "Cat" came as 'x', so the string only ends here because the receive code
    // wrote a terminator.
    EXPECT_STREQ(G->PartnerTradePets[0]->PetName, "Cat");
    EXPECT_EQ(G->PartnerTradePets[0]->PetSerial, 0x11223344u);

    // Four pets are sent for three pointers. The first three take pointers 0 to 2 in order of
    // arrival.
    for (BYTE S = 1; S <= 4; S++)
        Offer(OwnID, PET, B(S) + PetRecord(0, ""));
    for (INT i = 0; i < 3; i++)
    {
        EXPECT_EQ(G->MyTradeItems[i].ItemID, PetMarker);
        EXPECT_EQ(G->MyTradeItems[i].Durability, i);
        EXPECT_NE(G->MyTradePets[i], nullptr);
    }
    // The record's name was all 'x', so this zero is the terminator placed at length 0.
    EXPECT_EQ(G->MyTradePets[0]->PetName[0], 0) << "a length of 0 leaves the record";
    EXPECT_EQ(G->MyTradeItems[3].ItemID, 0) << "a fourth pet finds no pointer";

    // Slot 2 holds the marker with index 1. Only that pointer may go, although the pets beside it
    // look the same.
    Offer(OwnID, REMOVED, B(2));
    EXPECT_EQ(G->MyTradePets[1], nullptr);
    EXPECT_NE(G->MyTradePets[0], nullptr);
    GUI->Chat.clear();
    Offer(PartnerID, REMOVED, B(4));
    EXPECT_EQ(G->PartnerTradePets[0], nullptr);
    // A pet is announced with a general word, where an item gives its own name.
    EXPECT_EQ(GUI->Chat, std::vector<std::string>{"0 Walker自交易欄位移除：神獸"});
}

// A marker whose index is not the side's frees no pointer of either side.
TEST_F(SafeTradeMessages, ARemovedMarkerWithAnotherIndexFreesNothing)
{
    OpenTrade();
    // Both sides hold a pet at their first pointer, so a wrongly freed one would show on either
    // side.
    Offer(OwnID, PET, B(1) + PetRecord(3, "Cat"));
    Offer(PartnerID, PET, B(1) + PetRecord(3, "Dog"));
    // Valid indexes are 0 to 2 for the own side and 3 to 5 for the partner's. Own 3 and partner 0
    // would hit the other side's first pet; 6, 200 and 255 lie beyond both ranges.
    const struct
    {
        DWORD Side;
        BYTE Index;
    } Cases[] = {{OwnID, 3}, {OwnID, 200}, {PartnerID, 0}, {PartnerID, 6}, {PartnerID, 255}};
    for (const auto& C : Cases)
    {
        // The marker is written into the slot directly, because a pet message would always give it
        // a fitting index. Wire slot 6 is index 5, away from the real pets in slot 1.
        _ZK_ObjType& S = (C.Side == OwnID ? G->MyTradeItems : G->PartnerTradeItems)[5];
        S.ItemID = PetMarker;
        S.Durability = C.Index;
        Offer(C.Side, REMOVED, B(6));
        // The slot is emptied all the same; only the release of a pet is left out.
        EXPECT_EQ(S.ItemID, 0) << int(C.Index);
        EXPECT_NE(G->MyTradePets[0], nullptr) << int(C.Index);
        EXPECT_NE(G->PartnerTradePets[0], nullptr) << int(C.Index);
    }
}

// A name length past the record is cut to it: the name ends at the record's
// last byte and nothing beyond it is written.
TEST_F(SafeTradeMessages, APetNameLongerThanTheRecordIsCut)
{
    OpenTrade();
    // 189 name bytes fill the record from offset 7 to its end. Taken as sent, the length 250 would
    // put the terminator at offset 257; cut to 188 it falls on 7 + 188 = 195.
    Offer(PartnerID, PET, B(1) + PetRecord(250, std::string(189, 'n')));
    ASSERT_NE(G->PartnerTradePets[0], nullptr);
    const BYTE* Bytes = reinterpret_cast<const BYTE*>(G->PartnerTradePets[0]);
    EXPECT_EQ(Bytes[6], 'n');
    EXPECT_EQ(Bytes[194], 'n');
    EXPECT_EQ(Bytes[195], 0);
}

TEST_F(SafeTradeMessages, LocksAndConfirmationsMarkTheSideNamed)
{
    OpenTrade();
    // Action 6 locks and action 8 confirms, both with a result byte and a role ID. Opposite sides
    // are named, so a mix-up of sides or of the two flags would show.
    Send(6, B(1) + D(PartnerID));
    Send(8, B(1) + D(OwnID));
    EXPECT_EQ(G->bPartnerTradeLocked, 1u);
    EXPECT_EQ(G->bMyTradeLocked, 0u);
    EXPECT_EQ(G->bMyTradeConfirmed, 1u);
    EXPECT_EQ(G->bPartnerTradeConfirmed, 0u);
    EXPECT_EQ(GUI->Of("update"),
              (std::vector<std::string>{"update ZKGUI.XQ_SafeTrade 1", "update ZKGUI.XQ_SafeTrade 1"}));

    GUI->Log.clear();
    // Result 2 carries no role ID. Between them the two failures give one box and one chat line,
    // with the same text.
    Send(6, B(2));
    Send(8, B(2));
    EXPECT_EQ(Boxes(), std::vector<std::string>{Box("目前狀態無法確認交易")});
    EXPECT_EQ(GUI->Chat, std::vector<std::string>{"0 目前狀態無法確認交易"});
}

// The money after completion: the own offer goes and the partner's comes,
// unless the money does not cover the own offer.
TEST_F(SafeTradeMessages, CompletionExchangesTheMoney)
{
    // Covered: 1000 - 100 + 250 = 1150. Not covered: 50 is less than the offer of 100, so the
    // partner's 250 is not added either and the money stays at 50.
    for (auto [Before, After] : {std::pair{1000, 1150}, std::pair{50, 50}})
    {
        OpenTrade();
        Mgr->GetMyRoleAttriData()->Money = Before;
        G->MyTradeMoney = 100;
        G->PartnerTradeMoney = 250;
        // Action 9 has no fields; the amounts come from the offers stored on this side.
        Send(9, "");
        EXPECT_EQ(Mgr->GetMyRoleAttriData()->Money, After);
        // Both cases end with the same closing steps in the same order, even when no money moved.
        EXPECT_EQ(GUI->Log,
                  (std::vector<std::string>{"money " + std::to_string(After), "update ZKGUI.XQ_Item 3",
                                            "close ZKGUI.XQ_SafeTrade", "gui 96", Box("完成交易"),
                                            "unlockeid 1", "update ZKGUI.XQ_Item 7"}));
        EXPECT_EQ(G->bSafeTrade, 0);
        EXPECT_EQ(G->TradePartnerID, 0u);
        EXPECT_EQ(G->MyTradeMoney, 0u);
    }
}

TEST_F(SafeTradeMessages, CancelAndAbortCloseTheTrade)
{
    const struct
    {
        BYTE Action;
        std::string Fields;
        std::vector<std::string> Boxes;
        std::vector<std::string> Chat;
        bool bClosed;
    } Cases[] = {
        {7, B(1) + D(0), {}, {"0 交易取消"}, true},
        {7, B(2), {}, {"0 目前狀態無法取消交易"}, false},
        {7, B(3), {}, {}, false},
        {10, B(1), {Box("交易對方不在線上")}, {}, true},
        {10, B(5) + D(PartnerID), {Box("Walker已下線，取消交易。")}, {}, true},
        {10, B(7), {Box("交易失敗")}, {}, true},
        {10, B(8), {}, {}, true},
    };
    for (const auto& C : Cases)
    {
        // A closing case clears the trade, so every pass opens a new one.
        OpenTrade();
        // The partner's pet makes the release visible: its pointer must be null exactly when the
        // trade closes.
        Offer(PartnerID, PET, B(1) + PetRecord(3, "Dog"));
        GUI->Log.clear();
        Send(C.Action, C.Fields);
        // Names the case by action and result byte, such as "10/5". Every case has at least that
        // one byte, so reading Fields[0] is valid.
        const std::string Case = std::to_string(C.Action) + "/" + std::to_string(BYTE(C.Fields[0]));
        EXPECT_EQ(Boxes(), C.Boxes) << Case;
        EXPECT_EQ(GUI->Chat, C.Chat) << Case;
        EXPECT_EQ(G->bSafeTrade, C.bClosed ? 0 : 1) << Case;
        EXPECT_EQ(GUI->Saw("close ZKGUI.XQ_SafeTrade"), C.bClosed) << Case;
        EXPECT_EQ(GUI->Saw("gui 96"), C.bClosed) << Case;
        EXPECT_EQ(G->PartnerTradePets[0] == nullptr, C.bClosed) << Case;
        // Expected in every case, also in the two that leave the trade open.
        EXPECT_EQ(GUI->Of("unlockeid"), std::vector<std::string>{"unlockeid 1"}) << Case;
        EXPECT_EQ(GUI->Saw("update ZKGUI.XQ_Item 7"), C.bClosed) << Case;
        // Results 2 and 3 of action 7 leave the trade open with its pet, so the state is reset
        // before the next pass opens another.
        G->InitialSafeTrade(1);
    }
}

TEST_F(SafeTradeMessages, ResultsAndFailuresAreHudTextsByCode)
{
    const struct
    {
        BYTE Action, Code;
        // Null marks a code without a text, for which the GUI must stay silent.
        const char* Text;
    } Cases[] = {
        {1, 1, "已發出安全交易要求"}, {1, 10, "忙碌中,無法交易"},    {1, 11, nullptr},
        {4, 1, "金錢不足"},           {4, 15, "此種類元神不得交易"}, {4, 0, nullptr},
    };
    for (const auto& C : Cases)
    {
        GUI->Log.clear();
        // Colours are recorded apart from the log lines and have to be cleared apart from them.
        GUI->HudColours.clear();
        Send(C.Action, B(C.Code));
        if (!C.Text)
        {
            EXPECT_TRUE(GUI->Log.empty()) << int(C.Action) << "/" << int(C.Code);
            continue;
        }
        EXPECT_EQ(GUI->Log, std::vector<std::string>{std::string("hud ") + C.Text + " 3"});
        ASSERT_EQ(GUI->HudColours.size(), 1u);
        EXPECT_EQ(GUI->HudColours[0], FColor(255, 240, 0, 255));
    }
}

// Fixed fields past the payload: dropped with a log line, nothing applied.
TEST_F(SafeTradeMessages, MessagesThatDoNotFitAreDropped)
{
    OpenTrade();
    // With no partner set, an ID taken from the short request would show at the end. The trade
    // itself stays open, and bSafeTrade must still say so.
    G->TradePartnerID = 0;
    // Each entry stops inside or just before its last fixed field: 19 of 20 bytes of the item, 195
    // of 196 of the pet, 2 of the 4 bytes of a role ID.
    const struct
    {
        BYTE Action;
        std::string Fields;
    } Short[] = {
        {2, W(8)},
        {3, B(1) + W(100) + W(900) + B(12) + W(6) + W(0)},
        {5, D(OwnID) + B(MONEY) + W(9)},
        {5, D(OwnID) + B(ITEM) + B(1) + Slot(Herb, 5).substr(0, 19)},
        {5, D(PartnerID) + B(PET) + B(1) + PetRecord(3, "Cat").substr(0, 195)},
        {5, D(OwnID) + B(REMOVED)},
        {6, B(1) + W(8)},
        {10, B(5) + W(8)},
    };
    for (const auto& C : Short)
    {
        Log.Lines.clear();
        // All cases are the same message, 28/1. What is remembered of earlier lines is forgotten
        // each time, so that every case logs its own.
        ZkRcvForgetLoggedMessages();
        Send(C.Action, C.Fields);
        const std::string Line = "FZKNetRcv::RCV_Trade_SafeTrade: message 28/1 of " +
                                 std::to_string(C.Fields.size() + 1) + " bytes dropped";
        EXPECT_EQ(Log.Lines, std::vector<std::string>{Line}) << int(C.Action);
    }
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_EQ(G->TradePartnerID, 0u);
    EXPECT_EQ(G->MyTradeItems[0].ItemID, 0);
    EXPECT_EQ(G->PartnerTradePets[0], nullptr);
    EXPECT_EQ(G->bSafeTrade, 1);
    EXPECT_EQ(G->bPartnerTradeLocked, 0u);
}

// The trade page's view through its native: each side's name, money, slots
// and flags while the trade is open; nothing but the partner's ID after.
TEST_F(SafeTradeMessages, TheTradePageReadsBothSidesThroughItsNative)
{
    // The native is looked up by name and called directly with the GUI and its parameter record,
    // without a script in between.
    const FNativeEvent GetSafeTrade =
        UBaseGUIController::StaticClass()->FindEvent(FName(TEXT("GetSafeTrade")));
    // The pointer is called below, so the test must stop here if the name is not found.
    ASSERT_NE(GetSafeTrade, nullptr);
    OpenTrade();
    Offer(OwnID, MONEY, D(100));
    Offer(PartnerID, ITEM, B(3) + Slot(Herb, 5));
    Send(6, B(1) + D(PartnerID));

    FGUINativeSafeTrade View;
    GetSafeTrade(GUI, &View);
    EXPECT_EQ(View.ReturnValue, 1);
    EXPECT_EQ(ZkTest::Big5(View.Name), "Own");
    EXPECT_EQ(View.Money, 100u);
    EXPECT_EQ(View.bLocked, 0);
    // Side 1 asks for the partner; the first call left Side as the record was created and got the
    // own side.
    View.Side = 1;
    GetSafeTrade(GUI, &View);
    EXPECT_EQ(View.ReturnValue, 1);
    EXPECT_EQ(ZkTest::Big5(View.Name), "Walker");
    EXPECT_EQ(View.RoleID, PartnerID);
    // Wire slot 3 is index 2.
    EXPECT_EQ(View.ItemIDs[2], Herb);
    EXPECT_EQ(View.Counts[2], 5);
    EXPECT_EQ(View.bLocked, 1);

    Send(10, B(7));
    // View still holds the herb from the call before, so the 0 below proves that the native clears
    // the slots when no trade is open.
    GetSafeTrade(GUI, &View);
    EXPECT_EQ(View.ReturnValue, 0);
    EXPECT_EQ(View.ItemIDs[2], 0);
    View.Side = 2;
    // The flag is raised again by hand, which leaves side 2 as the only reason for a return value
    // of 0.
    G->bSafeTrade = 1;
    GetSafeTrade(GUI, &View);
    EXPECT_EQ(View.ReturnValue, 0) << "no third side";
}
} // namespace NetRcvSafeTradeTestLocal
