// Riding a mount: the role's pawn takes the mount's mesh and materials, and
// the body moves onto the rider mesh on the mount's bone "mountpoint"; and
// back again.
#include "roles/base/FZkBaseRole.h"

#include "Controller.h"
#include "Emitter.h"
#include "Level.h"
#include "Material.h"
#include "MeshInstance.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "combat/FZkFightMgr.h"
#include "data/ZKNet.h"
#include "game/hooks/EngineEventNames.h"
#include "game/hooks/GameNativeClasses.h"
#include "game/manager/ZkGame.h"
#include "items/FZkItemMgr.h"
#include "roles/ActorRemoval.h"
#include "roles/RoleWorld.h"
#include "roles/base/MountsItem.h"
#include "roles/pawns/AZkBasePawn.h"
#include "roles/pawns/ZkActors.h"
#include "roles/player/FZkPlayer.h"
#include "roles/RoleRequests.h"

namespace ZkMounts
{
// The ID 0xFFFF stands for no item and never reaches the table.
const _ZK_ItemDataType* FindItem(WORD ItemID)
{
    FZkItemMgr* Items = ZkGame::Items();
    return Items && ItemID != 0xFFFF ? Items->GetItemData(ItemID) : nullptr;
}

APlayerController* OwnController()
{
    UViewport* Viewport = ZkRoles::FirstViewport();
    return Viewport ? Viewport->Actor : nullptr;
}

bool IsOwnRole(const FZkBaseRole* Role)
{
    return Role && ZkGame::MyPlayer() == Role;
}

void EndClickGround()
{
    FZkFightMgr* Fight = ZkGame::Fight();
    if (Fight && Fight->GetClickGroundStatus() != 0)
        Fight->SetClickGroundStatus(0, 0, 0, 0);
}

FLOAT BoneZ(AActor* Actor, const TCHAR* Bone)
{
    return Actor ? Actor->GetBoneCoords(FName(Bone)).Origin.Z : 0.f;
}

void SetCameraHeightOffset(FLOAT Offset)
{
    if (APlayerController* Controller = OwnController())
        Controller->CameraHeightOffset = Offset;
}
} // namespace ZkMounts

using namespace ZkMounts;

namespace
{
const INT AvatarSlots = 11;

// Moves the body's parts from one actor's avatar slots to the other's.
void MoveAvatarSlots(AActor* From, AActor* To)
{
    // The target only grows: with 11 source slots and 4 of its own it gains 7. Slots it has beyond
    // the source's count are left as they are.
    if (To->AvatarMeshes.Num() < From->AvatarMeshes.Num())
        To->AvatarMeshes.Add(From->AvatarMeshes.Num() - To->AvatarMeshes.Num());
    for (INT Slot = 0; Slot < From->AvatarMeshes.Num(); Slot++)
    {
        To->ClearAvatarMesh(static_cast<BYTE>(Slot));
        FAvatarMeshSlot& Target = To->AvatarMeshes(Slot);
        Target.Mesh = From->AvatarMeshes(Slot).Mesh;
        Target.Skins = From->AvatarMeshes(Slot).Skins;
        Target.StreamLOD = -1;
        // The source slot is cleared only after its mesh and skins are copied, so each part ends
        // up on one actor alone.
        From->ClearAvatarMesh(static_cast<BYTE>(Slot));
    }
    From->ClearRenderData();
    To->ClearRenderData();
}

// Spawns the actor that shows the body while the pawn shows the mount. It returns null without a
// level or when the spawn fails, and Mount then stops early.
AZkAvatarMesh* SpawnRiderMesh(APawn* Pawn)
{
    ULevel* Level = ZkRoles::Level();
    AZkAvatarMesh* Rider =
        Level ? Cast<AZkAvatarMesh>(Level->SpawnActor(AZkAvatarMesh::StaticClass(), NAME_None,
                                                      FVector(0, 0, 0), FRotator(0, 0, 0), nullptr, 1))
              : nullptr;
    if (!Rider)
        return nullptr;
    const DWORD Shown = AActor::ZKF_AlphaDrawing | AActor::ZKF_ColorMod;
    // Only the two display flags are taken from the pawn; the rider's other flags keep their
    // spawned values. Colour and alpha follow, so a tinted or faded body looks the same on the
    // mount.
    Rider->ZkActorFlags = (Rider->ZkActorFlags & ~Shown) | (Pawn->ZkActorFlags & Shown);
    Rider->DrawColor = Pawn->DrawColor;
    Rider->DrawAlpha = Pawn->DrawAlpha;
    Rider->AvatarMeshes.Add(AvatarSlots);
    return Rider;
}

// Climbs the chain of outers to the top object, the package. A null object gives null, which
// SkinMount relies on to stop at an empty material entry before it asks for a name.
UObject* Outermost(UObject* Object)
{
    while (Object && Object->GetOuter())
        Object = Object->GetOuter();
    return Object;
}

// The mount's materials in its colour: the seventh character of each of the
// mesh's own materials' names becomes the variant, loaded from that
// material's package. False at the first that does not load.
bool SkinMount(APawn* Pawn, USkeletalMesh* Mesh, BYTE Variant)
{
    // The skins are added in the order of the mesh's materials, so the indexes of both lists
    // match.
    Pawn->Skins.Empty();
    for (UMaterial* Own : Mesh->Materials)
    {
        UObject* Package = Outermost(Own);
        if (!Package)
            return false;
        FString Name = Own->GetName();
        // The variant is a character code, not a number: with 'b', "mount_a01" becomes
        // "mount_b01". A name of six characters or fewer stays unchanged, and the mesh's own
        // material is loaded again.
        if (Name.Len() > 6)
            Name.GetCharArray()[6] = static_cast<TCHAR>(Variant);
        const FString Path = FString::Printf(TEXT("%s.%s"), Package->GetName(), *Name);
        UMaterial* Skin = LoadObject<UMaterial>(nullptr, *Path, nullptr, LOAD_NoWarn);
        if (!Skin)
            return false;
        Pawn->Skins.AddItem(Skin);
    }
    return true;
}

void SpawnMountEffects(FZkBaseRole& Role, const _ZK_ItemDataType& Item, FLOAT Size)
{
    FZkItemMgr* Items = ZkGame::Items();
    CI_ZkEffectMgr* Effects = ZkGame::Effects();
    if (!Items || !Items->m_ItemEffTable || !Effects)
        return;
    // The item's effects lie in one run of the table: EffFirst 40 and EffCount 3 read the records
    // 40, 41 and 42. A missing record or a failed emitter is skipped without ending the run.
    for (INT i = 0; i < Item.EffCount; i++)
    {
        const ItemEffRecord* Record =
            Items->m_ItemEffTable->GetRecordByIndex(static_cast<WORD>(Item.EffFirst + i));
        if (!Record)
            continue;
        const FMountEffect Effect = ReadMountEffect(*Record);
        AEmitter* Emitter = Effects->SpawnEmitter(*Effect.Emitter, Size);
        if (!Emitter)
            continue;
        Emitter->SetEmitterSpAttachment(Role.Pawn, Effect.Bone);
        Emitter->RelativeLocation = Effect.Location;
        Emitter->RelativeRotation = Effect.Rotation;
        // The role keeps the emitter so that Dismount can destroy it.
        Role.MountEffectEmitters.AddItem(Emitter);
    }
}
} // namespace

// Works only for players, and does nothing while already mounted. The body's mesh and parts are
// first handed to RiderMesh, then the pawn becomes the mount, and at last the rider is hung on the
// mount's bone. Dismount takes the body back from RiderMesh, so that actor is the only store of
// the body's look during the ride.
void FZkBaseRole::Mount(WORD ItemID)
{
    guard(FZkBaseRole::Mount);
    FZkPlayer* Player = dynamic_cast<FZkPlayer*>(this);
    if (bMounting || !Player)
        return;
    if (Player->IsSheathed())
    {
        // Only the local player's own role sends the request; the local change below is made for
        // any player's role.
        if (IsOwnRole(this) && ZkGame::Net())
            ZkGame::Net()->Send_ItemCommand(ZkRoleRequest::WeaponCategory, ZkRoleRequest::WeaponDrawn, 0, 1,
                                            0, 0);
        Player->SheatheNotify(false);
    }
    if (USkeletalMeshInstance* Instance =
            Pawn ? Cast<USkeletalMeshInstance>(Pawn->GetMeshInstance()) : nullptr)
        Instance->BoneDirections.Empty();
    MountID = ItemID;
    MountScale = 1.f;
    const _ZK_ItemDataType* Found = FindItem(ItemID);
    if (!Found || !FMountItem{*Found}.IsMount() || !Pawn)
        return;
    const FMountItem Item{*Found};
    MountScale = Item.Scale();
    // Set before the meshes are ready: a later step that fails returns with the role mounted, and
    // Dismount can still undo what was done, with or without a rider mesh.
    bMounting = 1;
    if (!RiderMesh)
        RiderMesh = SpawnRiderMesh(Pawn);
    if (!RiderMesh)
        return;
    // The pawn's scale, mesh and parts must be copied before SetMesh below puts the mount's mesh
    // on the pawn.
    RiderMesh->SetDrawScale3D(Pawn->DrawScale3D);
    RiderMesh->SetMesh(Pawn->Mesh);
    MoveAvatarSlots(Pawn, RiderMesh);
    RiderMesh->LoopAnim(FName(*Item.RiderAnim()), 1.f, 0.f, 0);
    if (Item.HidesRiderBack() && Player->BackArmor)
        Player->BackArmor->bHidden = 1;
    if (Item.HidesShields() && Player->Shield)
        Player->Shield->bHidden = 1;
    if (Item.HidesRiderWeapons())
        Player->SetWeaponHidden(true);

    const FString MeshPath = FString::Printf(TEXT("%s.%s"), *Item.MeshPackage(), *Item.MeshName());
    USkeletalMesh* MountMesh = LoadObject<USkeletalMesh>(nullptr, *MeshPath, nullptr, LOAD_NoWarn);
    if (!MountMesh)
        return;
    Pawn->SetMesh(MountMesh);
    if (!SkinMount(Pawn, MountMesh, Item.MaterialVariant()))
        return;
    // Mode 0 leaves the pawn's slope flags alone, any other mode tilts it, and mode 2 also clears
    // bUprightOnSlope. Dismount resets both flags whatever the mode was.
    if (Item.SlopeMode() != 0)
    {
        Pawn->bMountTilt = 1;
        if (Item.SlopeMode() == 2)
            Pawn->bUprightOnSlope = 0;
    }
    // The record's size is multiplied by the role's scale and then the mount's: a radius of 30 at
    // ScaleFactor 1.2 gives 36, and a mount of 150 percent makes it 54.
    FLOAT Radius = Found->MountRadius * ScaleFactor, Height = Found->MountHeight * ScaleFactor;
    if (MountScale != 1.f)
    {
        Pawn->SetDrawScale3D(Pawn->DrawScale3D * MountScale);
        Radius *= MountScale;
        Height *= MountScale;
    }
    Pawn->SetCollisionSize(Radius, Height);
    Pawn->Location.Z = Player->PathMove.GetPawnProperHeight();
    if (Pawn->XLevel)
        Pawn->XLevel->FarMoveActor(Pawn, Pawn->Location);
    Pawn->PrePivot.Z = 0.f;
    const FName Idle(TEXT("idle01"));
    Pawn->PlayAnim(Idle, 1.f, 0.f, 0);
    if (AZkBasePawn* Own = Cast<AZkBasePawn>(Pawn))
        Own->StandAnim = Idle;
    // The bone belongs to the mount's mesh, so the rider can be attached only after the pawn has
    // that mesh.
    Pawn->AttachToBone(RiderMesh, FName(TEXT("mountpoint")));
    SetSubMount();
    // The seat is measured after mesh, scale, position and pose are set, since each of them moves
    // the bone. With the pawn at 100 and the bone at 160, MountOffset.Z becomes 60 and the own
    // camera's offset -60.
    const FLOAT SeatZ = BoneZ(Pawn, TEXT("mountpoint"));
    Pawn->MountOffset.Z = SeatZ - Pawn->Location.Z;
    if (IsOwnRole(this))
    {
        EndClickGround();
        SetCameraHeightOffset(Pawn->Location.Z - SeatZ);
    }
    Pawn->CallEvent(ENGINE_RePlayerShadow);
    SpawnMountEffects(*this, *Found, ScaleFactor * MountScale);
    if (Item.RiderAnimMode() != 0)
    {
        MountAnimMode = Item.RiderAnimMode();
        // The extra animation loops on channel 1 with a blend alpha of 0, so it runs without
        // showing until the alpha is raised.
        RiderMesh->LoopAnim(FName(*Item.RiderExtraAnim()), 1.f, 0.f, 1);
        if (USkeletalMeshInstance* Rider = Cast<USkeletalMeshInstance>(RiderMesh->GetMeshInstance()))
            Rider->SetBlendAlphaEx(1, 0.f);
    }
    unguard;
}

// Undoes Mount in an order that reads the body back from RiderMesh before that actor is emptied
// and destroyed. The result is true only if the rider mesh was destroyed: a mounted role without
// one is still dismounted but returns false.
bool FZkBaseRole::Dismount()
{
    guard(FZkBaseRole::Dismount);
    if (!bMounting)
        return false;
    FZkPlayer* Player = dynamic_cast<FZkPlayer*>(this);
    MountID = 0;
    bMounting = 0;
    MountAnimMode = 0;
    for (INT i = MountEffectEmitters.Num() - 1; i >= 0; i--)
    {
        AEmitter* Emitter = ZkLiveActor(MountEffectEmitters(i));
        ZkDestroyActor(Emitter);
    }
    MountEffectEmitters.Empty();
    // Either actor may be gone by now, so both are looked up again and checked for null in the
    // steps below.
    RiderMesh = ZkLiveActor(RiderMesh);
    Pawn = ZkLiveActor(Pawn);
    if (Pawn)
    {
        Pawn->MountOffset = FVector(0, 0, 0);
        if (RiderMesh)
        {
            Pawn->SetMesh(RiderMesh->Mesh);
            MoveAvatarSlots(RiderMesh, Pawn);
        }
        // Drops the mount's materials, which would otherwise be laid over the body's mesh.
        Pawn->Skins.Empty();
        Pawn->bMountTilt = 0;
        Pawn->bUprightOnSlope = 1;
        // The scale is set anew from ScaleFactor instead of dividing by MountScale, so no rounding
        // is left behind.
        if (MountScale != 1.f)
            Pawn->SetDrawScale3D(FVector(ScaleFactor, ScaleFactor, ScaleFactor));
        const bool bFemale = Player && Player->IsFemale();
        // At ScaleFactor 1.2 the radius is 30 and the height 48, or 44.4 for a female player. A
        // role that is no player gets the larger height.
        Pawn->SetCollisionSize(ScaleFactor * 25.f, ScaleFactor * (bFemale ? 37.f : 40.f));
        if (Player)
            Pawn->Location.Z = Player->PathMove.GetPawnProperHeight();
        if (Pawn->XLevel)
            Pawn->XLevel->FarMoveActor(Pawn, Pawn->Location);
        if (Player)
            Pawn->PrePivot.Z = Player->GetStandPivotZ(ScaleFactor);
    }
    if (RiderMesh)
    {
        RiderMesh->SetMesh(nullptr);
        if (Pawn)
            Pawn->DetachFromBone(RiderMesh);
    }
    // Everything is shown again without asking which parts the mount's item had hidden.
    if (Player)
    {
        if (Player->BackArmor)
            Player->BackArmor->bHidden = 0;
        if (Player->Shield)
            Player->Shield->bHidden = 0;
        Player->SetWeaponHidden(false);
    }
    if (Pawn)
        SetSubDismount();
    if (Pawn && IsOwnRole(this))
    {
        EndClickGround();
        // The spine bone exists on the body's mesh, so this must follow the mesh's return. A role
        // of scale 1 gets an offset of 0; with the pawn at 100, the spine at 120 and scale 1.5 it
        // is -10.
        SetCameraHeightOffset((Pawn->Location.Z - BoneZ(Pawn, TEXT("Bip01 Spine1"))) * (ScaleFactor - 1.f));
    }
    if (Pawn)
        Pawn->CallEvent(ENGINE_RePlayerShadow);
    // The level is taken from the rider mesh itself, because the pawn may be gone.
    ULevel* Level = RiderMesh ? RiderMesh->XLevel : nullptr;
    const bool bDestroyed = Level && Level->DestroyActor(RiderMesh);
    RiderMesh = nullptr;
    return bDestroyed;
    unguard;
}
