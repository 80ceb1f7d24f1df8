// The per-sub-class lists of the auction house: their entries, the fields
// an entry takes from its item definition, and the queue of changes kept
// while the player browses the shown list.
#include "items/VORN_AuctionMgr.h"

#include "game/manager/ZkGame.h"
#include "items/FZkItemMgr.h"
#include "items/ItemCodes.h"
#include "items/ItemTables.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>

namespace VORN_AuctionMgrListsLocal
{
bool InRange(WORD Value, WORD Low, WORD High)
{
    return Value >= Low && Value <= High;
}

// Weapons and armour: the types whose definition rank counts.
bool IsRankedType(WORD Type)
{
    return InRange(Type, 10, 29) || InRange(Type, 83, 85) || InRange(Type, 90, 92);
}

// The types that can be refined.
bool IsRefinedType(WORD Type)
{
    using namespace ZkItemType;
    return IsRankedType(Type) || Type == SpiritStone || Type == InlayCrystal || Type == ResourceCollector ||
           Type == InlayAmethyst || Type == SkyCrystal || Type == TransformStone;
}

const _ZK_ItemDataType* Definition(WORD ItemID)
{
    return ZkGame::Items() ? ZkGame::Items()->GetItemData(ItemID) : nullptr;
}

// A text of at most Size - 1 bytes, terminated in Dest.
template <size_t Size> void CopyText(char (&Dest)[Size], const char (&Src)[Size])
{
    // Copies the whole array, so a source that fills it without a terminator loses its last byte.
    std::memcpy(Dest, Src, Size);
    Dest[Size - 1] = 0;
}
} // namespace VORN_AuctionMgrListsLocal

// Gives 0 for types that carry no rank and for ranks outside 1 to 6: type 15 with rank 3 gives 3,
// with rank 7 it gives 0, and type 40 gives 0 for any rank.
WORD VORN_AuctionMgr::RankOf(const _ZK_ItemDataType& Def)
{
    return VORN_AuctionMgrListsLocal::IsRankedType(Def.ItemType) &&
                   VORN_AuctionMgrListsLocal::InRange(Def.Rank, 1, 6)
               ? Def.Rank
               : 0;
}

// The level is worked out by the UI manager from the item's value. Without that manager the result
// is 0, the same as for a type that cannot be refined.
BYTE VORN_AuctionMgr::RefineLevelOf(const _ZK_ItemDataType& Def, WORD ItemID, WORD Value)
{
    if (!VORN_AuctionMgrListsLocal::IsRefinedType(Def.ItemType) || !ZkGame::Ui())
        return 0;
    return ZkGame::Ui()->GetWDPoint(ItemID, Value);
}

// Entry.Item must be set before the call, because the ID, value and effects are read from it.
void VORN_AuctionMgr::FillDerivedFields(VORN_AuctionItem& Entry, const _ZK_ItemDataType& Def)
{
    Entry.NeedLevel = Def.NeedLevel;
    Entry.EquipClass = Def.EquipClass;
    Entry.Rank = RankOf(Def);
    Entry.RefineLevel = RefineLevelOf(Def, Entry.Item.ItemID, Entry.Item.Value);
    // Entries are reused for new items, so both totals start again from 0.
    Entry.EffectCount = 0;
    Entry.EffectSum = 0;
    for (WORD Effect : Entry.Item.Effect)
        Entry.EffectCount += Effect != 0;
    const VORN_EquipEffMainTable* Effects = ZkGame::EquipEffMain();
    // The count takes in every effect that is not 0, the sum just those whose record has a Kind.
    // Effects 12, 0 and 30, with values 5 and 9 where the second has Kind 0, give a count of 2 and
    // a sum of 5.
    if (Entry.EffectCount && Effects)
        for (WORD Effect : Entry.Item.Effect)
            if (const EquipEffMainType* Record = Effects->GetRecordByID(Effect); Record && Record->Kind)
                Entry.EffectSum = static_cast<WORD>(Entry.EffectSum + Record->Value);
    if (Def.StackMode == 0)
        Entry.Item.Quantity = 1;
    Entry.bFilled = 1;
}

VORN_AuctionItemList* VORN_AuctionMgr::ListOf(BYTE ArrayID)
{
    // NO_ARRAY gives null too: there are at most 255 lists, so index 255 is never valid.
    return ItemLists.IsValidIndex(ArrayID) ? &ItemLists(ArrayID) : nullptr;
}

VORN_AuctionItem* VORN_AuctionMgr::PlaceItem(BYTE ArrayID, WORD Position)
{
    VORN_AuctionItemList* List = ListOf(ArrayID);
    if (!List || Position == 0)
        return nullptr;
    // A list of 3 asked for position 6 grows by 3 places; the entry is made at index 5 while
    // indexes 3 and 4 stay null. Entries are allocated one by one, so growing the list does not
    // move those the shown list points to.
    if (List->Num() < Position)
    {
        const INT First = List->Add(Position - List->Num());
        for (INT i = First; i < List->Num(); i++)
            (*List)(i) = nullptr;
    }
    // A reference to the place itself, so that a new entry is stored in the list.
    VORN_AuctionItem*& Entry = (*List)(Position - 1);
    if (!Entry)
        Entry = new VORN_AuctionItem{};
    return Entry;
}

void VORN_AuctionMgr::FreeItem(BYTE ArrayID, WORD Position)
{
    VORN_AuctionItemList* List = ListOf(ArrayID);
    if (!List || Position == 0 || Position > List->Num())
        return;
    VORN_AuctionItem*& Entry = (*List)(Position - 1);
    // Taken out of the shown list before the delete, or the page would keep a dangling pointer.
    // The place remains as null, so later positions do not shift.
    ShownList.RemoveItem(Entry);
    delete Entry;
    Entry = nullptr;
}

void VORN_AuctionMgr::ClearList(BYTE ArrayID)
{
    VORN_AuctionItemList* List = ListOf(ArrayID);
    if (!List)
        return;
    for (VORN_AuctionItem* Entry : *List)
    {
        ShownList.RemoveItem(Entry);
        delete Entry;
    }
    List->Empty();
}

void VORN_AuctionMgr::FilterQueuedUpdateData(BYTE Class, BYTE Sub)
{
    guard(VORN_AuctionMgr::FilterQueuedUpdateData);
    // Runs backwards, because a removal shifts the records after it. The changes are dropped, not
    // applied.
    for (INT i = Queue.Num() - 1; i >= 0; i--)
        if (Queue(i).ClassNo == Class && Queue(i).SubClassNo == Sub)
            Queue.Remove(i);
    unguard;
}

// Records are applied in queue order, so the last one for a position wins. The shown list is not
// rebuilt: an entry already in it changes in place, but a newly made one appears only after
// SortArray with order 0.
void VORN_AuctionMgr::UpdateQueuedData()
{
    guard(VORN_AuctionMgr::UpdateQueuedData);
    for (const VORN_AuctionQueuedData& Record : Queue)
    {
        const BYTE ArrayID = GetArrayIDByClassNo(Record.ClassNo, Record.SubClassNo);
        if (ArrayID == NO_ARRAY || Record.Position == 0)
            continue;
        if (Record.Operation == VORN_AuctionQueuedData::OP_Remove)
        {
            FreeItem(ArrayID, Record.Position);
            continue;
        }
        if (Record.Operation != VORN_AuctionQueuedData::OP_Put)
            continue;
        // Null here means that the lists have not been made yet.
        VORN_AuctionItem* Entry = PlaceItem(ArrayID, Record.Position);
        if (!Entry)
            continue;
        Entry->Position = Record.Position;
        // Must come before FillDerivedFields, which reads the item and may then set its quantity
        // to 1.
        Entry->Item = Record.Item;
        VORN_AuctionMgrListsLocal::CopyText(Entry->Text, Record.Text);
        Entry->Price = Record.Price;
        if (const _ZK_ItemDataType* Def = VORN_AuctionMgrListsLocal::Definition(Entry->Item.ItemID))
            FillDerivedFields(*Entry, *Def);
    }
    Queue.Empty();
    unguard;
}
