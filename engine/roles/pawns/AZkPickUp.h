// A ground item: an item lying in the world, or flying onto its spot, into
// the own pawn or to another actor. The item manager spawns, ticks and
// destroys it; the actor animates its arrival, spins and shows a label with
// the item's name.
#pragma once

#include "Actor.h"

class UCanvas;

// How a ground item arrives.
enum EZkDropMode : INT
{
    DROP_Lying = 1,   // lies still
    DROP_Thrown = 2,  // flies in an arc from a source point to its spot
    DROP_Collect = 3, // bursts out, then flies into the own pawn
    DROP_ToActor = 4, // flies to a target actor
};

// The phase of a flight.
enum EZkDropPhase : INT
{
    DROPPHASE_Flying = 0,
    DROPPHASE_Collecting = 1,
    DROPPHASE_Settled = 2,
};

class ENGINE_API AZkPickUp : public AActor
{
    DECLARE_CLASS(AZkPickUp, AActor, Engine)
public:
    INT DropMode = DROP_Lying;
    DWORD GroundObjID = 0;   // the server's ID, 32-bit
    INT ItemID = 0;          // 0 makes the item untraceable
    UBOOL bTouchPending = 0; // the pick-up was asked for
    FLOAT ViewDistance = 0.f;
    FLOAT ScreenX = 0.f, ScreenY = 0.f, ScreenZ = 0.f; // the label point, set each frame
    FString LabelText;
    FLOAT LabelWidth = 0.f; // 0: measure again
    INT Weight = 0;
    FLOAT MotionTime = 0.f;
    // A start point, or in the arc flight the horizontal distance to cover
    // (X, Y) and the ground height (Z).
    FVector MotionBase;
    INT MotionPhase = DROPPHASE_Flying;
    AActor* AttachedActor = nullptr; // kept 5 units above the item
    FVector LandingSpot;
    AActor* TargetActor = nullptr;

    INT IsAPickUp() override { return 1; }
    void Tick(FLOAT DeltaSeconds) override;
    void PostRender(FLevelSceneNode* SceneNode, FRenderInterface* RI) override;
    INT ShouldTrace(AActor* SourceActor, DWORD TraceFlags) override;
    // Draws the yellow label over the item.
    void ShowInformation(UCanvas* Canvas);

private:
    // Ends the item: the collect effect at Point, then the manager destroys it.
    void Collected(const FVector& Point);
    // The flight to the target actor; false when the item ended.
    bool TickToActor(FLOAT T, FVector& Point);
    // The arc, the landing and the flight into the own pawn; false when the
    // item ended.
    bool TickFlight(FLOAT DeltaSeconds, FLOAT T, FVector& Point);
};
