#include "roles/npc/FZkNpc.h"

#include "Pawn.h"

FZkNpc::FZkNpc(DWORD ID, WORD InNpcType, WORD InVariant, FVector InLocation, FRotator InRotation,
               WORD InLayout)
    : NpcType(InNpcType), Variant(InVariant), LayoutIndex(InLayout), SpawnLocation(InLocation),
      SpawnRotation(InRotation)
{
    RoleID = ID;
}

void FZkNpc::Tick(FLOAT DeltaSeconds)
{
    guard(FZkNpc::Tick);
    FZkBaseRole::Tick(DeltaSeconds);
    unguard;
}

void FZkNpc::AnimEndNotify(INT)
{
    // The ends of the NPC's actions come with the NPC code.
}

void FZkNpc::PrecacheNpcResource(WORD, WORD)
{
    // The layouts and the NPC client records come with the event and NPC
    // data; there is nothing to load before them.
}

void FZkNpc::StopMove()
{
    if (!Pawn)
        return;
    Pawn->bZkMoving = 0;
    Pawn->Velocity = FVector(0, 0, 0);
    Pawn->Acceleration = FVector(0, 0, 0);
}
