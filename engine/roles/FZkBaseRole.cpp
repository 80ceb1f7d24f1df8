#include "roles/FZkBaseRole.h"

#include "Emitter.h"
#include "Pawn.h"
#include "roles/ActorRemoval.h"

void FZkBaseRole::Mount(WORD InMountItemID)
{
    if (bMounting)
        return;
    // The mount's pawn and looks, and the server's word for the own player,
    // come with the role code.
    bMounting = true;
    MountItemID = InMountItemID;
}

INT FZkBaseRole::Dismount()
{
    guard(FZkBaseRole::Dismount);
    if (!bMounting)
        return 0;
    bMounting = false;
    MountItemID = 0;
    ZkDestroyActor(MountEmitter);
    if (MountPawn)
    {
        TArray<AActor*> OnMount = MountPawn->Attached;
        for (AActor*& Actor : OnMount)
            ZkDestroyActor(Actor);
    }
    return 1;
    unguard;
}

void FZkBaseRole::FaceLoc(FVector Location)
{
    if (!Pawn)
        return;
    const FVector Dir = Location - Pawn->Location;
    if (Dir.X == 0.f && Dir.Y == 0.f)
        return;
    FRotator Facing = Pawn->Rotation;
    Facing.Yaw = Dir.Rotation().Yaw;
    Pawn->SetRotation(Facing);
    Pawn->DesiredRotation = Facing;
}

void FZkBaseRole::DisCoMount()
{
    for (DWORD& Passenger : Passengers)
        Passenger = 0;
}
