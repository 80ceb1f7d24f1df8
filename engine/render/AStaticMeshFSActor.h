// Static-mesh water: a static mesh whose surface is water. It does not
// ripple; the pawns that stand or walk in it get the same effects as in a
// fluid surface, at the height of a grid built from the mesh (the mesh's map
// object data, shared by every actor of that mesh).
#pragma once

#include "WorldActors.h"

class ENGINE_API AStaticMeshFSActor : public AStaticMeshActor
{
    DECLARE_CLASS(AStaticMeshFSActor, AStaticMeshActor, Engine)
public:
    // Three properties only the script uses.
    INT ScriptProperties[3] = {};
    // The box of the mesh's vertices in its own space (set by InitFSHeight).
    FBox MeshBounds;
    // Time gathered towards the next effect step, and the steps' interval.
    FLOAT SimulationTime = 0.f;
    FLOAT SimulationStep = 0.1f;
    // As the fluid surface's: effect classes and the own pawn's footsteps.
    UClass* WaterMoveEffect = nullptr;
    FLOAT MoveEffectScale = 1.f;
    UClass* WaterDeepEffect = nullptr;
    class USound* WaterStepSound = nullptr;
    UClass* WaterStandEffect = nullptr;
    FLOAT StandEffectScale = 1.f;
    // The water body's number (1..255) and its world height (the top of
    // MeshBounds).
    BYTE FluidSurfaceFlag = 0;
    FLOAT SurfaceHeight = 0.f;

    AStaticMeshFSActor();
    void Serialize(FArchive& Ar) override;
    INT IsAStaticMeshFSActor() override { return 1; }
    // Line checks pass through the water to the ground under it.
    INT ShouldTrace(AActor*, DWORD) override { return 0; }
    // The actor's tick, then the effect steps due, at SimulationStep each,
    // unless the actor was not drawn for more than a second.
    void Tick(FLOAT DeltaSeconds) override;

    // Raises the script event that numbers the water body.
    void eventInitStaticMeshFSHeight(BYTE Flag);
    // Builds the height grid from the mesh and takes the water's height.
    void InitFSHeight();
    // The water point under the pawn (Out); writes the pawn's FluidState.
    void GetFSPosHeight(APawn* Pawn, FVector& Out);
    // One effect step (the interval is not used).
    void UpdateSimulation(FLOAT DeltaTime);

    // The script natives.
    static void execInitFSHeight(UObject* Self, void* Parms);
    static void execSetWaveAttachment(UObject* Self, void* Parms);
    static void execDelWaveAttachment(UObject* Self, void* Parms);
};
