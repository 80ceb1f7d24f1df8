// The fight manager's relays of the arrow towers (scene devices): an arrow
// flying from the tower to a player or an NPC, and a tower's hit on its main
// target and on the players and NPCs around it.
#include "combat/FZkFightMgr.h"

#include "Engine.h"
#include "combat/RelayLookups.h"
#include "combat/TargetLists.h"
#include "game/manager/ZkGame.h"
#include "roles/FZkChaseMgr.h"
#include "roles/devices/FZkDevice.h"
#include "roles/npc/FZkNpc.h"
#include "roles/player/FZkPlayer.h"

namespace
{
const BYTE TowerOnPlayer = 1;
const BYTE TowerOnNpc = 2;

APawn* TargetPawn(BYTE Kind, DWORD ID)
{
    if (Kind == TowerOnPlayer)
    {
        FZkPlayer* Player = ZkRelay::Player(ID);
        return Player ? Player->GetPawn() : nullptr;
    }
    if (Kind == TowerOnNpc)
    {
        FZkNpc* Npc = ZkRelay::Npc(ID);
        return Npc ? Npc->Pawn : nullptr;
    }
    return nullptr;
}

// One hit of the tower, of its damage class, on the role that has the ID.
template <class TRole> void Hit(TRole* Role, DWORD Damage, DWORD Now, ZkDamageClass Class)
{
    if (Role)
        Role->BeAttacked(DQT_Plain, Damage, Now, false, false, 0, 0, FRotator(0, 0, 0), Class, 0xFFFFFFFF);
}

const ZkDamageClass MainTargetClass = static_cast<ZkDamageClass>(13);
const ZkDamageClass AreaTargetClass = static_cast<ZkDamageClass>(14);
} // namespace

void FZkFightMgr::GuardTowerFireArrow(DWORD DeviceID, BYTE TargetKind, DWORD TargetID, DWORD FlightTime)
{
    guard(FZkFightMgr::GuardTowerFireArrow);
    FZkDevice* Device = ZkRelay::Device(DeviceID);
    APawn* Target = TargetPawn(TargetKind, TargetID);
    if (!Device || !Device->Pawn || !Target || !ZkGame::Chase())
        return;
    const FVector Start = Device->Pawn->Location + FVector(0, 0, Device->Pawn->CollisionHeight);
    ZkGame::Chase()->AddChase(TEXT("L619b"), Start, Target, FlightTime * 0.001f, CHASE_Line, 1.f,
                              FVector(0, 0, 0), 0);
    unguard;
}

void FZkFightMgr::GuardTowerAttack(DWORD, WORD Damage, BYTE TargetKind, DWORD TargetID, BYTE PlayerCount,
                                   BYTE NpcCount, TArray<ZkInnerKungfuTargetData*>* Targets)
{
    guard(FZkFightMgr::GuardTowerAttack);
    const DWORD Now = appTimeGetTime();
    if (TargetKind == TowerOnPlayer)
        Hit(ZkRelay::Player(TargetID), Damage, Now, MainTargetClass);
    else if (TargetKind == TowerOnNpc)
        Hit(ZkRelay::Npc(TargetID), Damage, Now, MainTargetClass);
    // The counts are used only as far as the list holds entries.
    const INT Players = ZkHeldCount(Targets, PlayerCount);
    const INT Npcs = ZkHeldCount(Targets, Players + NpcCount) - Players;
    for (INT i = 0; i < Players + Npcs; i++)
        if (const ZkInnerKungfuTargetData* Entry = (*Targets)(i))
        {
            if (i < Players)
                Hit(ZkRelay::Player(Entry->ID), Entry->Damage, Now, AreaTargetClass);
            else
                Hit(ZkRelay::Npc(Entry->ID), Entry->Damage, Now, AreaTargetClass);
        }
    ZkFreeTargetList(Targets);
    unguard;
}
