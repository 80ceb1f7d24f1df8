// The player's frame: the base's update, the disappear effect and the walk,
// after-images, the fighting stance's time-out, the turned spine of an
// aiming player, speech, the rider's and passenger's animations, blinking
// and facing.
#include "roles/player/FZkPlayer.h"

#include "MeshInstance.h"
#include "Pawn.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "roles/player/WeaponRotations.h"
#include "items/ItemDataType.h"
#include "roles/FZkPhantomMgr.h"
#include "roles/RoleWorld.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/pawns/ZkActors.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
// These times are in seconds and are compared with timers that Tick's helpers advance by
// DeltaTime.
constexpr FLOAT FightingTimeOut = 6.f;
constexpr FLOAT PhantomInterval = 0.2f;
constexpr FLOAT SpineTwistHold = 0.2f;
constexpr FLOAT EyesOpenTime = 3.f;
constexpr FLOAT EyesClosedTime = 0.2f;
constexpr FLOAT FacePointTime = 0.5f;
const TCHAR* const SynthesizePage = TEXT("ZKGUI.JQ_Synthesize");

// Null for a missing actor, an actor without a mesh, or a mesh instance that is not skeletal, so
// callers need one test.
USkeletalMeshInstance* SkeletalInstance(AActor* Actor)
{
    return Actor && Actor->Mesh ? Cast<USkeletalMeshInstance>(Actor->GetMeshInstance()) : nullptr;
}

INT YawTowards(const FVector& From, const FVector& To)
{
    return (To - From).Rotation().Yaw;
}

// Height is ignored: points 3, 4 and 100 apart on the three axes are 5 apart here.
FLOAT Distance2D(const FVector& A, const FVector& B)
{
    const FVector D = A - B;
    return std::sqrt(D.X * D.X + D.Y * D.Y);
}
} // namespace

// Facing comes last, so it sees the movement and the target as the steps before it left them. The
// early return for the two sitting states also stops the eye and face timers, which go on from the
// same values once the player gets up.
void FZkPlayer::Tick(FLOAT DeltaTime)
{
    guard(FZkPlayer::Tick);
    FZkBaseRole::Tick(DeltaTime);
    UpdateDisappearEffect(DeltaTime);
    PathMove.CheckMove(DeltaTime);
    TickPhantoms(DeltaTime);
    TickFightingStance(DeltaTime);
    TickSpineTwist(DeltaTime);
    UpdateSpeech(DeltaTime);
    TickAnimFollowing();
    // Meditation and the third seat keep the eyes shut and the body still.
    if (SitStatus == ZST_Zazen || SitStatus == ZST_Seat3)
        return;
    TickBlinking(DeltaTime);
    TickFacing(DeltaTime);
    unguard;
}

// Leaves an after-image about every 0.2 s of movement. The timer stands still while the pawn does,
// and restarts at the full interval: with 0.05 s left, a 0.1 s frame adds one image and sets it
// back to 0.2. A long frame still adds just one.
void FZkPlayer::TickPhantoms(FLOAT DeltaTime)
{
    if (!Pawn || !Pawn->bZkMoving || !bMovingPhantom)
        return;
    PhantomTimer -= DeltaTime;
    if (PhantomTimer >= 0.f)
        return;
    PhantomTimer = PhantomInterval;
    if (ZkGame::Phantoms())
        ZkGame::Phantoms()->AddPhantom(Pawn, 0.8f, PhantomType(0));
}

// Counts the time spent fighting without a target. Having a target pauses the timer without
// clearing it; PerformSetFightingStatus clears it when the stance begins with tween mode 0 in the
// world.
void FZkPlayer::TickFightingStance(FLOAT DeltaTime)
{
    if (!bFighting || bDead || Target.ID != 0)
        return;
    FightingTimer += DeltaTime;
    if (FightingTimer <= FightingTimeOut)
        return;
    PerformSetFightingStatus(false, 0);
    FZkGUIDataMgr* GUI = ZkGame::Ui();
    if (IsOwnPlayer() && GUI && (GUI->UIUsingFlags & FZkGUIDataMgr::UIUSING_Synthesize) && ZkUi::Present())
        ZkUi::UpdatePage(SynthesizePage, 99);
}

// Turns the spine while a moving player casts or acts, holds the turn briefly, then releases it.
// Standing still counts as not aiming, so the hold begins then too.
void FZkPlayer::TickSpineTwist(FLOAT DeltaTime)
{
    USkeletalMeshInstance* Instance = SkeletalInstance(Pawn);
    if (!Instance)
        return;
    const FRotator Twist = GCastingSpineRotations[WeaponRotationIndex(BYTE(GenderRow()), SpineTwistColumn)];
    // Built from the pawn's current rotation every frame, so the spine follows when the pawn
    // turns.
    const FRotator Direction = Pawn->Rotation + Twist;
    const bool bAiming = (bActivatingInnerKungfu || ChannelKungfuID || bActionTwist) && !bActionNoTwist;
    if (bAiming && Pawn->bZkMoving)
    {
        // The direction is set by bone name the first time, or after the list was emptied. Later
        // frames overwrite entry 0 in place, which relies on the spine being the first entry.
        if (!bSpineTwist || !Instance->BoneDirections.Num())
        {
            Instance->SetBoneDirection(FName(TEXT("Bip01 Spine")), Direction, FVector(), 1.f, 1);
            bSpineTwist = 1;
        }
        else
            Instance->BoneDirections(0).Turn = Direction;
        return;
    }
    if (!bSpineTwist)
        return;
    // The twist is held a moment after the action, then let go.
    if (SpineTwistTimer < SpineTwistHold)
    {
        // With frames of 0.15 s the turn is held for two frames, to 0.15 and 0.30, and let go on
        // the third.
        SpineTwistTimer += DeltaTime;
        if (Instance->BoneDirections.Num())
            Instance->BoneDirections(0).Turn = Direction;
        return;
    }
    // Empties the whole list, so any other bone direction set on this instance goes as well.
    Instance->BoneDirections.Empty();
    bSpineTwist = 0;
    SpineTwistTimer = 0.f;
}

void FZkPlayer::TickAnimFollowing()
{
    USkeletalMeshInstance* PawnInstance = SkeletalInstance(Pawn);
    if (!PawnInstance)
        return;
    if ((MountAnimMode == 1 || MountAnimMode == 2) && RiderMesh)
        if (USkeletalMeshInstance* Rider = SkeletalInstance(RiderMesh))
        {
            // Mode 1 copies the pawn's channel 4 to the rider's channel 1; mode 2 also copies the
            // base channel. The counts are tested first because channel 4 needs at least five
            // channels.
            if (PawnInstance->Channels.Num() > 4 && Rider->Channels.Num() > 1)
                Rider->CopyAnimChannel(1, PawnInstance, 4);
            if (MountAnimMode == 2)
                Rider->CopyAnimChannel(0, PawnInstance, 0);
        }
    if (PassengerAnimMode != 1 && PassengerAnimMode != 2)
        return;
    // The driver is looked up by its role ID: a driver deleted first leaves
    // nothing to follow.
    FZkRoleMgr* Roles = ZkGame::Roles();
    FZkPlayer* Driver = Roles && Passengers[0] ? Roles->GetPlayerHashbyID(Passengers[0]) : nullptr;
    // A player that finds itself as the driver gets no instance, so it does not copy its own
    // channels.
    USkeletalMeshInstance* DriverInstance =
        Driver && Driver != this ? SkeletalInstance(Driver->Pawn) : nullptr;
    if (!DriverInstance)
        return;
    if (PawnInstance->Channels.Num() > 4 && DriverInstance->Channels.Num() > 4)
        PawnInstance->CopyAnimChannel(4, DriverInstance, 4);
    if (PassengerAnimMode == 2)
        PawnInstance->CopyAnimChannel(0, DriverInstance, 0);
}

void FZkPlayer::TickBlinking(FLOAT DeltaTime)
{
    // The timer runs on under a battle suit or in death, so the eyes can change in the first frame
    // after either ends.
    EyeTimer += DeltaTime;
    if (bWearingBattleSuit || bDead)
        return;
    if (bEyesOpen && EyeTimer > EyesOpenTime)
    {
        SetEyeState(false);
        EyeTimer = 0.f;
    }
    else if (!bEyesOpen && EyeTimer > EyesClosedTime)
    {
        SetEyeState(true);
        EyeTimer = 0.f;
    }
}

// Chooses what the player turns to, in this order: a forced move, the last face point or the walk
// when there is no target, a ground point, and last a target actor. FaceTimer is the time since
// FacePoint was last set.
void FZkPlayer::TickFacing(FLOAT DeltaTime)
{
    FaceTimer += DeltaTime;
    if (!Pawn)
        return;
    const FVector Here = Pawn->Location;
    if (bKnockBack || bMoveEffect)
    {
        // A knock-back slides backwards; a forced move faces where it goes.
        const INT Yaw =
            bKnockBack ? YawTowards(Pawn->ZkMoveTarget, Here) : YawTowards(Here, Pawn->ZkMoveTarget);
        // Both rotations are set, so the pawn snaps round at once; the other cases set the desired
        // yaw and leave the current one alone.
        Pawn->DesiredRotation.Yaw = Yaw;
        Pawn->Rotation.Yaw = Yaw;
        Pawn->ClearRenderData();
        return;
    }
    // The walk takes over the facing once the last face point is half a second old.
    auto FaceMoveDestination = [&]
    {
        if (FaceTimer >= FacePointTime && Pawn->bZkMoving)
            Pawn->DesiredRotation.Yaw = YawTowards(Here, Pawn->ZkMoveTarget);
    };
    AActor* TargetActor = Target.TargetActor;
    // Targeting oneself counts as having no target, as there is no direction to turn to.
    if (TargetActor == Pawn)
        TargetActor = nullptr;
    if ((!TargetActor && Target.Kind != FTargetIndicator::TARGET_GroundPoint) || bDead)
    {
        if (FaceTimer < FacePointTime)
            Pawn->DesiredRotation.Yaw = YawTowards(Here, FacePoint);
        else
            FaceMoveDestination();
        return;
    }
    if (!TargetActor)
    {
        // For a ground point the ID holds map coordinates, X in the low 16 bits and Y in the high
        // ones: 0x00200010 is X 16, Y 32 from the map's origin.
        const DWORD Packed = Target.ID;
        FacePoint = ZkRoles::MapOrigin() + FVector(FLOAT(Packed & 0xFFFF), FLOAT(Packed >> 16), 0.f);
        FaceTimer = 0.f;
        Pawn->DesiredRotation.Yaw = YawTowards(Here, FacePoint);
        return;
    }
    const bool bAiming = bActivatingInnerKungfu || ChannelKungfuID || bActionTwist;
    // A weapon whose LifeSkill is 100 reaches 250, the same as having no weapon data.
    const FLOAT Reach = WeaponData ? FLOAT(WeaponData->LifeSkill) + 150.f : 250.f;
    // A player who is not aiming looks at its target while fighting within reach; otherwise it
    // looks where it walks.
    if (!bAiming && (!bFighting || Distance2D(TargetActor->Location, Here) >= Reach))
    {
        FaceMoveDestination();
        return;
    }
    // Refreshed every frame, so the player keeps facing this spot for half a second after the
    // target is gone.
    FacePoint = TargetActor->Location;
    FaceTimer = 0.f;
    Pawn->DesiredRotation.Yaw = YawTowards(Here, FacePoint);
}
