/*
 * Tears a role down together with the actors it put into the world, and answers small queries
 * about it. The destructor passes stored actor pointers through ZkLiveActor before destroying
 * them, because the level may have removed an actor already. Weapons, rider mesh and effects go
 * before the pawn they belong to.
 */
#include "roles/base/FZkBaseRole.h"

#include "Controller.h"
#include "Emitter.h"
#include "Pawn.h"
#include "game/hooks/GameNativeClasses.h"
#include "roles/ActorRemoval.h"
#include "roles/base/HitStop.h"
#include "roles/effects/RibbonHandle.h"

FZkBaseRole::FZkBaseRole() = default;

FZkBaseRole::~FZkBaseRole()
{
    guard(FZkBaseRole::~FZkBaseRole);
    for (AActor*& Weapon : WeaponActor)
    {
        Weapon = ZkLiveActor(Weapon);
        ZkDestroyActor(Weapon);
    }
    RiderMesh = ZkLiveActor(RiderMesh);
    ZkDestroyActor(RiderMesh);
    for (AEmitter*& Emitter : MountEffectEmitters)
    {
        Emitter = ZkLiveActor(Emitter);
        ZkDestroyActor(Emitter);
    }
    MountEffectEmitters.Empty();
    ClearBodyEffect();
    ClearAllWeaponEmitter();
    ClearAllSecondWeaponEmitter();
    Pawn = ZkLiveActor(Pawn);
    // Without a live pawn there are no attached actors or controller to reach, so the teardown
    // ends here.
    if (!Pawn)
        return;
    // The actors on the pawn go from the last, each after its own ones.
    const TArray<AActor*> Parts = Pawn->Attached;
    // Parts and Inner are copies because destroying an actor can change the Attached lists; each
    // entry is checked again for being alive just before its turn.
    for (INT i = Parts.Num() - 1; i >= 0; i--)
    {
        AActor* Part = ZkLiveActor(Parts(i));
        if (!Part)
            continue;
        const TArray<AActor*> Inner = Part->Attached;
        for (INT j = Inner.Num() - 1; j >= 0; j--)
            if (AActor* Actor = ZkLiveActor(Inner(j)))
                ZkDestroyActor(Actor);
        ZkDestroyActor(Part);
    }
    // The role's own controller goes with the pawn; the local player's
    // controller only lets go of it.
    AController* Controller = Pawn->Controller;
    if (Controller && !Controller->IsAPlayerController())
        ZkDestroyActor(Controller);
    ZkDestroyActor(Pawn);
    unguard;
}

// Out is filled without gaps, so only the first Num entries are valid; its size covers pawn, rider
// mesh and four weapons.
INT FZkBaseRole::GetShownActors(AActor* (&Out)[2 + WEAPON_ACTORS]) const
{
    INT Num = 0;
    if (Pawn)
        Out[Num++] = Pawn;
    for (AActor* Weapon : WeaponActor)
        if (Weapon)
            Out[Num++] = Weapon;
    if (RiderMesh)
        Out[Num++] = RiderMesh;
    return Num;
}

bool FZkBaseRole::IsCoMountOn(DWORD ID) const
{
    // On a passenger slot 0 holds the driver's ID, so this also matches the driver. Unused slots
    // start at 0, so ID should not be 0.
    for (DWORD Passenger : Passengers)
        if (Passenger == ID)
            return true;
    return false;
}

void FZkBaseRole::FaceLoc(FVector Point)
{
    ZkFacePoint(Pawn, Point);
}
