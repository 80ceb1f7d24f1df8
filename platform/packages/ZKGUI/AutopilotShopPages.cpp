// The autopilot's "shoppages": the player opens the treasure shop from the
// main menu (typing the lock code when its page asks) and reads its pages:
// the weapons and looks tab of the first category page by page, the
// medicine tab, where the search finds the mount, the lucky items, the
// sale and feedback dates, the buy page of the sword and the preview of the
// mount; then closes the shop, which forgets its goods. Then the bank page
// the server opens, with the item it holds; the delivery page with the
// friend's delivery, from which the player sends to the walker, pending
// until the server tells the delivery made; and the wardrobe's views, on
// its page opened from the menu. Each page stays open until its panel has
// been drawn and pictured.
#include "Autopilot.h"

#include "PlayLog.h"
#include "ShopPages.h"
#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"
#include "game/hooks/StorePageRecords.h"
#include "game/hooks/TreasurePageRecords.h"

namespace
{
const TCHAR* const LockCodePage = TEXT("ZKGUI.XQ_Lock_GoldKeyInput");
const TCHAR* const TreasurePage = TEXT("ZKGUI.JQ_Treasure");
const TCHAR* const BankPage = TEXT("ZKGUI.XQ_Bank");
const TCHAR* const DeliveryPage = TEXT("ZKGUI.VORN_Delivery");
const TCHAR* const WardrobePage = TEXT("ZKGUI.JQ_Closet");
// The lists the pages show: category 1's look tab (its first sub-tab) and
// its sub-category 1 tab.
constexpr INT LookList = 6, MedicineList = 3;
// The mount, the fourth good on sale, and the gold the page counts from.
constexpr INT MountServerIndex = 4;
constexpr INT ShownGold = 250;
const TCHAR* const Walker = TEXT("柳青風");
constexpr DOUBLE PageWait = 10.0;

enum EShopPagesStage
{
    SHOPPAGES_AwaitShop,
    SHOPPAGES_ShowShop,
    SHOPPAGES_AwaitBank,
    SHOPPAGES_ShowBank,
    SHOPPAGES_AwaitDelivery,
    SHOPPAGES_AwaitMade,
    SHOPPAGES_ShowWardrobe,
};

void Page(const FString& Text)
{
    FPlayLog::Get().Line(Text);
}

FString Flags(const FGUITreasureGood& G)
{
    FString Out;
    if (G.bJobRequirement)
        Out += TEXT(" (job line)");
    if (G.bLucky)
        Out += TEXT(" (lucky)");
    if (G.bMountLook)
        Out += TEXT(" (mount glow)");
    return Out;
}

void ShowList(UZK_GUIController& GUI, INT List, bool bToSearch)
{
    FGUINativeTreasureList L;
    L.List = List;
    L.bToSearch = bToSearch ? 1 : 0;
    GUI.CallNative(TEXT("GetTreasureList"), L);
    FString Goods;
    for (INT i = 0; i < L.Shown; ++i)
        Goods += FString(i ? TEXT(", ") : TEXT(": ")) +
                 (L.Goods[i].Name.IsEmpty() ? FString::Printf(TEXT("good %d"), L.Goods[i].ShopItemID)
                                            : L.Goods[i].Name) +
                 Flags(L.Goods[i]);
    Page(FString::Printf(TEXT("treasure shop: tab %d/%d/%d: %d of %d goods on sale, %d on page 1 of %d"), L.A,
                         L.B, L.C, L.Count, L.AllGoods, L.Shown, L.Pages) +
         Goods);
}

void ReadTreasureShop(UZK_GUIController& GUI)
{
    ShowList(GUI, LookList, false);
    ShowList(GUI, MedicineList, true);

    FGUINativeTreasureFind Find;
    Find.ServerIndex = MountServerIndex;
    Find.List = LookList;
    GUI.CallNative(TEXT("FindTreasureGood"), Find);
    Page(FString::Printf(
        TEXT("treasure shop: the search finds good %d (server index %d) on tab %d/%d/%d at %d%s"),
        Find.ShopItemID, Find.ServerIndex, Find.A, Find.B, Find.C, Find.Position,
        Find.bInList ? TEXT(", also on the look tab") : TEXT(", not on the first look tab")));

    FGUINativeTreasureLucky Lucky;
    GUI.CallNative(TEXT("GetTreasureLucky"), Lucky);
    Page(FString::Printf(TEXT("treasure shop: lucky weapon %d (%d of %d), lucky pet %d (%d of %d), suits %d"),
                         Lucky.WeaponID, Lucky.WeaponIndex, Lucky.WeaponMax, Lucky.PetID, Lucky.PetIndex,
                         Lucky.PetCount, Lucky.SuitNum));

    FGUINativeTreasureDates Dates;
    Dates.Gold = ShownGold;
    GUI.CallNative(TEXT("GetTreasureDates"), Dates);
    Page(FString::Printf(TEXT("treasure shop: limits %d and %d, %s, %s, next profit step at %d gold"),
                         Dates.LimitID1, Dates.LimitID2, Dates.bSale ? TEXT("on sale") : TEXT("no sale date"),
                         Dates.bFeedback ? TEXT("a feedback event") : TEXT("no feedback event"),
                         Dates.NextGoldRange));

    FGUINativeTreasureList Looks;
    Looks.List = LookList;
    GUI.CallNative(TEXT("GetTreasureList"), Looks);
    if (Looks.Shown > 0)
    {
        FGUINativeTreasureBuy Buy;
        Buy.ShopItemID = Looks.Goods[0].ShopItemID;
        GUI.CallNative(TEXT("TreasureBuy"), Buy);
        Page(FString(TEXT("treasure shop: buy page: ")) + Looks.Goods[0].Name +
             (Buy.bLuckyQueued ? TEXT(", a lucky item owed") : TEXT("")));
    }
    FGUINativeTreasurePreview Preview;
    Preview.ShopItemID = Find.ShopItemID;
    GUI.CallNative(TEXT("TreasurePreview"), Preview);
    Page(FString::Printf(TEXT("treasure shop: preview of good %d with %d look places"), Preview.ShopItemID,
                         Preview.Places));
}

FString SlotText(const FGUINativeBagSlot& S)
{
    return S.ItemID ? S.Name + FString::Printf(TEXT(" x%d"), S.Count) : FString(TEXT("empty"));
}

void ShowWardrobe(UZK_GUIController& GUI)
{
    FString Kinds;
    FGUINativeWardrobe W;
    for (INT Kind = 0; Kind < 16; ++Kind)
    {
        W = FGUINativeWardrobe();
        W.Kind = Kind;
        GUI.CallNative(TEXT("GetWardrobe"), W);
        if (W.Pieces)
            Kinds += FString::Printf(TEXT(" kind %d: %d"), Kind, W.Pieces);
    }
    Page(FString::Printf(
             TEXT("wardrobe: %d suits, %d weapons, %d mounts, %d mount stars, lock %d, %d ride sets;"),
             W.ClothSuits, W.Weapons, W.Horses, W.HorseStars, W.TimeLock, W.RideSets) +
         (Kinds.IsEmpty() ? FString(TEXT(" no pieces")) : Kinds));
    INT CompleteSets = 0;
    GUI.CallNative(TEXT("CheckMountSuit"), CompleteSets);
    Page(FString::Printf(TEXT("wardrobe: %d ride sets complete with the own mount"), CompleteSets));
    INT bMayChange = 0;
    GUI.CallNative(TEXT("CheckCanChangeCostume"), bMayChange);
    Page(FString(TEXT("wardrobe: the costume ")) + (bMayChange ? TEXT("may") : TEXT("may not")) +
         TEXT(" change now"));
}
// The wardrobe's views read, then its page opened from the menu to be drawn.
void OpenWardrobe(UZK_GUIController& GUI)
{
    ShowWardrobe(GUI);
    FAutopilot::Say(TEXT("opens the wardrobe"));
    GUI.eventOpenMenu(FString(WardrobePage), FString(), FString());
    GUI.StorePanels.AskPicture(FStorePanels::PANEL_Wardrobe);
}
} // namespace

void FAutopilot::BeginShopPages()
{
    Say(TEXT("opens the treasure shop to read its pages"));
    ShopPagesStage = SHOPPAGES_AwaitShop;
    ShopPagesAt = 0.0;
    bShopPagesCodeTyped = false;
    Step = STEP_ShopPages;
}

void FAutopilot::ShopPages(UZK_GUIController& GUI)
{
    const DOUBLE Now = appSeconds();
    if (ShopPagesAt == 0.0)
    {
        // A modal page left open (the guild's brief) keeps the pages busy,
        // and a busy player's delivery box does not open its page.
        for (INT i = GUI.Pages.Num() - 1; i >= 0; --i)
            if (!GUI.Pages(i).ModalOver.IsEmpty())
            {
                const FString Name = GUI.Pages(i).Name;
                Say(FString(TEXT("closes ")) + Name);
                GUI.ClosePage(Name);
            }
        ShopPagesAt = Now;
        FGUINativeOpenTreasure Open;
        Open.Type = 0; // the shop page itself
        GUI.CallNative(TEXT("OpenTreasure"), Open);
        return;
    }
    const bool bLate = Now - ShopPagesAt >= PageWait;
    // The next stage, waited for from now.
    const auto Go = [&](INT Stage)
    {
        ShopPagesStage = Stage;
        ShopPagesAt = Now;
    };
    switch (ShopPagesStage)
    {
    case SHOPPAGES_AwaitShop:
    {
        const INT LockAt = GUI.FindPage(LockCodePage);
        if (LockAt >= 0 && !bShopPagesCodeTyped)
        {
            bShopPagesCodeTyped = true;
            Say(TEXT("types the lock code"));
            FLockCodePage::Enter(GUI, Settings.GoldKey);
            return;
        }
        if (!GUI.IsPageOpen(TreasurePage))
        {
            if (bLate)
            {
                Say(TEXT("saw no treasure shop"));
                NextGroup();
            }
            return;
        }
        ReadTreasureShop(GUI);
        GUI.StorePanels.AskPicture(FStorePanels::PANEL_Treasure);
        Go(SHOPPAGES_ShowShop);
        return;
    }
    case SHOPPAGES_ShowShop:
    {
        if (!GUI.StorePanels.Pictured(FStorePanels::PANEL_Treasure) && !bLate)
            return;
        Say(TEXT("closes the treasure shop"));
        GUI.ClosePage(TreasurePage);
        INT None = 0;
        GUI.CallNative(TEXT("ResetTreasure"), None);
        Go(SHOPPAGES_AwaitBank);
        return;
    }
    case SHOPPAGES_AwaitBank:
    {
        FGUINativeBankPage Bank;
        Bank.Slot.Slot = 1;
        GUI.CallNative(TEXT("GetBankPage"), Bank);
        if (GUI.IsPageOpen(BankPage) && Bank.RoleItems > 0)
        {
            Page(FString::Printf(TEXT("bank page: money %d, %d items in the role bank; slot 1: "), Bank.Money,
                                 Bank.RoleItems) +
                 SlotText(Bank.Slot));
            GUI.StorePanels.AskPicture(FStorePanels::PANEL_Bank);
            Go(SHOPPAGES_ShowBank);
        }
        else if (bLate)
        {
            Say(TEXT("saw no bank page"));
            Go(SHOPPAGES_AwaitDelivery);
        }
        return;
    }
    case SHOPPAGES_ShowBank:
        if (!GUI.StorePanels.Pictured(FStorePanels::PANEL_Bank) && !bLate)
            return;
        GUI.ClosePage(BankPage);
        Go(SHOPPAGES_AwaitDelivery);
        return;
    case SHOPPAGES_AwaitDelivery:
    {
        FGUINativeDeliveryPage D;
        if (GUI.IsPageOpen(DeliveryPage))
        {
            GUI.CallNative(TEXT("GetDeliveryPage"), D);
            Page(FString::Printf(TEXT("delivery page: box 1 holds %d; delivery 1 from "), D.Count) +
                 D.Sender + TEXT(": ") + SlotText(D.Item));
            Say(FString(TEXT("delivery page: sends to ")) + Walker);
            D.SendTo = Walker;
            GUI.CallNative(TEXT("GetDeliveryPage"), D);
            Page(FString(TEXT("delivery page: the send to ")) + D.PendingTo + TEXT(" is pending"));
            GUI.StorePanels.AskPicture(FStorePanels::PANEL_Delivery);
            Go(SHOPPAGES_AwaitMade);
        }
        else if (bLate)
        {
            Say(TEXT("saw no delivery page"));
            OpenWardrobe(GUI);
            Go(SHOPPAGES_ShowWardrobe);
        }
        return;
    }
    case SHOPPAGES_AwaitMade:
    {
        FGUINativeDeliveryPage D;
        GUI.CallNative(TEXT("GetDeliveryPage"), D);
        if ((D.PendingTo.IsEmpty() && GUI.StorePanels.Pictured(FStorePanels::PANEL_Delivery)) || bLate)
        {
            Page(D.PendingTo.IsEmpty() ? FString(TEXT("delivery page: the send is no longer pending"))
                                       : FString(TEXT("delivery page: the send is still pending")));
            GUI.ClosePage(DeliveryPage);
            OpenWardrobe(GUI);
            Go(SHOPPAGES_ShowWardrobe);
        }
        return;
    }
    case SHOPPAGES_ShowWardrobe:
        if (!GUI.StorePanels.Pictured(FStorePanels::PANEL_Wardrobe) && !bLate)
            return;
        GUI.ClosePage(WardrobePage);
        Say(TEXT("leaves the shop pages"));
        NextGroup();
        return;
    }
}
