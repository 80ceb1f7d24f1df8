// The target lists of area attacks and casts: heap records in a heap list,
// handed from the receive handlers to the fight manager and from it to the
// role that plays the attack, which frees them once the attack landed.
#pragma once

#include "Core.h"

#include "roles/player/FightQueueData.h"

#include <memory>

using FZkTargetList = TArray<ZkInnerKungfuTargetData*>;

// Frees the records and the list; null does nothing.
ENGINE_API void ZkFreeTargetList(FZkTargetList* List);

struct FZkTargetListDeleter
{
    void operator()(FZkTargetList* List) const { ZkFreeTargetList(List); }
};
// A list not handed over yet: freed on every path that does not release it.
using FZkOwnedTargetList = std::unique_ptr<FZkTargetList, FZkTargetListDeleter>;

inline FZkOwnedTargetList ZkNewTargetList()
{
    return FZkOwnedTargetList(new FZkTargetList());
}

// The number of the list's first Count records that it holds: a count is
// used only as far as the list has entries.
inline INT ZkHeldCount(const FZkTargetList* List, INT Count)
{
    const INT Held = List ? List->Num() : 0;
    return Count < Held ? (Count < 0 ? 0 : Count) : Held;
}
