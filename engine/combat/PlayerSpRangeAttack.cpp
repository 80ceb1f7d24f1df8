// The relay of a received ranged skill attack: the player of the role ID
// plays it from its fight queue; an attack on NPCs counts as a hit on each
// NPC it names.
#include "combat/FZkFightMgr.h"

#include "combat/RelayLookups.h"
#include "combat/TargetLists.h"
#include "roles/npc/FZkNpc.h"
#include "roles/player/FZkPlayer.h"

void FZkFightMgr::PlayerSpRangeAttack(DWORD RoleID, TArray<ZkInnerKungfuTargetData*>* Targets,
                                      ZkFightQueueType Queue)
{
    guard(FZkFightMgr::PlayerSpRangeAttack);
    FZkOwnedTargetList List(Targets);
    FZkPlayer* Player = ZkRelay::Player(RoleID);
    if (!Player)
        return;
    if (Queue == FQ_SpRangeAttackNpc && Targets)
        for (ZkInnerKungfuTargetData* Target : *Targets)
            if (FZkNpc* Npc = Target ? ZkRelay::Npc(Target->ID) : nullptr)
                Npc->IncBeHitCount();
    Player->SpRangeAttack(List.release(), Queue);
    unguard;
}
