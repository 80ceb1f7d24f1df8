// The role behind a pawn of the game's classes: each class's OwnerRole, or
// null for a pawn of another class and one that has no role yet.
#pragma once

#include "roles/pawns/AZkBasePawn.h"
#include "roles/pawns/AZkDevicePawn.h"
#include "roles/pawns/AZkNpcPawn.h"
#include "roles/pawns/AZkPetPawn.h"

template <class TPawn> auto ZkOwnerRole(AActor* Actor) -> decltype(TPawn::OwnerRole)
{
    TPawn* Pawn = Cast<TPawn>(Actor);
    return Pawn ? Pawn->OwnerRole : nullptr;
}

inline FZkPlayer* ZkPlayerOf(AActor* Actor)
{
    return ZkOwnerRole<AZkBasePawn>(Actor);
}
inline FZkNpc* ZkNpcOf(AActor* Actor)
{
    return ZkOwnerRole<AZkNpcPawn>(Actor);
}
inline FTzPet* ZkPetOf(AActor* Actor)
{
    AZkPetPawn* Pawn = Cast<AZkPetPawn>(Actor);
    return Pawn ? Pawn->Pet : nullptr;
}
inline FZkDevice* ZkDeviceOf(AActor* Actor)
{
    return ZkOwnerRole<AZkDevicePawn>(Actor);
}
inline FTotem* ZkTotemOf(AActor* Actor)
{
    return ZkOwnerRole<ATotem>(Actor);
}
