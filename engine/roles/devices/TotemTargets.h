// The list of strike targets a totem's cast carries, owned by whoever
// takes it off the queue.
#pragma once

#include "roles/player/FightQueueData.h"

// Frees the list and every target in it; null is nothing to free.
inline void ZkFreeTargetList(TArray<ZkInnerKungfuTargetData*>* List)
{
    if (!List)
        return;
    for (ZkInnerKungfuTargetData* Data : *List)
        delete Data;
    delete List;
}
