// The NPC relays of the NPC messages: the death and the drama animations go
// to the NPC's action queue; an unknown NPC is skipped.
#include "combat/FZkFightMgr.h"

#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/npc/FZkNpc.h"

namespace
{
FZkNpc* NpcOf(DWORD NpcID)
{
    FZkNpcMgr* Npcs = GZkGameMgr ? GZkGameMgr->m_FZkNpcMgr : nullptr;
    return Npcs ? Npcs->GetNpcbyID(NpcID) : nullptr;
}
} // namespace

void FZkFightMgr::SetNpcDeath(DWORD NpcID)
{
    guard(FZkFightMgr::SetNpcDeath);
    if (FZkNpc* Npc = NpcOf(NpcID))
        Npc->SetDeath();
    unguard;
}

void FZkFightMgr::SetNpcDramaAnim(DWORD NpcID, BYTE Anim)
{
    guard(FZkFightMgr::SetNpcDramaAnim);
    if (FZkNpc* Npc = NpcOf(NpcID))
        Npc->NpcDramaAnim(Anim);
    unguard;
}
