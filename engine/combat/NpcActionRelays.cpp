// The NPC relays of the NPC messages: the death and the drama animations go
// to the NPC's action queue; an unknown NPC is skipped.
#include "combat/FZkFightMgr.h"

#include "combat/RelayLookups.h"
#include "roles/npc/FZkNpc.h"

void FZkFightMgr::SetNpcDeath(DWORD NpcID)
{
    guard(FZkFightMgr::SetNpcDeath);
    if (FZkNpc* Npc = ZkRelay::Npc(NpcID))
        Npc->SetDeath();
    unguard;
}

void FZkFightMgr::SetNpcDramaAnim(DWORD NpcID, BYTE Anim)
{
    guard(FZkFightMgr::SetNpcDramaAnim);
    if (FZkNpc* Npc = ZkRelay::Npc(NpcID))
        Npc->NpcDramaAnim(Anim);
    unguard;
}
