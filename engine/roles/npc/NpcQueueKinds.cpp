/*
 * Turns target codes into fight queue kinds or indicator kinds, and tells which queue kinds hurry
 * a playing animation. The functions keep no state, and a code without a match gives 0.
 */
#include "roles/npc/NpcQueueKinds.h"

#include "combat/FTargetIndicator.h"
#include "roles/player/FightQueueData.h"

bool ZkNpcQueue::HurriesQueue(DWORD Kind)
{
    // The range test leans on the order of the FQ_ values: a kind added between the two ends
    // hurries the queue as well.
    return (Kind >= FQ_ActInnerKungfuNpc && Kind <= FQ_StopChannelKungfu) || Kind == FQ_Dazing ||
           Kind == FQ_KnockDown;
}

DWORD ZkNpcQueue::AttackKind(BYTE Code)
{
    // By EZkAttackTarget.
    static const DWORD Kinds[] = {FQ_AttackNpc, FQ_AttackPlayer, FQ_AttackDevice, FQ_AttackPet,
                                  FQ_AttackTotem};
    // The code is the index, so the table must keep the enum's order; code 5 is past the five
    // entries and gives 0.
    return Code < ARRAY_COUNT(Kinds) ? Kinds[Code] : 0;
}

DWORD ZkNpcQueue::MissKind(BYTE Code)
{
    switch (static_cast<EZkAttackTarget>(Code))
    {
    case EZkAttackTarget::Npc:
        return FQ_MissNpc;
    case EZkAttackTarget::Player:
        return FQ_MissPlayer;
    case EZkAttackTarget::Pet:
        return FQ_MissPet;
    // Devices and totems have an attack kind but no miss kind, so they end here.
    default:
        return 0;
    }
}

BYTE ZkNpcQueue::FlightTargetKind(BYTE Code)
{
    switch (static_cast<EZkTargetMode>(Code))
    {
    case EZkTargetMode::Player:
        return FTargetIndicator::TARGET_Player;
    case EZkTargetMode::Npc:
        return FTargetIndicator::TARGET_Npc;
    case EZkTargetMode::Ground:
        return FTargetIndicator::TARGET_GroundPoint;
    case EZkTargetMode::Pet:
        return FTargetIndicator::TARGET_Pet;
    case EZkTargetMode::Totem:
        return FTargetIndicator::TARGET_Totem;
    default:
        return 0;
    }
}
