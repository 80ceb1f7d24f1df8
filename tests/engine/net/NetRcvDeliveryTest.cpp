// The delivery messages of the trade family (sub 4): the two receive boxes
// with their items and the page and acknowledgement that follow, deliveries
// made, taken and answered, the pending send with its error report, the
// cash-on-delivery notices, and messages that do not fit.
#include "../LoginFixture.h"
#include "ItemNetFixture.h"
#include "RcvLogLines.h"

#include "game/manager/FZkGameMgr.h"
#include "game/hooks/StorePageRecords.h"
#include "items/FVornDeliveryMgr.h"
#include "ui/FZkChatMgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace NetRcvDeliveryTestLocal
{
using namespace Wire;
using ItemNet::Slot;

// Each test builds a payload field by field, hands it straight to the trade delivery handler, and
// then compares what was left behind: the item array, the two boxes, the pending send, the
// recorded page and HUD calls, the network calls and the captured log lines. The recorders keep
// adding up, so tests with several cases clear them before each one. The last two tests go further
// out, to the world entry that resets the boxes and to the native the delivery page calls.
const char Page[] = "ZKGUI.VORN_Delivery";
const char OwnName[] = "小明";

class DeliveryMessages : public ItemNetWorld
{
protected:
    // The action is the first payload byte, after the message's own pair of ids. It decides which
    // fields follow.
    enum : BYTE
    {
        BOX1 = 1,
        MADE = 2,
        TAKEN = 3,
        RESULT = 4,
        BOX2 = 5,
        CASH = 6,
        ARRIVED = 7,
    };
    void SetUp() override
    {
        ItemNetWorld::SetUp();
        // sizeof takes the terminating zero along, so the role's name ends there whatever the
        // field held before. The handler tells own deliveries from others' by this name.
        std::memcpy(Mgr->GetMyRoleData()->Lobby.Name, OwnName, sizeof(OwnName));
        Delivery = Mgr->m_FVornDeliveryMgr;
        // Starts the recorded GUI calls empty, so that a test can compare the whole log and not
        // just its tail.
        GUI->Log.clear();
        Log.Capture();
    }
    void TearDown() override
    {
        Log.Release();
        ItemNetWorld::TearDown();
    }
    void Deliver(BYTE Action, const std::string& Fields)
    {
        FSMessagePacket P = Packet(ZKMSG_TradeMisc, 4, B(Action) + Fields);
        Rcv.RCV_Trade_Delivery(P);
    }
    // One delivery as box 1 carries it: sender, then the item slot with a quantity of 3. No number
    // is sent, so a delivery's position is its place in the message.
    static std::string Box1Record(const std::string& Sender, WORD ItemID)
    {
        return Text(Sender) + Slot(ItemID, 3);
    }
    // Box 2's record also carries its own number, counted from 1, and a price. Its quantity is 2,
    // which tells its items from box 1's.
    static std::string Box2Record(BYTE Number, const std::string& Sender, DWORD Price, WORD ItemID)
    {
        return B(Number) + Text(Sender) + D(Price) + Slot(ItemID, 2);
    }
    size_t Acknowledged() const { return Net->CallsTo("Send_DeliveryBox1Received").size(); }
    // Lists a box as "key sender value" lines, up to the box's count. The value is the price in
    // box 2 and 0 in box 1, so box 1's first delivery reads "0 阿華 0".
    std::vector<std::string> Keys(bool bBox2) const
    {
        const SDelivery_RcvData* Records = bBox2 ? Delivery->RcvBox2 : Delivery->RcvBox1;
        const int Count = bBox2 ? Delivery->RcvBox2Count : Delivery->RcvBox1Count;
        std::vector<std::string> Out;
        for (int i = 0; i < Count; i++)
            Out.push_back(std::to_string(Records[i].Key) + " " + Records[i].SenderName + " " +
                          std::to_string(Records[i].Value));
        return Out;
    }
    // Every delivered item and both boxes, to see that nothing changed.
    std::string State() const
    {
        // Raw bytes of the same two objects, taken before and after, so padding and pointers
        // compare equal when nothing was written. The manager's bytes include the pending send.
        return std::string(reinterpret_cast<const char*>(Mgr->DeliveryItems), sizeof(Mgr->DeliveryItems)) +
               std::string(reinterpret_cast<const char*>(Delivery), sizeof(*Delivery));
    }
    // Fills box 1 through the real message, with senders 阿0, 阿1 and so on at keys 0, 1 and on. The
    // page and acknowledgement this causes are cleared, so the test counts only its own.
    void FillBox1(int Count)
    {
        std::string Records;
        for (int i = 0; i < Count; i++)
            Records += Box1Record("阿" + std::to_string(i), SWORD);
        Deliver(BOX1, B(Count) + Records);
        GUI->Log.clear();
        Net->Calls.clear();
    }

    FZKNetRcv Rcv;
    FVornDeliveryMgr* Delivery = nullptr;
    FRcvLogLines Log;
};

TEST_F(DeliveryMessages, Box1KeepsItsDeliveriesWithItemsAndIsAcknowledged)
{
    // An item left at position 5, past the three records that follow, shows that the whole box is
    // emptied and not just the positions refilled.
    Mgr->DeliveryItems[5].ItemID = MEDICINE;
    Deliver(BOX1, B(3) + Box1Record("阿華", SWORD) + Box1Record("阿空", 0) + Box1Record("阿明", MEDICINE));
    // Keys are positions in the message, not indexes in the list: the empty second record uses up
    // key 1, so 阿明 is listed second but keeps key 2.
    EXPECT_EQ(Keys(false), (std::vector<std::string>{"0 阿華 0", "2 阿明 0"}))
        << "an empty item is not listed";
    EXPECT_EQ(Mgr->DeliveryItems[0].ItemID, SWORD);
    EXPECT_EQ(Mgr->DeliveryItems[0].Quantity, 3u);
    EXPECT_EQ(Mgr->DeliveryItems[2].ItemID, MEDICINE);
    EXPECT_EQ(Mgr->DeliveryItems[5].ItemID, 0) << "the old list's items go";
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{std::string("open ") + Page + "  "}));
    EXPECT_EQ(Acknowledged(), 1u);
}

TEST_F(DeliveryMessages, TheBusyPageIsRefreshedInsteadAndBox1IsNotAcknowledged)
{
    // Either busy state holds back box 1's acknowledgement, and box 2 gets none in any case. While
    // busy, the page is updated only if the box it shows is the one that arrived: kind 0 for box
    // 1, kind 1 for box 2.
    const struct
    {
        BYTE Busy[2];
        BYTE Shown;
        BYTE Box;
        const char* Page;
        size_t Acks;
    } Cases[] = {
        {{0, 0}, 0, BOX1, "open ZKGUI.VORN_Delivery  ", 1},
        {{0, 0}, 1, BOX1, nullptr, 1},
        {{1, 0}, 0, BOX1, "update ZKGUI.VORN_Delivery 100", 0},
        {{0, 1}, 1, BOX1, nullptr, 0},
        {{0, 0}, 0, BOX2, "open ZKGUI.VORN_Delivery  ", 0},
        {{1, 0}, 1, BOX2, "update ZKGUI.VORN_Delivery 100", 0},
        {{1, 0}, 0, BOX2, nullptr, 0},
    };
    for (const auto& C : Cases)
    {
        GUI->Log.clear();
        Net->Calls.clear();
        GUI->BusyStates[0] = C.Busy[0];
        GUI->BusyStates[1] = C.Busy[1];
        // Set before the message, since the handler's choice between opening, updating and leaving
        // the page depends on the kind shown at that moment.
        Delivery->SetRcvKind(C.Shown);
        Deliver(C.Box, B(1) + (C.Box == BOX1 ? Box1Record("阿華", SWORD) : Box2Record(1, "阿華", 5, SWORD)));
        const std::string Case = std::to_string(C.Box) + "/" + std::to_string(C.Busy[0]) +
                                 std::to_string(C.Busy[1]) + "/" + std::to_string(C.Shown);
        EXPECT_EQ(GUI->Log, C.Page ? std::vector<std::string>{C.Page} : std::vector<std::string>{}) << Case;
        EXPECT_EQ(Acknowledged(), C.Acks) << Case;
    }
}

// Number n lands at position n + 19, behind box 1's positions in the same item array: 3 gives 22
// and 10 gives 29. The old item at 25 lies between them and must go too.
TEST_F(DeliveryMessages, Box2PlacesEachDeliveryByItsNumber)
{
    Mgr->DeliveryItems[25].ItemID = MEDICINE;
    Deliver(BOX2, B(2) + Box2Record(3, "阿華", 123456, SWORD) + Box2Record(10, "阿空", 7, 0));
    EXPECT_EQ(Keys(true), (std::vector<std::string>{"22 阿華 123456", "29 阿空 7"}))
        << "number 3 is position 22; an empty item is listed too";
    EXPECT_EQ(Mgr->DeliveryItems[22].ItemID, SWORD);
    EXPECT_EQ(Mgr->DeliveryItems[22].Quantity, 2u);
    EXPECT_EQ(Mgr->DeliveryItems[25].ItemID, 0);
    EXPECT_EQ(Acknowledged(), 0u);
}

TEST_F(DeliveryMessages, ARecordOutsideTheLimitsEndsTheListThere)
{
    // The limits broken are a sender of 15 characters and a box 2 number of 0 or 11. Records
    // before the bad one stay. In the second case the junk after number 11 does no harm because
    // reading has stopped. The third case expects an empty box although the second left a delivery
    // there, so the old list goes before the first record is read.
    const struct
    {
        BYTE Box;
        std::string Records;
        std::vector<std::string> Kept;
    } Cases[] = {
        {BOX1, B(2) + Box1Record("阿華", SWORD) + Box1Record("ABCDEFGHIJKLMNO", SWORD), {"0 阿華 0"}},
        {BOX2,
         B(3) + Box2Record(4, "阿華", 9, SWORD) + Box2Record(11, "阿空", 9, SWORD) + "junk",
         {"23 阿華 9"}},
        {BOX2, B(2) + Box2Record(0, "阿華", 9, SWORD), {}},
        {BOX2, B(1) + Box2Record(2, "ABCDEFGHIJKLMNO", 9, SWORD), {}},
    };
    for (const auto& C : Cases)
    {
        GUI->Log.clear();
        Net->Calls.clear();
        Deliver(C.Box, C.Records);
        EXPECT_EQ(Keys(C.Box == BOX2), C.Kept) << C.Records.size();
        EXPECT_TRUE(GUI->Log.empty()) << "no page follows a cut list";
        EXPECT_EQ(Acknowledged(), 0u);
    }
    EXPECT_TRUE(Log.Lines.empty()) << "a cut list is not a dropped message";
}

TEST_F(DeliveryMessages, AListAboveItsBoxChangesNothing)
{
    // Both boxes hold something first, so a handler that emptied a box before checking the count
    // would be caught.
    FillBox1(2);
    Deliver(BOX2, B(1) + Box2Record(1, "阿華", 9, SWORD));
    GUI->Log.clear();
    const std::string Before = State();
    std::string Box1, Box2;
    for (int i = 0; i < 21; i++)
        Box1 += Box1Record("阿華", SWORD);
    // The numbers run 1 to 10 and then 1 again, so each record is valid by itself and only the
    // count of 11 is over the limit.
    for (int i = 0; i < 11; i++)
        Box2 += Box2Record(1 + i % 10, "阿華", 9, SWORD);
    // As many full records follow as the count promises, so the message is refused for its count
    // and not for being short.
    Deliver(BOX1, B(21) + Box1);
    Deliver(BOX2, B(11) + Box2);
    EXPECT_EQ(State(), Before);
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_EQ(Acknowledged(), 0u);
}

TEST_F(DeliveryMessages, ATakenDeliveryLeavesBox1)
{
    FillBox1(3);
    // The number taken counts from 1, so 2 empties position 1. The deliveries after it do not move
    // up: 阿2 keeps key 2 and its item stays at position 2.
    Deliver(TAKEN, B(2) + W(0) + W(0));
    EXPECT_EQ(Keys(false), (std::vector<std::string>{"0 阿0 0", "2 阿2 0"}));
    EXPECT_EQ(Mgr->DeliveryItems[1].ItemID, 0);
    EXPECT_EQ(Mgr->DeliveryItems[2].ItemID, SWORD);
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{std::string("update ") + Page + " 100", "hud 成功領取 5"}));
    GUI->Log.clear();
    const std::string Before = State();
    // 0 and 21 lie just outside box 1's numbers. Taken as positions without a check they would be
    // -1 and 20, the latter being box 2's first.
    Deliver(TAKEN, B(0) + W(0) + W(0));
    Deliver(TAKEN, B(21) + W(0) + W(0));
    EXPECT_EQ(State(), Before);
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(DeliveryMessages, ADeliveryMadeIsToldAndEndsThePendingSend)
{
    // Only a delivery sent by this role settles its pending send. If the receiver told differs
    // from the pending one, a mail to GM is prepared, as in the first case: 阿明 got it, 阿華 was
    // meant. With the same receiver, or none pending, there is no mail.
    const struct
    {
        const char* Sender;
        const char* Receiver;
        const char* Pending; // null: no send pending
        std::vector<std::string> Shown;
        bool bMail;
    } Cases[] = {
        {OwnName,
         "阿明",
         "阿華",
         {"hud 成功寄送物品給 阿明 ! 5", "open ZKGUI.ZK_MessageBox 成功寄送物品給 阿明 ! ",
          "open ZKGUI.XQ_SendMail  GM"},
         true},
        {OwnName,
         "阿明",
         "阿明",
         {"hud 成功寄送物品給 阿明 ! 5", "open ZKGUI.ZK_MessageBox 成功寄送物品給 阿明 ! "},
         false},
        {OwnName,
         "阿明",
         nullptr,
         {"hud 成功寄送物品給 阿明 ! 5", "open ZKGUI.ZK_MessageBox 成功寄送物品給 阿明 ! "},
         false},
        {"阿華", OwnName, "阿明", {"hud 阿華 寄物品給你,請至鏢局查收! 5"}, false},
        {"阿華", "阿明", nullptr, {}, false},
    };
    for (const auto& C : Cases)
    {
        GUI->Log.clear();
        GUI->Chat.clear();
        FZkChatMgr& Chat = *Mgr->m_FZkChatMgr;
        // The chat manager lives through all the cases, so the mail prepared by the first would
        // otherwise be seen in the second.
        Chat.PreparedMailFlag = 0;
        Chat.PreparedMailKind = 0;
        Chat.PreparedMailText[0] = 0;
        Delivery->ClearPendingSend();
        if (C.Pending)
            Delivery->SetPendingSend(C.Pending);
        Deliver(MADE, Text(C.Sender) + Text(C.Receiver) + B(1));
        const std::string Case = std::string(C.Sender) + ">" + C.Receiver;
        EXPECT_EQ(GUI->Log, C.Shown) << Case;
        EXPECT_EQ(Chat.PreparedMailFlag, C.bMail ? 1 : 0) << Case;
        if (C.bMail)
        {
            EXPECT_EQ(Chat.PreparedMailKind, 5);
            // The report names the receiver that was pending, not the one the server told.
            EXPECT_STREQ(Chat.PreparedMailText, "CLIENT自動發信：小明 寄送物品給 阿華 時，發生錯誤");
        }
        const bool bOwnSend = std::string(C.Sender) == OwnName;
        // The fourth case is the one that stays pending: 阿華 sent to this role, which says nothing
        // about this role's own send.
        EXPECT_EQ(Delivery->bSendPending, C.Pending && !bOwnSend ? 1 : 0) << Case;
        EXPECT_EQ(GUI->Chat.size(), std::string(C.Receiver) == OwnName ? 1u : 0u) << Case;
    }
}

TEST_F(DeliveryMessages, ANameOfLengthZeroOrAFlagOfZeroEndsADeliveryMade)
{
    Delivery->SetPendingSend("阿華");
    // The three messages stop one field later each time: at the sender, the receiver, the flag.
    // Each is complete up to its zero, so it is not logged as dropped, and the send stays pending
    // even where the sender is this role.
    Deliver(MADE, B(0));
    Deliver(MADE, Text(OwnName) + B(0));
    Deliver(MADE, Text(OwnName) + Text("阿明") + B(0));
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_EQ(Delivery->bSendPending, 1);
    EXPECT_TRUE(Log.Lines.empty());
}

TEST_F(DeliveryMessages, ARequestsResultIsToldAndEndsThePendingSend)
{
    // The code is signed, so -1 travels as byte 255. Codes without a text show nothing but still
    // end the pending send.
    const struct
    {
        signed char Code;
        const char* Shown;
    } Cases[] = {
        {1, "hud 身上金錢不足! 5"},
        {8, "hud 對方鏢局忙碌中，請稍候！ 5"},
        {11, "hud 交易失敗！ 5"},
        {12, nullptr},
        {0, nullptr},
        {-1, nullptr},
    };
    for (const auto& C : Cases)
    {
        GUI->Log.clear();
        // Set anew for each case, because the case before has just cleared it.
        Delivery->SetPendingSend("阿華");
        Deliver(RESULT, B(static_cast<BYTE>(C.Code)));
        EXPECT_EQ(GUI->Log, C.Shown ? std::vector<std::string>{C.Shown} : std::vector<std::string>{})
            << int(C.Code);
        EXPECT_EQ(Delivery->bSendPending, 0) << int(C.Code);
        EXPECT_EQ(Delivery->PendingReceiverName[0], 0);
    }
}

TEST_F(DeliveryMessages, CashOnDeliveryOutcomesAndThePriceInTenThousands)
{
    // The first byte picks the notice. For 1 and 3 the next byte is the outcome, 0 for success and
    // 1 for failure. A price splits at 10000, with the rest padded to four digits: 123456 gives
    // 12萬3456, 10005 gives 1萬0005, and 9999 has no 萬 part. An empty name ends the notice before
    // the price or item is read, so those short payloads are not dropped.
    const struct
    {
        std::string Fields;
        const char* Shown;
    } Cases[] = {
        {B(1) + B(0), "hud 購買成功 5"},
        {B(1) + B(1), "hud 購買失敗 5"},
        {B(1) + B(2), nullptr},
        {B(3) + B(0), "hud 退貨成功 5"},
        {B(3) + B(1), "hud 退貨失敗 5"},
        {B(2) + Text("阿華") + D(123456), "hud 交易成功，收到阿華的貨款：12萬3456 5"},
        {B(2) + Text("阿華") + D(9999), "hud 交易成功，收到阿華的貨款：9999 5"},
        {B(2) + Text("阿華") + D(10005), "hud 交易成功，收到阿華的貨款：1萬0005 5"},
        {B(2) + Text("阿華") + D(10000), "hud 交易成功，收到阿華的貨款：1萬0000 5"},
        {B(2) + B(0), nullptr},
        {B(4) + Text("阿華") + W(SWORD), "hud 阿華退回您的鏢物：長劍 5"},
        {B(4) + B(0), nullptr},
        {B(5) + B(0), nullptr},
    };
    for (const auto& C : Cases)
    {
        GUI->Log.clear();
        Deliver(CASH, C.Fields);
        EXPECT_EQ(GUI->Log, C.Shown ? std::vector<std::string>{C.Shown} : std::vector<std::string>{})
            << C.Fields.size();
    }
    EXPECT_TRUE(Log.Lines.empty());
}

TEST_F(DeliveryMessages, AnArrivalIsToldOnTheHudAndInTheChat)
{
    Deliver(ARRIVED, Text("阿華"));
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"hud 阿華 寄物品給你,請至鏢局查收! 5"}));
    EXPECT_EQ(GUI->Chat, (std::vector<std::string>{"0 阿華 寄物品給你,請至鏢局查收!"}));
    GUI->Log.clear();
    Deliver(ARRIVED, B(0));
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(DeliveryMessages, AMessageShortOfItsFieldsIsDroppedUnapplied)
{
    // A filled box and a pending send give every action something to spoil: a result, for one,
    // would clear the pending name.
    FillBox1(3);
    Delivery->SetPendingSend("阿華");
    const std::string Before = State();
    // Each payload stops inside or just before a field. In the first, one whole delivery arrives
    // ahead of the missing one and still must not be applied, unlike a list cut by a record
    // outside the limits, which keeps what came before.
    const std::string Cases[] = {
        B(BOX1) + B(2) + Box1Record("阿華", SWORD), // the second record is missing
        B(BOX1) + B(1) + Text("阿華") + Slot(SWORD).substr(0, 19),
        B(BOX2) + B(1) + B(1) + Text("阿華") + W(5),
        B(MADE) + Text(OwnName) + Text("阿明"), // no flag
        B(MADE) + B(4) + "ab",
        B(TAKEN) + B(2) + W(0),
        B(RESULT),
        B(CASH) + B(2) + Text("阿華") + W(1),
        B(CASH) + B(4) + Text("阿華"),
        B(ARRIVED) + B(4) + "a",
    };
    for (const std::string& Payload : Cases)
    {
        GUI->Log.clear();
        Log.Lines.clear();
        // A drop is logged once per pair of ids and all these cases are 28/4, so without this only
        // the first would leave a line.
        ZkRcvForgetLoggedMessages();
        FSMessagePacket P = Packet(ZKMSG_TradeMisc, 4, Payload);
        Rcv.RCV_Trade_Delivery(P);
        EXPECT_EQ(State(), Before) << int(BYTE(Payload[0])) << " of " << Payload.size();
        EXPECT_TRUE(GUI->Log.empty()) << int(BYTE(Payload[0])) << " of " << Payload.size();
        // Asserted, because the next check reads the first line and must not run on an empty list.
        ASSERT_EQ(Log.Lines.size(), 1u) << int(BYTE(Payload[0])) << " of " << Payload.size();
        EXPECT_NE(Log.Lines[0].find("RCV_Trade_Delivery: message 28/4 of"), std::string::npos);
    }
}

// The boxes were the last role's: the world entry empties them.
TEST_F(LoginTest, TheWorldEntryEmptiesTheDeliveryBoxes)
{
    FVornDeliveryMgr& Delivery = *Mgr->m_FVornDeliveryMgr;
    // The keys 3 and 22 are not zero, so the check after the entry can tell a wiped record from
    // one merely no longer counted.
    Delivery.SetRcvBox1Data(SDelivery_RcvData{3, "阿華", 0});
    Delivery.SetRcvBox2Data(SDelivery_RcvData{22, "阿明", 9});
    Delivery.SetRcvKind(1);
    Lobby->SelectedSlot = 1;
    Lobby->ListRoles[0][0] = 1;
    // The shortest world entry: no equipment, bag items, flags or marks.
    FSMessagePacket P = Packet(1, 4,
                               std::string(103, '\x11') + B(0) + B(0) + W(0) + std::string(2, '\0') +
                                   std::string(7, '\x22') + B(0) + W(0));
    FZKNetRcv().RCV_Login(P);
    // If the entry had been dropped, the checks below would say nothing about what entering the
    // world does.
    ASSERT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_InWorld);
    EXPECT_EQ(Delivery.RcvBox1Count + Delivery.RcvBox2Count, 0);
    EXPECT_EQ(Delivery.RcvBox1[0].Key + Delivery.RcvBox2[0].Key, 0);
    EXPECT_EQ(Delivery.GetRcvKind(), 1) << "the page's box stays";
}

// The delivery page's native over the messages: box 1's delivery as the
// page lists it, the page's send pending under its receiver until the
// server tells the delivery made.
TEST_F(DeliveryMessages, ThePageListsBox1AndItsSendIsPendingUntilTheDeliveryIsMade)
{
    // Looked up by name, and asserted before use since calling a null pointer would crash the run.
    const FNativeEvent Native = UBaseGUIController::StaticClass()->FindEvent(FName(TEXT("GetDeliveryPage")));
    ASSERT_NE(Native, nullptr);
    Deliver(BOX1, B(1) + Box1Record("阿華", MEDICINE));
    // The view goes both ways: the native fills in the listed delivery and the pending receiver,
    // and takes a receiver from SendTo.
    FGUINativeDeliveryPage View;
    Native(GUI, &View);
    EXPECT_EQ(View.Count, 1);
    EXPECT_EQ(View.Selected, 0);
    EXPECT_EQ(ZkTest::Big5(View.Sender), "阿華");
    EXPECT_EQ(View.Item.ItemID, MEDICINE);
    EXPECT_EQ(View.Item.Count, 3);
    EXPECT_TRUE(View.PendingTo.IsEmpty());

    View.SendTo = appBig5ToString("阿明");
    Native(GUI, &View);
    EXPECT_EQ(ZkTest::Big5(View.PendingTo), "阿明");
    Deliver(MADE, Text(OwnName) + Text("阿明") + B(1));
    // A fresh view, because the old one still carries 阿明 in SendTo and would make the send pending
    // again.
    FGUINativeDeliveryPage After;
    Native(GUI, &After);
    EXPECT_TRUE(After.PendingTo.IsEmpty()) << "the server's answer ends the pending send";
    EXPECT_EQ(Mgr->m_FZkChatMgr->PreparedMailFlag, 0) << "the receiver is the one the page meant";
}
} // namespace NetRcvDeliveryTestLocal
