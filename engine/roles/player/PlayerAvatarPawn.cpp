// A player's pawn and its whole-body forms: the bone-only skeleton of the
// gender with the default body parts drawn on it, the one-mesh battle suit
// and the robot. Each keeps the posture the player is in.
#include "roles/player/FZkPlayer.h"

#include "Controller.h"
#include "Engine.h"
#include "Level.h"
#include "MeshInstance.h"
#include "game/hooks/EngineEventNames.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "roles/pawns/AZkBasePawn.h"
#include "roles/player/PlayerAvatarLoad.h"

#include <cstdio>

namespace
{
// The body parts the skeleton starts with, in the order they are built; the
// trait follows when the look has one.
const SkeletalAvatarType DefaultBody[] = {SAT_Hair,   SAT_Face,         SAT_UpperGarment,
                                          SAT_Gloves, SAT_LowerGarment, SAT_Shoes};

// The seated postures other than meditation, from 257 on.
const TCHAR* const SeatAnims[] = {TEXT("a029"), TEXT("a039"), TEXT("a041")};

void SetStandAnim(APawn* Pawn, FName Anim)
{
    if (AZkBasePawn* Own = Cast<AZkBasePawn>(Pawn))
        Own->StandAnim = Anim;
}

USkeletalMeshInstance* SkeletalInstance(AActor* Actor)
{
    return Actor ? Cast<USkeletalMeshInstance>(Actor->GetMeshInstance()) : nullptr;
}

// The player's pawn, spawned when it has none.
bool SpawnBasePawn(FZkPlayer& P, FVector Location, FRotator Rotation)
{
    APawn*& Pawn = P.Pawn;
    if (Pawn)
        return true;
    ULevel* Level = ZkGame::Level();
    if (!Level)
        return false;
    // Players may stand in one another: the server places them.
    AActor* Spawned =
        Level->SpawnActor(AZkBasePawn::StaticClass(), NAME_None, Location, Rotation, nullptr, 1);
    Pawn = Spawned ? Spawned->GetAPawn() : nullptr;
    if (!Pawn && Spawned)
        Level->DestroyActor(Spawned);
    return Pawn != nullptr;
}

// The posture the player was in plays on the new body.
void RestorePosture(FZkPlayer& P)
{
    APawn* Pawn = P.Pawn;
    if (P.bDead)
    {
        Pawn->PlayAnim(FZkPlayer::DieNames[1], 1.f, 0.f, 0);
        SetStandAnim(Pawn, FZkPlayer::DieNames[1]);
        return;
    }
    FName Seat = NAME_None;
    if (P.SitStatus == ZST_Zazen)
    {
        // A school outside the five plays no school animation.
        if (P.School >= 1 && P.School <= 5)
            Seat = FZkPlayer::ZazenNames[P.School - 1][1];
    }
    else if (P.SitStatus >= ZST_Seat1 && P.SitStatus <= ZST_Seat3)
        Seat = FName(SeatAnims[P.SitStatus - ZST_Seat1]);
    if (P.SitStatus != ZST_Stand)
    {
        if (Seat != NAME_None)
        {
            Pawn->LoopAnim(Seat, 1.f, 0.1f, 0);
            SetStandAnim(Pawn, Seat);
        }
        return;
    }
    if (P.bActivatingInnerKungfu)
        P.PerformCancelActInnerKungfu();
    else if (P.ChannelKungfuID)
        P.PerformStopChannelKungfu(1);
    else
    {
        const BYTE bWasPlaying = P.bPlayingAnim;
        P.bPlayingAnim = 0;
        P.PerformSetFightingStatus(P.bFighting != 0, 1);
        P.bPlayingAnim = bWasPlaying;
    }
}

// A pawn without a controller gets one of its class.
void GiveController(APawn* Pawn)
{
    if (Pawn->Controller || !Pawn->XLevel)
        return;
    UClass* Class = Pawn->ControllerClass ? Pawn->ControllerClass : AAIController::StaticClass();
    AActor* Spawned = Pawn->XLevel->SpawnActor(Class, NAME_None, FVector(), FRotator(), nullptr, 1);
    AAIController* Controller = Cast<AAIController>(Spawned);
    if (!Controller)
    {
        if (Spawned)
            Pawn->XLevel->DestroyActor(Spawned);
        return;
    }
    Pawn->Controller = Controller;
    Controller->Pawn = Pawn;
    Pawn->setPhysics(PHYS_Walking, nullptr, FVector(0, 0, 1));
}

// What every body form gets once its mesh is on the pawn.
void ReadyBodyForm(FZkPlayer& P, bool bRestorePosture)
{
    APawn* Pawn = P.Pawn;
    if (bRestorePosture)
    {
        Pawn->ZkAnimFlags &= ~DWORD(0x10);
        Pawn->UpdateMovementAnimation(0.f);
        P.SetBlendParams(false, true);
        // The sheathing channels move the arms from the shoulders.
        if (USkeletalMeshInstance* Instance = SkeletalInstance(Pawn))
        {
            Instance->SetBlendParams(13, 0.f, 0.f, 0.f, FName(TEXT("Bip01 R Clavicle")));
            Instance->SetBlendParams(14, 0.f, 0.f, 0.f, FName(TEXT("Bip01 L Clavicle")));
        }
        P.bSheatheWholeBody = 0;
        RestorePosture(P);
    }
    GiveController(Pawn);
    if (P.SitStatus == ZST_Zazen || P.SitStatus == ZST_Seat3)
        P.SetEyeState(false);
    if (P.BoneScaleStatus)
        P.SetBoneScaleStatus(P.BoneScaleStatus);
    Pawn->CallEvent(ENGINE_RePlayerShadow);
}
} // namespace

bool FZkPlayer::SpawnSkeletalAvatarPawn(FVector Location, FRotator Rotation)
{
    guard(FZkPlayer::SpawnSkeletalAvatarPawn);
    if (!SpawnBasePawn(*this, Location, Rotation))
        return false;
    ZkEnsurePartSlots(Pawn);
    // A running inner or channelled art keeps its animation across the new
    // skeleton.
    const bool bKeepChannels = bActivatingInnerKungfu || ChannelKungfuID;
    TArray<FAnimChannel> Kept;
    if (bKeepChannels)
        if (USkeletalMeshInstance* Old = SkeletalInstance(Pawn))
            Kept = Old->Channels;
    USkeletalMesh* Skeleton = ZkLoadSkeletalMesh(ZkAvatarNames::SkeletonPackage(Look.Gender), "BodyBone");
    if (!Skeleton)
        return false;
    Pawn->SetMesh(Skeleton);
    Pawn->Skins.Empty();
    if (bKeepChannels)
    {
        if (USkeletalMeshInstance* New = SkeletalInstance(Pawn))
            New->Channels = Kept;
        ReadyBodyForm(*this, false);
    }
    else
        ReadyBodyForm(*this, true);
    for (SkeletalAvatarType Slot : DefaultBody)
        if (!SpawnSkeletalAvatarPart(0, Slot, false))
            return false;
    if (Look.Trait && !SpawnSkeletalAvatarPart(0, SAT_Trait, false))
        return false;
    return true;
    unguard;
}

bool FZkPlayer::SpawnBattleSuit(BYTE SuitKind, FVector Location, FRotator Rotation)
{
    guard(FZkPlayer::SpawnBattleSuit);
    BattleSuitKind = SuitKind;
    bWearingBattleSuit = 1;
    if (!SpawnBasePawn(*this, Location, Rotation))
        return false;
    ZkEnsurePartSlots(Pawn);
    std::string Package, Mesh;
    if (SuitKind)
    {
        char Numbered[16];
        std::snprintf(Numbered, sizeof(Numbered), "cu11%d_k", SuitKind - 1);
        Mesh = Numbered;
        Package = Look.Gender ? "egg_k" : "egm_k";
    }
    else
    {
        Mesh = "cu060_k";
        Package = Look.Gender ? "DG010_k" : "DM010_k";
    }
    USkeletalMesh* Suit = ZkLoadSkeletalMesh(Package, Mesh);
    if (!Suit)
    {
        SpawnSkeletalAvatarPawn(Location, Rotation);
        return false;
    }
    Pawn->SetMesh(Suit);
    Pawn->Skins.Empty();
    ReadyBodyForm(*this, true);
    return true;
    unguard;
}

bool FZkPlayer::SpawnRobot(WORD InRobotID, FVector, FRotator)
{
    guard(FZkPlayer::SpawnRobot);
    RobotID = InRobotID;
    if (!Pawn)
        return false;
    USkeletalMesh* Robot = ZkLoadSkeletalMesh("ro00_k", "ro001_k");
    if (!Robot)
        return false;
    Pawn->SetMesh(Robot);
    Pawn->Skins.Empty();
    const char Colour = static_cast<char>('0' + (InRobotID & 0xFF));
    for (UMaterial* Listed : Robot->Materials)
    {
        UMaterial* Skin = Listed ? ZkLoadMaterial(ZkPackageOf(Listed),
                                                  ZkAvatarNames::ReplaceChar(ZkAnsiName(Listed), 6, Colour))
                                 : nullptr;
        if (!Skin)
            return false;
        Pawn->Skins.AddItem(Skin);
    }
    Pawn->LoopAnim(FName(TEXT("idle01")), 1.f, 0.1f, 0);
    Pawn->CallEvent(ENGINE_RePlayerShadow);
    return true;
    unguard;
}
