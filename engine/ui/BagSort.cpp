// The bag sort: tidies a bag, quest bag or warehouse page into ascending
// item IDs with the empty places last, behind a short cast bar, and asks the
// server to move the items so. Places that may not move keep their items.
#include "game/manager/GameMgrRecords.h"
#include "game/manager/ZkUi.h"
#include "ui/FZkGUIDataMgr.h"

#include "Engine.h"
#include "combat/FZkFightMgr.h"
#include "data/ZKNet.h"
#include "events/FZkEventMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "roles/player/FZkPlayer.h"
#include "ui/BagAccess.h"
#include "ui/UiRequests.h"

#include <algorithm>
#include <cstring>

namespace
{
// Pages 1 to 6 count as bag pages, 7 is the role's own warehouse section and 8 to 11 are pages of
// the rented store. The request for the server is built from these numbers, so they cannot be
// renumbered freely.
enum : BYTE
{
    PAGE_Bag = 1,
    PAGE_QuestBag = 2,
    PAGE_LastBag = 6,
    PAGE_BankFirst = 7,
    PAGE_StoreFirst = 8,
    PAGE_StoreLast = 11,
};
// A rented store page spans as many places as the role's own section.
const INT BankSectionPlaces = _ZK_BankType::ROLE_SLOTS;

bool IsBagPage(BYTE Page)
{
    return Page >= PAGE_Bag && Page <= PAGE_LastBag;
}

bool PlayerIsDead()
{
    const FZkPlayer* Player = ZkGame::MyPlayer();
    return Player && Player->RoleState == FZkPlayer::STATE_Dead;
}

bool EventRunning()
{
    return ZkGame::Events() && ZkGame::Events()->bEventRunning;
}

void HideCastBar()
{
    if (ZkGame::Fight())
        ZkGame::Fight()->SetCastBarVisible(false, 0, 0.f, false, ECBT_Kungfu);
}

// Entry kinds whose places never move.
bool IsFixedKind(BYTE Kind)
{
    return Kind == 3 || Kind == 5 || Kind == 6 || Kind == 7 || Kind == 15 || Kind == 16 || Kind == 18;
}

// The page's entries: the bag's places, or the warehouse's section or store.
const _ZK_ObjType* PageEntry(BYTE Page, INT Place)
{
    // Place is an index into the whole record, not one relative to the page. The bank record is
    // used below without a null test, so FreshRange must have accepted a warehouse page first.
    if (IsBagPage(Page))
        return &ZkGame::MyObjData()->Items[Place];
    const _ZK_BankType* Bank = ZkGame::MyBankData();
    return Page == PAGE_BankFirst ? &Bank->RoleBank[Place] : &Bank->RentedBank[Place];
}

bool SortBlocked(const FZkGUIDataMgr& Model, BYTE Page)
{
    const FZkPlayer* Player = ZkGame::MyPlayer();
    if ((Player && Player->IsCollecting()) || Model.bFreshBlocked || (Page == PAGE_Bag && EventRunning()) ||
        PlayerIsDead())
        return true;
    // Without the UI there are no busy states to ask for, and the conditions above decide alone.
    if (!ZkUi::Present())
        return false;
    return ZkUi::BusyState(0) != 0 ||
           ((Page == PAGE_Bag || Page == PAGE_QuestBag) && ZkUi::BusyState(1) == 1);
}
} // namespace

// The range [first, end) of a page's places; false when the page has none.
static bool FreshRange(BYTE Page, INT Capacity, INT& First, INT& End)
{
    // An empty range with a true result is valid: FreshItem then finds nothing filled and gives up
    // quietly.
    First = End = 0;
    if (Page == PAGE_Bag)
        End = Capacity;
    else if (Page == PAGE_QuestBag)
    {
        First = FZkGUIDataMgr::QUEST_FIRST;
        End = First + FZkGUIDataMgr::QUEST_PLACES;
    }
    else if (IsBagPage(Page))
        return true; // pages the package does not offer: nothing to sort
    else if (!ZkGame::MyBankData())
        return false;
    else if (Page == PAGE_BankFirst)
        End = BankSectionPlaces;
    else if (Page >= PAGE_StoreFirst && Page <= PAGE_StoreLast)
    {
        const INT Size = ZkGame::MyBankData()->OpenRentedSlots;
        // Page 8 begins at place 0, page 9 one section further and page 10 two. A page that begins
        // at or past the opened slots has no range, and one that is only partly opened is cut at
        // the last opened slot.
        First = BankSectionPlaces * (Page - PAGE_StoreFirst);
        if (First >= Size)
            return false;
        End = std::min(First + BankSectionPlaces, Size);
    }
    else
        return false;
    return true;
}

// Works out the new order at once but sends nothing. It leaves the result in FreshOrder and starts
// the cast bar; SetFreshTime sends the request when the time is over.
void FZkGUIDataMgr::FreshItem(BYTE Page)
{
    guard(FZkGUIDataMgr::FreshItem);
    const char* Refusal = bSafeTrade                 ? "交易中無法重整!"
                          : FreshRunning             ? "物品重整中!"
                          : SortBlocked(*this, Page) ? "目前狀態無法重整!"
                                                     : nullptr;
    if (Refusal)
    {
        ZkUi::HudMsg(HUDNoticeColor, 3.f, appBig5ToString(Refusal));
        return;
    }
    FreshPage = Page;
    std::memset(FreshSlots, 0, sizeof(FreshSlots));
    std::memset(FreshOrder, 0, sizeof(FreshOrder));
    // Bag() is null without a role record, so this test has to stay ahead of the dereference
    // below.
    if (!ZkBag::Role())
        return;
    INT First, End;
    if (!FreshRange(Page, ZkBag::Capacity(*ZkBag::Bag()), First, End))
    {
        FreshPage = 0;
        return;
    }
    FreshFirst = static_cast<BYTE>(First);
    FreshEnd = static_cast<BYTE>(End);
    // The page's places as they are, and which of them may move.
    bool Movable[FRESH_PLACES] = {};
    for (INT k = First; k < End; k++)
    {
        const _ZK_ObjType& Entry = *PageEntry(Page, k);
        FFreshSlot& Slot = FreshSlots[k];
        Slot.OldPlace = static_cast<BYTE>(k);
        Slot.ItemID = Entry.ItemID;
        // A place that is not movable is left out of the sort entirely, so its item stays while
        // the others are arranged around it. Empty places are movable unless their state or the UI
        // pins them.
        Movable[k] = !IsFixedKind(Entry.State) && Entry.ItemID < ZkBag::SpecialItem;
        // The UI counts bag places from 1, hence k + 1. A place with sell index 1 or with any lock
        // entry is pinned.
        if (Movable[k] && IsBagPage(Page) && ZkUi::Present())
            Movable[k] = ZkUi::SellIndex(static_cast<BYTE>(k + 1)) != 1 &&
                         ZkUi::LockEID(static_cast<BYTE>(k + 1)) == 0;
        if (!Entry.ItemID)
            continue;
        // These IDs are handled before the definition look-up, because a missing definition ends
        // the whole sort.
        if (Entry.ItemID >= ZkBag::SpecialItem)
        {
            Slot.Quantity = 1;
            continue;
        }
        const _ZK_ItemDataType* Item = ZkBag::Item(Entry.ItemID);
        if (!Item)
        {
            FreshPage = 0;
            return;
        }
        Slot.Quantity = Item->StackMode == 1 ? ZkBag::StackCount(Entry) : 1;
    }
    // The movable places take their items in ascending ID order, empty ones
    // last; items of the same ID keep their order.
    FFreshSlot Moving[FRESH_PLACES];
    INT NumMoving = 0;
    for (INT k = First; k < End; k++)
        if (Movable[k])
            Moving[NumMoving++] = FreshSlots[k];
    std::stable_sort(Moving, Moving + NumMoving,
                     [](const FFreshSlot& A, const FFreshSlot& B)
                     {
                         // Empty places have ID 0 and would come first by number alone, so they
                         // are told apart before the IDs are compared. Two empty places compare as
                         // equal, which keeps the ordering strict as the sort requires.
                         if ((A.ItemID == 0) != (B.ItemID == 0))
                             return B.ItemID == 0;
                         return A.ItemID < B.ItemID;
                     });
    // The sorted entries go back into the movable places only, in place order. Next advances only
    // on those places, so it stays in step with the way Moving was filled.
    for (INT k = First, Next = 0; k < End; k++)
        if (Movable[k])
            FreshSlots[k] = Moving[Next++];
    INT Filled = 0, Last = -1;
    for (INT k = First; k < End; k++)
        if (FreshSlots[k].ItemID)
        {
            // The order names, for each new place, the old place counted from 1; 0 marks an empty
            // place. Movable places holding IDs 50, none, 20, 50 become 20, 50, 50, none, and the
            // order reads 3, 1, 4, 0.
            FreshOrder[k] = static_cast<BYTE>(FreshSlots[k].OldPlace + 1);
            Last = k;
            Filled++;
        }
    if (!Filled)
    {
        FreshPage = 0;
        return;
    }
    // Counts the places up to the last filled one, including gaps before it, and drops the empty
    // tail. In the example above that is 3.
    FreshCount = static_cast<BYTE>(Last + 1 - First);
    FreshCastTime = static_cast<FLOAT>(Filled / (End - First)) + 0.5f;
    if (ZkGame::Fight())
        ZkGame::Fight()->SetCastBarVisible(true, 0, FreshCastTime, false, ECBT_Kungfu);
    FreshRunning = 1;
    unguard;
}

// Advances the running cast by one frame. The reasons to cancel are tested before the time, so a
// sort that is interrupted in its last frame is not sent.
void FZkGUIDataMgr::SetFreshTime(FLOAT DeltaSeconds)
{
    guard(FZkGUIDataMgr::SetFreshTime);
    FreshElapsed += DeltaSeconds;
    if (PlayerIsDead())
    {
        ClearFreshDelay();
        return;
    }
    // Events and the red index cancel bag pages only; a warehouse sort goes on.
    if (IsBagPage(FreshPage))
    {
        if (EventRunning())
        {
            ClearFreshDelay();
            return;
        }
        if (ZkUi::SetRedIndex())
        {
            ZkUi::HudMsg(HUDNoticeColor, 3.f, appBig5ToString("重整取消!"));
            ClearFreshDelay();
            return;
        }
    }
    if (FreshElapsed < FreshCastTime)
        return;
    UZKNet* Net = ZkGame::Net();
    // Both requests pass the order from the page's first place on, so its entries line up with
    // FreshCount. Warehouse pages are numbered from 1 in their request: 7 becomes 1, 8 becomes 2
    // and 11 becomes 5.
    if (Net && IsBagPage(FreshPage))
        Net->Send_FreshItem(FreshPage, FreshCount, FreshOrder + FreshFirst);
    else if (Net)
        Net->Send_TradeCommand(ZkUiRequest::TradeWarehouse, ZkUiRequest::WarehouseFresh,
                               static_cast<BYTE>(FreshPage - PAGE_LastBag), FreshCount, 0, 0, 0,
                               FreshOrder + FreshFirst, 0);
    // The sort ends here even when there was no net object to send with. The page and the order
    // keep their values, unlike in ClearFreshDelay.
    FreshElapsed = 0.f;
    FreshRunning = 0;
    HideCastBar();
    unguard;
}

void FZkGUIDataMgr::ClearFreshDelay()
{
    // The cast bar is hidden only if a sort is running, because the fight manager's bar may be
    // showing something else.
    if (FreshRunning)
        HideCastBar();
    FreshElapsed = 0.f;
    FreshCount = 0;
    FreshRunning = 0;
    FreshPage = 0;
    FreshFirst = FreshEnd = 0;
    std::memset(FreshOrder, 0, sizeof(FreshOrder));
}
