// The GUI controller's native that tells what a pawn of the game shows: the
// kind of its role, its ID and name (the play log of the GUI stand-in
// writes who is seen in the scene), and in a fight its HP and where it
// shows.
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"

#include "Pawn.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"

#include "pets/FTzPet.h"
#include "roles/devices/FTotem.h"
#include "roles/devices/FZkDevice.h"
#include "roles/npc/FZkNpc.h"
#include "roles/player/FZkPlayer.h"
#include "roles/pawns/PawnOwners.h"

#include <cstring>

void UBaseGUIController::execGetGamePawn(UObject*, void* Parms)
{
    guard(UBaseGUIController::execGetGamePawn);
    FGUINativeGamePawn& P = *static_cast<FGUINativeGamePawn*>(Parms);
    P.ReturnValue = 1;
    P.Name = FString();
    if (FZkPlayer* Player = ZkPlayerOf(P.Pawn))
    {
        P.Kind = TEXT("player");
        P.ID = static_cast<INT>(Player->RoleID);
        P.Name = appBig5ToString(Player->Name, static_cast<INT>(strnlen(Player->Name, sizeof(Player->Name))));
        P.HP = Player->CurHP;
        P.MaxHP = Player->MaxHP;
        P.bDead = Player->IsDead() ? 1 : 0;
    }
    else if (FZkNpc* Npc = ZkNpcOf(P.Pawn))
    {
        P.Kind = TEXT("NPC");
        P.ID = static_cast<INT>(Npc->RoleID);
        P.Name = P.Pawn->ShowName;
        P.HP = Npc->CurHP;
        P.MaxHP = Npc->MaxHP;
        P.bDead = Npc->IsDead() ? 1 : 0;
    }
    else if (FTzPet* Pet = ZkPetOf(P.Pawn))
    {
        P.Kind = TEXT("pet");
        P.ID = static_cast<INT>(Pet->PetID);
        P.Name = P.Pawn->ShowName;
    }
    else if (FZkDevice* Device = ZkDeviceOf(P.Pawn))
    {
        P.Kind = TEXT("device");
        P.ID = static_cast<INT>(Device->NpcID);
    }
    else if (FTotem* Totem = ZkTotemOf(P.Pawn))
    {
        P.Kind = TEXT("totem");
        P.ID = Totem->TotemID;
        P.Name = P.Pawn->ShowName;
        P.HP = Totem->CurHP;
        P.MaxHP = Totem->MaxHP;
    }
    else
        P.ReturnValue = 0;
    if (P.ReturnValue && GZkGameMgr)
        P.Screen = GZkGameMgr->WorldToScreenPos(P.Pawn->Location);
    unguard;
}
