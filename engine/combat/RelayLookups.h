// How the fight manager's relays find the role an ID names: the players,
// NPCs, pets, totems and scene devices of the game manager's managers, and
// whether an ID is the own role's. Each gives null (false) without the
// manager or for an ID no role has. Also the one way a hit reaches its
// attacker: the target NPC's count of hits on the way goes up first.
#pragma once

#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "pets/FTzPetMgr.h"
#include "roles/devices/FTotemMgr.h"
#include "roles/devices/FZkDeviceMgr.h"
#include "roles/RoleWorld.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/npc/FZkNpc.h"

namespace ZkRelay
{
inline FZkPlayer* Player(DWORD RoleID)
{
    return GZkGameMgr && GZkGameMgr->m_FZkRoleMgr ? GZkGameMgr->m_FZkRoleMgr->GetPlayerbyID(RoleID) : nullptr;
}

inline FZkNpc* Npc(DWORD NpcID)
{
    return GZkGameMgr && GZkGameMgr->m_FZkNpcMgr ? GZkGameMgr->m_FZkNpcMgr->GetNpcbyID(NpcID) : nullptr;
}

inline FTzPet* Pet(DWORD PetID)
{
    return GZkGameMgr && GZkGameMgr->m_FTzPetMgr ? GZkGameMgr->m_FTzPetMgr->SearchPet(PetID) : nullptr;
}

inline FTotem* Totem(WORD TotemID)
{
    return GZkGameMgr && GZkGameMgr->m_FTotemMgr ? GZkGameMgr->m_FTotemMgr->GetTotemByID(TotemID) : nullptr;
}

inline FZkDevice* Device(DWORD DeviceID)
{
    return GZkGameMgr && GZkGameMgr->m_FZkDeviceMgr ? GZkGameMgr->m_FZkDeviceMgr->GetDevicebyID(DeviceID)
                                                    : nullptr;
}

// The own role: its record exists and the ID is its role ID.
inline bool IsOwn(DWORD RoleID)
{
    return GZkGameMgr && GZkGameMgr->GetMyRoleData() && RoleID == ZkRoles::OwnRoleID();
}

// Raises the count of hits on the way of the NPC of the ID, where there is
// one.
inline void CountHitOn(DWORD NpcID)
{
    if (FZkNpc* Target = Npc(NpcID))
        Target->IncBeHitCount();
}

// Passes a hit to its attacker (Role, null when unknown, then nothing
// happens); a hit on an NPC (bOnNpc) counts on TargetID's NPC first.
template <class TRole, class TPass> void PassHit(TRole* Role, bool bOnNpc, DWORD TargetID, TPass&& Pass)
{
    if (!Role)
        return;
    if (bOnNpc)
        CountHitOn(TargetID);
    Pass(*Role);
}
} // namespace ZkRelay
