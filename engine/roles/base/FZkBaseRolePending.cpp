// The role base's mount operations that the receive handlers and the travel
// call before the mount code brings them; each does the least.
#include "roles/base/FZkBaseRole.h"

#include "Emitter.h"
#include "game/hooks/GameNativeClasses.h"
#include "roles/ActorRemoval.h"

// The mount's looks, the rider mesh and the server's word come with the mount code.
void FZkBaseRole::Mount(WORD ItemID)
{
    if (bMounting)
        return;
    bMounting = 1;
    MountID = ItemID;
}
// The body's return from the mount comes with the mount code: the mount's actors go.
bool FZkBaseRole::Dismount()
{
    guard(FZkBaseRole::Dismount);
    if (!bMounting)
        return false;
    bMounting = 0;
    MountID = 0;
    for (AEmitter*& Emitter : MountEffectEmitters)
    {
        Emitter = ZkLiveActor(Emitter);
        ZkDestroyActor(Emitter);
    }
    MountEffectEmitters.Empty();
    RiderMesh = ZkLiveActor(RiderMesh);
    ZkDestroyActor(RiderMesh);
    return true;
    unguard;
}
// The passengers' own dismounting comes with the mount code: the slots are emptied.
void FZkBaseRole::ClearPassengers()
{
    for (DWORD& Passenger : Passengers)
        Passenger = 0;
    CoMountCount = 0;
}
