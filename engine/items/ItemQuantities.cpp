// How much of an item the own bag holds, and where the first of it lies.
// A free entry has both lock bytes 0; the answers are 0-based bag places.
#include "game/manager/RoleItemRecords.h"
#include "game/manager/ZkGame.h"
#include "items/FZkItemMgr.h"
#include "items/ItemCodes.h"
#include "items/ItemUseSteps.h"

#include <algorithm>
#include <climits>

namespace
{
using ZkItemUse::IsFree;

// The places of the bag in use (a size byte past the places counts them all).
INT BagPlaces(const _ZK_RoleObjType& Bag)
{
    return std::min<INT>(Bag.Capacity, _ZK_RoleObjType::PLACES);
}

// A running total that stops at the largest INT rather than overflowing on
// the amounts a message may carry.
void AddAmount(INT& Count, DWORD Amount)
{
    Count = static_cast<INT>(std::min<long long>(static_cast<long long>(Count) + Amount, INT_MAX));
}

// An ID in the item range that has a definition.
bool IsItemID(const FZkItemMgr& Items, INT ItemID)
{
    return ItemID >= 1 && ItemID < FZkItemMgr::ITEM_IDS && Items.GetItemData(static_cast<WORD>(ItemID));
}
} // namespace

const _ZK_RoleObjType* FZkItemMgr::OwnBag()
{
    return ZkGame::MyRoleData() ? ZkGame::MyObjData() : nullptr;
}

DWORD FZkItemMgr::EntryAmount(const _ZK_ObjType& Entry) const
{
    const _ZK_ItemDataType* Item = GetItemData(Entry.ItemID);
    if (!Item)
        return 0;
    return Item->StackMode == 1 ? Entry.Quantity : Item->StackMode == 0 ? 1 : 0;
}

INT FZkItemMgr::GetItemIndexByID_State(INT ItemID, BYTE Lock) const
{
    const _ZK_RoleObjType* Bag = OwnBag();
    if (!Bag || !IsItemID(*this, ItemID))
        return -1;
    for (INT i = 0; i < BagPlaces(*Bag); i++)
        if (Bag->Items[i].ItemID == ItemID && Bag->Items[i].State == Lock)
            return i;
    return -1;
}

namespace
{
bool Any(const _ZK_ObjType&)
{
    return true;
}

// The scan the ID quantities share: Count = the total amount of the entries
// of that ID that Accept takes; the answer is the first entry that Pick
// takes among them (-1 for none, and for no bag or an ID without an item).
template <class FAmount, class FAccept, class FPick>
INT ScanByID(const FZkItemMgr& Items, const _ZK_RoleObjType* Bag, INT ItemID, INT& Count, FAmount Amount,
             FAccept Accept, FPick Pick)
{
    Count = 0;
    if (!Bag || !IsItemID(Items, ItemID))
        return -1;
    INT First = -1;
    for (INT i = 0; i < BagPlaces(*Bag); i++)
    {
        const _ZK_ObjType& Entry = Bag->Items[i];
        if (Entry.ItemID != ItemID || !Accept(Entry))
            continue;
        AddAmount(Count, Amount(Entry));
        if (First < 0 && Pick(Entry))
            First = i;
    }
    return First;
}
} // namespace

INT FZkItemMgr::GetItemQuantityByID(INT ItemID, INT& Count) const
{
    const auto Amount = [this](const _ZK_ObjType& E) { return EntryAmount(E); };
    return ScanByID(*this, OwnBag(), ItemID, Count, Amount, Any, Any);
}

INT FZkItemMgr::GetItemQuantityByID_State(INT ItemID, INT& Count) const
{
    const auto Amount = [this](const _ZK_ObjType& E) { return EntryAmount(E); };
    return ScanByID(*this, OwnBag(), ItemID, Count, Amount, IsFree, Any);
}

// A least amount above one picks only a stack that holds it.
INT FZkItemMgr::GetItemQuantityByID_LeastAmount(INT ItemID, INT& Count, WORD Least) const
{
    const auto Amount = [this](const _ZK_ObjType& E) { return EntryAmount(E); };
    const auto Enough = [&](const _ZK_ObjType& E) {
        return Least == 1 ||
               (GetItemData(E.ItemID)->StackMode == ZkStackMode::Stackable && E.Quantity >= Least);
    };
    return ScanByID(*this, OwnBag(), ItemID, Count, Amount, IsFree, Enough);
}

INT FZkItemMgr::GetItemQuantityByKE_State(WORD Type, WORD Effect, INT& Count) const
{
    Count = 0;
    const _ZK_RoleObjType* Bag = OwnBag();
    if (!Bag)
        return -1;
    INT First = -1, FirstBound = -1;
    for (INT i = 0; i < BagPlaces(*Bag); i++)
    {
        const _ZK_ObjType& Entry = Bag->Items[i];
        const _ZK_ItemDataType* Item = Entry.ItemID ? GetItemData(Entry.ItemID) : nullptr;
        if (!Item || !IsFree(Entry) || Item->ItemType != Type || Item->Effect1 != Effect)
            continue;
        AddAmount(Count, EntryAmount(Entry));
        if (First < 0)
            First = i;
        if (FirstBound < 0 && Item->BindType == ZkBindType::PreferredForCount)
            FirstBound = i;
    }
    return FirstBound >= 0 ? FirstBound : First;
}

INT FZkItemMgr::GetItemQuantityByKindandEffect_State(WORD Type, WORD Effect, bool Bound, INT& Count,
                                                     WORD Value) const
{
    Count = 0;
    const _ZK_RoleObjType* Bag = OwnBag();
    if (!Bag || !Type || !Effect)
        return -1;
    const BYTE Bind = Bound ? 2 : 6;
    INT First = -1;
    for (INT i = 0; i < KE_SCAN_PLACES; i++)
    {
        const _ZK_ObjType& Entry = Bag->Items[i];
        if (!Entry.ItemID)
            continue;
        const _ZK_ItemDataType* Item = GetItemData(Entry.ItemID);
        if (!Item)
            break; // the scan ends at an item without a definition
        if (!IsFree(Entry) || Item->ItemType != Type || Item->Effect1 != Effect || Item->BindType != Bind ||
            (Value && Item->Value1 != Value))
            continue;
        AddAmount(Count, EntryAmount(Entry));
        if (First < 0)
            First = i;
    }
    return First;
}
