// The system family's store-card market, anti-addiction messages, prize text
// and item-shop values, with packets built from their layouts.
#include "../LoginFixture.h"
#include "data/ZKNetRcv.h"

#include <cstring>

namespace NetRcvSystemMiscPartsTestLocal
{
// Low byte first, so 500 (0x01F4) becomes F4 01. The braces build the string from two characters,
// which keeps zero bytes as data.
std::string Word(WORD V)
{
    return std::string{static_cast<char>(V & 0xFF), static_cast<char>(V >> 8)};
}

// The low word goes first, so 777 (0x0309) becomes 09 03 00 00.
std::string Dword(DWORD V)
{
    return Word(static_cast<WORD>(V & 0xFFFF)) + Word(static_cast<WORD>(V >> 16));
}

// One card on sale in its wire layout.
std::string Card(DWORD Seller, const std::string& Name)
{
    // The fixed part takes 13 bytes (4 + 2 + 4 + 2 + 1). Its last byte is the length of the name,
    // which follows without a terminator.
    return Dword(Seller) + Word(1) + Dword(500) + Word(2) + std::string(1, static_cast<char>(Name.size())) +
           Name;
}

// Rcv feeds one message to the handler, and the tests compare what it left in the manager, the GUI
// log and the recorded network calls. The manager also holds the pawn pointer, which some messages
// need before they show anything.
class NetRcvSystemMiscPartsTest : public LoginTest
{
protected:
    // The pawn pointer refers to an int inside this fixture, so it is taken out of the manager
    // before the base class tears down and before that int is gone.
    void TearDown() override
    {
        Mgr->SetMyPawn(nullptr);
        LoginTest::TearDown();
    }
    void Rcv(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Packet(2, Sub, Payload);
        Rcv_.RCV_SystemMisc(P);
    }
    // Only whether the own pawn exists matters to these messages.
    void WithPawn() { Mgr->SetMyPawn(reinterpret_cast<APawn*>(&PawnStandIn)); }
    FZKNetRcv Rcv_;
    // Only the address is used, cast to an APawn pointer. Tests that call WithPawn must keep to
    // messages that merely compare the pointer with null, since reading through it would be
    // undefined.
    int PawnStandIn = 0;
};

// The request for a fresh sale list. The tests compare the whole call list with it, so an
// additional call fails them too.
const std::vector<FNetCall> NewSaleList = {{"Send_StoreCardCommand", {3, 0, 0, 0, 0}}};

TEST_F(NetRcvSystemMiscPartsTest, TheSaleListKeepsEveryCardAndOpensWithTheirNumber)
{
    // The 11-byte name is dropped but its bytes must still be skipped. Otherwise the third card
    // would be read from the wrong place and seller 13 would not come out.
    Rcv(5, Card(11, "Seller") + Card(12, std::string(11, 'L')) + Card(13, ""));
    ASSERT_EQ(Mgr->StoreCards.Num(), 3);
    EXPECT_STREQ(Mgr->StoreCards(0).SellerName, "Seller");
    EXPECT_EQ(Mgr->StoreCards(0).SellerID, 11u);
    EXPECT_EQ(Mgr->StoreCards(0).Value, 500u);
    EXPECT_EQ(Mgr->StoreCards(0).Values16[1], 2);
    EXPECT_STREQ(Mgr->StoreCards(1).SellerName, ""); // longer than 10 bytes
    EXPECT_EQ(Mgr->StoreCards(2).SellerID, 13u);
    EXPECT_EQ(GUI->Of("open"), std::vector<std::string>{"open ZKGUI.ZK_MySellCard 3 "});
}

TEST_F(NetRcvSystemMiscPartsTest, AnEmptySaleListOpensWithZeroAndACutOneIsDropped)
{
    Rcv(5, Card(11, "A"));
    // Nine bytes end inside the second card's price, which fills bytes 6 to 9. The whole message
    // is then dropped, the intact first card included, and no page opens for it.
    Rcv(5, Card(11, "A") + Card(12, "Name").substr(0, 9));
    EXPECT_EQ(Mgr->StoreCards.Num(), 1);
    Rcv(5, "");
    EXPECT_EQ(Mgr->StoreCards.Num(), 0);
    EXPECT_EQ(GUI->Of("open"),
              (std::vector<std::string>{"open ZKGUI.ZK_MySellCard 1 ", "open ZKGUI.ZK_MySellCard 0 "}));
}

TEST_F(NetRcvSystemMiscPartsTest, CardResultsShowTheirTextsAndAskForTheNewList)
{
    // A null text means that no message box may open. Where bNewList is set, the handler must also
    // close one page and ask for the list again.
    struct
    {
        BYTE Sub;
        BYTE Result;
        const char* Text;
        bool bNewList;
    } Cases[] = {{6, 1, "購買成功", true}, {6, 2, "卡已用過", false},       {6, 3, "購買失敗", false},
                 {7, 1, "販賣成功", true}, {7, 2, "卡號或密碼錯誤", false}, {7, 4, "販賣失敗", false},
                 {8, 2, "販賣成功", true}, {6, 4, nullptr, false},          {7, 0, nullptr, false}};
    for (const auto& C : Cases)
    {
        // Both records are emptied for each case, since the checks below compare everything
        // gathered since this point.
        GUI->Log.clear();
        Net->Calls.clear();
        Rcv(C.Sub, std::string(1, static_cast<char>(C.Result)));
        std::vector<std::string> Shown;
        if (C.Text)
            Shown.push_back(std::string("open ZKGUI.ZK_MessageBox ") + C.Text + " ");
        EXPECT_EQ(GUI->Of("open"), Shown) << int(C.Sub) << "/" << int(C.Result);
        EXPECT_EQ(Net->Calls, C.bNewList ? NewSaleList : std::vector<FNetCall>{}) << int(C.Sub);
        EXPECT_EQ(GUI->Of("close").size(), C.bNewList ? 1u : 0u);
    }
}

TEST_F(NetRcvSystemMiscPartsTest, ACancelledSaleShowsItsTextOnlyWhileACancelIsPending)
{
    // Without a pending cancel, result 1 shows nothing but still asks for the new list. The flag
    // only decides about the text, and showing the text clears it.
    Rcv(8, "\x01");
    EXPECT_TRUE(GUI->Of("open").empty());
    EXPECT_EQ(Net->Calls, NewSaleList);
    Mgr->ServerUIValues.bStoreCardCancelPending = 1;
    Rcv(8, "\x01");
    EXPECT_EQ(GUI->Of("open"), std::vector<std::string>{"open ZKGUI.ZK_MessageBox 取消販賣成功 "});
    EXPECT_EQ(Mgr->ServerUIValues.bStoreCardCancelPending, 0);
}

TEST_F(NetRcvSystemMiscPartsTest, TopUpResults)
{
    // The length is given because a plain literal would end at its zero byte and send an empty
    // payload. Result 0 refreshes the page and opens no box.
    Rcv(10, std::string("\x00", 1));
    EXPECT_EQ(GUI->Of("update"), std::vector<std::string>{"update ZKGUI.ZK_StoreCard 0"});
    EXPECT_TRUE(GUI->Of("open").empty());
    // Results with a null text must stay silent. 11 and 12 lie between results that do have a
    // text, so a simple range check in the handler would not pass.
    const std::pair<BYTE, const char*> Cases[] = {{1, "卡片帳號或種類錯誤!"},
                                                  {7, "請先清出身上負重空間再進行儲值"},
                                                  {10, "此種卡號只能儲一次!"},
                                                  {13, "此服務器非您的儲值限定服務器"},
                                                  {11, nullptr},
                                                  {12, nullptr},
                                                  {14, nullptr}};
    for (const auto& [R, Text] : Cases)
    {
        GUI->Log.clear();
        Rcv(10, std::string(1, static_cast<char>(R)));
        EXPECT_EQ(GUI->Of("open"),
                  Text ? std::vector<std::string>{std::string("open ZKGUI.ZK_MessageBox ") + Text + " "}
                       : std::vector<std::string>{})
            << int(R);
    }
}

TEST_F(NetRcvSystemMiscPartsTest, ValuesRefreshTheirPages)
{
    Rcv(9, Dword(777));
    EXPECT_EQ(Mgr->StoreCardValue, 777u);
    Rcv(17, Dword(5) + Dword(6));
    EXPECT_EQ(Mgr->TreasureShopValues[0], 5u);
    EXPECT_EQ(Mgr->TreasureShopValues[1], 6u);
    // The refreshes of both messages are compared in the order they were made. XQ_NewTreasure
    // appears twice because nothing clears the log between the two messages.
    EXPECT_EQ(GUI->Of("update"),
              (std::vector<std::string>{"update ZKGUI.XQ_NewTreasure 0", "update ZKGUI.ZK_StoreCard 1",
                                        "update ZKGUI.XQ_StoreCardSuccess 1", "update ZKGUI.XQ_NewTreasure 0",
                                        "update ZKGUI.XQ_Item 3", "update ZKGUI.XQ_SkillShop 3"}));
    // Sub 17 needs eight bytes and gets four, and sub 9 needs four and gets two. Neither may store
    // a part of its values, so 5 and 777 remain.
    Rcv(17, Dword(8));
    Rcv(9, "\x01\x02");
    EXPECT_EQ(Mgr->StoreCardValue, 777u);
    EXPECT_EQ(Mgr->TreasureShopValues[0], 5u);
    Rcv(15, "\x04");
    EXPECT_EQ(Mgr->ServerUIValues.SystemValue15, 4);
    Rcv(22, Dword(40));
    EXPECT_EQ(Mgr->GetAntiAddictionWearyValue(), 40u);
}

TEST_F(NetRcvSystemMiscPartsTest, AntiAddictionTimesAreKeptAndShownWhileThePawnExists)
{
    // The times arrive in minutes: 125 becomes 2 hours 5 minutes and 61 becomes 1 hour 1 minute.
    // They are stored even without a pawn, and only the box waits for one.
    Rcv(13, Dword(125) + Dword(61) + "\x01\x01");
    EXPECT_EQ(Mgr->GetChildAAOnTime().Hours, 2);
    EXPECT_EQ(Mgr->GetChildAAOnTime().Minutes, 5);
    EXPECT_EQ(Mgr->GetChildAAOffTime().Hours, 1);
    EXPECT_TRUE(GUI->Of("open").empty()); // no pawn yet

    WithPawn();
    Rcv(13, Dword(125) + Dword(61) + "\x01\x01");
    EXPECT_EQ(
        GUI->Of("open"),
        std::vector<std::string>{"open ZKGUI.ZK_MessageBox_SysMsg 1 防沉迷系統時間||累計在線時間：02小時05分|"
                                 "累計下線時間：01小時01分|目前狀態：收益50%"});
    GUI->Log.clear();
    // The first byte after the times chooses the state text. 1 gave the 50% line above, while 7
    // has no text of its own and falls back to the general message. The box shown before is
    // closed.
    Rcv(13, Dword(0) + Dword(0) + "\x07\x01");
    EXPECT_EQ(GUI->Of("close"), std::vector<std::string>{"close ZKGUI.ZK_MessageBox_SysMsg"});
    EXPECT_EQ(GUI->Of("open"),
              std::vector<std::string>{"open ZKGUI.ZK_MessageBox_SysMsg 1 ADDICTION MESSAGE"});
    GUI->Log.clear();
    Rcv(13, Dword(0) + Dword(0) + std::string("\x00\x00", 2)); // not to be shown
    Rcv(13, Dword(0) + Dword(0) + std::string("\x00", 1));     // too short
    EXPECT_TRUE(GUI->Of("open").empty());
}

TEST_F(NetRcvSystemMiscPartsTest, AntiAddictionWarningsByKind)
{
    WithPawn();
    // Kind 1 takes its hours from a second byte, here 3. Kind 2 needs no further byte, and the
    // unknown kind 9 gets the general message.
    const std::pair<std::string, std::string> Cases[] = {
        {"\x01\x03", "防沉迷系統訊息||您累計在線時間已滿3小時。"},
        {"\x02",
         "防沉迷系統訊息||您已經進入疲勞遊戲時間，您的遊戲收益將|降為正常值的50%，為了您的健康，請儘快下|"
         "線休息，做適當的身體活動，合理安排學習|生活。"},
        {"\x09", "ADDICTION MESSAGE"}};
    for (const auto& [Payload, Text] : Cases)
    {
        GUI->Log.clear();
        Rcv(14, Payload);
        EXPECT_EQ(GUI->Of("open"), std::vector<std::string>{"open ZKGUI.ZK_MessageBox_SysMsg 1 " + Text});
    }
    GUI->Log.clear();
    Rcv(14, "\x01"); // the hours are missing
    EXPECT_TRUE(GUI->Of("open").empty());
}
} // namespace NetRcvSystemMiscPartsTestLocal
