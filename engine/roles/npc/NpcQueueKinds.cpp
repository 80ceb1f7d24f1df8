#include "roles/npc/NpcQueueKinds.h"

#include "combat/FTargetIndicator.h"
#include "roles/player/FightQueueData.h"

bool ZkNpcQueue::HurriesQueue(DWORD Kind)
{
    return (Kind >= FQ_ActInnerKungfuNpc && Kind <= FQ_StopChannelKungfu) || Kind == FQ_Dazing ||
           Kind == FQ_KnockDown;
}

DWORD ZkNpcQueue::AttackKind(BYTE Code)
{
    static const DWORD Kinds[] = {FQ_AttackNpc, FQ_AttackPlayer, FQ_AttackDevice, FQ_AttackPet,
                                  FQ_AttackTotem};
    return Code < ARRAY_COUNT(Kinds) ? Kinds[Code] : 0;
}

DWORD ZkNpcQueue::MissKind(BYTE Code)
{
    switch (Code)
    {
    case 0:
        return FQ_MissNpc;
    case 1:
        return FQ_MissPlayer;
    case 3:
        return FQ_MissPet;
    default:
        return 0;
    }
}

BYTE ZkNpcQueue::FlightTargetKind(BYTE Code)
{
    switch (Code)
    {
    case 1:
        return FTargetIndicator::TARGET_Player;
    case 2:
        return FTargetIndicator::TARGET_Npc;
    case 3:
        return FTargetIndicator::TARGET_GroundPoint;
    case 5:
        return FTargetIndicator::TARGET_Pet;
    case 6:
        return FTargetIndicator::TARGET_Totem;
    default:
        return 0;
    }
}
