/*
 * Frees a target list: first its heap records, then the list.
 */
#include "combat/TargetLists.h"

void ZkFreeTargetList(FZkTargetList* List)
{
    if (!List)
        return;
    for (ZkInnerKungfuTargetData* Target : *List)
        delete Target;
    delete List;
}
