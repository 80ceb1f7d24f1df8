// The NPC's looks from its type record: the pawn, the skeletal mesh with the
// type's variant skins (or an avatar-built look), the weapons in both hands,
// the size, the collision, the plate's name and title and the NPC's own
// emitter.
#include "roles/npc/FZkNpc.h"

#include "Controller.h"
#include "Engine.h"
#include "game/manager/ZkGame.h"
#include "roles/ActorRemoval.h"
#include "combat/CI_ZkEffectMgr.h"
#include "game/manager/GameMgrRecords.h"
#include "events/FZkEventMgr.h"
#include "game/manager/GameGlobals.h"
#include "items/ItemDataType.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/npc/NpcEmitters.h"
#include "roles/npc/NpcMaterials.h"
#include "roles/npc/NpcServices.h"
#include "roles/pawns/AZkNpcPawn.h"
#include "roles/pawns/ZkActors.h"
#include "roles/player/FZkPlayer.h"

#include <cstdio>

namespace
{
// SpawnNpcMesh resets the pawn to these two sizes before dressing it, and ApplyCollision falls
// back to the radius when neither the layout nor the type gives one.
const FLOAT DefaultRadius = 25.f;
const FLOAT DefaultHeight = 40.f;

// The size factors of the scale codes 10,001 to 10,027.
const FLOAT SizeFactors[] = {1.2f, 1.4f, 1.6f, 1.8f, 2.0f, 2.5f, 3.0f, 0.8f, 0.5f,
                             0.3f, 1.1f, 1.3f, 1.5f, 1.7f, 1.9f, 0.2f, 0.1f, 2.3f,
                             2.8f, 3.3f, 3.5f, 3.8f, 4.0f, 4.3f, 4.5f, 4.8f, 5.0f};
// Maps to the first entry of SizeFactors, so the table's order is part of the data format: a new
// factor can only go at the end.
const WORD FirstScaleCode = 10001;

// The slots are used by number elsewhere: 2 and 3 are the idle animations of Tick, 7 to 9 the
// normal attacks of PickNormalAttack and 10 to 12 the casts of PerformCastInnerKungfu. ClearLooks
// writes these names back after an avatar look.
const TCHAR* const PlainAnims[13] = {TEXT("idle01"), TEXT("ready01"), TEXT("rest01"), TEXT("rest02"),
                                     TEXT("Hit01"),  TEXT("die01"),   TEXT("die02"),  TEXT("atk01"),
                                     TEXT("atk02"),  TEXT("atk03"),   TEXT("atks01"), TEXT("atks02"),
                                     TEXT("atks03")};
// The stances and attacks of an avatar-built NPC by its weapon class.
const TCHAR* const AvatarReady[3] = {TEXT("c005"), TEXT("c009"), TEXT("c017")};
// Rows are weapon classes, columns the attack number; SetAvatarAnims copies one row into the
// pawn's slots.
const TCHAR* const AvatarAttacks[3][3] = {{TEXT("E001"), TEXT("E007"), TEXT("F117")},
                                          {TEXT("G107"), TEXT("G109"), TEXT("G101")},
                                          {TEXT("H001"), TEXT("I139"), TEXT("I129")}};

// Actors the level took already are only forgotten.
void DestroyActor(AActor* Actor)
{
    Actor = ZkLiveActor(Actor);
    ZkDestroyActor(Actor);
}

// Destroys the avatar meshes attached to the actor, those attached to
// each first.
void DestroyAvatarMeshes(AActor* Actor)
{
    // The parts are collected before any is destroyed, because destroying an attached actor can
    // change Attached while it is being walked.
    TArray<AActor*> Parts;
    for (AActor* A : Actor->Attached)
        if (A && A->IsA(AZkAvatarMesh::StaticClass()))
            Parts.AddItem(A);
    for (AActor* Part : Parts)
    {
        DestroyAvatarMeshes(Part);
        DestroyActor(Part);
    }
}

AZkAvatarMesh* FirstAvatarMesh(AActor* Actor)
{
    for (AActor* A : Actor->Attached)
        if (AZkAvatarMesh* Part = Cast<AZkAvatarMesh>(A))
            return Part;
    return nullptr;
}

// The weapon class of an avatar-built NPC: 0 for the item kinds 10 and 78,
// 1 for 12, 80 or no weapon, else 2.
INT WeaponClass(const _ZK_ItemDataType* Weapon)
{
    if (!Weapon)
        return 1;
    const WORD Kind = Weapon->ItemType;
    return Kind == 10 || Kind == 78 ? 0 : (Kind == 12 || Kind == 80 ? 1 : 2);
}
} // namespace

FLOAT ZkNpcSizeFactor(WORD ScaleCode)
{
    // The subtraction is done in INT, so a code below the first goes negative and gives 1 instead
    // of wrapping round. Code 10008 gives index 7 and the factor 0.8; code 0 gives -10001 and so
    // 1.
    const INT i = static_cast<INT>(ScaleCode) - FirstScaleCode;
    return i >= 0 && i < static_cast<INT>(ARRAY_COUNT(SizeFactors)) ? SizeFactors[i] : 1.f;
}

// Needs NpcPawn to be set; AnimName is the read that answers NAME_None without one.
FName& FZkNpc::Anim(INT Index)
{
    return NpcPawn->AnimNames[Index];
}

// Takes off what the previous type put on, so that SpawnNpcMesh can dress the same pawn again. It
// also runs before the first spawn, when there is no pawn yet, hence the checks.
void FZkNpc::ClearLooks()
{
    ClearAllWeaponEmitter();
    for (AActor*& W : WeaponActor)
    {
        DestroyActor(W);
        W = nullptr;
    }
    for (INT i = SpEmitters.Num() - 1; i >= 0; i--)
        DestroyActor(SpEmitters(i));
    SpEmitters.Empty();
    // Only an avatar look has attached body meshes and may have replaced the animation names, so a
    // plain look is finished here.
    if (!bAvatarLook)
        return;
    if (Pawn)
        DestroyAvatarMeshes(Pawn);
    if (NpcPawn)
        for (INT i = 0; i < 13; i++)
            Anim(i) = FName(PlainAnims[i]);
    bAvatarLook = 0;
}

bool FZkNpc::DressSkeletalMesh()
{
    USkeletalMesh* Mesh = ZkLoadNpcMesh(ClientData->PackageName, sizeof(ClientData->PackageName),
                                        ClientData->MeshName, sizeof(ClientData->MeshName));
    if (!Mesh)
        return false;
    Pawn->SetMesh(Mesh);
    // The same bit that SetMove clears when it changes the movement names; it is cleared before
    // the update so that the new mesh's animations are taken up.
    Pawn->ZkAnimFlags &= ~0x10u;
    Pawn->UpdateMovementAnimation(0.f);
    return ZkDressVariantSkins(*Pawn, *Mesh, ClientData->SkinLetter);
}

void FZkNpc::DressAvatarLook()
{
    // Kind 1 takes the body type from the record; every other kind that gets here takes the own
    // player's, and keeps the old value while there is no role data.
    const BYTE Kind = ClientData->LookKind;
    FZkPlayer* Own = ZkGame::MyPlayer();
    if (Kind == 1)
        BodyType = ClientData->BodyType;
    else if (ZkGame::MyRoleData())
        BodyType = ZkGame::MyRoleData()->Lobby.BodyType();
    // The NPC carries the weapon the own player wears (and its type keeps it).
    if (Kind == 3 && Own)
        ClientData->WeaponItem = Own->WeaponID;
    // Set before the early return below, because ClearLooks needs the flag to undo the look
    // whether or not there is a mount.
    bAvatarLook = 1;
    const _ZK_ItemDataType* Mount = ZkNpc::Item(ClientData->LookParts[5]);
    if (!Mount)
        return;
    // The item's LifeSkill is read here as a size in percent. With 150, S is 1.5: a pawn of radius
    // 25 and height 40 becomes 37.5 by 60 and rises by 20, which keeps its underside where it was,
    // as the height is measured from the centre.
    const FLOAT S = Mount->LifeSkill * 0.01f;
    if (S != 1.f)
    {
        Pawn->Location.Z += (S - 1.f) * Pawn->CollisionHeight;
        Pawn->SetCollisionSize(Pawn->CollisionRadius * S, Pawn->CollisionHeight * S);
    }
}

void FZkNpc::SetAvatarAnims()
{
    FZkPlayer::InitNames();
    // Depends on WeaponData, so SpawnNpcMesh looks the weapon up before calling this. Without a
    // weapon the class is 1 and the ready stance "c009".
    const INT Class = WeaponClass(WeaponData);
    Anim(0) = FName(TEXT("rest"));
    Anim(1) = FName(AvatarReady[Class]);
    Anim(2) = Anim(3) = FName(TEXT("b002"));
    Anim(4) = FZkPlayer::HitName[0];
    Anim(5) = FZkPlayer::DieNames[0];
    Anim(6) = FZkPlayer::DieNames[1];
    // The cast slots 10 to 12 get the same names as the attack slots 7 to 9, so an avatar-built
    // NPC casts with its attack animations.
    for (INT i = 0; i < 3; i++)
        Anim(7 + i) = Anim(10 + i) = FName(AvatarAttacks[Class][i]);
}

// Settles the final collision from three sources: the layout's value, unless the type is
// overridden, then the type record's, then the default. A 0 counts as not given. It reads
// ScaleFactor and the pawn's current height, so it has to run after SetScaleFactor.
void FZkNpc::ApplyCollision()
{
    FZkEventMgr* Events = ZkNpc::Events();
    const WORD LayoutRadius = Events ? Events->GetNpcCollisionRadius(LayoutIndex, LayoutMember) : 0;
    const BYTE LayoutHeight = Events ? Events->GetNpcCollisionHeight(LayoutIndex, LayoutMember) : 0;
    FLOAT Radius = DefaultRadius;
    if (!NpcTypeOverride && LayoutRadius)
        Radius = LayoutRadius;
    else if (ClientData->CollisionRadius)
        Radius = ClientData->CollisionRadius;
    // Lasts only when neither the layout nor the type gives a height; otherwise the block below
    // overwrites it.
    if (ScaleFactor != 1.f)
        Pawn->CollisionHeight += 2.f * ScaleFactor;
    FLOAT H = 0.f;
    if (!NpcTypeOverride && LayoutHeight)
        H = LayoutHeight;
    else if (ClientData->CollisionHeight)
        H = ClientData->CollisionHeight;
    if (H != 0.f)
    {
        // The pawn moves up by the same amount the mesh pivot moves down, so the underside stays
        // on the ground and the mesh stays in place. Going from 40 to 60 raises Location.Z by 20
        // and lowers PrePivot.Z by 20.
        const FLOAT Rise = H - Pawn->CollisionHeight;
        Pawn->PrePivot.Z -= Rise;
        Pawn->Location.Z += Rise;
        Pawn->CollisionHeight = H;
    }
    Pawn->CollisionRadius = Radius;
    const bool bAllDefault = !ClientData->CollisionRadius && !ClientData->CollisionHeight && !LayoutRadius &&
                             !LayoutHeight && ScaleFactor == 1.f;
    if (!bAllDefault)
        Pawn->SetCollisionSize(Radius, Pawn->CollisionHeight);
}

void FZkNpc::SetNamePlate()
{
    FZkEventMgr* Events = ZkNpc::Events();
    FZkNpcMgr* Npcs = ZkGame::Npcs();
    FString Name;
    // An overridden type no longer matches the layout's name, so its name comes from the record's
    // NameID. The title below is taken from the layout in both cases.
    if (NpcTypeOverride)
        Name = Npcs ? Npcs->GetNameByID(ClientData->NameID) : FString();
    else if (Events)
        Name = Events->GetNpcName(LayoutIndex, LayoutMember);
    Pawn->ShowName = Name;
    // Measured again by the plate.
    Pawn->NameWidth = 0;
    if (NpcPawn)
        NpcPawn->TitleText = Events ? Events->GetNpcTitleName(LayoutIndex, LayoutMember) : FString();
}

// Gives the NPC the looks of Type, spawning the pawn the first time and redressing the existing
// one after that. Without a record it returns false with nothing changed; a failed spawn, mesh or
// skin also returns false, but by then NpcType and ClientData are already the new ones and the old
// looks are gone.
bool FZkNpc::SpawnNpcMesh(WORD Type, FVector Location, FRotator Rotation)
{
    guard(FZkNpc::SpawnNpcMesh);
    FZkNpcMgr* Npcs = ZkGame::Npcs();
    _ZK_NpcClientDataType* Record = Npcs ? Npcs->GetClientData(Type) : nullptr;
    if (!Record)
        return false;
    NpcType = Type;
    ClientData = Record;
    ClearLooks();
    if (!Pawn)
    {
        ULevel* Level = ZkNpc::Level();
        AActor* Spawned =
            Level ? Level->SpawnActor(AZkNpcPawn::StaticClass(), NAME_None, Location, Rotation, nullptr, 1)
                  : nullptr;
        NpcPawn = Cast<AZkNpcPawn>(Spawned);
        Pawn = NpcPawn;
        if (!Pawn)
            return false;
        NpcPawn->OwnerRole = this;
    }
    // A kind other than these three leaves both flags as they were, which matters for a pawn that
    // is used again.
    switch (ClientData->PawnFlagKind)
    {
    case _ZK_NpcClientDataType::PAWNFLAGS_Clear:
        Pawn->ZkGameFlags &= ~APawn::ZKGF_TypeFlag;
        break;
    case _ZK_NpcClientDataType::PAWNFLAGS_SetBoth:
        Pawn->ZkGameFlags |= APawn::ZKGF_TypeFlag;
        Pawn->ZkPawnFlags |= APawn::ZKPF_TypeFlag;
        break;
    case _ZK_NpcClientDataType::PAWNFLAGS_SetGameOnly:
        Pawn->ZkGameFlags |= APawn::ZKGF_TypeFlag;
        Pawn->ZkPawnFlags &= ~APawn::ZKPF_TypeFlag;
        break;
    }
    FZkEventMgr* Events = ZkNpc::Events();
    // The type's scale code is the fallback: a nonzero layout code replaces it unless the type is
    // overridden.
    WORD ScaleCode = ClientData->ModelScale;
    if (!NpcTypeOverride && Events)
        if (const WORD LayoutScale = Events->GetNpcModelScale(LayoutIndex, LayoutMember))
            ScaleCode = LayoutScale;
    ScaleFactor = 1.f;
    // Reverses the rise that an earlier look gave the pawn. One that had height 60 goes down by 20
    // to stand at the default 40, so repeated changes of type do not lift it step by step.
    Pawn->Location.Z -= Pawn->CollisionHeight - DefaultHeight;
    Pawn->CollisionRadius = DefaultRadius;
    Pawn->CollisionHeight = DefaultHeight;
    Pawn->PrePivot.Z = 0.f;
    if (ClientData->LookKind == 0)
    {
        if (!DressSkeletalMesh())
            return false;
    }
    else
        DressAvatarLook();
    // Assigned even when the item is not found, so that no weapon of the previous type remains for
    // SetAvatarAnims or a later SpawnNpcWeapon.
    WeaponData = ZkNpc::Item(ClientData->WeaponItem);
    if (WeaponData)
    {
        SpawnNpcWeapon(true);
        SpawnNpcWeapon(false);
    }
    // Comes after the mesh and the weapons, which were put on at the factor 1 set above, and
    // before ApplyCollision, which reads the result.
    SetScaleFactor(ZkNpcSizeFactor(ScaleCode), true);
    // With a LookParts[5] item the pawn keeps the plain animation names, as SetMove also does for
    // its walks.
    if (bAvatarLook && !ClientData->LookParts[5] && NpcPawn)
        SetAvatarAnims();
    PerformSetFightingStatus(bFighting != 0, 1);
    // A pawn that is dressed again keeps the controller it has; only one without gets a new one.
    if (!Pawn->Controller && Pawn->ControllerClass && Pawn->XLevel)
    {
        AActor* Made = Pawn->XLevel->SpawnActor(Pawn->ControllerClass, NAME_None, FVector(0, 0, 0),
                                                FRotator(0, 0, 0), nullptr, 1);
        if (AAIController* AI = Cast<AAIController>(Made))
        {
            Pawn->Controller = AI;
            AI->Pawn = Pawn;
        }
        Pawn->setPhysics(PHYS_Walking, nullptr, FVector(0, 0, 1));
    }
    SetNamePlate();
    ApplyCollision();
    if (ClientData->MoveKind == 2)
        Pawn->bIsWalking = 1;
    SpawnNpcSpEmitter(ClientData->MeshName);
    Pawn->CallEvent(FName(TEXT("RePlayerShadow")));
    return true;
    unguard;
}

// Puts the weapon's A model in the right hand (slot 0) or its B model in the left (slot 1). An
// actor already in the slot is reused and only dressed anew, so DressWeapon can swap weapons
// without clearing the slots first.
void FZkNpc::SpawnNpcWeapon(bool bRight)
{
    guard(FZkNpc::SpawnNpcWeapon);
    if (!WeaponData || !Pawn)
        return;
    const _ZK_ItemDataType& W = *WeaponData;
    const char* Package = bRight ? W.ModelPackageA : W.ModelPackageB;
    const char* MeshName = bRight ? W.ModelMeshA : W.ModelMeshB;
    const char Letter = static_cast<char>(bRight ? W.ModelVariantA : W.ModelVariantB);
    AActor*& Slot = WeaponActor[bRight ? 0 : 1];
    const FName Bone(bRight ? TEXT("wr01") : TEXT("wl01"));
    // A mesh name starting with '0' means the item has no model for this hand; the slot is left as
    // it is.
    if (MeshName[0] == '0')
        return;
    if (!Slot && Pawn->XLevel)
    {
        Slot = Pawn->XLevel->SpawnActor(AZkAvatarMesh::StaticClass(), NAME_None, FVector(0, 0, 0),
                                        FRotator(0, 0, 0), nullptr, 1);
        if (Slot && !bRight)
        {
            // Turned once, when the actor is made. With 65536 units to a full turn, these two
            // kinds are turned by half a circle and the others by a quarter.
            const EquipedWeaponType Kind = FZkPlayer::GetEWT(WeaponData);
            Slot->RelativeRotation = FRotator(0, Kind == EWT_Es || Kind == EWT_Dagger ? -32768 : -16384, 0);
        }
    }
    if (!Slot)
        return;
    // Set afresh on each call because the slot may be reused: the 0.8 below would otherwise add
    // up, from 0.8 to 0.64 on the second call.
    Slot->SetDrawScale3D(FVector(ScaleFactor, ScaleFactor, ScaleFactor));
    USkeletalMesh* Mesh = ZkLoadNpcMesh(Package, sizeof(W.ModelPackageA), MeshName, sizeof(W.ModelMeshA));
    if (!Mesh)
        return;
    Slot->SetMesh(Mesh);
    if (!ZkDressVariantSkins(*Slot, *Mesh, Letter))
        return;
    if (ClientData && ClientData->SmallWeapon == 1)
        Slot->SetDrawScale3D(Slot->DrawScale3D * 0.8f);
    // With a LookParts[5] item the hand bones are looked for on the first avatar mesh attached to
    // the pawn, not on the pawn itself.
    AActor* Holder = Pawn;
    if (ClientData && ClientData->LookParts[5])
        Holder = FirstAvatarMesh(Pawn);
    if (Holder && !Holder->AttachToBone(Slot, Bone))
    {
        DestroyActor(Slot);
        Slot = nullptr;
        return;
    }
    // For an item of rank 4 or more, levels 0 to 5 are moved up to 11 to 16, so level 3 is passed
    // as 14. Level 6 and above stay as they are.
    BYTE Level = ClientData ? ClientData->EnchantLevel : 0;
    if (W.Rank >= 4 && Level <= 5)
        Level += 11;
    SpawnWeaponEnchantEmitter(bRight ? 15 : 16, static_cast<BYTE>(W.EquipClass & 0xFF), Level,
                              static_cast<BYTE>(FZkPlayer::GetEWT(WeaponData)),
                              ClientData ? ClientData->SmallWeapon : 0, 0);
    unguard;
}

void FZkNpc::SpawnNpcSpEmitter(char*)
{
    CI_ZkEffectMgr* Effects = ZkNpc::Effects();
    if (!ClientData || !ClientData->SpEmitter || !Effects || !Pawn)
        return;
    // Kept in SpEmitters so that ClearLooks can destroy it when the type changes.
    if (AEmitter* Emitter = ZkNpc::SpawnPawnEmitter(*Effects, *Pawn, ClientData->SpEmitter, ScaleFactor))
        SpEmitters.AddItem(Emitter);
}

// Loads the meshes and skins that SpawnNpcMesh will ask for, without making any actor, and stops
// quietly at the first one of the body or right hand that fails. The type comes from the layout,
// not from an override.
void FZkNpc::PrecacheNpcResource(WORD LayoutIndex, WORD LayoutMember)
{
    guard(FZkNpc::PrecacheNpcResource);
    FZkEventMgr* Events = ZkNpc::Events();
    FZkNpcMgr* Npcs = ZkGame::Npcs();
    if (!Events || !Npcs)
        return;
    const _ZK_NpcClientDataType* Record =
        Npcs->GetClientData(Events->GetOriginNPC(LayoutIndex, static_cast<BYTE>(LayoutMember)));
    if (!Record)
        return;
    if (Record->LookKind == 0)
    {
        USkeletalMesh* Mesh = ZkLoadNpcMesh(Record->PackageName, sizeof(Record->PackageName),
                                            Record->MeshName, sizeof(Record->MeshName));
        if (!Mesh || !ZkLoadVariantSkins(*Mesh, Record->SkinLetter, nullptr))
            return;
    }
    const _ZK_ItemDataType* W = ZkNpc::Item(Record->WeaponItem);
    if (!W)
        return;
    if (W->ModelMeshA[0] != '0')
    {
        USkeletalMesh* Right =
            ZkLoadNpcMesh(W->ModelPackageA, sizeof(W->ModelPackageA), W->ModelMeshA, sizeof(W->ModelMeshA));
        if (!Right || !ZkLoadVariantSkins(*Right, static_cast<char>(W->ModelVariantA), nullptr))
            return;
    }
    if (USkeletalMesh* Left =
            ZkLoadNpcMesh(W->ModelPackageB, sizeof(W->ModelPackageB), W->ModelMeshB, sizeof(W->ModelMeshB)))
        ZkLoadVariantSkins(*Left, static_cast<char>(W->ModelVariantB), nullptr);
    unguard;
}
