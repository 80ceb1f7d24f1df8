#include "roles/FZkBaseRole.h"

#include "Controller.h"
#include "Emitter.h"
#include "Pawn.h"
#include "roles/ActorRemoval.h"

FZkBaseRole::~FZkBaseRole()
{
    guard(FZkBaseRole::~FZkBaseRole);
    MountEmitter = ZkLiveActor(MountEmitter);
    ZkDestroyActor(MountEmitter);
    Pawn = ZkLiveActor(Pawn);
    if (!Pawn)
        return;
    // The actors on the pawn go from the last, each after its own ones.
    TArray<AActor*> Parts = Pawn->Attached;
    for (INT i = Parts.Num() - 1; i >= 0; i--)
    {
        TArray<AActor*> Inner = Parts(i)->Attached;
        for (INT j = Inner.Num() - 1; j >= 0; j--)
            ZkDestroyActor(Inner(j));
        ZkDestroyActor(Parts(i));
    }
    // The role's own controller goes with the pawn; the local player's
    // controller only lets go of it.
    AController* Controller = Pawn->Controller;
    if (Controller && !Controller->IsAPlayerController())
        ZkDestroyActor(Controller);
    ZkDestroyActor(Pawn);
    unguard;
}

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
