// The autopilot's "trade", its NPC shop: once the server opens the shop
// page, the player buys the goods entries of "ShopBuy" in order, one at a
// time, as the page's buy button does; each purchase waits for its answer
// (the page refreshed, or a message box telling why not) before the next.
#include "Autopilot.h"

#include "PlayLog.h"
#include "TradeRequests.h"
#include "ZK_GUIController.h"

#include <algorithm>

namespace
{
const TCHAR* const ShopPage = TEXT("ZKGUI.XQ_NPCShop");
constexpr INT ShopEntries = 20;
// Seconds after arrival by which the shop has opened (at 146), with a
// little spare; the longest wait for the answer to a purchase.
constexpr DOUBLE ShopOpensBefore = 152.0;
constexpr DOUBLE AnswerWait = 5.0;

} // namespace

std::vector<INT> ParseAutopilotShopEntries(const FString& Text)
{
    std::vector<INT> Entries = ParseAutopilotArts(Text);
    Entries.erase(std::remove_if(Entries.begin(), Entries.end(),
                                 [](INT Entry) { return Entry < 1 || Entry > ShopEntries; }),
                  Entries.end());
    return Entries;
}

void FAutopilot::BeginShop()
{
    if (Settings.ShopBuy.empty())
        return NextGroup();
    Say(TEXT("waits for the NPC shop"));
    bShopOpen = false;
    NextBuy = 0;
    BuyAt = 0.0;
    Step = STEP_Shop;
}

void FAutopilot::Shop(UZK_GUIController& GUI)
{
    if (!bShopOpen)
    {
        if (GUI.IsPageOpen(ShopPage))
            bShopOpen = true;
        else if (appSeconds() >= ArrivedAt + ShopOpensBefore)
        {
            Say(TEXT("saw no NPC shop"));
            return NextGroup();
        }
        return;
    }
    if (BuyAt > 0.0)
    {
        const bool bAnswered =
            GUI.ShopPage.Refreshes > ShopRefreshesBefore || GUI.MessageBoxCount > ShopBoxesBefore;
        if (!bAnswered && appSeconds() - BuyAt < AnswerWait)
            return;
        if (!bAnswered)
            Say(TEXT("no answer to the purchase"));
        BuyAt = 0.0;
    }
    if (NextBuy >= Settings.ShopBuy.size())
    {
        Say(TEXT("leaves the NPC shop"));
        GUI.ClosePage(ShopPage);
        return NextGroup();
    }
    const INT Entry = Settings.ShopBuy[NextBuy++];
    ShopRefreshesBefore = GUI.ShopPage.Refreshes;
    ShopBoxesBefore = GUI.MessageBoxCount;
    BuyAt = appSeconds();
    Say(FString::Printf(TEXT("buys goods entry %d"), Entry));
    ZkTradeRequest::Buy(Entry, 1);
}
