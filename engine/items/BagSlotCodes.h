// The codes of the own bag's slot messages: the gathering results and the
// gathered kinds that the chat may mute, the item states the bag page shows
// as locked, and the field kinds of the equipment wear message.
#pragma once

#include "CoreTypes.h"

#include <algorithm>
#include <iterator>

namespace ZkBagSlot
{
// The item IDs of the gathering results: four ranges of twelve.
struct FItemRange
{
    WORD First;
    WORD Last;
};
constexpr FItemRange GatheredItems[] = {{40201, 40212}, {40251, 40262}, {40301, 40312}, {40401, 40412}};

constexpr bool IsGatheredItem(WORD ItemID)
{
    return std::any_of(std::begin(GatheredItems), std::end(GatheredItems),
                       [ItemID](const FItemRange& R) { return ItemID >= R.First && ItemID <= R.Last; });
}

// The item types that the GUI's filter of gathered kinds mutes, when the
// definition marks the item a gathered material.
constexpr WORD FilteredKinds[] = {16, 21, 22, 24, 30, 40, 41, 46};

constexpr bool IsFilteredKind(WORD ItemType)
{
    return std::find(std::begin(FilteredKinds), std::end(FilteredKinds), ItemType) != std::end(FilteredKinds);
}

// The item state bytes (slot byte 14) that the bag page marks as locked,
// each with the page's lock kind; any other state shows no lock.
struct FShownLock
{
    BYTE ItemState;
    BYTE LockKind;
};
constexpr FShownLock ShownLocks[] = {{1, 1}, {16, 2}, {18, 3}};
constexpr BYTE NoLock = 0;

constexpr BYTE LockKindOf(BYTE ItemState)
{
    for (const FShownLock& L : ShownLocks)
        if (L.ItemState == ItemState)
            return L.LockKind;
    return NoLock;
}

// The field kinds of the equipment wear message; only the durability is
// handled.
enum class EWearField : BYTE
{
    Durability = 1,
};
} // namespace ZkBagSlot
