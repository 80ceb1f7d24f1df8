// The autopilot's "trade": another player asks to trade and the question's
// box is answered as the settings say (the way the box's page answers it:
// the answer goes to the server and the request is no longer pending). Once
// the trade page is open and the partner has put its money, the player
// offers the money of "TradeMoney", locks once the offer shows, and
// confirms once both sides are locked; when the trade is over (or does not
// come) the NPC shop's part follows (AutopilotShop.cpp).
#include "Autopilot.h"

#include "PlayLog.h"
#include "TradeRequests.h"
#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"

namespace
{
const TCHAR* const TradePage = TEXT("ZKGUI.XQ_SafeTrade");
// The tag of the trade request's box.
const TCHAR* const TradeRequestTag = TEXT("SafeTrade");
// Seconds after arrival by which the trade has come (it is asked at 132),
// with a little spare.
constexpr DOUBLE TradeComesBefore = 140.0;
// The longest waits: for the partner's offer, for the own offer to show,
// for both locks, for the end.
constexpr DOUBLE PartnerOfferWait = 5.0, OwnOfferWait = 3.0, LocksWait = 10.0, EndWait = 10.0;

// The open yes/no box on top, or null.
const FGUIPage* TopYesNoBox(const UZK_GUIController& GUI)
{
    for (INT i = GUI.Pages.Num() - 1; i >= 0; i--)
        if (UZK_GUIController::IsYesNoBoxPage(GUI.Pages(i).Name))
            return &GUI.Pages(i);
    return nullptr;
}

} // namespace

bool FAutopilot::AnswerTradeRequest(UZK_GUIController& GUI)
{
    const FGUIPage* Box = TopYesNoBox(GUI);
    if (!Box || Box->Param2 != TradeRequestTag)
        return false;
    const FString Page = Box->Name;
    const bool bYes = Settings.Answer != 0;
    Say(FString(bYes ? TEXT("answers yes to ") : TEXT("answers no to ")) + FPlayLog::Quoted(Box->Param1));
    ZkTradeRequest::Answer(bYes);
    FGUINativeRetBool Pending;
    GUI.CallNative(TEXT("EndSafeTradeRequest"), Pending);
    GUI.ClosePage(Page);
    return true;
}

void FAutopilot::BeginTrade()
{
    Say(TEXT("waits for a trade request"));
    TradeStage = TRADE_AwaitPage;
    TradeStageAt = appSeconds();
    Step = STEP_Trade;
}

void FAutopilot::EndTrade(const TCHAR* Why)
{
    Say(Why);
    BeginShop();
}

void FAutopilot::Trade(UZK_GUIController& GUI)
{
    FGUINativeSafeTrade Own, Partner;
    Own.Side = 0;
    Partner.Side = 1;
    const bool bOpen = GUI.CallNative(TEXT("GetSafeTrade"), Own) && Own.ReturnValue &&
                       GUI.CallNative(TEXT("GetSafeTrade"), Partner) && Partner.ReturnValue;
    if (TradeStage == TRADE_AwaitPage)
    {
        if (bOpen && GUI.IsPageOpen(TradePage))
        {
            Say(FString(TEXT("trades with ")) + Partner.Name);
            TradeStage = TRADE_AwaitPartnerOffer;
            TradeStageAt = appSeconds();
        }
        else if (appSeconds() >= ArrivedAt + TradeComesBefore)
            EndTrade(TEXT("saw no trade"));
        return;
    }
    if (!bOpen)
        return EndTrade(TEXT("the trade is over"));
    TradeStep(GUI, Own, Partner);
}

void FAutopilot::TradeStep(UZK_GUIController&, const FGUINativeSafeTrade& Own,
                           const FGUINativeSafeTrade& Partner)
{
    const DOUBLE Waited = appSeconds() - TradeStageAt;
    const auto Next = [this](ETradeStage Stage)
    {
        TradeStage = Stage;
        TradeStageAt = appSeconds();
    };
    switch (TradeStage)
    {
    case TRADE_AwaitPartnerOffer:
        // The partner puts its items first and its money last.
        if (!Partner.Money && Waited < PartnerOfferWait)
            return;
        if (Settings.TradeMoney > 0)
        {
            Say(FString::Printf(TEXT("offers %d money"), Settings.TradeMoney));
            ZkTradeRequest::OfferMoney(static_cast<DWORD>(Settings.TradeMoney));
        }
        return Next(TRADE_AwaitOwnOffer);
    case TRADE_AwaitOwnOffer:
        if (Settings.TradeMoney > 0 && Own.Money != static_cast<DWORD>(Settings.TradeMoney) &&
            Waited < OwnOfferWait)
            return;
        Say(TEXT("locks the trade"));
        ZkTradeRequest::Lock();
        return Next(TRADE_AwaitLocks);
    case TRADE_AwaitLocks:
        if (Own.bLocked && Partner.bLocked)
        {
            Say(TEXT("confirms the trade"));
            ZkTradeRequest::Confirm();
            return Next(TRADE_AwaitEnd);
        }
        if (Waited < LocksWait)
            return;
        Say(TEXT("the trade was not locked on both sides; cancels it"));
        ZkTradeRequest::Cancel();
        return Next(TRADE_AwaitEnd);
    case TRADE_AwaitEnd:
        if (Waited >= EndWait)
            EndTrade(TEXT("the trade did not end"));
        return;
    default:
        return;
    }
}
