// The borrowed items of the own player: which bag slot holds each, found by
// the borrow ID its bag entry keeps in the amount field.
#include "game/manager/ZkUi.h"
#include "items/FZkItemMgr.h"
#include "ui/PageParts.h"

#include <algorithm>
#include <cstring>

namespace
{
void RedrawItemPage()
{
    ZkUi::UpdatePage(FString(TEXT("ZKGUI.XQ_Item")), ZkBagPage::Items);
}
} // namespace

// Appends the entry even when no bag place holds the borrow ID yet; its BagSlot then stays 0,
// which stands for no slot. Beyond BORROW_MAX entries the call does nothing.
void FZkItemMgr::AddBorrowItem(WORD ItemID, DWORD BorrowID)
{
    if (BorrowNum >= BORROW_MAX)
        return;
    FBorrowItem& Entry = BorrowItems[BorrowNum++];
    Entry = {0, ItemID, BorrowID};
    const _ZK_RoleObjType* Bag = OwnBag();
    if (!Bag)
        return;
    for (INT i = 0; i < _ZK_RoleObjType::PLACES; i++)
        if (Bag->Items[i].Quantity == BorrowID)
        {
            // Slots are stored one-based, so bag index 4 becomes slot 5 and 0 stays free for "not
            // found".
            Entry.BagSlot = static_cast<BYTE>(i + 1);
            RedrawItemPage();
            return;
        }
}

void FZkItemMgr::RemoveBorrowItem(DWORD BorrowID)
{
    FBorrowItem* End = BorrowItems + BorrowNum;
    FBorrowItem* Found =
        std::find_if(BorrowItems, End, [BorrowID](const FBorrowItem& E) { return E.BorrowID == BorrowID; });
    if (Found == End)
        return;
    // Moves the later entries down by one, which keeps their order, and then blanks the freed last
    // place.
    std::copy(Found + 1, End, Found);
    BorrowItems[--BorrowNum] = {};
    RedrawItemPage();
}

void FZkItemMgr::RefreshBorrowItem()
{
    const _ZK_RoleObjType* Bag = OwnBag();
    if (!Bag)
        return;
    const INT Places = std::min<INT>(Bag->Capacity, _ZK_RoleObjType::PLACES);
    for (INT b = 0; b < std::clamp(BorrowNum, 0, INT(BORROW_MAX)); b++)
    {
        FBorrowItem& Entry = BorrowItems[b];
        // Reset before the search so that an item that has left the bag does not keep its old
        // slot. The first place matching both borrow ID and item ID wins.
        Entry.BagSlot = 0;
        for (INT i = 0; i < Places; i++)
            if (Bag->Items[i].Quantity == Entry.BorrowID && Bag->Items[i].ItemID == Entry.ItemID)
            {
                Entry.BagSlot = static_cast<BYTE>(i + 1);
                break;
            }
    }
}

void FZkItemMgr::ClearBorrowItem()
{
    BorrowNum = 0;
    std::memset(BorrowItems, 0, sizeof(BorrowItems));
}
