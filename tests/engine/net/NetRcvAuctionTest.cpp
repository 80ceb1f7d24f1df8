// The auction messages (main id 17): batches of a sub-class list, the shown
// list's refreshes, single-entry updates applied or queued while the player
// browses, the own sales, and messages whose fields do not fit.
#include "../items/AuctionFixture.h"
#include "RcvLogLines.h"
#include "WireBytes.h"

#include "data/ZKNetRcv.h"
#include "net/NetCodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NetRcvAuctionTestLocal
{
using namespace Wire;
using namespace AuctionFiles;

const char AuctionPage[] = "ZKGUI.VORN_Auction";

class AuctionMessages : public AuctionRig
{
protected:
    void SetUp() override
    {
        AuctionRig::SetUp();
        Log.Capture();
    }
    void TearDown() override
    {
        Log.Release();
        AuctionRig::TearDown();
    }
    void Send(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Packet(ZKMSG_VORN_Auction, Sub, Payload);
        Rcv.RCV_VORN_Auction(P);
    }
    // A 20-byte item: its ID, enhancement value, no effects, a quantity.
    static std::string Item(WORD ID, DWORD Quantity = 5)
    {
        return W(ID) + B(0) + B(0) + W(0) + std::string(8, '\0') + B(0) + D(Quantity) + B(0);
    }
    static std::string Record(WORD Position, WORD ID, const std::string& Name, DWORD Price)
    {
        return W(Position) + Item(ID) + Text(Name) + D(Price);
    }
    // A batch of class 1, sub-class 1 (array ID 0).
    static std::string Batch(const std::vector<std::string>& Records, DWORD More, BYTE Count = 0)
    {
        std::string S = B(1) + B(1) + W(Count ? Count : Records.size());
        for (const std::string& R : Records)
            S += R;
        return S + D(More);
    }
    std::vector<std::string> Updates() const { return GUI->Of(std::string("update ") + AuctionPage); }
    static std::string Update(int Part)
    {
        return std::string("update ") + AuctionPage + " " + std::to_string(Part);
    }
    std::vector<std::string> Huds() const { return GUI->Of("hud "); }
    const VORN_AuctionItemList& Blades() const { return Auction->ItemLists(0); }

    FZKNetRcv Rcv;
    FRcvLogLines Log;
};

// A first batch asks for more and shows nothing; the last one shows the
// list in position order. A record at position 5 of an empty list leaves
// four empty places before it.
TEST_F(AuctionMessages, BatchesFillTheListAndTheLastShowsIt)
{
    Send(2, Batch({Record(5, Blade, "seller", 900)}, 1));
    EXPECT_EQ(Net->CallsTo("Send_AskNextAuctionItems").size(), 1u);
    EXPECT_TRUE(Updates().empty());
    ASSERT_EQ(Blades().Num(), 5);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(Blades()(i), nullptr);
    const VORN_AuctionItem& E = *Blades()(4);
    EXPECT_EQ(E.Position, 5);
    EXPECT_STREQ(E.Text, "seller");
    EXPECT_EQ(E.Price, 900u);
    EXPECT_EQ(E.NeedLevel, 30);
    EXPECT_EQ(E.Item.Quantity, 1u);
    EXPECT_EQ(E.bFilled, 1);

    Send(3, Batch({Record(2, Potion, "other", 40)}, 0));
    EXPECT_EQ(Net->CallsTo("Send_AskNextAuctionItems").size(), 1u);
    EXPECT_EQ(ShownPositions(), (std::vector<WORD>{2, 5}));
    EXPECT_EQ(Updates(), std::vector<std::string>{Update(10763)});

    // A first batch again starts the list over.
    Send(2, Batch({Record(1, Potion, "third", 1)}, 0));
    EXPECT_EQ(Blades().Num(), 1);
    EXPECT_EQ(ShownPositions(), (std::vector<WORD>{1}));
}

TEST_F(AuctionMessages, ABatchOfAnotherSubClassOnlyRefreshes)
{
    Put(0, 1, Blade, 1);
    Auction->ShownArrayID = 2;
    Send(2, Batch({Record(3, Blade, "seller", 9)}, 0));
    EXPECT_EQ(Updates(), std::vector<std::string>{Update(10245)});
    EXPECT_EQ(Blades().Num(), 1) << "the list stays";
}

// Position 0 ends a batch with refresh 1; a bad name length ends it with
// no refresh; both keep the records read before.
TEST_F(AuctionMessages, ABatchEndsAtPositionZeroOrABadNameLength)
{
    const struct
    {
        std::string Stop;
        std::vector<std::string> Updates;
    } Cases[] = {
        {W(0), {Update(1)}},
        {W(2) + Item(Blade) + B(20) + std::string(20, 'x') + D(1), {}},
        {W(2) + Item(Blade) + B(0) + D(1), {}},
    };
    for (const auto& C : Cases)
    {
        GUI->Log.clear();
        Send(2, Batch({Record(1, Blade, "first", 10), C.Stop}, 0, 3));
        EXPECT_EQ(Updates(), C.Updates);
        ASSERT_EQ(Blades().Num(), 1);
        EXPECT_STREQ(Blades()(0)->Text, "first");
        EXPECT_TRUE(Net->CallsTo("Send_AskNextAuctionItems").empty());
    }
}

// Fields beyond the payload: dropped with one log line before anything is
// applied.
TEST_F(AuctionMessages, MessagesThatDoNotFitAreDropped)
{
    Put(0, 1, Blade, 1);
    const std::string Full = Batch({Record(2, Blade, "seller", 9), Record(3, Blade, "other", 9)}, 0);
    const struct
    {
        BYTE Sub;
        std::string Payload;
    } Cases[] = {
        {2, Full.substr(0, Full.size() - 1)},
        {3, Full.substr(0, 4 + 10)},
        {4, B(1)},
        {5, B(1) + B(1) + B(1) + W(1) + Item(Blade) + B(6) + "sel"},
        {6, B(2) + B(1) + B(1) + W(1) + Item(Blade) + D(9)},
        {7, B(1) + B(1)},
        {9, B(6) + "buyer"},
        {10, B(1)},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(int(C.Sub));
        Log.Lines.clear();
        GUI->Log.clear();
        Send(C.Sub, C.Payload);
        EXPECT_TRUE(GUI->Log.empty());
        ASSERT_EQ(Log.Lines.size(), 1u);
        EXPECT_NE(Log.Lines[0].find("dropped"), std::string::npos);
        ASSERT_EQ(Blades().Num(), 1);
        EXPECT_EQ(Blades()(0)->Item.ItemID, Blade);
        EXPECT_EQ(Auction->Queue.Num(), 0);
    }
}

// While the page shows the list and the player browses it, an update
// waits: a removal hides its entry at once, an addition asks for a refresh;
// using the current data applies them.
TEST_F(AuctionMessages, AnUpdateWhileBrowsingIsQueued)
{
    Put(0, 1, Blade, 1);
    Put(0, 2, Blade, 2);
    GUI->OpenPages.push_back(AuctionPage);
    Send(5, B(2) + B(1) + B(1) + W(1));
    Send(5, B(1) + B(1) + B(1) + W(4) + Item(Potion) + Text("new") + D(50));
    ASSERT_EQ(Auction->Queue.Num(), 2);
    EXPECT_EQ(Blades()(0)->bFilled, 0) << "hidden, not deleted";
    EXPECT_EQ(Blades().Num(), 2);
    EXPECT_EQ(Updates(), std::vector<std::string>{Update(32768)});

    // An unknown item or a bad name is not queued.
    Send(5, B(1) + B(1) + B(1) + W(5) + Item(9999) + Text("new") + D(50));
    Send(5, B(1) + B(1) + B(1) + W(5) + Item(Potion) + B(0));
    EXPECT_EQ(Auction->Queue.Num(), 2);

    GUI->Log.clear();
    Send(4, B(1) + B(1));
    EXPECT_EQ(Auction->Queue.Num(), 0);
    EXPECT_EQ(ShownPositions(), (std::vector<WORD>{2, 4}));
    EXPECT_EQ(Updates(), std::vector<std::string>{Update(10763)});
}

// With the page closed an update applies at once: a put with a bad name
// length (a 20-byte role name) or an unknown item leaves the place empty.
TEST_F(AuctionMessages, AnUpdateWithThePageClosedAppliesAtOnce)
{
    Send(5, B(1) + B(1) + B(1) + W(3) + Item(Blade) + Text("seller") + D(70));
    ASSERT_EQ(Blades().Num(), 3);
    EXPECT_EQ(Blades()(2)->Price, 70u);
    EXPECT_EQ(Blades()(2)->bFilled, 1);
    EXPECT_EQ(Auction->Queue.Num(), 0);

    Send(5, B(1) + B(1) + B(1) + W(3) + Item(Blade) + Text(std::string(20, 'r')) + D(70));
    EXPECT_EQ(Blades()(2), nullptr);
    Send(5, B(1) + B(1) + B(1) + W(2) + Item(9999) + Text("seller") + D(70));
    EXPECT_EQ(Blades()(1), nullptr);
    Put(0, 1, Blade, 1);
    Send(5, B(2) + B(1) + B(1) + W(1));
    EXPECT_EQ(Blades()(0), nullptr);
    Send(5, B(3) + B(1) + B(1) + W(1)); // an unknown operation
    Send(5, B(2) + B(9) + B(1) + W(1)); // an unknown class
    EXPECT_TRUE(GUI->Log.empty());
}

// The shown list refreshes once more when the page asked for it; an empty
// list says so.
TEST_F(AuctionMessages, ShowingTheListRefreshesAgainOrSaysItIsEmpty)
{
    Put(0, 1, Blade, 1);
    Auction->bPendingRefresh = 1;
    Send(4, B(1) + B(1));
    EXPECT_EQ(Updates(), (std::vector<std::string>{Update(10763), Update(65536)}));
    EXPECT_EQ(Auction->bPendingRefresh, 0);

    GUI->Log.clear();
    Auction->ShownArrayID = 1;
    Send(4, B(1) + B(2));
    EXPECT_EQ(Huds(), std::vector<std::string>{"hud 此分類找不到您所搜尋的物品 3"});
    EXPECT_EQ(Updates(), std::vector<std::string>{Update(10245)});
}

TEST_F(AuctionMessages, TheOwnItemsOnSaleAreReplacedWhole)
{
    const std::string Own = B(1) + B(1) + W(4) + Item(Blade) + D(300);
    Send(6, B(2) + Own + B(1) + B(2) + W(1) + Item(Potion, 8) + D(5));
    ASSERT_EQ(Auction->SellingList.Num(), 2);
    EXPECT_EQ(Auction->SellingList(0).Rank, 3);
    EXPECT_EQ(Auction->SellingList(0).Item.Quantity, 1u);
    EXPECT_EQ(Auction->SellingList(1).Item.Quantity, 8u);
    EXPECT_EQ(Updates(), std::vector<std::string>{Update(12555)});

    // An unknown item ends the list there, unrefreshed.
    GUI->Log.clear();
    Send(6, B(2) + Own + B(1) + B(1) + W(2) + Item(9999) + D(5));
    EXPECT_EQ(Auction->SellingList.Num(), 1);
    EXPECT_TRUE(Updates().empty());

    Send(6, B(0));
    EXPECT_EQ(Auction->SellingList.Num(), 0);
    EXPECT_EQ(Updates(), std::vector<std::string>{Update(12293)});
}

TEST_F(AuctionMessages, SellingAndWithdrawingChangeTheOwnList)
{
    Send(7, B(1) + B(1) + B(1) + W(4) + Item(Blade) + D(300));
    ASSERT_EQ(Auction->SellingList.Num(), 1);
    EXPECT_TRUE(GUI->Saw("close ZKGUI.VORN_AuctionBuyConfirm"));
    EXPECT_EQ(Updates(), std::vector<std::string>{Update(290)});

    GUI->Log.clear();
    Send(7, B(2) + B(2) + B(1));
    Send(7, B(2) + B(2) + B(2)); // no such sub-class: nothing shown
    EXPECT_EQ(Huds(), std::vector<std::string>{"hud 目前\"costumes\":\"robes\"類別架上已滿，請稍後再試 3"});

    GUI->Log.clear();
    Send(8, B(0) + B(1) + B(1) + W(5));
    Send(8, B(1));
    EXPECT_EQ(Huds(), (std::vector<std::string>{"hud 找不到你要下架的物品 3", "hud 下架失敗 3"}));
    Send(8, B(0) + B(1) + B(1) + W(4));
    EXPECT_EQ(Auction->SellingList.Num(), 0);
    EXPECT_EQ(Updates(), std::vector<std::string>{Update(4)});
}

TEST_F(AuctionMessages, SalesAndPurchasesAreTold)
{
    Send(9, Text("buyer") + W(Blade));
    Send(9, Text(std::string(20, 'b')) + W(Blade)); // a 20-byte role name
    Send(9, Text("buyer") + W(9999));
    EXPECT_EQ(Huds(), std::vector<std::string>{"hud \"buyer\"向你購買\"blade\" 5"});
    EXPECT_EQ(Updates(), std::vector<std::string>{Update(16384)});

    GUI->Log.clear();
    Put(0, 1, Blade, 1);
    Put(0, 2, Blade, 1);
    Auction->SortArray(0, 0);
    Auction->SelectedPosition = 2;
    Send(10, W(Blade));
    EXPECT_EQ(ShownPositions(), (std::vector<WORD>{1}));
    EXPECT_EQ(Updates(), std::vector<std::string>{Update(528)});
    EXPECT_EQ(Huds(), std::vector<std::string>{"hud 成功購買\"blade\" 3"});
    Auction->SelectedPosition = 1;
    Send(10, W(Blade));
    EXPECT_EQ(Updates().back(), Update(4));
}

TEST_F(AuctionMessages, CodesShowTheirTextsAndTheCleanUpEmptiesTheLists)
{
    const struct
    {
        BYTE Code;
        std::string Hud;
        std::string Closed;
    } Cases[] = {
        {1, "hud 目前商場交易人數過多，請稍候再試 3", ""},
        {7, "hud 此物品已下架 3", "close ZKGUI.VORN_AuctionBuyConfirm"},
        {9, "hud 此場景無法開啟拍賣場 3", "close ZKGUI.VORN_Auction"},
        {0, "hud  3", ""},
        {0xFF, "hud  3", ""},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(int(C.Code));
        GUI->Log.clear();
        Send(1, B(C.Code));
        EXPECT_EQ(Huds(), std::vector<std::string>{C.Hud});
        EXPECT_EQ(Updates(), std::vector<std::string>{Update(1)});
        EXPECT_EQ(GUI->Of("close "),
                  C.Closed.empty() ? std::vector<std::string>{} : std::vector<std::string>{C.Closed});
    }

    GUI->Log.clear();
    Put(0, 1, Blade, 1);
    Send(11, "");
    EXPECT_EQ(Blades().Num(), 0);
    EXPECT_EQ(Updates(), std::vector<std::string>{Update(14341)});
    Send(12, B(1)); // no such sub id
    EXPECT_EQ(Updates().size(), 1u);
}
} // namespace NetRcvAuctionTestLocal
