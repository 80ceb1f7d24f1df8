/*
 * Moves, turns and animates a pawn and answers traces against it. Tick runs the parent's tick,
 * then the flat walk, then the turn, which takes each axis through fixedTurn. The walk sets
 * Velocity, which the movement animation later reads to tell whether the pawn moves. The game's
 * part has its say along the way: it may refuse a trace, change the turning step, or take an
 * animation's end that the controller does not handle.
 */
#include "Pawn.h"
#include "Controller.h"
#include "SceneNode.h"

IMPLEMENT_CLASS(APawn)

INT fixedTurn(INT Current, INT Desired, INT DeltaRate)
{
    if (DeltaRate == 0)
        return Current & 0xFFFF;
    INT Result = Current & 0xFFFF;
    Current = Result;
    Desired &= 0xFFFF;
    if (Current > Desired)
    {
        // Less than half a turn apart, the direct way is the shorter one; otherwise the turn
        // crosses zero. From 65000 to 500 with a rate of 4096, the gap is 64500, so Result grows
        // by Min(1036, 4096) to 66036, which the final mask wraps to 500. Min keeps the turn from
        // overshooting, and Abs lets a negative rate turn towards the goal too.
        if (Current - Desired < 32768)
            Result -= Min(Current - Desired, Abs(DeltaRate));
        else
            Result += Min(Desired + 65536 - Current, Abs(DeltaRate));
    }
    else
    {
        if (Desired - Current < 32768)
            Result += Min(Desired - Current, Abs(DeltaRate));
        else
            Result -= Min(Current + 65536 - Desired, Abs(DeltaRate));
    }
    return Result & 0xFFFF;
}

APawn::APawn()
{
    DrawType = DT_Mesh;
    // Pawns of the game's levels walk (the script classes' default).
    Physics = PHYS_Walking;
    bCollideActors = 1;
    bBlockActors = 1;
    bBlockPlayers = 1;
    // Water ripples and rings under the game's pawns (their script default).
    bWaterEffects = 1;
    RotationRate = FRotator(4096, 20000, 3072);
    ControllerClass = AAIController::StaticClass();
}

void APawn::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    SerializeRef(Ar, Controller);
}

void APawn::Tick(FLOAT DeltaSeconds)
{
    // Taken before the parent's tick and the walk can change Velocity, so an override of
    // physicsRotation gets the velocity the tick began with.
    FVector OldVelocity = Velocity;
    Super::Tick(DeltaSeconds);
    // The parent's tick may have destroyed the pawn, which must then neither move nor turn.
    if (bDeleteMe)
        return;
    if (Physics == PHYS_Walking)
        physWalking(DeltaSeconds);
    physicsRotation(DeltaSeconds, OldVelocity);
}

// Walking: the pawn goes where its acceleration points at its ground speed
// and stops when nothing pushes it. The ground's height is the game's (its
// map data), so the walk is flat here.
void APawn::physWalking(FLOAT DeltaSeconds)
{
    FVector Push = Acceleration;
    Push.Z = 0.f;
    if (Push.IsZero() || GroundSpeed <= 0.f)
    {
        Velocity = FVector();
        return;
    }
    // Only the direction of the push counts, not its strength: (3, 4, 0) at a ground speed of 440
    // gives a velocity of (264, 352, 0).
    Velocity = Push.SafeNormal() * GroundSpeed;
    SetLocation(Location + Velocity * DeltaSeconds);
}

INT APawn::ShouldTrace(AActor* SourceActor, DWORD TraceFlags)
{
    if (GameRefusesTrace(SourceActor, TraceFlags))
        return 0;
    // Tested before the pawn flag, so a blocking trace passes a pawn that does not block actors
    // even when it asks for pawns.
    if ((TraceFlags & TRACE_Blocking) && !bBlockActors)
        return 0;
    return (TraceFlags & TRACE_Pawns) || ((TraceFlags & TRACE_Visible) && !bHidden);
}

void APawn::NotifyAnimEnd(INT Channel)
{
    static const FName NAME_AnimEnd(TEXT("AnimEnd"));
    if (Controller && Controller->IsProbing(NAME_AnimEnd))
    {
        Controller->CallEvent(NAME_AnimEnd, &Channel);
        return;
    }
    GameNotifyAnimEnd(Channel);
}

void APawn::PostRender(FLevelSceneNode* SceneNode, FRenderInterface* RI)
{
    if (SceneNode && SceneNode->ViewActor && !GIsEditor)
        GamePostRender(SceneNode, RI);
}

void APawn::physicsRotation(FLOAT DeltaTime, FVector)
{
    FRotator DeltaRot(appRound(RotationRate.Pitch * DeltaTime), appRound(RotationRate.Yaw * DeltaTime),
                      appRound(RotationRate.Roll * DeltaTime));
    // The step goes by reference, so the game can alter it before it is used, and the call comes
    // even when bRotateToDesired is off.
    GameRotationStep(DeltaTime, DeltaRot);
    if (!bRotateToDesired)
        return;
    FRotator NewRotation = Rotation;
    NewRotation.Yaw = fixedTurn(Rotation.Yaw, DesiredRotation.Yaw, DeltaRot.Yaw);
    NewRotation.Pitch = fixedTurn(Rotation.Pitch, DesiredRotation.Pitch, DeltaRot.Pitch);
    NewRotation.Roll = fixedTurn(Rotation.Roll, DesiredRotation.Roll, DeltaRot.Roll);
    if (NewRotation != Rotation)
        SetRotation(NewRotation);
}

void APawn::UpdateMovementAnimation(FLOAT)
{
    const DWORD AnimsSetUp = 0x10;
    if (ZkAnimFlags & AnimsSetUp)
        return;
    // Raised before the movement test, so a pawn standing still now starts no loop here until the
    // flag is cleared again.
    ZkAnimFlags |= AnimsSetUp;
    const bool bMoving = bZkMoving || Velocity.Size2D() > 0.f;
    if (bMoving && ZkMovementAnims[0] != NAME_None)
        LoopAnim(ZkMovementAnims[0], ZkMovementAnimRate, 0.1f, 0);
}

UBOOL APawn::IsHumanControlled()
{
    return Controller && Controller->IsAPlayerController();
}

UBOOL APawn::IsLocallyControlled()
{
    APlayerController* PC = Controller ? Controller->GetAPlayerController() : nullptr;
    return PC && PC->Player;
}
