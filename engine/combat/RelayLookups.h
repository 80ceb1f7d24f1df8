// How the fight manager's relays find the role an ID names: the players,
// NPCs, pets, totems and scene devices of the game manager's managers, and
// whether an ID is the own role's. Each gives null (false) without the
// manager or for an ID no role has. Also the one way a hit reaches its
// attacker: the target NPC's count of hits on the way goes up first.
#pragma once

#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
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
    return ZkGame::Roles() ? ZkGame::Roles()->GetPlayerbyID(RoleID) : nullptr;
}

inline FZkNpc* Npc(DWORD NpcID)
{
    return ZkGame::Npcs() ? ZkGame::Npcs()->GetNpcbyID(NpcID) : nullptr;
}

inline FTzPet* Pet(DWORD PetID)
{
    return ZkGame::Pets() ? ZkGame::Pets()->SearchPet(PetID) : nullptr;
}

inline FTotem* Totem(WORD TotemID)
{
    return ZkGame::Totems() ? ZkGame::Totems()->GetTotemByID(TotemID) : nullptr;
}

inline FZkDevice* Device(DWORD DeviceID)
{
    return ZkGame::Devices() ? ZkGame::Devices()->GetDevicebyID(DeviceID) : nullptr;
}

// The own role: its record exists and the ID is its role ID.
inline bool IsOwn(DWORD RoleID)
{
    return ZkGame::MyRoleData() && RoleID == ZkRoles::OwnRoleID();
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
