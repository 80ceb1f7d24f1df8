// The NPC's straight walks to the server's points, and its frame: the walk,
// the fight stance's time-out, the idle animations, the death timer, the
// speech and the facing.
#include "roles/npc/FZkNpc.h"

#include "Engine.h"
#include "roles/managers/NpcRecords.h"
#include "roles/player/FZkPlayer.h"
#include "roles/npc/NpcServices.h"
#include "roles/pawns/AZkNpcPawn.h"
#include "world/CI_ZKGameMapDataManager.h"

#include <cstdlib>

namespace
{
// A walk ends within this many units of its point.
const FLOAT ArrivalRadius = 10.f;
// The pawn is pushed this hard; its ground speed limits it.
const FLOAT PushSpeed = 60000.f;
// Counted in FightIdleTime, which each attack sets back to 0.
const FLOAT FightStanceSeconds = 6.f;
const FLOAT LeisureSeconds = 8.f;
const FLOAT DeathWaitSeconds = 2.f;
const FLOAT TouchTimerLimit = 1.5f;
const DWORD GroundTraceFlags = 0xDF;
const DWORD AnimNamesChanged = 0x10;

FVector Planar(FVector V)
{
    V.Z = 0.f;
    return V;
}

INT YawOf(const FVector& Direction)
{
    return Direction.Rotation().Yaw;
}
} // namespace

void FZkNpc::SetMove(WORD Speed, FVector Dest)
{
    guard(FZkNpc::SetMove);
    if (!Pawn)
        return;
    // Points from the destination back to the start. CheckMove compares it with the current offset
    // to notice when the pawn has passed the point.
    MoveStartOffset = Planar(Pawn->Location - Dest);
    const FLOAT S = static_cast<FLOAT>(Speed);
    Pawn->ZkAnimSpeed = S;
    Pawn->ZkMoveTarget = Dest;
    Pawn->bZkMoving = 1;
    FZkPlayer::InitNames();
    FName Name;
    FLOAT Rate = 1.f;
    const bool bPlainAvatar = bAvatarLook && (!ClientData || !ClientData->LookParts[5]);
    USkeletalMesh* Mesh = Cast<USkeletalMesh>(Pawn->Mesh);
    if (bKnockBack)
    {
        Name = FZkPlayer::KnockBackName;
        const FMeshAnimSeq* Seq = Mesh ? Mesh->GetAnimSeq(Name) : nullptr;
        // The rate makes the sequence last as long as the push. 300 units at speed 600 take 0.5 s;
        // 15 frames at 0.03334 s also last 0.5 s, so at draw scale 1 the rate is 1.
        const FLOAT Dist = (Pawn->Location - Dest).Size();
        if (Seq && Dist > 0.f && S > 0.f)
            Rate = Pawn->DrawScale3D.X / (Dist / S) * Seq->NumFrames * 0.03334f;
    }
    else if (bMoveEffect)
        Name = FZkPlayer::DazeName;
    else if (bPlainAvatar)
    {
        // Each factor is one over the speed at which the animation plays at its normal rate: 240
        // for running and 360 for the sprint.
        Name = Speed < 300 ? FZkPlayer::RunningNames[0] : FZkPlayer::SprintNames[0];
        Rate = Speed < 300 ? S * 0.004166667f : S * 0.0027777778f;
    }
    else if (Speed < 180 || Pawn->bIsWalking)
    {
        // The walk plays at rate 1 at speed 48 and the run below at 216. A pawn with bIsWalking,
        // set by SpawnNpcMesh for MoveKind 2, walks at any speed.
        Name = FName(TEXT("walk01"));
        Rate = S * 0.020833334f;
    }
    else
    {
        Name = FName(TEXT("run01"));
        Rate = S * 0.0046296297f;
    }
    Pawn->ZkMovementAnimRate = Rate;
    // The names are only replaced when they differ, so a new point in the middle of a walk does
    // not disturb the animation.
    if (Name != Pawn->ZkMovementAnims[0])
    {
        for (FName& Movement : Pawn->ZkMovementAnims)
            Movement = Name;
        Pawn->ZkAnimFlags &= ~AnimNamesChanged;
    }
    unguard;
}

void FZkNpc::CheckMove(FLOAT)
{
    if (!Pawn)
        return;
    const FVector D = Planar(Pawn->Location - Pawn->ZkMoveTarget);
    // The walk goes on while the pawn is still on the starting side of the point and outside the
    // arrival radius. Started at X 100 towards 0, the product at X 50 is 5000; at X -15 it is
    // -1500, so a pawn that overshot in one long frame has arrived too.
    if ((D | MoveStartOffset) > 0.f && D.Size() > ArrivalRadius)
    {
        FVector Push = (Pawn->ZkMoveTarget - Pawn->Location).SafeNormal() * PushSpeed;
        Push.Z = 0.f;
        Pawn->Velocity = Push;
        Pawn->Acceleration = Push;
        return;
    }
    // Tick calls this every frame; the flag lets the arrival below run once for each SetMove.
    if (!Pawn->bZkMoving)
        return;
    if (bMoveEffect)
    {
        bMoveEffect = 0;
        RemoveBodyEffect(FName(TEXT("L7706z")));
    }
    Pawn->bZkMoving = 0;
    Pawn->Velocity = FVector(0, 0, 0);
    Pawn->Acceleration = FVector(0, 0, 0);
    Pawn->ZkAnimSpeed = 0.f;
    Pawn->GroundSpeed = 0.f;
    // The server's height is not used: the pawn is set on the point at its own height and then
    // brought to the ground.
    Pawn->ZkMoveTarget.Z = Pawn->Location.Z;
    Pawn->SetLocation(Pawn->ZkMoveTarget);
    // Onto a floor below, or onto the terrain.
    FVector At = Pawn->Location;
    const FLOAT H = Pawn->CollisionHeight, R = Pawn->CollisionRadius;
    FCheckResult Hit;
    ULevel* Level = Pawn->XLevel;
    // SingleLineCheck returns 0 when something is hit, so this branch is the one with a floor. The
    // pawn's own box is swept from H above to 2 H below its centre, and the hit location is
    // already a centre; the terrain height is not, so H is added to it.
    if (Level && !Level->SingleLineCheck(Hit, Pawn, FVector(At.X, At.Y, At.Z - 2.f * H),
                                         FVector(At.X, At.Y, At.Z + H), GroundTraceFlags, FVector(R, R, H)))
        At.Z = Hit.Location.Z;
    else if (CI_ZKGameMapDataManager* Map = ZkGame::Map())
    {
        int Height = 0;
        Map->GetTerrainHeight(At, Height);
        At.Z = static_cast<FLOAT>(Height) + H;
    }
    Pawn->SetLocation(At);
}

void FZkNpc::StopMove()
{
    if (!Pawn)
        return;
    Pawn->bZkMoving = 0;
    Pawn->Velocity = FVector(0, 0, 0);
    Pawn->Acceleration = FVector(0, 0, 0);
}

void FZkNpc::Tick(FLOAT DeltaTime)
{
    guard(FZkNpc::Tick);
    FZkBaseRole::Tick(DeltaTime);
    CheckMove(DeltaTime);
    // A besieging NPC keeps its stance until PerformSetStopBesiege, and a dying one is not put
    // back to idle.
    if (bFighting && !bBesieging && !bDying)
    {
        FightIdleTime += DeltaTime;
        if (FightIdleTime > FightStanceSeconds)
            PerformSetFightingStatus(false, 0);
    }
    if (!Pawn)
        return;
    // The touch timer: a touch waits until the NPC has stood 1.5 s.
    if (Pawn->ZkTouchTime <= TouchTimerLimit)
        Pawn->ZkTouchTime += DeltaTime;
    const bool bBusy = Pawn->bZkMoving || bFighting || bPlayingAnim || bDying || bDazing || bKnockDown ||
                       bActivatingInnerKungfu;
    // Starting from a random 0 to 3 s instead of 0 keeps NPCs that fall idle together from moving
    // in step.
    if (bBusy)
        LeisureTime = static_cast<FLOAT>(std::rand() % 4);
    else
    {
        LeisureTime += DeltaTime;
        if (LeisureTime > LeisureSeconds)
        {
            LeisureTime = static_cast<FLOAT>(std::rand() % 4);
            // Once the time is up, about one chance in three plays an idle animation; otherwise
            // the wait simply starts again.
            if (std::rand() % 3 == 2 && Pawn->Mesh && NpcPawn)
            {
                UMeshInstance* Instance = Pawn->GetMeshInstance();
                // An idle animation that is still playing is not cut off by another.
                const FName Playing = Instance ? Instance->GetActiveAnimSequence(0) : NAME_None;
                if (Playing != Anim(2) && Playing != Anim(3))
                    Pawn->PlayAnim(std::rand() % 2 == 0 ? Anim(2) : Anim(3), 1.f, 0.1f, 0);
            }
        }
    }
    // 0 means that no death is being timed, so whoever starts the timer has to set it to something
    // else.
    if (DeathTime != 0.f)
    {
        DeathTime += DeltaTime;
        // The death waits no longer for the hits announced against it (once:
        // the queue goes on by itself after that).
        if (DeathTime > DeathWaitSeconds && BeHitCount)
        {
            BeHitCount = 0;
            CheckFightQueue();
        }
    }
    UpdateSpeech(DeltaTime);
    const FVector ToDest = Pawn->ZkMoveTarget - Pawn->Location;
    // The first case that applies decides the facing. A knocked-back NPC faces away from where it
    // is sent, and both forced moves also set Rotation, so it turns at once instead of gradually.
    if (bKnockBack)
    {
        Pawn->DesiredRotation.Yaw = YawOf(Pawn->Location - Pawn->ZkMoveTarget);
        Pawn->Rotation.Yaw = Pawn->DesiredRotation.Yaw;
    }
    else if (bMoveEffect)
    {
        Pawn->DesiredRotation.Yaw = YawOf(ToDest);
        Pawn->Rotation.Yaw = Pawn->DesiredRotation.Yaw;
    }
    else if ((Target.Kind == FTargetIndicator::TARGET_GroundPoint || Target.TargetActor) && !bDying)
    {
        // An NPC with a target does not turn towards its walk, since the last case below is not
        // reached. A ground point is an offset from the grid origin and is made a world position
        // first.
        if (Target.Kind == FTargetIndicator::TARGET_GroundPoint)
        {
            const FVector O = ZkNpc::GridOrigin();
            const FVector Point(O.X + Target.GroundX(), O.Y + Target.GroundY(), O.Z);
            Pawn->DesiredRotation.Yaw = YawOf(Point - Pawn->Location);
        }
        else if (Target.TargetActor != Pawn && (bActivatingInnerKungfu || bFaceTarget))
            Pawn->DesiredRotation.Yaw = YawOf(Target.TargetActor->Location - Pawn->Location);
    }
    else if (Pawn->bZkMoving)
        Pawn->DesiredRotation.Yaw = YawOf(ToDest);
    unguard;
}
