// The GUI stand-in's treasure bag and auction pages: the treasure bag's
// slots in the play log when the bag page is refreshed and they changed; the
// auction page's lists made when it opens and its shown list written, in
// its order, when it is rebuilt (10763).
#include "GUIWorldFixture.h"

#include "../../engine/items/AuctionFixture.h"
#include "items/VORN_AuctionMgr.h"

#include <cstring>

namespace ShopPagesTestLocal
{
using ZkTest::PlayLogLines;

const TCHAR* const BagPage = TEXT("ZKGUI.JQ_Bag");
const TCHAR* const AuctionPage = TEXT("ZKGUI.VORN_Auction");

// Mgr and GUI come from the base fixture; Auction is a borrowed pointer into Mgr, valid only until
// the base tears down.
class ShopPagesTest : public GUIGameFixture
{
protected:
    void SetUp() override
    {
        // Written ahead of the base set-up, after which Mgr already exists, so the category file
        // is there for whatever reads it while the game starts.
        AuctionFiles::WriteBidCat(AuctionFiles::BidCat(AuctionFiles::SampleTree()));
        GUIGameFixture::SetUp();
        // A fatal failure in the base set-up returns only from that function, so without this
        // check Mgr would be used although it may not have been made.
        if (HasFatalFailure())
            return;
        Auction = Mgr->m_VORN_AuctionMgr;
        ASSERT_NE(Auction, nullptr);
    }
    void TearDown() override
    {
        GUIGameFixture::TearDown();
        ManagerTables::RemoveFile("BidCat.dat");
    }
    static std::vector<std::string> Since(size_t Before)
    {
        const std::vector<std::string> Lines = PlayLogLines();
        // With Before 5 and 7 lines in the log this gives the last 2. The min keeps the start
        // within the log, so a log shorter than Before gives no lines instead of an iterator past
        // the end.
        return {Lines.begin() + static_cast<std::ptrdiff_t>(std::min(Before, Lines.size())), Lines.end()};
    }
    VORN_AuctionItem& Put(BYTE ArrayID, WORD Position, WORD ItemID, DWORD Price, const char* Seller)
    {
        VORN_AuctionItem& E = *Auction->PlaceItem(ArrayID, Position);
        E.Position = Position;
        E.Item.ItemID = ItemID;
        E.Price = Price;
        std::strcpy(E.Text, Seller);
        E.bFilled = 1;
        return E;
    }
    VORN_AuctionMgr* Auction = nullptr;
};

TEST_F(ShopPagesTest, TheTreasureBagIsWrittenWhenItsPageIsRefreshedAndItChanged)
{
    // Indices 0 and 2 are told as slots 1 and 3: the log counts from one and leaves out the empty
    // slot between them.
    Mgr->TreasureBag[0].ItemID = 41001;
    Mgr->TreasureBag[2].ItemID = 31001;
    size_t Before = PlayLogLines().size();
    GUI->UpDateUI(BagPage, 0);
    EXPECT_EQ(Since(Before),
              std::vector<std::string>{"treasure bag: 1 \"item 41001\" x1, 3 \"item 31001\" x1"});

    Before = PlayLogLines().size();
    GUI->UpDateUI(BagPage, 0);
    GUI->UpDateUI(TEXT("ZKGUI.JQ_Treasure"), 13);
    EXPECT_EQ(PlayLogLines().size(), Before) << "unchanged, or another page";

    Mgr->TreasureBag[0] = _ZK_ObjType{};
    Mgr->TreasureBag[2] = _ZK_ObjType{};
    // Before still fits, since the calls above wrote nothing. The three refreshes counted below
    // are the bag page's two with 0 and this one with 3; the other page's is not among them.
    GUI->UpDateUI(BagPage, 3);
    EXPECT_EQ(Since(Before), std::vector<std::string>{"treasure bag: empty"});
    EXPECT_EQ(GUI->TreasureBagPage.Refreshes, 3);
}

TEST_F(ShopPagesTest, TheAuctionPageMakesItsListsWhenItOpens)
{
    ASSERT_EQ(Auction->ItemLists.Num(), 0);
    const size_t Before = PlayLogLines().size();
    GUI->eventOpenMenu(AuctionPage, FString(), FString());
    EXPECT_EQ(Auction->ItemLists.Num(), 3) << "one for each sub-class";
    EXPECT_EQ(Since(Before), (std::vector<std::string>{"page opened: ZKGUI.VORN_Auction \"\" \"\"",
                                                       "auction page: 3 sub-class lists"}));
}

TEST_F(ShopPagesTest, TheRebuiltListIsWrittenInItsOrder)
{
    GUI->eventOpenMenu(AuctionPage, FString(), FString());
    // Placed with position 2 first, so that the order expected below can come only from the sort
    // by position and not from the order of placing.
    Put(1, 2, 31002, 800, "柳");
    Put(1, 1, 31001, 1200, "b");
    Auction->SortArray(1, VORN_AuctionMgr::ORDER_Position);
    size_t Before = PlayLogLines().size();
    GUI->UpDateUI(AuctionPage, 1);
    GUI->UpDateUI(AuctionPage, 10245);
    EXPECT_EQ(PlayLogLines().size(), Before) << "only the rebuilt list is written";

    GUI->UpDateUI(AuctionPage, 10763);
    // Items are numbered by their place in the shown list, and the total closes the list.
    EXPECT_EQ(Since(Before),
              (std::vector<std::string>{"auction list 1: \"item 31001\" 1200, \"b\"",
                                        ZkTest::Utf8(u8"auction list 2: \"item 31002\" 800, \"柳\""),
                                        "auction list: 2 items"}));
    EXPECT_EQ(GUI->AuctionPage.ListsWritten, 1);

    // An emptied list still gets its closing total, so a rebuild to nothing can be told from no
    // rebuild.
    Auction->ShownList.Empty();
    Before = PlayLogLines().size();
    GUI->UpDateUI(AuctionPage, 10763);
    EXPECT_EQ(Since(Before), std::vector<std::string>{"auction list: 0 items"});
}
} // namespace ShopPagesTestLocal
