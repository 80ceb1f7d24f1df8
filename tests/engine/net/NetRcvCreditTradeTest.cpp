// The credit store's messages: the five offer lists of the UI data model,
// the ratio worked out on receipt, the store page's refreshes, the result
// texts and messages whose fields do not fit their payload.
#include "RcvPageFixture.h"
#include "WireBytes.h"

#include "net/NetCodes.h"
#include "ui/FZkGUIDataMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NetRcvCreditTradeTestLocal
{
using namespace Wire;

const char StorePage[] = "ZKGUI.JQ_CreditStore";

// An offer as the server sends it.
std::string Offer(unsigned ID, unsigned First, unsigned Groups, unsigned Second)
{
    // Eleven bytes: 2 for the ID, 4 for the first amount, 1 for the groups and 4 for the second
    // amount. The short messages further down cut into this.
    return W(ID) + D(First) + B(Groups) + D(Second);
}

// The five lists are numbered from 1 in the tests and on the page: list N is Lists[N - 1], and a
// refresh carries the number of the part to redraw.
class CreditTradeMessages : public RcvPageRig<>
{
protected:
    enum : BYTE
    {
        RESULT = 1,
        LISTING = 2,
        MARKET = 3,
        OWN = 4,
        SOLD = 5,
    };
    void SetUp() override
    {
        RcvPageRig::SetUp();
        // Points into the data model owned by the manager, so it can be taken only after the base
        // set-up and is never freed here.
        Lists = Mgr->m_FZkGUIDataMgr->CreditStoreLists;
    }
    void Send(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Packet(ZKMSG_CreditTrade, Sub, Payload);
        Rcv.RCV_CreditTrade(P);
    }
    // A list as "ID:first:groups:second" entries, in order.
    std::vector<std::string> List(int Number) const
    {
        std::vector<std::string> Out;
        const TArray<CreditStoreItem>& L = Lists[Number - 1];
        for (INT i = 0; i < L.Num(); i++)
            Out.push_back(std::to_string(L[i].OfferID) + ":" + std::to_string(L[i].FirstAmount) + ":" +
                          std::to_string(L[i].GroupCount) + ":" + std::to_string(L[i].SecondAmount));
        return Out;
    }
    // Keeps the order of the refreshes, so the tests can check the sequence as well as the count.
    std::vector<std::string> Updates() const { return GUI->Of(std::string("update ") + StorePage); }
    static std::string Update(int Part)
    {
        return std::string("update ") + StorePage + " " + std::to_string(Part);
    }

    TArray<CreditStoreItem>* Lists = nullptr;
};

// The ratio is the first amount over the second, both unsigned; an offer
// without a second amount is not kept.
TEST_F(CreditTradeMessages, TheRatioTakesBothAmountsUnsigned)
{
    // 3000000000 does not fit a signed 32-bit integer; read as signed, the first row would give a
    // negative ratio instead of 3000000.
    const struct
    {
        unsigned First, Second;
        float Ratio;
    } Cases[] = {
        {3000000000u, 1000, 3000000.f},
        {1, 4, 0.25f},
        {4294967295u, 4294967295u, 1.f},
        {0, 7, 0.f},
    };
    for (const auto& C : Cases)
    {
        // Emptied for each case, so that entry 0 is the offer just sent.
        Lists[1].Empty();
        Send(MARKET, B(1) + Offer(9, C.First, 1, C.Second));
        ASSERT_EQ(Lists[1].Num(), 1) << C.First << "/" << C.Second;
        EXPECT_FLOAT_EQ(Lists[1][0].Ratio, C.Ratio) << C.First << "/" << C.Second;
    }
    Lists[1].Empty();
    GUI->Log.clear();
    Send(MARKET, B(1) + Offer(9, 500, 1, 0));
    Send(OWN, B(1) + Offer(9, 500, 1, 0));
    EXPECT_TRUE(List(2).empty());
    EXPECT_TRUE(List(4).empty());
    EXPECT_TRUE(Updates().empty()) << "a dropped offer refreshes nothing";
}

TEST_F(CreditTradeMessages, AListingReplacesTheMarketAndOpensTheStore)
{
    // Lists 2, 3 and 4 each get an entry first, to show which of them a listing empties.
    Send(MARKET, B(1) + Offer(1, 10, 1, 10));
    Send(MARKET, B(2) + W(2));
    Send(OWN, B(1) + Offer(3, 30, 3, 30));
    GUI->Log.clear();

    // Offer 6 has no second amount and is skipped, but its eleven bytes are still consumed: offer
    // 7 behind it arrives intact.
    Send(LISTING, W(3) + Offer(5, 100, 2, 50) + Offer(6, 100, 2, 0) + Offer(7, 70, 1, 7));
    EXPECT_EQ(List(1), (std::vector<std::string>{"5:100:2:50", "7:70:1:7"}));
    EXPECT_TRUE(List(2).empty());
    EXPECT_TRUE(List(3).empty());
    EXPECT_EQ(List(4), std::vector<std::string>{"3:30:3:30"}) << "the own offers stay";
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{std::string("open ") + StorePage + "  ", Update(1)}));

    // One offer without a second amount: nothing listed, the store opens.
    GUI->Log.clear();
    Send(LISTING, W(1) + Offer(8, 100, 1, 0));
    EXPECT_TRUE(List(1).empty());
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{std::string("open ") + StorePage + "  ", Update(1)}));
}

// Added or changed offers go to list 2 and leave list 3; withdrawn IDs go
// to list 3 and leave list 2. An ID already listed is overwritten in place.
TEST_F(CreditTradeMessages, MarketChangesMoveOffersBetweenListsTwoAndThree)
{
    Send(MARKET, B(1) + Offer(1, 10, 1, 10));
    Send(MARKET, B(1) + Offer(2, 20, 2, 20));
    // ID 1 is already listed, so its fields change while it keeps its place ahead of ID 2.
    Send(MARKET, B(1) + Offer(1, 11, 4, 12));
    EXPECT_EQ(List(2), (std::vector<std::string>{"1:11:4:12", "2:20:2:20"}));

    Send(MARKET, B(2) + W(2));
    Send(MARKET, B(2) + W(2));
    // ID 9 was never on the market, and its withdrawal is recorded all the same.
    Send(MARKET, B(2) + W(9));
    EXPECT_EQ(List(2), std::vector<std::string>{"1:11:4:12"});
    EXPECT_EQ(List(3), (std::vector<std::string>{"2:0:0:0", "9:0:0:0"})) << "an ID once, other fields zero";

    // ID 9 comes back: it leaves list 3 and is added at the end of list 2.
    Send(MARKET, B(1) + Offer(9, 90, 9, 9));
    EXPECT_EQ(List(3), std::vector<std::string>{"2:0:0:0"});
    EXPECT_EQ(List(2), (std::vector<std::string>{"1:11:4:12", "9:90:9:9"}));
    // Seven messages, seven refreshes: the repeated withdrawal of ID 2 adds nothing to the list
    // but still redraws part 3.
    EXPECT_EQ(Updates(), (std::vector<std::string>{Update(2), Update(2), Update(2), Update(3), Update(3),
                                                   Update(3), Update(2)}));

    GUI->Log.clear();
    Send(MARKET, B(3) + Offer(4, 1, 1, 1));
    EXPECT_TRUE(GUI->Log.empty()) << "kind 3 is not a change";
}

TEST_F(CreditTradeMessages, OwnOffersAndTheirCopy)
{
    Send(OWN, B(1) + Offer(1, 10, 5, 10));
    // Kind 2 copies list 4 to list 5 as it is at that moment, so offer 2, sent afterwards, is not
    // in the copy.
    Send(OWN, B(2));
    Send(OWN, B(1) + Offer(2, 20, 2, 20));
    EXPECT_EQ(List(5), std::vector<std::string>{"1:10:5:10"});

    // The new terms replace offer 1 in place in list 4 and take it out of list 5, where it was the
    // only entry.
    Send(OWN, B(1) + Offer(1, 10, 3, 10));
    EXPECT_EQ(List(4), (std::vector<std::string>{"1:10:3:10", "2:20:2:20"}));
    EXPECT_TRUE(List(5).empty()) << "a changed own offer leaves the copy";

    Send(OWN, B(2));
    EXPECT_EQ(List(5), List(4));
    EXPECT_EQ(Updates(), (std::vector<std::string>{Update(4), Update(5), Update(4), Update(4), Update(5)}));
}

// Groups sold: the text always; the own offer is lowered only when it is
// the one own offer.
TEST_F(CreditTradeMessages, SoldGroupsLowerTheSingleOwnOffer)
{
    const struct
    {
        // The message names no offer, so with two own offers none is lowered and the page is not
        // refreshed. A single offer drops from 5 to 3 groups when 2 are sold and is removed at 5;
        // 7 sold against 5 also removes it instead of going below zero.
        std::vector<unsigned> OwnGroups;
        unsigned Sold;
        std::vector<std::string> Left;
        bool bRefreshed;
    } Cases[] = {
        {{5}, 2, {"1:100:3:10"}, true},
        {{5}, 5, {}, true},
        {{5}, 7, {}, true},
        {{5, 4}, 2, {"1:100:5:10", "2:100:4:10"}, false},
        {{}, 2, {}, false},
    };
    for (const auto& C : Cases)
    {
        Lists[3].Empty();
        for (size_t i = 0; i < C.OwnGroups.size(); i++)
            Send(OWN, B(1) + Offer(unsigned(i + 1), 100, C.OwnGroups[i], 10));
        GUI->Log.clear();
        GUI->Chat.clear();
        GUI->HudColours.clear();
        // The sum is above the signed 32-bit range and has to appear in the text as 3000000000.
        Send(SOLD, B(C.Sold) + D(3000000000u));
        const std::string Text = "已賣出" + std::to_string(C.Sold) + "組金幣，共獲得3000000000大洋";
        // The notice comes before the refresh, and the whole log is compared, so an unexpected
        // refresh fails the case too.
        std::vector<std::string> Expected{"hud " + Text + " 5"};
        if (C.bRefreshed)
            Expected.push_back(Update(6));
        EXPECT_EQ(GUI->Log, Expected) << C.OwnGroups.size() << " offers, " << C.Sold << " sold";
        EXPECT_EQ(GUI->HudColours, std::vector<FColor>{FColor(255, 255, 0, 255)});
        EXPECT_EQ(GUI->Chat, std::vector<std::string>{"0 " + Text});
        EXPECT_EQ(List(4), C.Left) << C.OwnGroups.size() << " offers, " << C.Sold << " sold";
    }
}

TEST_F(CreditTradeMessages, ResultTexts)
{
    const struct
    {
        // Codes without a text lie before, between and after those with one; they must leave the
        // chat empty.
        unsigned Code;
        const char* Text; // null: none
    } Cases[] = {
        {0, nullptr},         {1, "金幣已滿"},        {4, "目前陳列已滿，請稍後再試"},
        {11, "購買金幣成功"}, {12, "不是消費伺服器"}, {13, nullptr},
        {14, nullptr},        {255, nullptr},
    };
    for (const auto& C : Cases)
    {
        GUI->Chat.clear();
        Send(RESULT, B(C.Code));
        EXPECT_EQ(GUI->Chat,
                  C.Text ? std::vector<std::string>{std::string("0 ") + C.Text} : std::vector<std::string>{})
            << "code " << C.Code;
    }
    // The log is not cleared between codes, so this holds for all of them: results are told in the
    // chat and nowhere else on the GUI.
    EXPECT_TRUE(GUI->Log.empty());
}

// Fields beyond the payload: the message is dropped with one log line and
// changes nothing.
TEST_F(CreditTradeMessages, ShortMessagesAreDroppedWithALogLine)
{
    // One offer goes into each of lists 4, 2 and 1. The listing comes last and empties list 2, as
    // a valid listing does.
    Send(OWN, B(1) + Offer(1, 10, 5, 10));
    Send(MARKET, B(1) + Offer(2, 20, 2, 20));
    Send(LISTING, W(1) + Offer(3, 30, 3, 30));
    GUI->Log.clear();
    GUI->Chat.clear();
    // The cuts fall in different places: a missing kind or count, half a count, a second offer
    // that is announced but absent, and an offer, an ID or a sum broken off. In the third row the
    // first offer is complete, and the message is still dropped as a whole.
    const struct
    {
        BYTE Sub;
        std::string Payload;
    } Short[] = {
        {RESULT, ""},
        {LISTING, B(1)},
        {LISTING, W(2) + Offer(4, 1, 1, 1)},
        {LISTING, W(1) + Offer(4, 1, 1, 1).substr(0, 10)},
        {MARKET, B(1) + Offer(5, 1, 1, 1).substr(0, 10)},
        {MARKET, B(2) + B(5)},
        {OWN, B(1) + Offer(1, 1, 1, 1).substr(0, 7)},
        {OWN, ""},
        {SOLD, B(1) + W(100)},
    };
    for (const auto& C : Short)
    {
        Log.Lines.clear();
        // Several subs occur more than once, and each case is expected to log its own line, so the
        // record of logged messages is reset first.
        ZkRcvForgetLoggedMessages();
        Send(C.Sub, C.Payload);
        const std::string Line = "FZKNetRcv::RCV_CreditTrade: message 29/" + std::to_string(C.Sub) + " of " +
                                 std::to_string(C.Payload.size()) + " bytes dropped";
        EXPECT_EQ(Log.Lines, std::vector<std::string>{Line}) << "sub " << int(C.Sub);
    }
    // The short listings have not replaced offer 3: a message has to prove complete before any
    // list is emptied.
    EXPECT_EQ(List(1), std::vector<std::string>{"3:30:3:30"});
    EXPECT_TRUE(List(2).empty()) << "emptied by the listing, not by the short one";
    EXPECT_EQ(List(4), std::vector<std::string>{"1:10:5:10"});
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_TRUE(GUI->Chat.empty());
}
} // namespace NetRcvCreditTradeTestLocal
