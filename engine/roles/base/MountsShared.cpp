// Shared mounts: a mounted driver carries up to five passengers, whose pawns
// hang on its bones "mountpoint2" to "mountpoint6" and take its size.
#include "roles/base/FZkBaseRole.h"

#include "Controller.h"
#include "Level.h"
#include "MeshInstance.h"
#include "Pawn.h"
#include "data/ZKNet.h"
#include "game/hooks/GameNativeClasses.h"
#include "game/manager/ZkGame.h"
#include "roles/RoleWorld.h"
#include "roles/base/MountsItem.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/pawns/AZkBasePawn.h"
#include "roles/player/FZkPlayer.h"
#include "roles/RoleRequests.h"

using namespace ZkMounts;

namespace
{
using ZkGame::Roles;

void LoopWithBlendZero(APawn* Pawn, const FString& Sequence, INT Channel)
{
    Pawn->LoopAnim(FName(*Sequence), 1.f, 0.f, Channel);
    if (USkeletalMeshInstance* Instance = Cast<USkeletalMeshInstance>(Pawn->GetMeshInstance()))
        Instance->SetBlendAlphaEx(Channel, 0.f);
}
} // namespace

// The first point's bone has no digit: 1 gives "mountpoint", 3 gives "mountpoint3".
FName FZkBaseRole::GetMountPointNam(BYTE Index)
{
    guard(GetMountPointNam);
    if (Index == 1)
        return FName(TEXT("mountpoint"));
    return FName(*FString::Printf(TEXT("mountpoint%d"), Index));
    unguard;
}

// Passengers[0] has two meanings: on a driver it is the first seat, on a passenger it holds the
// driver's RoleID. The bCoMounting test makes sure that the second one applies. The result is 0
// for a role that is no passenger or whose driver is not found.
WORD FZkBaseRole::GetCoMountID()
{
    guard(FZkBaseRole::GetCoMountID);
    if (!bCoMounting || Passengers[0] == 0 || !Roles())
        return 0;
    FZkPlayer* Driver = Roles()->GetPlayerbyID(Passengers[0]);
    return Driver ? Driver->MountID : 0;
    unguard;
}

// Called on the driver, with the passenger as argument. The driver must be mounted and have a free
// seat, both need a pawn, and a player can neither carry itself nor sit on two mounts.
void FZkBaseRole::CoMount(FZkBaseRole* Role)
{
    guard(FZkBaseRole::CoMount);
    FZkPlayer* Passenger = dynamic_cast<FZkPlayer*>(Role);
    if (!Passenger || Passenger == this || !bMounting || CoMountCount >= MAX_PASSENGERS ||
        Passenger->bCoMounting || !Pawn || !Passenger->Pawn)
        return;
    if (Passenger->IsSheathed())
    {
        if (IsOwnRole(Passenger) && ZkGame::Net())
            ZkGame::Net()->Send_ItemCommand(ZkRoleRequest::WeaponCategory, ZkRoleRequest::WeaponDrawn, 0, 1,
                                            0, 0);
        Passenger->SheatheNotify(false);
    }
    INT Seat = INDEX_NONE;
    // Takes the lowest empty seat, so one left by an earlier passenger is filled first: with seats
    // 0 and 2 taken, the next passenger gets seat 1.
    for (INT i = 0; i < MAX_PASSENGERS && Seat == INDEX_NONE; i++)
        if (Passengers[i] == 0)
            Seat = i;
    const _ZK_ItemDataType* Found = FindItem(MountID);
    if (Seat == INDEX_NONE || !Found)
        return;
    const FMountItem Item{*Found};
    APawn* Seated = Passenger->Pawn;
    const FName Pose(*Item.PassengerAnim());
    Seated->LoopAnim(Pose, 1.f, 0.f, 0);
    if (AZkBasePawn* Own = Cast<AZkBasePawn>(Seated))
        Own->StandAnim = Pose;

    // Seat 0 hangs on "mountpoint2", since "mountpoint" carries the driver.
    const FName Bone = GetMountPointNam(static_cast<BYTE>(Seat + 2));
    // The passenger is brought to the mount and its own physics stopped before it is based on the
    // driver's pawn; from then on the base and the bone carry it.
    if (Seated->XLevel)
        Seated->XLevel->FarMoveActor(Seated, Pawn->Location);
    Seated->setPhysics(PHYS_None, nullptr, FVector(0, 0, 1));
    Seated->SetBase(Pawn);
    Seated->AttachmentBone = Bone;
    Seated->SetRelativeLocation(FVector(0, 0, 0.01f));
    Seated->PrePivot.Z = 0.f;

    if (Item.HidesPassengerBack())
        Passenger->SetBackArmorHidden(true);
    if (Item.HidesShields())
        Passenger->SetShieldHidden(true);
    Passenger->SetWeaponHidden(true);

    Passenger->bCoMounting = 1;
    Passenger->Passengers[0] = RoleID;
    Passenger->Passengers[1] = 0;
    // A passenger's MountScale keeps its own size for the ride and must be saved before
    // SetScaleFactor. A passenger of 1.0 on a driver of 1.3 rides at 1.3, and DisCoMount gives
    // back the 1.0.
    Passenger->MountScale = Passenger->DesiredScaleFactor;
    Passenger->SetScaleFactor(DesiredScaleFactor, true);
    Passenger->SetPKEmitterVisible(false);
    Passengers[Seat] = Passenger->RoleID;
    CoMountCount++;
    if (IsOwnRole(Passenger))
        SetCameraHeightOffset(Pawn->Location.Z - BoneZ(Pawn, *Bone));
    if (Item.PassengerAnimMode() != 0)
    {
        Passenger->PassengerAnimMode = Item.PassengerAnimMode();
        // Starts unseen, with a blend alpha of 0, on channel 4 beside the pose on channel 0.
        LoopWithBlendZero(Seated, Item.PassengerExtraAnim(), 4);
    }
    unguard;
}

// Called on the driver, and reverses CoMount. A passenger that sits in none of this role's seats
// is left untouched.
void FZkBaseRole::DisCoMount(FZkBaseRole* Role)
{
    guard(FZkBaseRole::DisCoMount);
    FZkPlayer* Passenger = dynamic_cast<FZkPlayer*>(Role);
    if (!Passenger || !Passenger->bCoMounting)
        return;
    INT Seat = INDEX_NONE;
    // Empty seats hold 0 and are skipped, so a RoleID of 0 can't match one.
    for (INT i = 0; i < MAX_PASSENGERS && Seat == INDEX_NONE; i++)
        if (Passengers[i] != 0 && Passengers[i] == Passenger->RoleID)
            Seat = i;
    if (Seat == INDEX_NONE)
        return;
    Passengers[Seat] = 0;
    if (APawn* Seated = Passenger->Pawn)
    {
        // The pawn is freed from base and bone before it walks again, as a walking pawn must not
        // stay tied to the mount.
        Seated->SetBase(nullptr);
        Seated->AttachmentBone = NAME_None;
        Seated->RelativeLocation = FVector(0, 0, 0);
        Seated->setPhysics(PHYS_Walking, nullptr, FVector(0, 0, 1));
        Seated->PrePivot.Z = Passenger->GetStandPivotZ(Passenger->ScaleFactor);
    }
    Passenger->SetBackArmorHidden(false);
    Passenger->SetShieldHidden(false);
    Passenger->SetWeaponHidden(false);
    Passenger->Passengers[0] = 0;
    Passenger->Passengers[1] = 0;
    Passenger->bCoMounting = 0;
    Passenger->PassengerAnimMode = 0;
    // The saved size must be put back before MountScale is cleared on the next line.
    Passenger->SetScaleFactor(Passenger->MountScale, true);
    Passenger->MountScale = 0.f;
    Passenger->SetPKEmitterVisible(true);
    if (CoMountCount > 0)
        CoMountCount--;
    Passenger->SetSubDisCoMount();
    // Same rule as in Dismount: the offset is 0 at scale 1 and grows with the scale's distance
    // from it.
    if (IsOwnRole(Passenger) && OwnController() && Passenger->Pawn)
        SetCameraHeightOffset((Passenger->Pawn->Location.Z - BoneZ(Passenger->Pawn, TEXT("Bip01 Spine1"))) *
                              (Passenger->ScaleFactor - 1.f));
    unguard;
}

void FZkBaseRole::ClearPassengers()
{
    guard(FZkBaseRole::ClearPassenger);
    if (CoMountCount == 0)
        return;
    FZkRoleMgr* Manager = Roles();
    const FVector Origin = ZkRoles::MapOrigin();
    const FVector At = Pawn ? Pawn->Location - Origin : FVector(0, 0, 0);
    // The position is sent relative to the map's origin with its fraction cut off: 10250.7 with an
    // origin of 8000 gives 2250.
    const WORD X = static_cast<WORD>(static_cast<INT>(At.X)), Y = static_cast<WORD>(static_cast<INT>(At.Y));
    for (INT i = 0; i < MAX_PASSENGERS; i++)
    {
        // The ID is copied first, because the manager's call can empty the seat. Comparing the
        // seat with the copy afterwards shows whether it is still taken, so CoMountCount goes down
        // only once for each passenger.
        const DWORD PassengerID = Passengers[i];
        if (PassengerID == 0)
            continue;
        if (Manager)
            Manager->PlayerDisCoMount(PassengerID, RoleID, X, Y, 0);
        // A passenger the manager no longer knows leaves its seat all the same.
        if (Passengers[i] == PassengerID)
        {
            Passengers[i] = 0;
            if (CoMountCount > 0)
                CoMountCount--;
        }
    }
    unguard;
}
