/*
 * Builds a player's body in the world, takes it down again, and passes changes of its looks on to
 * the actors it carries. The constructor stores pawn and look, has the body built and only then
 * connects the path movement and marks the pawn ready. The destructor undoes this in order:
 * co-mounting first, then the links from the pawn back to the player, then carried actors,
 * emitters and queued actions. Back armour and shield are actors of their own, so fade, alpha and
 * tint are repeated on them. Deletion goes through the role manager.
 */
#include "roles/player/FZkPlayer.h"

#include <cstring>

#include "Emitter.h"
#include "Level.h"
#include "Pawn.h"
#include "game/manager/ZkGame.h"
#include "items/ItemDataType.h"
#include "roles/ActorRemoval.h"
#include "roles/RoleWorld.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/pawns/AZkBasePawn.h"
#include "roles/pawns/ZkActors.h"
#include "roles/player/PlayerAvatarLoad.h"
#include "society/activity/FTzActivity.h"

namespace
{
bool BattleSuitForAll()
{
    return ZkGame::Activity() && ZkGame::Activity()->useBattleSuit();
}

// A player may outlive the level of its actors: those are only forgotten.
template <class T> void DestroyLive(T*& Actor)
{
    // The check has to come first: an actor that went with its level must not be touched, only its
    // pointer dropped.
    Actor = ZkLiveActor(Actor);
    ZkDestroyActor(Actor);
}

// The actor draws with the alpha and colour that the player's fade and tint
// give its pawn.
void FollowAlpha(AActor* Actor, bool bFade)
{
    if (!Actor)
        return;
    if (bFade)
        Actor->ZkActorFlags |= AActor::ZKF_AlphaDrawing;
    else
        Actor->ZkActorFlags &= ~AActor::ZKF_AlphaDrawing;
    // Drops the render data built under the old flag, so that the change shows.
    Actor->ClearRenderData();
}
} // namespace

FZkPlayer::FZkPlayer()
{
    InitNames();
}

// Pawn and Look must be set before the build, since the spawn methods receive only a place and a
// rotation.
FZkPlayer::FZkPlayer(_ZK_RoleBaseLook InLook, FVector Location, FRotator Rotation, bool bInDead,
                     APawn* InPawn)
{
    guard(FZkPlayer::FZkPlayer);
    InitNames();
    Pawn = InPawn;
    Look = InLook;
    bDead = bInDead ? 1 : 0;
    const bool bBuilt = BattleSuitForAll() ? SpawnBattleSuit(0, Location, Rotation)
                                           : SpawnSkeletalAvatarPawn(Location, Rotation);
    // A failed build leaves bPawnReady at 0 and PathMove without a pawn; callers have to check the
    // flag.
    if (!bBuilt)
        return;
    PathMove.SetPawn(Pawn);
    PathMove.SetKind(FZkPathMove::KIND_Player);
    bPawnReady = 1;
    unguard;
}

FZkPlayer::~FZkPlayer()
{
    guard(FZkPlayer::~FZkPlayer);
    // A player with passengers releases them. One that is co-mounting itself is taken off through
    // the role manager, at its pawn's place measured from the map's origin.
    if (CoMountCount)
        ClearPassengers();
    else if (bCoMounting && Passengers[0] && ZkGame::Roles() && Pawn)
    {
        const FVector Offset = Pawn->Location - ZkRoles::MapOrigin();
        ZkGame::Roles()->PlayerDisCoMount(RoleID, Passengers[0], WORD(INT(Offset.X)), WORD(INT(Offset.Y)), 0);
    }
    DestroyLive(DisappearActor);
    PathMove.SetPawn(nullptr);
    // The pawn itself is not destroyed here; only its ally flag goes, and what still points to the
    // pawn or the player is cleared.
    Pawn = ZkLiveActor(Pawn);
    if (Pawn)
    {
        ZkDestroyActor(Pawn->AllyFlagActor);
        ZkGame::PurgeSelectActor(Pawn);
        // The pawn's drawing reads OwnerRole, so it must not keep a deleted player. The comparison
        // leaves alone a pawn that already belongs to another one.
        if (AZkBasePawn* Own = Cast<AZkBasePawn>(Pawn); Own && Own->OwnerRole == this)
            Own->OwnerRole = nullptr;
    }
    // What is attached to the back armour goes before the armour itself.
    if (AZkAvatarMesh* Armor = ZkLiveActor(BackArmor))
        ZkDestroyAttached(Armor);
    DestroyLive(BackArmor);
    DestroyLive(Shield);
    for (AEmitter** Emitter : {&EquipEmitter, &KungfuStatusEmitters[0], &KungfuStatusEmitters[1], &PKEmitter,
                               &SitEmitter, &SpItemActor, &FightingPointEmitter, &ActionEmitter,
                               &CastEmitters[0], &CastEmitters[1], &CastEmitters[2]})
        DestroyLive(*Emitter);
    // Runs backwards so that a removal does not shift entries still to be visited. The queue owns
    // its records, so each is freed before its pointer goes.
    for (INT i = FightQueue.Num() - 1; i >= 0; i--)
    {
        ZkFreeFightQueueData(FightQueue(i));
        FightQueue.Remove(i);
    }
    unguard;
}

// Out must have room for six WORDs, which are written in this fixed order, with 0 for an empty
// place.
void FZkPlayer::GetAllEquipmentID(WORD* Out) const
{
    const WORD IDs[6] = {
        WeaponID,   EquipIDs[SAT_Hair], EquipIDs[SAT_Slot4], EquipIDs[SAT_UpperGarment], EquipIDs[SAT_Slot10],
        BackArmorID};
    std::memcpy(Out, IDs, sizeof(IDs));
}

EquipedWeaponType FZkPlayer::GetEWT(const _ZK_ItemDataType* Item)
{
    // The item kinds of each held weapon: the weapon's own and its wardrobe
    // costume's; every other kind is held as a stick.
    struct FWeaponKinds
    {
        WORD Weapon;
        WORD Costume;
        EquipedWeaponType Type;
    };
    static constexpr FWeaponKinds Kinds[] = {
        {10, 33, EWT_Blade}, {11, 34, EWT_Sword}, {12, 35, EWT_Fist}, {13, 36, EWT_Gun},
        {14, 37, EWT_Leg},   {15, 38, EWT_Orb},   {91, 96, EWT_Es},   {92, 97, EWT_Dagger},
    };
    if (!Item)
        return EWT_Unarmed;
    // Type 11 and its costume 34 both give EWT_Sword; a type in neither column falls through to
    // the stick.
    for (const FWeaponKinds& Row : Kinds)
        if (Item->ItemType == Row.Weapon || Item->ItemType == Row.Costume)
            return Row.Type;
    return EWT_Stick;
}

// ComboValues holds INTs, so the float's bits are copied unchanged; a plain conversion would turn
// 0.5 into 0. Until a factor is set it reads 0.
FLOAT FZkPlayer::GetSlowMotionFactor() const
{
    FLOAT Factor;
    std::memcpy(&Factor, &ComboValues[0], sizeof(Factor));
    return Factor;
}

void FZkPlayer::SetSlowMotionFactor(FLOAT Factor)
{
    std::memcpy(&ComboValues[0], &Factor, sizeof(Factor));
}

bool FZkPlayer::IsOwnPlayer() const
{
    return ZkGame::MyPlayer() == this;
}

// Only a game pawn keeps a stand animation; with another pawn, or none, the call does nothing.
void FZkPlayer::SetStandAnim(FName Sequence)
{
    if (AZkBasePawn* Own = Cast<AZkBasePawn>(Pawn))
        Own->StandAnim = Sequence;
}

FName FZkPlayer::GetStandAnim() const
{
    AZkBasePawn* Own = Cast<AZkBasePawn>(Pawn);
    return Own ? Own->StandAnim : NAME_None;
}

void FZkPlayer::Reborn()
{
    guard(FZkPlayer::Reborn);
    if (Pawn)
    {
        Pawn->ZkPawnFlags |= APawn::ZKPF_TypeFlag;
        Pawn->ZkGameFlags &= ~APawn::ZKGF_TypeFlag;
        Pawn->PlayAnim(DieNames[2], 1.f, 0.1f, 0);
    }
    // A sheathed weapon counts as unarmed, index 0; with a sword drawn it is IdleNames[2].
    SetStandAnim(bSheathed ? IdleNames[0] : IdleNames[CurEWT]);
    bDead = 0;
    RoleState = 0;
    unguard;
}

void FZkPlayer::ClearAnimAndFightingStatus()
{
    guard(FZkPlayer::ClearAnimAndFightingStatus);
    // Ends the action on channel 0 as if its animation had run out, before the stance is dropped.
    AnimEndNotify(0);
    PerformSetFightingStatus(false, 1);
    // Channel 12 is the upper body's; at alpha 0 it no longer covers the pose of channel 0.
    if (USkeletalMeshInstance* Instance =
            Pawn ? Cast<USkeletalMeshInstance>(Pawn->GetMeshInstance()) : nullptr)
        Instance->SetBlendAlphaEx(12, 0.f);
    unguard;
}

// Only queues the role ID, because the role manager owns the player; without a manager nothing
// happens.
void FZkPlayer::DeleteSelf()
{
    if (ZkGame::Roles())
        ZkGame::Roles()->EnqueuePlayerDeath(RoleID);
}

void FZkPlayer::SetSubFadeStatus(bool bFade)
{
    FollowAlpha(BackArmor, bFade);
    FollowAlpha(Shield, bFade);
}

void FZkPlayer::SetSubFadeAlphaValue(BYTE Alpha)
{
    for (AActor* Actor : {static_cast<AActor*>(BackArmor), static_cast<AActor*>(Shield)})
        if (Actor)
        {
            Actor->DrawAlpha = Alpha;
            Actor->ClearRenderData();
        }
}

// The colour is stored even when bOn is false; only the flag tells the two cases apart.
void FZkPlayer::SetSubTexColorMod(bool bOn, BYTE R, BYTE G, BYTE B)
{
    for (AActor* Actor : {static_cast<AActor*>(BackArmor), static_cast<AActor*>(Shield)})
    {
        if (!Actor)
            continue;
        if (bOn)
            Actor->ZkActorFlags |= AActor::ZKF_ColorMod;
        else
            Actor->ZkActorFlags &= ~AActor::ZKF_ColorMod;
        Actor->DrawColor = {R, G, B};
        Actor->ClearRenderData();
    }
}

void FZkPlayer::SetSubCoMount() {}

// Applies the present stance again without changing whether the player fights.
void FZkPlayer::SetSubDisCoMount()
{
    PerformSetFightingStatus(bFighting != 0, 1);
}
