// The fight manager's operations that the login messages call before the
// fight code brings them; each does the least.
#include "combat/FZkFightMgr.h"

#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/npc/FZkNpc.h"

// The pets' learned lists come with the pets: no pet has learned an art.
INT FZkFightMgr::GetPetLearnedWogonLVByID(WORD, EPetNdxType)
{
    return -1;
}

// The scene devices come with the device manager: none is known yet.
FZkDevice* FZkFightMgr::SearchDevice(DWORD)
{
    return nullptr;
}

// The NPCs' statuses come with the combat relays.
void FZkFightMgr::NpcRemoveStatus(DWORD, WORD) {}

// The NPC's death comes with the NPC action queue: it is marked dying.
void FZkFightMgr::SetNpcDeath(DWORD NpcID)
{
    if (FZkNpc* Npc =
            GZkGameMgr && GZkGameMgr->m_FZkNpcMgr ? GZkGameMgr->m_FZkNpcMgr->GetNpcbyID(NpcID) : nullptr)
        Npc->bDeathPending = 1;
}

// The NPC's drama animations come with the NPC action queue.
void FZkFightMgr::SetNpcDramaAnim(DWORD, BYTE) {}

// The team's online marks come with the team code: nothing to mark yet.
void FZkFightMgr::NotifyPlayerOnline(DWORD) {}

// The team's online marks come with the team code: nothing to mark yet.
void FZkFightMgr::NotifyPlayerOffline(DWORD) {}
