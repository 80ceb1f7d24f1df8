/*
 * Turns refreshes of the trade and of the NPC shop, and changes of the money, into play log lines.
 * Refresh codes only say that something changed, so a trade refresh reads both sides again in full
 * and logs just the lines that differ from the last ones. The controller's own update functions,
 * defined at the end, feed package refreshes to the trade page and log the money directly.
 */
#include "TradePage.h"

#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"

namespace
{
const TCHAR* const TradePageName = TEXT("ZKGUI.XQ_SafeTrade");
const TCHAR* const ShopPageName = TEXT("ZKGUI.XQ_NPCShop");
// The package's refresh codes of the trade.
constexpr INT TradeSlotsChanged = 5, TradeOpened = 95, TradeClosed = 96;
// The trade page's parts.
constexpr INT PartFlags = 1, PartOwnMoney = 2, PartPartnerMoney = 3;
// A slot that holds a pet rather than an item.
constexpr INT PetMarker = 53099;

// The pet marker is tested first because it stands in an item's place and is not looked up. When
// the native fails or gives an empty name, item 1234 becomes "item 1234".
FString ItemName(UZK_GUIController& GUI, INT ItemID)
{
    if (ItemID == PetMarker)
        return TEXT("神獸");
    FGUINativeItemName Item;
    Item.ItemID = ItemID;
    if (GUI.CallNative(TEXT("GetItemName"), Item) && Item.ReturnValue && !Item.Name.IsEmpty())
        return Item.Name;
    return FString::Printf(TEXT("item %d"), ItemID);
}

FString SideName(const FGUINativeSafeTrade& Side)
{
    if (!Side.Name.IsEmpty())
        return Side.Name;
    return Side.Side == 0 ? FString(TEXT("own")) : FString::Printf(TEXT("role %u"), Side.RoleID);
}

// "name: 1 "item" x1, money 250" (the slots as the page numbers them).
FString Offer(UZK_GUIController& GUI, const FGUINativeSafeTrade& Side)
{
    FString Text = SideName(Side) + TEXT(":");
    // Empty slots are skipped but the numbering is kept: five of an item named Rope at index 2,
    // with money 250, give own: 3 "Rope" x5, money 250.
    for (INT i = 0; i < 9; i++)
        if (Side.ItemIDs[i])
            Text += FString::Printf(TEXT(" %d "), i + 1) + FPlayLog::Quoted(ItemName(GUI, Side.ItemIDs[i])) +
                    FString::Printf(TEXT(" x%d,"), Side.Counts[i]);
    return Text + FString::Printf(TEXT(" money %u"), Side.Money);
}

FString Flags(const FGUINativeSafeTrade& Side)
{
    return SideName(Side) + (Side.bLocked ? TEXT(" locked") : TEXT(" not locked")) +
           (Side.bConfirmed ? TEXT(", confirmed") : TEXT(", not confirmed"));
}
} // namespace

void FTradePage::PackageUpdated(UZK_GUIController& GUI, INT What)
{
    // Forgetting both lines lets the next trade log its opening state even when it equals the last
    // trade's.
    if (What == TradeClosed)
    {
        LastOffers = FString();
        LastFlags = FString();
        return;
    }
    if (What == TradeSlotsChanged || What == TradeOpened)
        Show(GUI);
}

void FTradePage::Updated(UZK_GUIController& GUI, const FString& Page, INT What)
{
    if (Page == TradePageName && What >= PartFlags && What <= PartPartnerMoney)
        Show(GUI);
}

void FTradePage::Show(UZK_GUIController& GUI)
{
    FGUINativeSafeTrade Own, Partner;
    Own.Side = 0;
    Partner.Side = 1;
    // Both sides must be read before anything is compared. If either read fails, the remembered
    // lines stay and no half trade is logged.
    if (!GUI.CallNative(TEXT("GetSafeTrade"), Own) || !Own.ReturnValue ||
        !GUI.CallNative(TEXT("GetSafeTrade"), Partner) || !Partner.ReturnValue)
        return;
    const FString Offers =
        FString(TEXT("trade offers: ")) + Offer(GUI, Own) + TEXT("; ") + Offer(GUI, Partner);
    if (Offers != LastOffers)
    {
        LastOffers = Offers;
        FPlayLog::Get().Line(Offers);
    }
    const FString Both = FString(TEXT("trade flags: ")) + Flags(Own) + TEXT("; ") + Flags(Partner);
    // Flags are compared apart from the offers, so locking a side logs one short line without
    // repeating the items.
    if (Both != LastFlags)
    {
        LastFlags = Both;
        FPlayLog::Get().Line(Both);
    }
}

void FShopPage::Updated(const FString& Page, INT What)
{
    if (Page != ShopPageName)
        return;
    // Refreshes are not compared with earlier ones: each adds one, so a buyer can note the count
    // before a purchase and wait for it to rise.
    Refreshes++;
    FPlayLog::Get().Line(FString::Printf(TEXT("NPC shop refreshed (%d)"), What));
}

// The package's refreshes that the trade and the bag's money use.
void UZK_GUIController::ZKGUI_UpDate(INT What)
{
    TradePage.PackageUpdated(*this, What);
}

void UZK_GUIController::ZKGUI_UpDateMoney(DWORD Money)
{
    // bMoneyShown makes sure the first amount is logged whatever ShownMoney holds, even when that
    // amount is 0.
    if (bMoneyShown && Money == ShownMoney)
        return;
    bMoneyShown = 1;
    ShownMoney = Money;
    FPlayLog::Get().Line(FString::Printf(TEXT("money: %u"), Money));
}
