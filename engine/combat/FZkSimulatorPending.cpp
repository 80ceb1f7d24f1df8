// Automatic play's operations that the combat messages call before the
// automatic play's fighting code brings them; each does the least.
#include "combat/FZkSimulator.h"

#include "combat/RelayLookups.h"
#include "combat/SimulatorCondition.h"

// The own player's target becomes the enemy; the walk to it and another
// player's claim on it come with the fighting code.
void FZkSimulator::CheckPlayerAttackNpc(DWORD RoleID, DWORD NpcID, bool)
{
    if (ZkRelay::IsOwn(RoleID))
        EnemyNpcID = NpcID;
}

// Automatic play's own casts and potions come with its fighting code.
void FZkSimulator::CheckMeCastInnerKungfu(bool) {}

// As above.
void FZkSimulator::CheckPlayerStatusDamage() {}

// While running, the own totem's target becomes the enemy; the walk to it comes with the fighting code.
void FZkSimulator::CheckTotemTarget(DWORD NpcID)
{
    if (bRunning)
        EnemyNpcID = NpcID;
}

// The equipment choices come with the automatic play's supplies: nothing is changed.
void FZkSimulator::CheckEquipPre(BYTE) {}
void FZkSimulator::CheckPetEquipPre() {}

// The settings come with automatic play: every condition off.
SimulatorCondition* FZkSimulator::GetSimCondition()
{
    static SimulatorCondition None{};
    return &None;
}
