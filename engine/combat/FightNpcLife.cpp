// The fight manager's relays of an NPC's life from the server's messages.
#include "combat/FZkFightMgr.h"

#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/npc/FZkNpc.h"

namespace
{
FZkNpc* FindNpc(DWORD NpcID)
{
    return ZkGame::Npcs() ? ZkGame::Npcs()->GetNpcbyID(NpcID) : nullptr;
}
} // namespace

void FZkFightMgr::SetNpcCurHP(DWORD NpcID, DWORD Life)
{
    if (FZkNpc* Npc = FindNpc(NpcID))
    {
        Npc->CurHP = static_cast<INT>(Life);
        Npc->HPStamp = appTimeGetTime();
    }
}

void FZkFightMgr::SetNpcMaxHP(DWORD NpcID, DWORD Life)
{
    if (FZkNpc* Npc = FindNpc(NpcID))
        Npc->MaxHP = static_cast<INT>(Life);
}
