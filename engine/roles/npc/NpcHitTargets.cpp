/*
 * Turns a target kind and an ID into one game object, so that attack code can hit players, NPCs,
 * devices, pets and totems alike. Find asks the manager for that kind and sets at most one of the
 * five pointers; if nothing is found, all stay null and the other methods do nothing or return
 * null or false. The object is looked up for immediate use and is not owned here. ZkNpcHitShare
 * stands apart and splits a total over the hit frames.
 */
#include "roles/npc/NpcHitTargets.h"

#include "Pawn.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "pets/FTzPet.h"
#include "pets/FTzPetMgr.h"
#include "roles/devices/FTotem.h"
#include "roles/devices/FTotemMgr.h"
#include "roles/devices/FZkDevice.h"
#include "roles/devices/FZkDeviceMgr.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/player/FZkPlayer.h"

BYTE FNpcHitTarget::KindOfAttack(DWORD QueueKind)
{
    switch (QueueKind)
    {
    case FQ_AttackPlayer:
    case FQ_MissPlayer:
        return FTargetIndicator::TARGET_Player;
    case FQ_AttackNpc:
    case FQ_MissNpc:
        return FTargetIndicator::TARGET_Npc;
    case FQ_AttackDevice:
        return FTargetIndicator::TARGET_Device;
    case FQ_AttackPet:
    case FQ_MissPet:
        return FTargetIndicator::TARGET_Pet;
    // FQ_AttackTotem has no case of its own and is handled here, so a new attack kind needs its
    // own case or it will be looked up as a totem.
    default:
        return FTargetIndicator::TARGET_Totem;
    }
}

FNpcHitTarget FNpcHitTarget::Find(BYTE Kind, DWORD ID)
{
    FNpcHitTarget T;
    // Checked before any manager is asked for; the result is then an empty target.
    if (!ZkGame::Root())
        return T;
    switch (Kind)
    {
    case FTargetIndicator::TARGET_Player:
        T.Player = ZkGame::Roles() ? ZkGame::Roles()->GetPlayerbyID(ID) : nullptr;
        break;
    case FTargetIndicator::TARGET_Npc:
        T.Npc = ZkGame::Npcs() ? ZkGame::Npcs()->GetNpcbyID(ID) : nullptr;
        break;
    case FTargetIndicator::TARGET_Device:
        T.Device = ZkGame::Devices() ? ZkGame::Devices()->GetDevicebyID(ID) : nullptr;
        break;
    case FTargetIndicator::TARGET_Pet:
        T.Pet = ZkGame::Pets() ? ZkGame::Pets()->SearchPet(ID) : nullptr;
        break;
    case FTargetIndicator::TARGET_Totem:
        // Totem IDs are 16 bits wide, so the upper half is dropped: 0x00010005 looks up totem 5.
        T.Totem = ZkGame::Totems() ? ZkGame::Totems()->GetTotemByID(static_cast<WORD>(ID & 0xFFFF)) : nullptr;
        break;
    default:
        break;
    }
    return T;
}

// May be null even for a target that was found, if that object has no pawn, so callers test the
// pawn separately.
APawn* FNpcHitTarget::Pawn() const
{
    if (Player)
        return Player->Pawn;
    if (Npc)
        return Npc->Pawn;
    if (Device)
        return Device->Pawn;
    if (Pet)
        return Pet->Pawn;
    return Totem ? Totem->Pawn : nullptr;
}

void FNpcHitTarget::BeAttacked(ZkDamageQueueType Kind, DWORD Damage, DWORD Stamp, bool bLastHit, BYTE HitKind,
                               INT EffectNumber, FRotator Rotation, ZkDamageClass Class) const
{
    // An NPC is never the own player, and it passes no hit-point report.
    BeAttacked(Kind, Damage, Stamp, bLastHit, false, HitKind, EffectNumber, Rotation, Class, 0xFFFFFFFF);
}

// Passes the hit unchanged to whichever object is set; an empty target swallows it.
void FNpcHitTarget::BeAttacked(ZkDamageQueueType Kind, DWORD Damage, DWORD Stamp, bool bLastHit, bool bFromMe,
                               BYTE HitKind, INT EffectNumber, FRotator Rotation, ZkDamageClass Class,
                               DWORD HP) const
{
    if (Player)
        Player->BeAttacked(Kind, Damage, Stamp, bLastHit, bFromMe, HitKind, EffectNumber, Rotation, Class,
                           HP);
    else if (Npc)
        Npc->BeAttacked(Kind, Damage, Stamp, bLastHit, bFromMe, HitKind, EffectNumber, Rotation, Class, HP);
    else if (Device)
        Device->BeAttacked(Kind, Damage, Stamp, bLastHit, bFromMe, HitKind, EffectNumber, Rotation, Class,
                           HP);
    else if (Pet)
        Pet->BeAttacked(Kind, Damage, Stamp, bLastHit, bFromMe, HitKind, EffectNumber, Rotation, Class, HP);
    else if (Totem)
        Totem->BeAttacked(Kind, Damage, Stamp, bLastHit, bFromMe, HitKind, EffectNumber, Rotation, Class, HP);
}

// True for the own player and for a pet whose master is the own player. A pet without a master,
// and any other kind of target, gives false.
bool FNpcHitTarget::IsOwnSide() const
{
    if (Player)
        return Player->IsOwnPlayer();
    return Pet && Pet->Master && Pet->Master->IsOwnPlayer();
}

// Integer division loses a remainder, and the last hit makes up for it: 100 over 3 hits gives 33,
// 33 and 34, and 2 over 3 gives 0, 0 and 2.
DWORD ZkNpcHitShare(DWORD Damage, INT HitCount, bool bLastHit)
{
    // A count below 1 is taken as 1, which avoids a division by zero and gives the whole damage to
    // that hit.
    const DWORD Hits = HitCount < 1 ? 1 : static_cast<DWORD>(HitCount);
    const DWORD Share = Damage / Hits;
    return bLastHit ? Damage - Share * (Hits - 1) : Share;
}
