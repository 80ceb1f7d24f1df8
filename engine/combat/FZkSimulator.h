// Automatic play as the player configured it: whether it runs, its relogin
// choice, and the actors it must forget.
#pragma once

#include "Core.h"

class AActor;
struct SimulatorCondition;

class ENGINE_API FZkSimulator
{
public:
    FZkSimulator();
    ~FZkSimulator();
    FZkSimulator(const FZkSimulator&) = delete;
    FZkSimulator& operator=(const FZkSimulator&) = delete;

    void Tick(FLOAT DeltaSeconds);
    void SetOn(bool bOn);
    bool IsRunning() const { return bRunning != 0; }
    // Forgets a destroyed actor that automatic play had chosen.
    void PurgeSelectActor(AActor* Actor);
    // Notes an NPC that attacks the own player.
    void CheckNpcAttackMe(DWORD NpcID);
    // Notes an attack of a player on an NPC: the own player's target
    // becomes the enemy; another's on the NPC it heads for drops it.
    void CheckPlayerAttackNpc(DWORD RoleID, DWORD NpcID, bool bReset);
    // The inner arts and statuses of the fight: the own cast ended (done
    // or failed), and a status hurt the own player (a potion may follow).
    void CheckMeCastInnerKungfu(bool bDone);
    void CheckPlayerStatusDamage();
    // The own player's totem strikes that NPC.
    void CheckTotemTarget(DWORD NpcID);
    // The equipment checks the UI model paces: step 1..15 of the worn
    // equipment, then the pet's.
    void CheckEquipPre(BYTE Step);
    void CheckPetEquipPre();
    // The settings automatic play runs with.
    SimulatorCondition* GetSimCondition();

    // The first three fields, read by the automatic relogin.
    BYTE ReloginOption{};
    BYTE ReloginDelayMinutes{};
    BYTE bRunning{};
    AActor* SelectActor{};
    // The NPC the own player attacks: automatic play's current enemy.
    DWORD EnemyNpcID{};
};
