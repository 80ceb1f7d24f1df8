// One wardrobe kind's entries, kept sorted by wardrobe number with equal
// numbers in the order they came, each item ID at most once. The entries
// are owned by the list.
#pragma once

#include "Core.h"

#include <bitset>
#include <memory>

#pragma pack(push, 1)
struct JQ_ClosetType
{
    WORD ClosetNo;
    WORD ItemID;
    BYTE Unset;
};
#pragma pack(pop)

class ENGINE_API ClosetKindList
{
public:
    ClosetKindList();
    ~ClosetKindList();
    ClosetKindList(const ClosetKindList&) = delete;
    ClosetKindList& operator=(const ClosetKindList&) = delete;

    // False (nothing added) when the item is listed already. The entry goes
    // after every entry of a number not above its own, where appending and
    // a stable sort would put it.
    bool Add(WORD Number, WORD ItemID);
    // Frees the entry of that item ID; false when none is listed.
    bool RemoveItem(WORD ItemID);
    void Clear();

    bool HasItem(WORD ItemID) const { return (*Items)[ItemID]; }
    bool HasNumber(WORD Number) const;
    INT Num() const { return Entries.Num(); }
    const TArray<JQ_ClosetType*>& GetEntries() const { return Entries; }

private:
    TArray<JQ_ClosetType*> Entries;
    std::unique_ptr<std::bitset<65536>> Items; // the listed item IDs
};
