// The safe-trade page "ZKGUI.XQ_SafeTrade" in the play log: when the game
// refreshes the trade (the package's codes 5, 95 and 96, the page's parts 1
// to 3), the log gets both sides' offers (each filled slot with its item and
// count, and the money) and, apart, both sides' lock and confirm flags, each
// only when it differs from what the log gave last. The page reads the
// trade through the controller's native, as the script page does.
#pragma once

#include "Core.h"

class UZK_GUIController;

class FTradePage
{
public:
    // The package's refresh (ZKGUI_UpDate): 5 the slots, 95 the trade
    // opened, 96 closed.
    void PackageUpdated(UZK_GUIController& GUI, INT What);
    // A page refresh (UpDateUI): the trade page's parts 1 (flags), 2 (own
    // money) and 3 (the partner's money).
    void Updated(UZK_GUIController& GUI, const FString& Page, INT What);

    // The lines the log got last ("" before the first, and after the trade
    // closed).
    FString LastOffers;
    FString LastFlags;

private:
    void Show(UZK_GUIController& GUI);
};

// The NPC shop page "ZKGUI.XQ_NPCShop": its refreshes after a purchase or a
// sale go to the play log and are counted, so that a buyer can tell the
// answer to a purchase.
class FShopPage
{
public:
    void Updated(const FString& Page, INT What);
    INT Refreshes = 0;
};
