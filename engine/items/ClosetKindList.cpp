/*
 * Keeps a sorted array of owned entries next to a bitset of their item IDs. The bitset answers
 * whether an item is listed without a search, and the sort order lets a wardrobe number be found
 * by binary search. Every change has to update both, or the two would disagree.
 */
#include "items/ClosetKindList.h"

#include <algorithm>

ClosetKindList::ClosetKindList() : Items(std::make_unique<std::bitset<65536>>()) {}

ClosetKindList::~ClosetKindList()
{
    Clear();
}

bool ClosetKindList::Add(WORD Number, WORD ItemID)
{
    if (HasItem(ItemID))
        return false;
    JQ_ClosetType* Entry = new JQ_ClosetType{Number, ItemID, 0};
    JQ_ClosetType** Begin = Entries.GetData();
    JQ_ClosetType** End = Begin + Entries.Num();
    // upper_bound lands after equal numbers: adding 5 to 3, 5, 5, 8 inserts at index 3.
    JQ_ClosetType** At =
        std::upper_bound(Begin, End, Number, [](WORD N, const JQ_ClosetType* E) { return N < E->ClosetNo; });
    Entries.InsertItem(static_cast<INT>(At - Begin), Entry);
    Items->set(ItemID);
    return true;
}

bool ClosetKindList::RemoveItem(WORD ItemID)
{
    if (!HasItem(ItemID))
        return false;
    // Stopping at the first match is enough, since Add refuses an item ID already listed.
    for (INT i = 0; i < Entries.Num(); i++)
        if (Entries(i)->ItemID == ItemID)
        {
            delete Entries(i);
            Entries.Remove(i);
            break;
        }
    Items->reset(ItemID);
    return true;
}

void ClosetKindList::Clear()
{
    for (INT i = 0; i < Entries.Num(); i++)
        delete Entries(i);
    Entries.Empty();
    Items->reset();
}

bool ClosetKindList::HasNumber(WORD Number) const
{
    const JQ_ClosetType* const* Begin = Entries.GetData();
    const JQ_ClosetType* const* End = Begin + Entries.Num();
    const JQ_ClosetType* const* At =
        std::lower_bound(Begin, End, Number, [](const JQ_ClosetType* E, WORD N) { return E->ClosetNo < N; });
    return At != End && (*At)->ClosetNo == Number;
}
