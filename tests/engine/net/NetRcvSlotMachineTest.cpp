// The slot machines' messages of the miscellaneous family (subs 70 and 87):
// what each form stores in the slot-machine manager, the pages it
// refreshes, and forms whose fields do not fit their payload.
#include "../GameRig.h"
#include "RcvLogLines.h"
#include "WireBytes.h"

#include "RecordingGUI.h"
#include "data/ZKNetRcv.h"
#include "net/NetCodes.h"
#include "society/games/CZkSlotMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NetRcvSlotMachineTestLocal
{
using namespace Wire;

const char SlotPage[] = "ZKGUI.JQ_SlotMachine";
const char SimplePage[] = "ZKGUI.UI_SimpleSlotMachine";

// Send picks the machine by its sub and the action by the form byte. The outcome is read from the
// slot-machine manager and from the page updates in the GUI's log.
class SlotMachineMessages : public GameRig
{
protected:
    enum : BYTE
    {
        FULL = 70,
        SIMPLE = 87,
    };
    void SetUp() override
    {
        GameRig::SetUp();
        // Added before the manager, so that the GUI calls made at the manager's start are recorded
        // too; they are cleared below.
        GUI = AddGUI<URecordingGUI>();
        AddNet();
        AddMgr();
        Slot = Mgr->m_CZkSlotMgr;
        GUI->Log.clear(); // what the managers' start showed
        Log.Capture();
    }
    void TearDown() override
    {
        Log.Release();
        GameRig::TearDown();
    }
    void Send(BYTE Sub, BYTE Form, const std::string& Fields)
    {
        FSMessagePacket P = Packet(ZKMSG_OtherMisc, Sub, B(Form) + Fields);
        Rcv.RCV_OtherMisc(P);
    }
    // Twenty prizes numbered First, First + 1, ..., item 100 + number.
    static std::string Dish(BYTE First)
    {
        // A prize takes 1 + 2 + 1 = 4 bytes, so the whole list has 80. Dish(1) gives the numbers 1
        // to 20 with the items 101 to 120.
        std::string S;
        for (int i = 0; i < 20; i++)
            S += B(First + i) + W(100 + First + i) + B(i);
        return S;
    }
    std::vector<std::string> Updates(const char* Page) const
    {
        return GUI->Of(std::string("update ") + Page);
    }
    // Builds the log line of one page refresh, to be compared with what Updates returns.
    static std::string Update(const char* Page, int Part)
    {
        return std::string("update ") + Page + " " + std::to_string(Part);
    }

    FZKNetRcv Rcv;
    URecordingGUI* GUI = nullptr;
    // Borrowed from the manager, not owned. After the object is deleted this pointer must not be
    // used.
    CZkSlotMgr* Slot = nullptr;
    FRcvLogLines Log;
};

TEST_F(SlotMachineMessages, OpeningSetsTheMachineAndOpensThePage)
{
    // Kind 2 and the super flag are set beforehand, so the values below show that the opening
    // resets them.
    Slot->SetChangeDishKind(2);
    Slot->SetSuperSlot(true);
    Send(FULL, 1, D(1500) + B(1) + B(3) + B(0));
    EXPECT_EQ(Slot->GetChangeDishKind(), 1);
    EXPECT_FALSE(Slot->GetSuperSlot());
    EXPECT_EQ(Slot->GetCoins(), 1500u);
    EXPECT_EQ(Slot->GetInsertCoins(), 1);
    // The stake travels one higher than it is kept: 3 is stored as 2.
    EXPECT_EQ(Slot->GetStakes(), 2);
    EXPECT_EQ(Slot->GetChangeDish(), 1) << "a dish not full may be changed once";
    EXPECT_EQ(GUI->Of("open"), std::vector<std::string>{"open ZKGUI.JQ_SlotMachine 1 1"});

    // The same message with its last byte set to 1, which marks the dish as full.
    Send(FULL, 1, D(1500) + B(1) + B(3) + B(1));
    EXPECT_EQ(Slot->GetChangeDish(), 0) << "a full dish clears the changes";
}

TEST_F(SlotMachineMessages, APrizeListSetsAllTwentyItems)
{
    Send(FULL, 2, Dish(1));
    EXPECT_EQ(Slot->DishItems.Count, 20);
    // The last entry shows that the reading kept step over all 80 bytes: number 20, item 100 + 20
    // = 120.
    EXPECT_EQ(Slot->DishItems.Items[19].No, 20);
    EXPECT_EQ(Slot->DishItems.Items[19].ItemID, 120);
    EXPECT_EQ(Updates(SlotPage), std::vector<std::string>{Update(SlotPage, 1)});
    EXPECT_EQ(Slot->GetAutoCDType(), 0) << "no automatic roll, no pacing";

    // A list of zero items still fills the count: every index is set.
    Slot->SetAutoRollState(true);
    Send(FULL, 2, std::string(80, '\0'));
    EXPECT_EQ(Slot->DishItems.Count, 20);
    // All twenty prizes now have number 0, so a search for number 20 finds none although the count
    // is 20.
    EXPECT_EQ(Slot->GetTrophyIndexByNo(20), -1);
    // With the automatic roll on, the same form also sets the pacing.
    EXPECT_EQ(Slot->GetAutoCDType(), CZkSlotMgr::AUTOCD_LastRoll);
}

// Fields beyond the payload: the message is dropped with one log line and
// changes nothing.
TEST_F(SlotMachineMessages, ShortFormsAreDroppedWithALogLine)
{
    Send(FULL, 2, Dish(1));
    GUI->Log.clear();
    // Each entry is too short for its form: a list has 79 of 80 bytes, the opening lacks its last
    // byte, the draw its last three, and rate 2 has only one of its two days.
    const struct
    {
        BYTE Sub, Form;
        std::string Fields;
    } Short[] = {
        {FULL, 2, Dish(30).substr(0, 79)}, {FULL, 1, D(9) + B(1) + B(1)},      {FULL, 5, B(1) + W(2) + D(3)},
        {FULL, 7, B(2) + W(44000)},        {SIMPLE, 3, Dish(5).substr(0, 40)}, {SIMPLE, 4, B(1) + B(2)},
    };
    for (const auto& C : Short)
    {
        Log.Lines.clear();
        // Several cases share one sub, so the remembered messages are forgotten before each;
        // otherwise the expected line could not be told from an earlier one.
        ZkRcvForgetLoggedMessages();
        Send(C.Sub, C.Form, C.Fields);
        const std::string Line = "FZKNetRcv::RCV_OtherMisc: message 32/" + std::to_string(C.Sub) + " of " +
                                 std::to_string(C.Fields.size() + 1) + " bytes dropped";
        EXPECT_EQ(Log.Lines, std::vector<std::string>{Line}) << "form " << int(C.Form);
    }
    // Dish(30) would have put 30 here, so not even the complete entries at the front of the short
    // list were applied.
    EXPECT_EQ(Slot->DishItems.Items[0].No, 1) << "the earlier list stays";
    EXPECT_EQ(Slot->GetCoins(), 0u);
    EXPECT_EQ(Slot->SimpleItems.Count, 0);
    EXPECT_TRUE(GUI->Log.empty());

    Log.Lines.clear();
    // An empty payload has no form to choose by and must still give a log line.
    FSMessagePacket Empty = Packet(ZKMSG_OtherMisc, FULL, "");
    Rcv.RCV_OtherMisc(Empty);
    EXPECT_EQ(Log.Lines.size(), 1u) << "no form byte";
}

TEST_F(SlotMachineMessages, StakesAddADishChangeOfKindTwo)
{
    // Before kind 2 is set, the message changes only the stake, 4 being kept as 3.
    Send(FULL, 3, B(4));
    EXPECT_EQ(Slot->GetStakes(), 3);
    EXPECT_EQ(Slot->GetChangeDish(), 0);
    Slot->SetChangeDishKind(2);
    Send(FULL, 3, B(4));
    EXPECT_EQ(Slot->GetChangeDish(), 1);
    // The page is refreshed both times, whether or not a dish change was added.
    EXPECT_EQ(Updates(SlotPage), std::vector<std::string>(2, Update(SlotPage, 24)));
}

TEST_F(SlotMachineMessages, Notices)
{
    // Failures are shown in the first colour, successes in the second.
    const FColor Warning(255, 64, 64, 255), Success(255, 255, 64, 255);
    const struct
    {
        BYTE Code;
        bool bAuto;
        const char* Hud;
        FColor Colour;
        std::vector<int> Parts;
        // Each pass starts with 2 changes and 0 coins inserted. A 1 under ChangeDish therefore
        // means one change was used up, and a 1 under Inserted that a coin was counted.
        INT ChangeDish, Inserted;
    } Cases[] = {
        {1, false, "您已經換過盤", Warning, {16}, 1, 0},
        {2, false, "商城置物櫃空間不足", Warning, {}, 2, 0},
        {2, true, "商城置物櫃空間不足", Warning, {256, 4}, 2, 0},
        {3, false, "兌換大洋成功", Success, {}, 2, 0},
        {4, false, "投入大洋成功", Success, {4}, 2, 1},
        {5, false, "換盤成功", Success, {16}, 1, 0},
    };
    for (const auto& C : Cases)
    {
        GUI->Log.clear();
        GUI->HudColours.clear();
        Slot->SetChangeDish(2);
        Slot->SetInsertCoins(0);
        Slot->SetAutoRollState(C.bAuto);
        Send(FULL, 4, B(C.Code));
        // The notice comes first and the page refreshes follow in the order listed, as for code 2
        // in an automatic run: 256, then 4.
        std::vector<std::string> Expected{std::string("hud ") + C.Hud + " 3"};
        for (int Part : C.Parts)
            Expected.push_back(Update(SlotPage, Part));
        EXPECT_EQ(GUI->Log, Expected) << "code " << int(C.Code);
        EXPECT_EQ(GUI->HudColours, std::vector<FColor>{C.Colour}) << "code " << int(C.Code);
        EXPECT_EQ(Slot->GetChangeDish(), C.ChangeDish) << "code " << int(C.Code);
        EXPECT_EQ(Slot->GetInsertCoins(), C.Inserted) << "code " << int(C.Code);
    }
    GUI->Log.clear();
    // A code and a form that are not known show nothing.
    Send(FULL, 4, B(6));
    Send(FULL, 9, B(1));
    EXPECT_TRUE(GUI->Log.empty());
}

// A draw stores the award and coins and, in an automatic run, paces the
// next roll or ends the run.
TEST_F(SlotMachineMessages, ADrawPacesTheAutomaticRun)
{
    // The draw names its prize by number, so a list must be there to find the index in.
    Send(FULL, 2, Dish(1));
    const struct
    {
        INT RollsLeft;
        bool bBreak;
        DWORD Coins;
        // 2 lets the run go on and is expected only with rolls left, no break asked for and coins
        // in hand. Each other case lacks just one of these and gives 9.
        INT Pacing;
    } Cases[] = {{2, false, 50, 2}, {0, false, 50, 9}, {2, true, 50, 9}, {2, false, 0, 9}};
    for (const auto& C : Cases)
    {
        // Cleared in each pass, so that the 9 of one case cannot pass for the result of the next.
        Slot->SetAutoCDType(0);
        Slot->SetAutoRollState(true);
        Slot->SetAutoRollNum(C.RollsLeft);
        Slot->SetBreakAutoRoll(C.bBreak);
        // Prize number 7, award 321, the coins, 2 inserted, the stake 5 kept as 4, and a full
        // dish, which clears the changes.
        Send(FULL, 5, B(7) + W(321) + D(C.Coins) + B(2) + B(5) + B(1));
        EXPECT_EQ(Slot->GetAutoCDType(), C.Pacing) << C.RollsLeft << " " << C.bBreak << " " << C.Coins;
    }
    EXPECT_EQ(Slot->GetAwardID(), 321);
    EXPECT_EQ(Slot->GetDrawItemIndex(), 6) << "prize 7 is the seventh item";
    EXPECT_EQ(Slot->GetInsertCoins(), 2);
    EXPECT_EQ(Slot->GetStakes(), 4);
    EXPECT_EQ(Slot->GetChangeDish(), 0);
    EXPECT_EQ(GUI->Of(Update(SlotPage, 214)).size(), 4u);

    // Outside an automatic run a draw must leave the pacing alone.
    Slot->SetAutoRollState(false);
    Slot->SetAutoCDType(0);
    Send(FULL, 5, B(99) + W(1) + D(10) + B(0) + B(1) + B(0));
    EXPECT_EQ(Slot->GetDrawItemIndex(), -1) << "no such prize";
    EXPECT_EQ(Slot->GetAutoCDType(), 0);
}

TEST_F(SlotMachineMessages, CoinsAndTheDoubleRateWindow)
{
    Send(FULL, 6, D(777));
    EXPECT_EQ(Slot->GetCoins(), 777u);
    EXPECT_EQ(Updates(SlotPage), std::vector<std::string>{Update(SlotPage, 6)});

    // The window travels as two 2-byte day numbers without a time, so the dates read back are at
    // midnight.
    const WORD Start = WORD(appSystemDay(2026, 12, 24, 0, 0, 0));
    const WORD End = WORD(appSystemDay(2027, 1, 2, 0, 0, 0));
    Send(FULL, 7, B(3) + W(Start) + W(End));
    _XQ_ServerTime From{}, To{};
    Slot->GetDoubleStartEndTime(From, To);
    EXPECT_EQ(Slot->GetDoubleRate(), 3);
    EXPECT_EQ((std::vector<int>{From.Year, From.Month, From.Day, From.Hour, From.Minute}),
              (std::vector<int>{2026, 12, 24, 0, 0}));
    EXPECT_EQ((std::vector<int>{To.Year, To.Month, To.Day}), (std::vector<int>{2027, 1, 2}));

    // Rate 1 carries no days: both dates are zeroed, the pages still told.
    GUI->Log.clear();
    Send(FULL, 7, B(1));
    Slot->GetDoubleStartEndTime(From, To);
    EXPECT_EQ(Slot->GetDoubleRate(), 1);
    EXPECT_EQ(From.Year + From.Month + From.Day + To.Year + To.Month + To.Day, 0);
    // The main menu is told before the machine's own page.
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"update ZKGUI.ZK_MainMenu 312", Update(SlotPage, 512)}));
}

TEST_F(SlotMachineMessages, TheSimpleMachine)
{
    Send(SIMPLE, 1, B(3));
    EXPECT_EQ(Slot->SimpleMode, 3);
    // This form only refreshes the page, and does so only while the page is open.
    Send(SIMPLE, 2, "");
    EXPECT_TRUE(GUI->Log.empty()) << "the page is closed";
    GUI->OpenPages.push_back(SimplePage);
    Send(SIMPLE, 2, "");
    EXPECT_EQ(Updates(SimplePage), std::vector<std::string>{Update(SimplePage, 64)});

    Send(SIMPLE, 3, Dish(1));
    EXPECT_EQ(Slot->SimpleItems.Count, 20);
    EXPECT_EQ(Slot->SimpleItems.Items[4].No, 5);
    EXPECT_EQ(Slot->DishItems.Count, 0) << "the full machine's list is apart";

    // Prize number 5 is the fifth item, index 4.
    Send(SIMPLE, 4, B(5) + W(60));
    EXPECT_EQ(Slot->SimpleSelectIndex, 4);
    EXPECT_EQ(Slot->SimpleValue, 60);
    Send(SIMPLE, 4, B(0) + W(70)); // no prize numbered 0: the selection stays
    EXPECT_EQ(Slot->SimpleSelectIndex, 4);
    EXPECT_EQ(Slot->SimpleValue, 70);
    Send(SIMPLE, 4, B(20) + W(80)); // 20 or more: nothing
    EXPECT_EQ(Slot->SimpleValue, 70);
    // The last update belongs to the value 70; the message with 20 added none.
    EXPECT_EQ(Updates(SimplePage),
              (std::vector<std::string>{Update(SimplePage, 64), Update(SimplePage, 1),
                                        Update(SimplePage, 128), Update(SimplePage, 128)}));

    GUI->Log.clear();
    // Codes 3, 4 and 5 have texts. The 1 and the 6 at the end must add nothing to the three lines.
    for (BYTE Code : {3, 4, 5, 1, 6})
        Send(SIMPLE, 5, B(Code));
    EXPECT_EQ(GUI->Log,
              (std::vector<std::string>{"hud 換盤成功 3", "hud 已達換盤次數上限 3", "hud 背包空間不足 3"}));
    EXPECT_EQ(GUI->HudColours, (std::vector<FColor>{FColor(255, 255, 64, 255), FColor(255, 255, 64, 255),
                                                    FColor(255, 64, 64, 255)}));
}

TEST_F(SlotMachineMessages, WithoutTheManagerNothingHappens)
{
    // The pointer is nulled after the delete so that no later code finds the freed object.
    delete Mgr->m_CZkSlotMgr;
    Mgr->m_CZkSlotMgr = nullptr;
    Send(FULL, 1, D(1500) + B(1) + B(3) + B(0));
    // This payload is too short for a list, yet no log line is expected, so the manager is checked
    // before the fields are.
    Send(FULL, 2, "short");
    Send(SIMPLE, 5, B(3));
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_TRUE(Log.Lines.empty());
}

// The receive object's own members take the payload the dispatcher hands on.
TEST_F(SlotMachineMessages, TheMembersReadThePayloadTheyAreGiven)
{
    // The payload handed on still begins with the form byte.
    FSMessagePacket P = Packet(ZKMSG_OtherMisc, FULL, B(6) + D(42));
    Rcv.RCV_OtherMisc_SlotMachine(P.Payload);
    EXPECT_EQ(Slot->GetCoins(), 42u);
    FSMessagePacket Q = Packet(ZKMSG_OtherMisc, SIMPLE, B(1) + B(9));
    Rcv.RCV_OtherMisc_SimpleSlotMachine(Q.Payload);
    EXPECT_EQ(Slot->SimpleMode, 9);
    // 1 + 2 = 3 bytes where the coins need 1 + 4. The log line then names the member called here
    // and not RCV_OtherMisc.
    FSMessagePacket Short = Packet(ZKMSG_OtherMisc, FULL, B(6) + W(42));
    Rcv.RCV_OtherMisc_SlotMachine(Short.Payload);
    EXPECT_EQ(Slot->GetCoins(), 42u);
    EXPECT_EQ(Log.Lines, std::vector<std::string>{"FZKNetRcv::RCV_OtherMisc_SlotMachine: message 32/70 of 3 "
                                                  "bytes dropped"});
}
} // namespace NetRcvSlotMachineTestLocal
