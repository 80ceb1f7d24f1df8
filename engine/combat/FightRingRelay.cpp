// The fight manager's relay of a player's stance toward a target. For the
// own player it also moves the fight ring (the game manager's spell mark)
// under the target's actor, gives the selection ring back when the fight
// ends, and tells the pet AI whom the master attacks.
#include "combat/FZkFightMgr.h"

#include "combat/FTargetIndicator.h"
#include "combat/RelayLookups.h"
#include "Engine.h"
#include "game/hooks/AZKDynamicProjector.h"
#include "game/manager/ZkGame.h"
#include "pets/FTzPet.h"
#include "roles/devices/FTotem.h"
#include "roles/devices/FZkDevice.h"
#include "roles/npc/FZkNpc.h"
#include "roles/pawns/AZkDevicePawn.h"
#include "roles/player/FZkPlayer.h"

namespace
{
// The pets' kind of a pet target.
const BYTE PetKindOfPets = 5;

// The actor of a stance's target; null for kinds without one (none,
// ground point) and for a target no role has.
AActor* TargetActor(BYTE Kind, DWORD ID)
{
    switch (Kind)
    {
    case FTargetIndicator::TARGET_Player:
        if (FZkPlayer* Player = ZkRelay::Player(ID))
            return Player->GetPawn();
        return nullptr;
    case FTargetIndicator::TARGET_Npc:
        if (FZkNpc* Npc = ZkRelay::Npc(ID))
            return Npc->Pawn;
        return nullptr;
    case FTargetIndicator::TARGET_Device:
        if (FZkDevice* Device = ZkRelay::Device(ID))
            return Device->Pawn;
        return nullptr;
    case FTargetIndicator::TARGET_Pet:
        if (FTzPet* Pet = ZkRelay::Pet(ID))
            return Pet->Pawn;
        return nullptr;
    case FTargetIndicator::TARGET_Totem:
        if (FTotem* Totem = ZkRelay::Totem(static_cast<WORD>(ID)))
            return Totem->Pawn;
        return nullptr;
    default:
        return nullptr;
    }
}

void MoveFightRing(AZKDynamicProjector& Ring, BYTE TargetKind, DWORD TargetID)
{
    if (TargetKind == FTargetIndicator::TARGET_None)
    {
        Ring.eventUpdateAttachActor(nullptr);
        if (ZkGame::LClickActor() && ZkGame::SelectMark())
            ZkGame::SelectMark()->eventUpdateAttachActor(ZkGame::LClickActor());
        return;
    }
    if (AActor* Actor = TargetActor(TargetKind, TargetID))
    {
        Ring.MarkScale = Actor->CollisionRadius * 0.01f;
        Ring.eventUpdateAttachActor(Actor);
    }
    if (ZkGame::SelectMark() && ZkGame::SelectMark()->AttachActor == Ring.AttachActor)
        ZkGame::SelectMark()->eventUpdateAttachActor(nullptr);
    if (TargetKind != FTargetIndicator::TARGET_Device && TargetKind != FTargetIndicator::TARGET_GroundPoint &&
        ZkGame::Pets())
        ZkGame::Pets()->CheckMasterAttackEnemy(
            TargetKind == FTargetIndicator::TARGET_Pet ? PetKindOfPets : TargetKind, TargetID);
}
} // namespace

void FZkFightMgr::SetPlayerFightingStatus(DWORD RoleID, bool bFighting, BYTE TargetKind, DWORD TargetID)
{
    guard(FZkFightMgr::SetPlayerFightingStatus);
    FZkPlayer* Player = ZkRelay::Player(RoleID);
    if (!Player)
        return;
    Player->SetFightingStatus(bFighting, TargetKind, TargetID);
    if (ZkRelay::IsOwn(RoleID) && ZkGame::SpellMark())
        MoveFightRing(*ZkGame::SpellMark(), TargetKind, TargetID);
    unguard;
}
