// The autopilot's "shop": at its second after arrival the player opens the
// treasure shop as the main menu's shop button does; the game asks the
// server for the trade lock's state first, and when the lock code page asks
// for the code the player types the "GoldKey" of the settings. Once the shop
// is open the player looks on while the server's gift and lucky buyer's news
// arrive, closes the shop and opens it again: the code typed before goes to
// the server at once, so no page asks for it. Then the player opens the
// auction house with its button, picks the first sub-class and waits for the
// server's list of it (the server sends it a few seconds after the second
// opening: the page has no request of its own for a sub-class's items).
#include "Autopilot.h"

#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"

namespace AutopilotTreasureLocal
{
const TCHAR* const LockCodePage = TEXT("ZKGUI.XQ_Lock_GoldKeyInput");
const TCHAR* const TreasurePage = TEXT("ZKGUI.JQ_Treasure");
const TCHAR* const AuctionPage = TEXT("ZKGUI.VORN_Auction");
// The shop button's opening type: the shop page itself.
constexpr INT OpenShop = 0;
// The other skills' auction house button.
constexpr INT AuctionButton = 28;
// Seconds after arrival: the server's shop road begins, and it is over.
constexpr DOUBLE OpensAfter = 162.0;
constexpr DOUBLE OverAfter = 195.0;
// The longest wait for a page; how long the player looks at the open shop
// (the gift and the lucky buyer come within a few seconds of the goods).
constexpr DOUBLE PageWait = 8.0;
constexpr DOUBLE LookSeconds = 6.0;

void OpenTreasure(UZK_GUIController& GUI)
{
    FGUINativeOpenTreasure Open;
    Open.Type = OpenShop;
    GUI.CallNative(TEXT("OpenTreasure"), Open);
}
} // namespace AutopilotTreasureLocal

void FAutopilot::BeginTreasure()
{
    Say(TEXT("waits for the treasure shop's hour"));
    TreasureStage = TREASURE_AwaitWindow;
    Step = STEP_Treasure;
}

void FAutopilot::Treasure(UZK_GUIController& GUI)
{
    const DOUBLE Now = appSeconds();
    switch (TreasureStage)
    {
    case TREASURE_AwaitWindow:
        if (Now < ArrivedAt + AutopilotTreasureLocal::OpensAfter)
            return;
        Say(TEXT("opens the treasure shop from the main menu"));
        bLockPageSeen = false;
        TreasureStage = TREASURE_AwaitShop;
        TreasureStageAt = Now;
        return AutopilotTreasureLocal::OpenTreasure(GUI);
    case TREASURE_AwaitShop:
        return AwaitTreasureShop(GUI, false);
    case TREASURE_LookAround:
        if (Now - TreasureStageAt < AutopilotTreasureLocal::LookSeconds)
            return;
        Say(TEXT("closes the treasure shop and opens it again"));
        GUI.ClosePage(AutopilotTreasureLocal::TreasurePage);
        bLockPageSeen = false;
        TreasureStage = TREASURE_AwaitShopAgain;
        TreasureStageAt = Now;
        return AutopilotTreasureLocal::OpenTreasure(GUI);
    case TREASURE_AwaitShopAgain:
        return AwaitTreasureShop(GUI, true);
    case TREASURE_AwaitAuction:
        if (GUI.IsPageOpen(AutopilotTreasureLocal::AuctionPage))
        {
            if (!GUI.AuctionPage.PickSubClass(GUI, 0))
                return EndTreasure(GUI, TEXT("the auction house has no sub-class"));
            Say(TEXT("picks the auction's first sub-class"));
            TreasureStage = TREASURE_AwaitAuctionList;
            return;
        }
        if (Now - TreasureStageAt >= AutopilotTreasureLocal::PageWait)
            EndTreasure(GUI, TEXT("saw no auction page"));
        return;
    case TREASURE_AwaitAuctionList:
        if (GUI.AuctionPage.ListsWritten > AuctionListsBefore)
            return EndTreasure(GUI, TEXT("leaves the auction house"));
        if (Now >= ArrivedAt + AutopilotTreasureLocal::OverAfter)
            EndTreasure(GUI, TEXT("saw no auction list"));
        return;
    }
}

// The lock code page is answered with the code; the shop page ends the wait.
void FAutopilot::AwaitTreasureShop(UZK_GUIController& GUI, bool bAgain)
{
    // The page asks for the shop's code with the shop's purpose, "1".
    const INT LockPageAt = GUI.FindPage(AutopilotTreasureLocal::LockCodePage);
    if (LockPageAt >= 0 && GUI.Pages(LockPageAt).Param1 == TEXT("1") && !bLockPageSeen)
    {
        bLockPageSeen = true;
        if (Settings.GoldKey.IsEmpty())
            return EndTreasure(GUI, TEXT("has no lock code to type"));
        Say(TEXT("types the lock code"));
        FLockCodePage::Enter(GUI, Settings.GoldKey);
        return;
    }
    if (GUI.IsPageOpen(AutopilotTreasureLocal::TreasurePage))
    {
        if (!bAgain)
        {
            Say(TEXT("looks at the treasure shop"));
            TreasureStage = TREASURE_LookAround;
            TreasureStageAt = appSeconds();
            return;
        }
        Say(bLockPageSeen ? TEXT("the treasure shop opened again after the lock code page")
                          : TEXT("the treasure shop opened again without the lock code page"));
        GUI.ClosePage(AutopilotTreasureLocal::TreasurePage);
        return OpenAuction(GUI);
    }
    if (appSeconds() - TreasureStageAt < AutopilotTreasureLocal::PageWait)
        return;
    Say(TEXT("saw no treasure shop"));
    if (bAgain)
        return OpenAuction(GUI);
    TreasureStage = TREASURE_LookAround;
    TreasureStageAt = appSeconds() - AutopilotTreasureLocal::LookSeconds;
}

void FAutopilot::OpenAuction(UZK_GUIController& GUI)
{
    Say(TEXT("opens the auction house from its button"));
    AuctionListsBefore = GUI.AuctionPage.ListsWritten;
    TreasureStage = TREASURE_AwaitAuction;
    TreasureStageAt = appSeconds();
    FGUINativeOtherSkill Button;
    Button.Number = AutopilotTreasureLocal::AuctionButton;
    GUI.CallNative(TEXT("UseOtherSkill"), Button);
}

void FAutopilot::EndTreasure(UZK_GUIController& GUI, const TCHAR* Why)
{
    Say(Why);
    for (const TCHAR* Page : {AutopilotTreasureLocal::LockCodePage, AutopilotTreasureLocal::TreasurePage,
                              AutopilotTreasureLocal::AuctionPage})
        GUI.ClosePage(Page);
    NextGroup();
}
