// A pawn: an actor a controller possesses. Line checks, the end of an
// animation, the per-frame preparation before drawing and the turning towards
// the desired rotation each have a place for the game's part.
#pragma once

#include "Actor.h"

class ENGINE_API APawn : public AActor
{
    DECLARE_CLASS(APawn, AActor, Engine)
public:
    // --- The game's fields, placed before the pawn's own.
#if __has_include("widen/PawnFields.h")
#include "widen/PawnFields.h"
#endif
    // ---
    AController* Controller = nullptr;
    // The class of controller the pawn is given when it has none (an AI
    // controller unless a subclass says otherwise).
    UClass* ControllerClass = nullptr;
    INT Health = 100;
    FLOAT GroundSpeed = 440.f;
    FLOAT BaseEyeHeight = 0.f;
    UBOOL bIsWalking = 0;

    APawn();
    void Serialize(FArchive& Ar) override;
    INT IsAPawn() override
    {
        return 1;
    }
    APawn* GetAPawn() override
    {
        return this;
    }
    void Tick(FLOAT DeltaSeconds) override;
    void physWalking(FLOAT DeltaSeconds);
    // The game may refuse first; then pawns are hit by pawn and visibility
    // traces.
    INT ShouldTrace(AActor* SourceActor, DWORD TraceFlags) override;
    // A controller that handles "AnimEnd" gets it; otherwise the game's part
    // (by default the pawn's own "AnimEnd").
    void NotifyAnimEnd(INT Channel) override;
    // With a viewer and outside the editor, the game's part runs first.
    void PostRender(FLevelSceneNode* SceneNode, FRenderInterface* RI) override;
    // Turns towards DesiredRotation by RotationRate while bRotateToDesired.
    virtual void physicsRotation(FLOAT DeltaTime, FVector OldVelocity);
    virtual AActor* GetVehicleBase()
    {
        return nullptr;
    }
    // --- The game's virtual slots, appended after the pawn's own.
#if __has_include("widen/PawnSlots.h")
#include "widen/PawnSlots.h"
#endif
    // ---

    UBOOL IsHumanControlled();
    UBOOL IsLocallyControlled();
    // The movement animation: a pawn whose animations are not set up (the
    // flag 0x10 of its animation flags clear: a new mesh or new names) is
    // set up again, the flag raised; a moving one then loops its first
    // movement animation on channel 0 at its movement rate. A pawn set up
    // already keeps what it plays.
    void UpdateMovementAnimation(FLOAT DeltaSeconds);

    // The game's parts (ENGINE_GAME_HOOK defaults: refuse nothing, raise the
    // pawn's "AnimEnd", nothing, keep the engine's step).
    UBOOL GameRefusesTrace(AActor* SourceActor, DWORD TraceFlags);
    void GameNotifyAnimEnd(INT Channel);
    void GamePostRender(FLevelSceneNode* SceneNode, FRenderInterface* RI);
    void GameRotationStep(FLOAT DeltaTime, FRotator& DeltaRot);
};

// Turns Current towards Desired by at most DeltaRate (rotation units).
ENGINE_API INT fixedTurn(INT Current, INT Desired, INT DeltaRate);
