// The targets of a queued area release, walked group by group as NPCs and
// pets list them: NPCs, players, pets, totems.
#pragma once

#include "combat/FTargetIndicator.h"
#include "combat/TargetLists.h"
#include "roles/player/FightQueueData.h"

// A group of the list: how many, the target indicator's kind that finds
// them, and the target mode that names the group.
struct FZkTargetGroup
{
    BYTE Count;
    BYTE Kind;
    DWORD Mode; // an EZkTargetMode
};

// Calls Each(Group, Nth, Record) for each listed target with its group and
// its place in it. The counts reach only as far as the list holds records.
template <class F> void ZkForListedTargets(const ZkFightQueueData& Entry, F&& Each)
{
    const FZkTargetGroup Groups[] = {
        {Entry.ByteA, FTargetIndicator::TARGET_Npc, DWORD(EZkTargetMode::Npc)},
        {Entry.ByteB, FTargetIndicator::TARGET_Player, DWORD(EZkTargetMode::Player)},
        {Entry.ByteC, FTargetIndicator::TARGET_Pet, DWORD(EZkTargetMode::Pet)},
        {Entry.ByteD, FTargetIndicator::TARGET_Totem, DWORD(EZkTargetMode::Totem)},
    };
    const FZkTargetList* List = Entry.TargetList;
    INT Index = 0;
    for (const FZkTargetGroup& G : Groups)
        for (INT n = 0; n < G.Count && List && Index < List->Num(); n++, Index++)
            if (const ZkInnerKungfuTargetData* Record = (*List)(Index))
                Each(G, n, *Record);
}
