// The shown list of the auction page: rebuilt in position order, sorted by
// one of ten orders, and pruned of what the player already owns.
#include "items/VORN_AuctionMgr.h"

#include "game/manager/ZkGame.h"
#include "items/FJqClosetMgr.h"
#include "items/FZkItemMgr.h"
#include "items/ItemCodes.h"
#include "items/VORN_HenshinMgr.h"
#include "pets/FTzPetMgr.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>

namespace
{
// The sort keys of an entry.
enum class EKey : BYTE
{
    Amount,
    NeedLevel,
    EquipClass,
    Rank,
    Refine,
    ItemID,
    EffectSum,
    EffectCount,
    Price,
    Text,
};

// Orders 1 to 5, their keys in comparison order (orders 6 to 10 take the
// same keys descending).
struct FOrder
{
    // Says how many keys of the row are used. The unused rest is zero, which equals EKey::Amount,
    // so reading past it would compare amounts.
    BYTE Count;
    EKey Keys[10];
};
// The first key of a row is what the player sorts by: amount, price, need level, equipment class
// or text. The others only break ties.
constexpr FOrder OrderKeys[5] = {
    {9,
     {EKey::Amount, EKey::NeedLevel, EKey::EquipClass, EKey::Rank, EKey::Refine, EKey::ItemID,
      EKey::EffectSum, EKey::EffectCount, EKey::Price}},
    {9,
     {EKey::Price, EKey::NeedLevel, EKey::EquipClass, EKey::Rank, EKey::Refine, EKey::ItemID, EKey::EffectSum,
      EKey::EffectCount, EKey::Amount}},
    {9,
     {EKey::NeedLevel, EKey::EquipClass, EKey::Rank, EKey::Refine, EKey::ItemID, EKey::EffectSum,
      EKey::EffectCount, EKey::Price, EKey::Amount}},
    {9,
     {EKey::EquipClass, EKey::Rank, EKey::Refine, EKey::ItemID, EKey::EffectSum, EKey::EffectCount,
      EKey::NeedLevel, EKey::Price, EKey::Amount}},
    {10,
     {EKey::Text, EKey::EquipClass, EKey::Rank, EKey::Refine, EKey::ItemID, EKey::EffectSum,
      EKey::EffectCount, EKey::NeedLevel, EKey::Price, EKey::Amount}},
};

// Every number compares unsigned.
DWORD Number(const VORN_AuctionItem& E, EKey Key)
{
    switch (Key)
    {
    case EKey::Amount:
        return E.Item.Quantity;
    case EKey::NeedLevel:
        return E.NeedLevel;
    case EKey::EquipClass:
        return E.EquipClass;
    case EKey::Rank:
        return E.Rank;
    case EKey::Refine:
        return E.RefineLevel;
    case EKey::ItemID:
        return E.Item.ItemID;
    case EKey::EffectSum:
        return E.EffectSum;
    case EKey::EffectCount:
        return E.EffectCount;
    case EKey::Price:
        return E.Price;
    case EKey::Text:
        // A text has no number; CompareKey sends that key to CompareTexts before it gets here.
        break;
    }
    return 0;
}

// Byte-wise unsigned, a shorter text first on a common prefix.
INT CompareTexts(const VORN_AuctionItem& A, const VORN_AuctionItem& B)
{
    const INT Cmp = std::strncmp(A.Text, B.Text, VORN_AuctionItem::TEXT_BYTES);
    // Reduced to -1, 0 or 1, like the result of CompareKey.
    return Cmp < 0 ? -1 : Cmp > 0;
}

INT CompareKey(const VORN_AuctionItem& A, const VORN_AuctionItem& B, EKey Key)
{
    if (Key == EKey::Text)
        return CompareTexts(A, B);
    const DWORD L = Number(A, Key);
    const DWORD R = Number(B, Key);
    // Compared rather than subtracted: as DWORDs, 1 - 3 would wrap to a huge positive number.
    return L < R ? -1 : L > R;
}

// Orders 1 to 10; a descending order inverts every key, so the whole
// comparison.
template <BYTE Order> INT CompareEntries(const void* PA, const void* PB)
{
    // The sorted elements are themselves pointers, so the sort passes pointers to pointers.
    const VORN_AuctionItem& A = **static_cast<VORN_AuctionItem* const*>(PA);
    const VORN_AuctionItem& B = **static_cast<VORN_AuctionItem* const*>(PB);
    constexpr bool bDescending = Order > 5;
    // Orders 3 and 8 both use row 2, need level first; 8 - 5 is 3, less 1 is 2.
    constexpr INT Row = (bDescending ? Order - 5 : Order) - 1;
    const FOrder& Keys = OrderKeys[Row];
    // The first key that differs decides; later keys are not looked at.
    for (INT k = 0; k < Keys.Count; k++)
        if (const INT Cmp = CompareKey(A, B, Keys.Keys[k]))
            return bDescending ? -Cmp : Cmp;
    return 0;
}

// A sort callback has no parameter for the order, so each order has its own instance of the
// template. The index is the order less 1.
constexpr QSORT_COMPARE Comparisons[VORN_AuctionMgr::ORDER_Last] = {
    &CompareEntries<1>, &CompareEntries<2>, &CompareEntries<3>, &CompareEntries<4>, &CompareEntries<5>,
    &CompareEntries<6>, &CompareEntries<7>, &CompareEntries<8>, &CompareEntries<9>, &CompareEntries<10>,
};

bool InRange(BYTE Value, BYTE Low, BYTE High)
{
    return Value >= Low && Value <= High;
}

// The owned-items tests, by the kind of the sub-class.
enum class EOwnedTest : BYTE
{
    None,
    Costume,
    PetLook,
    Book,
    Stone,
};

// Chooses the test from the sub-class kind, not from the single item. None makes FilterData return
// without touching the shown list.
EOwnedTest OwnedTestOf(BYTE Kind)
{
    if (InRange(Kind, 33, 38) || InRange(Kind, 49, 51) || InRange(Kind, 62, 70) || InRange(Kind, 95, 97) ||
        InRange(Kind, 103, 105))
        return EOwnedTest::Costume;
    if (Kind == ZkItemType::PetLook)
        return EOwnedTest::PetLook;
    if (Kind == ZkItemType::Manual || Kind == ZkItemType::PetManual)
        return EOwnedTest::Book;
    if (Kind == ZkItemType::TransformStone)
        return EOwnedTest::Stone;
    return EOwnedTest::None;
}

bool OwnsPetLook(WORD ItemID)
{
    const _ZK_ItemDataType* Def = ZkGame::Items() ? ZkGame::Items()->GetItemData(ItemID) : nullptr;
    FTzPetMgr* Pets = ZkGame::Pets();
    // Without a definition or the pet manager the look counts as not owned, so the item stays
    // visible.
    if (!Def || !Pets)
        return false;
    return Pets->IsLookOwned(Def->AtkRankID);
}
} // namespace

// Order 0 fills the shown list from the sub-class list; orders 1 to 10 only rearrange what is
// already shown. So order 0 has to come first for a new sub-class, and FilterData has to run again
// after it, because the rebuild brings hidden entries back.
void VORN_AuctionMgr::SortArray(BYTE ArrayID, BYTE Order)
{
    guard(VORN_AuctionMgr::SortArray);
    // Array IDs outside the tree, NO_ARRAY among them, end as an empty shown list.
    const VORN_AuctionItemList* List = ArrayID < SubClassTotal ? ListOf(ArrayID) : nullptr;
    if (!List || List->Num() == 0)
    {
        ShownList.Empty();
        return;
    }
    if (Order == ORDER_Position)
    {
        ShownList.Empty();
        // Passes over the null places that PlaceItem leaves and entries without an item. The
        // pointers are shared with the sub-class list, not copies, so that list remains the owner.
        for (VORN_AuctionItem* Entry : *List)
            if (Entry && Entry->Item.ItemID != 0)
                ShownList.AddItem(Entry);
        return;
    }
    // An unknown order leaves the shown list as it is; the test also keeps the index below within
    // the 10 comparisons.
    if (Order > ORDER_Last)
        return;
    appQsort(ShownList.GetData(), ShownList.Num(), sizeof(VORN_AuctionItem*), Comparisons[Order - 1]);
    unguard;
}

bool VORN_AuctionMgr::IsOwned(BYTE SubClassID, const VORN_AuctionItem& Entry) const
{
    // Here and below, a manager that is not there means not owned: when in doubt, the item is
    // shown.
    if (!ZkGame::Root())
        return false;
    const WORD ItemID = Entry.Item.ItemID;
    switch (OwnedTestOf(SubClassID))
    {
    case EOwnedTest::Costume:
        return ZkGame::Closet() && ZkGame::Closet()->CheckOwnedCloset(ItemID, 0, 15, 1);
    case EOwnedTest::PetLook:
        return OwnsPetLook(ItemID);
    case EOwnedTest::Book:
    {
        BYTE Kind = 0;
        return ZkGame::Ui() && ZkGame::Ui()->IsLearnedWugonBook(ItemID, Kind);
    }
    case EOwnedTest::Stone:
        return ZkGame::Henshin() && ZkGame::Henshin()->CheckIfCeletialStoneExist(ItemID) != 0;
    case EOwnedTest::None:
        break;
    }
    return false;
}

// Takes pointers out of the shown list only; the entries stay in their sub-class list. The
// bFilterOwned flag is not read here, so the caller decides whether to filter.
void VORN_AuctionMgr::FilterData(BYTE SubClassID)
{
    guard(VORN_AuctionMgr::FilterData);
    if (OwnedTestOf(SubClassID) == EOwnedTest::None)
        return;
    // Going backwards, a removal shifts only entries that were already tested, so none is skipped.
    for (INT i = ShownList.Num() - 1; i >= 0; i--)
        if (IsOwned(SubClassID, *ShownList(i)))
            ShownList.Remove(i);
    unguard;
}
