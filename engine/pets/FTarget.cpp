// A combat target of the pet AI, answered by the object of its kind.
#include "pets/FTarget.h"

#include "game/manager/ZkGame.h"
#include "pets/FTzPet.h"
#include "pets/FTzPetMgr.h"
#include "pets/PetMgrWorld.h"
#include "roles/devices/FTotem.h"
#include "roles/devices/FTotemMgr.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/pawns/AZkNpcPawn.h"
#include "roles/pawns/AZkPetPawn.h"
#include "roles/player/FZkPlayer.h"

namespace
{
// Picks the manager by kind and asks it for the ID. The result loses its static type, so it may
// only be cast back according to the same Type that was used to find it. An unlisted kind, or a
// manager that does not exist yet, gives null just as an unknown ID does.
void* FindObject(BYTE Type, DWORD ID)
{
    if (!ZkGame::Root())
        return nullptr;
    switch (Type)
    {
    case ETT_Player:
        return ZkGame::Roles() ? ZkGame::Roles()->GetPlayerbyID(ID) : nullptr;
    case ETT_Npc:
        return ZkGame::Npcs() ? ZkGame::Npcs()->GetNpcbyID(ID) : nullptr;
    case ETT_Pet:
        return ZkGame::Pets() ? ZkGame::Pets()->SearchPet(ID) : nullptr;
    case ETT_Totem:
        // Totems are looked up by 16-bit ID, so only the low half counts: 0x10005 looks up totem
        // 5.
        return ZkGame::Totems() ? ZkGame::Totems()->GetTotemByID(static_cast<WORD>(ID)) : nullptr;
    default:
        return nullptr;
    }
}
} // namespace

FTarget::FTarget(BYTE InType, DWORD ID)
{
    Object = FindObject(InType, ID);
    // The kind is kept only when the lookup succeeded. The switches below cast Object on the
    // strength of Type alone, so a null Object must go with ETT_None to reach their default
    // branches.
    Type = Object ? InType : static_cast<BYTE>(ETT_None);
}

// The object is resolved once, in the constructor, but its pawn is read anew on each call. The
// result can be null for a set target too, as a pet has no pawn until one is spawned.
AActor* FTarget::GetActor() const
{
    switch (Type)
    {
    case ETT_Player:
        return static_cast<FZkPlayer*>(Object)->Pawn;
    case ETT_Npc:
        return static_cast<FZkNpc*>(Object)->NpcPawn;
    case ETT_Pet:
        return static_cast<FTzPet*>(Object)->Pawn;
    case ETT_Totem:
        return static_cast<FTotem*>(Object)->Pawn;
    default:
        return nullptr;
    }
}

// An empty target answers 0.
DWORD FTarget::GetID() const
{
    switch (Type)
    {
    case ETT_Player:
        return static_cast<FZkPlayer*>(Object)->RoleID;
    case ETT_Npc:
        return static_cast<FZkNpc*>(Object)->NpcID;
    case ETT_Pet:
        return static_cast<FTzPet*>(Object)->PetID;
    case ETT_Totem:
        return static_cast<FTotem*>(Object)->TotemID;
    default:
        return 0;
    }
}

// For players and NPCs this reads a separate mark, not the state IsDead asks for. Totems have one
// flag that answers both questions.
bool FTarget::IsDying() const
{
    switch (Type)
    {
    case ETT_Player:
        return static_cast<FZkPlayer*>(Object)->bDeathMark != 0;
    case ETT_Npc:
        return static_cast<FZkNpc*>(Object)->bDeathPending != 0;
    case ETT_Pet:
        // A pet keeps no mark of an announced death: its played death counts.
        return static_cast<FTzPet*>(Object)->IsDead();
    case ETT_Totem:
        return static_cast<FTotem*>(Object)->bDying != 0;
    default:
        return false;
    }
}

bool FTarget::IsDead() const
{
    switch (Type)
    {
    case ETT_Player:
        return static_cast<FZkPlayer*>(Object)->IsDead();
    case ETT_Npc:
        return static_cast<FZkNpc*>(Object)->IsDead();
    case ETT_Pet:
        return static_cast<FTzPet*>(Object)->IsDead();
    case ETT_Totem:
        return static_cast<FTotem*>(Object)->bDying != 0;
    default:
        return false;
    }
}

bool FTarget::IsInStatus(INT StatusID) const
{
    // Statuses are keyed by 16 bits, so 65537 would ask for status 1.
    const WORD ID = static_cast<WORD>(StatusID);
    switch (Type)
    {
    case ETT_Player:
        return static_cast<FZkPlayer*>(Object)->IsInStatus(ID);
    case ETT_Npc:
        return static_cast<FZkNpc*>(Object)->IsInStatus(ID);
    case ETT_Pet:
        return static_cast<FTzPet*>(Object)->IsInStatus(ID);
    default:
        return true;
    }
}
