// The trade page and the money in the play log: both offers and both sides'
// flags are told when the game refreshes the trade and they changed, each
// apart from the other; the money when it changes.
#include "GUIWorldFixture.h"

#include "ui/FZkGUIDataMgr.h"

#include <algorithm>

namespace TradePageTestLocal
{
using ZkTest::LastPlayLogLine;
using ZkTest::PlayLogLines;

class TradePageTest : public GUIGameFixture
{
protected:
    // Leaves a trade open in which only the partner offers something; the tests change single
    // fields from there. The partner's ID turns up in the log as "role 2001", and item index 0 as
    // slot 1.
    void SetUp() override
    {
        GUIGameFixture::SetUp();
        if (HasFatalFailure())
            return;
        Trade = Mgr->m_FZkGUIDataMgr;
        ASSERT_NE(Trade, nullptr);
        Trade->TradePartnerID = 2001;
        Trade->bSafeTrade = 1;
        Trade->PartnerTradeItems[0].ItemID = 31001;
        Trade->PartnerTradeItems[0].Quantity = 1;
        Trade->PartnerTradeMoney = 250;
    }
    // The lines the log got since Before.
    static std::vector<std::string> Since(size_t Before)
    {
        const std::vector<std::string> Lines = PlayLogLines();
        // Before is a line count taken earlier: 3 with 5 lines now gives the last 2, and a count
        // beyond the log's end gives none.
        return {Lines.begin() + static_cast<std::ptrdiff_t>(std::min(Before, Lines.size())), Lines.end()};
    }
    FZkGUIDataMgr* Trade = nullptr;
};

TEST_F(TradePageTest, OffersAndFlagsAreToldApartAndOnlyWhenTheyChange)
{
    // Opening tells both lines although no offer or flag has changed yet, as nothing was told
    // before.
    size_t Before = PlayLogLines().size();
    GUI->ZKGUI_UpDate(95); // the trade opened
    EXPECT_EQ(Since(Before),
              (std::vector<std::string>{
                  "trade offers: own: money 0; role 2001: 1 \"item 31001\" x1, money 250",
                  "trade flags: own not locked, not confirmed; role 2001 not locked, not confirmed"}));

    Before = PlayLogLines().size();
    GUI->UpDateUI(TEXT("ZKGUI.XQ_SafeTrade"), 3);
    GUI->ZKGUI_UpDate(5);
    EXPECT_EQ(PlayLogLines().size(), Before) << "nothing changed";

    // Only the own money differs, so the offers line is written whole again while the flags line
    // stays away.
    Trade->MyTradeMoney = 100;
    GUI->UpDateUI(TEXT("ZKGUI.XQ_SafeTrade"), 2);
    EXPECT_EQ(Since(Before), (std::vector<std::string>{
                                 "trade offers: own: money 100; role 2001: 1 \"item 31001\" x1, money 250"}));

    Before = PlayLogLines().size();
    // Three flags change before a single refresh and come out as one line; the offers are as last
    // told and are not repeated.
    Trade->bPartnerTradeLocked = 1;
    Trade->bMyTradeLocked = 1;
    Trade->bMyTradeConfirmed = 1;
    GUI->UpDateUI(TEXT("ZKGUI.XQ_SafeTrade"), 1);
    EXPECT_EQ(Since(Before), (std::vector<std::string>{
                                 "trade flags: own locked, confirmed; role 2001 locked, not confirmed"}));
}

TEST_F(TradePageTest, OtherRefreshesAndAClosedTradeTellNothing)
{
    GUI->ZKGUI_UpDate(95);
    const size_t Before = PlayLogLines().size();
    // The change makes the silence below mean something: there is a new sum to tell, yet these
    // refreshes do not tell it.
    Trade->PartnerTradeMoney = 300;
    GUI->UpDateUI(TEXT("ZKGUI.XQ_Item"), 2);
    GUI->UpDateUI(TEXT("ZKGUI.XQ_SafeTrade"), 4);
    GUI->ZKGUI_UpDate(101);
    EXPECT_EQ(PlayLogLines().size(), Before) << "not the trade's refreshes";

    GUI->ZKGUI_UpDate(96);
    // With the flag cleared even the changed money stays untold.
    Trade->bSafeTrade = 0;
    GUI->ZKGUI_UpDate(5);
    EXPECT_EQ(PlayLogLines().size(), Before) << "no trade is open";

    // A new trade tells its offers and flags again.
    Trade->bSafeTrade = 1;
    // The offers differ from those last told (300 instead of 250), but the flags do not. That both
    // lines come shows that what was told is forgotten between two trades. Before is still right
    // because nothing was written since it was taken.
    GUI->ZKGUI_UpDate(95);
    EXPECT_EQ(PlayLogLines().size(), Before + 2);
}

TEST_F(TradePageTest, TheMoneyIsToldWhenItChanges)
{
    GUI->ZKGUI_UpDateMoney(1000);
    EXPECT_EQ(LastPlayLogLine(), "money: 1000");
    const size_t Before = PlayLogLines().size();
    // The same sum again is silent; the next one differs and is told.
    GUI->ZKGUI_UpDateMoney(1000);
    EXPECT_EQ(PlayLogLines().size(), Before);
    GUI->ZKGUI_UpDateMoney(1150);
    EXPECT_EQ(LastPlayLogLine(), "money: 1150");
}

TEST_F(TradePageTest, TheShopPageCountsItsRefreshes)
{
    GUI->UpDateUI(TEXT("ZKGUI.XQ_NPCShop"), 0);
    EXPECT_EQ(LastPlayLogLine(), "NPC shop refreshed (0)");
    // A refresh of another page must leave the shop's count at 1.
    GUI->UpDateUI(TEXT("ZKGUI.XQ_Item"), 0);
    EXPECT_EQ(GUI->ShopPage.Refreshes, 1);
}
} // namespace TradePageTestLocal
