/*
 * Builds an NPC from its layout or a given type, frees the actors it owns, and carries out the
 * hooks through which the base role fades, tints, scales, mounts and previews it. The constructor
 * settles the type and hands over to SpawnNpcMesh, with bPawnReady keeping the outcome. An NPC
 * built like a player avatar has meshes attached to its pawn, and the fade and tint hooks reach
 * those through one shared walk; they do nothing for an NPC with a single mesh. The pawn and its
 * NPC point at each other, so the destructor breaks that link while leaving the pawn itself to the
 * base class.
 */
#include "roles/npc/FZkNpc.h"

#include "Engine.h"
#include "game/manager/ZkGame.h"
#include "roles/ActorRemoval.h"
#include "events/FZkEventMgr.h"
#include "game/manager/GameGlobals.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/npc/NpcServices.h"
#include "roles/player/FZkPlayer.h"
#include "roles/pawns/AZkNpcPawn.h"
#include "roles/pawns/ZkActors.h"

#include <cstdlib>

bool FZkNpc::DestructorFlag = false;

namespace FZkNpcLocal
{
// Actors the level took already are only forgotten.
void DestroyActor(AActor* Actor)
{
    Actor = ZkLiveActor(Actor);
    ZkDestroyActor(Actor);
}

// The avatar meshes on an actor and on those meshes, for the parts of an
// avatar-built NPC.
template <class F> void ForAvatarMeshes(AActor* Pawn, F&& Each)
{
    // The walk goes two levels deep, to the pawn's parts and the parts on those, and passes over
    // actors without a mesh. The callback must not attach or detach anything, since the lists are
    // being walked. The pawn itself is not visited.
    if (!Pawn)
        return;
    for (AActor* A : Pawn->Attached)
        if (AZkAvatarMesh* Part = Cast<AZkAvatarMesh>(A); Part && Part->Mesh)
        {
            Each(*Part);
            for (AActor* B : Part->Attached)
                if (AZkAvatarMesh* Sub = Cast<AZkAvatarMesh>(B); Sub && Sub->Mesh)
                    Each(*Sub);
        }
}
} // namespace FZkNpcLocal

FZkNpc::FZkNpc(DWORD InNpcID, WORD InLayoutIndex, WORD InLayoutMember, FVector Location, FRotator Rotation,
               WORD InNpcType)
{
    guard(FZkNpc::FZkNpc);
    // Starts at 0, 1, 2 or 3, chosen at random.
    LeisureTime = static_cast<FLOAT>(std::rand() % 4);
    NpcID = InNpcID;
    RoleID = InNpcID;
    LayoutIndex = InLayoutIndex;
    LayoutMember = static_cast<BYTE>(InLayoutMember);
    // The argument is one above the type so that 0 can mean "use the layout": 5 stores type 4.
    NpcTypeOverride = InNpcType ? static_cast<WORD>(InNpcType - 1) : 0;
    FZkEventMgr* Events = ZkNpc::Events();
    NpcMode = Events ? Events->GetNPCMode(LayoutIndex, LayoutMember) : 0;
    // The override goes before the layout's type. Without an event manager and an override the
    // type is 0.
    const INT Type =
        NpcTypeOverride ? NpcTypeOverride : (Events ? Events->GetOriginNPC(LayoutIndex, LayoutMember) : 0);
    // Types beyond the type table build nothing.
    bPawnReady =
        Type >= 0 && Type < MAX_NPC_TYPES && SpawnNpcMesh(static_cast<WORD>(Type), Location, Rotation);
    unguard;
}

FZkNpc::~FZkNpc()
{
    guard(FZkNpc::~FZkNpc);
    // The selection must let go of the pawn while it still exists, because the base destructor
    // takes it after this one.
    if (Pawn)
        ZkGame::PurgeSelectActor(Pawn);
    for (INT i = SpEmitters.Num() - 1; i >= 0; i--)
        FZkNpcLocal::DestroyActor(SpEmitters(i));
    SpEmitters.Empty();
    FZkNpcLocal::DestroyActor(HintActor);
    HintActor = nullptr;
    FZkNpcLocal::DestroyActor(ActivationEmitter);
    ActivationEmitter = nullptr;
    // Entries still queued are freed here, since the queue owns them.
    FreeFightQueue();
    // The pawn may have been given to another NPC through SetPawnOwner; its link is cleared only
    // when it still points here.
    if (NpcPawn && NpcPawn->OwnerRole == this)
        NpcPawn->OwnerRole = nullptr;
    unguard;
}

WORD FZkNpc::GetNpcRadius() const
{
    return ClientData ? ClientData->CollisionRadius : 0;
}

WORD FZkNpc::GetNpcType() const
{
    return ClientData ? ClientData->TypeID : 0;
}

BYTE FZkNpc::GetNpcRank() const
{
    return ClientData ? ClientData->Rank : 0;
}

BYTE FZkNpc::GetNpcSt() const
{
    return ClientData ? ClientData->St : 0;
}

// Null is allowed and leaves the pawn without an owner.
void FZkNpc::SetPawnOwner(FZkNpc* Npc)
{
    if (NpcPawn)
        NpcPawn->OwnerRole = Npc;
}

void FZkNpc::SubCreateTargetSpinnyAvatar(AActor* Actor)
{
    if (!Actor)
        return;
    // An NPC with a single mesh needs no dressing, so the preview actor only loops the pawn's idle
    // animation.
    if (!bAvatarLook)
    {
        if (NpcPawn)
            Actor->LoopAnim(NpcPawn->AnimNames[0], 1.f, 0.f, 0);
        return;
    }
    // For this kind of look the weapon follows the player's own. It is written into the type
    // record that ClientData points to, not into a field of this NPC.
    if (ClientData && ClientData->LookKind == 3 && ZkGame::MyPlayer())
        ClientData->WeaponItem = ZkGame::MyPlayer()->WeaponID;
}

// Nothing is freed here, so the NPC is still valid on return. The role ID stands in when NpcID is
// 0.
void FZkNpc::DeleteSelf()
{
    if (FZkNpcMgr* Npcs = ZkGame::Npcs())
        Npcs->EnqueueNpcDeath(NpcID ? NpcID : RoleID);
}

void FZkNpc::SetSubFadeStatus(bool bFade)
{
    if (!bAvatarLook)
        return;
    FZkNpcLocal::ForAvatarMeshes(Pawn,
                                 [&](AActor& Part)
                                 {
                                     Part.ZkActorFlags =
                                         bFade ? (Part.ZkActorFlags | AActor::ZKF_AlphaDrawing)
                                               : (Part.ZkActorFlags & ~AActor::ZKF_AlphaDrawing);
                                     // The flag change comes with fresh render data;
                                     // SetSubFadeAlphaValue changes the alpha alone and keeps it.
                                     Part.ClearRenderData();
                                 });
}

void FZkNpc::SetSubFadeAlphaValue(BYTE Alpha)
{
    if (bAvatarLook)
        FZkNpcLocal::ForAvatarMeshes(Pawn, [&](AActor& Part) { Part.DrawAlpha = Alpha; });
}

void FZkNpc::SetSubTexColorMod(bool bOn, BYTE R, BYTE G, BYTE B)
{
    if (!bAvatarLook)
        return;
    FZkNpcLocal::ForAvatarMeshes(Pawn,
                                 [&](AActor& Part)
                                 {
                                     Part.ZkActorFlags = bOn ? (Part.ZkActorFlags | AActor::ZKF_ColorMod)
                                                             : (Part.ZkActorFlags & ~AActor::ZKF_ColorMod);
                                     // The colour is stored even when bOn is false; the flag
                                     // decides whether it is used.
                                     Part.DrawColor.R = R;
                                     Part.DrawColor.G = G;
                                     Part.DrawColor.B = B;
                                 });
}

// Moves the weapons from the pawn's hands to the rider's, on bones of the same names.
// SetSubDismount moves them back.
void FZkNpc::SetSubMount()
{
    if (!RiderMesh)
        return;
    if (WeaponActor[0])
        RiderMesh->AttachToBone(WeaponActor[0], FName(TEXT("wr01")));
    if (WeaponActor[1])
        RiderMesh->AttachToBone(WeaponActor[1], FName(TEXT("wl01")));
}

void FZkNpc::SetSubDismount()
{
    if (Pawn)
    {
        if (WeaponActor[0])
            Pawn->AttachToBone(WeaponActor[0], FName(TEXT("wr01")));
        if (WeaponActor[1])
            Pawn->AttachToBone(WeaponActor[1], FName(TEXT("wl01")));
    }
    // The stance is performed again with its present value, now that the weapons hang on the pawn.
    PerformSetFightingStatus(bFighting != 0, 1);
}

// An NPC carries no passengers.
void FZkNpc::SetSubCoMount() {}

void FZkNpc::SetSubDisCoMount() {}

// The argument is ignored and the ScaleFactor member is used, so that must be set before the call.
void FZkNpc::SetSubScaleFactor(FLOAT)
{
    const FVector Scale(ScaleFactor, ScaleFactor, ScaleFactor);
    if (bAvatarLook)
        FZkNpcLocal::ForAvatarMeshes(Pawn, [&](AActor& Part) { Part.SetDrawScale3D(Scale); });
    if (!WeaponData)
        return;
    // A small weapon gets 0.8 of the NPC's size: a ScaleFactor of 1.5 gives 1.2.
    const FLOAT Weapon = ScaleFactor * (ClientData && ClientData->SmallWeapon == 1 ? 0.8f : 1.f);
    for (AActor* W : WeaponActor)
        if (W)
            W->SetDrawScale3D(FVector(Weapon, Weapon, Weapon));
    // The effects take the plain ScaleFactor, without the small weapon's 0.8.
    for (AEmitter* E : WeaponEnchantEmitter)
        if (E)
            E->SetEmitterScale(ScaleFactor);
    for (AEmitter* E : BodyEffectEmitters)
        if (E)
            E->SetEmitterScale(ScaleFactor);
}
