/*
 * Makes a static mesh act as a water surface that pawns can wade through. The init event stores a
 * flag and runs InitFSHeight, which loads the effects and builds a height grid on the mesh. Tick
 * then turns frame time into fixed steps, and each step hands the actor's effects and a height
 * callback to the shared water code. The callback ends in GetFSPosHeight, which looks the pawn up
 * in the grid and sets its FluidState; until the grid exists it reports no water. Touch events
 * attach and detach waves separately from those steps.
 */
#include "render/AStaticMeshFSActor.h"

#include "Emitter.h"
#include "Mesh.h"
#include "Pawn.h"
#include "Sound.h"
#include "render/WaterEffects.h"
#include "world/editor/CI_ZKMapObjData.h"

#include <set>

IMPLEMENT_CLASS(AStaticMeshFSActor)

namespace
{
// Must stay above Registered, whose initialiser uses this name: statics in one source file are
// initialised from top to bottom.
const FName NAME_InitStaticMeshFSHeight(TEXT("InitStaticMeshFSHeight"));

// The grids this actor class made and owns; another owner's grid on a mesh
// (the editor's) is let go of, not freed.
// The grids made here; freed with the program, since a mesh keeps its grid
// as long as it lives.
struct FOwnedGrids
{
    // Being in this set is what marks a grid as owned here, so a grid must leave it before being
    // deleted elsewhere, or the destructor would free it twice.
    std::set<CI_ZKMapObjData*> Grids;
    ~FOwnedGrids()
    {
        for (CI_ZKMapObjData* Grid : Grids)
            delete Grid;
    }
};

std::set<CI_ZKMapObjData*>& OwnedGrids()
{
    static FOwnedGrids Owned;
    return Owned.Grids;
}

// A plain function for the water code to call back. The cast holds because UpdateSimulation passes
// this actor along with it.
void MeshPosHeight(AActor* Body, APawn* Pawn, FVector& Out)
{
    static_cast<AStaticMeshFSActor*>(Body)->GetFSPosHeight(Pawn, Out);
}
} // namespace

AStaticMeshFSActor::AStaticMeshFSActor()
{
    // Water lets actors through, and it ticks (the level's numbering walks
    // the actors after the static ones).
    bBlockActors = 0;
    bStatic = 0;
}

void AStaticMeshFSActor::Serialize(FArchive& Ar)
{
    // The references are serialized in this order after the base class's data; reordering them
    // would misread archives already saved.
    Super::Serialize(Ar);
    SerializeRef(Ar, WaterMoveEffect);
    SerializeRef(Ar, WaterDeepEffect);
    SerializeRef(Ar, WaterStandEffect);
    SerializeRef(Ar, WaterStepSound);
}

// The flag's address serves as the parameter block, which OnInitStaticMeshFSHeight reads back as a
// single BYTE.
void AStaticMeshFSActor::eventInitStaticMeshFSHeight(BYTE Flag)
{
    ProcessEvent(NAME_InitStaticMeshFSHeight, &Flag);
}

void AStaticMeshFSActor::InitFSHeight()
{
    guard(AStaticMeshFSActor::InitFSHeight);
    if (!StaticMesh || GIsEditor)
        return;
    // Comes before the grid is touched, so a failed load leaves an existing grid in place.
    if (!ZkWater::LoadWaterEffects({WaterMoveEffect, WaterDeepEffect, WaterStandEffect, WaterStepSound}))
        return;
    // The grid hangs on the mesh, not the actor: actors sharing a mesh share one grid, and each
    // later init replaces it.
    if (CI_ZKMapObjData* Old = StaticMesh->MapObjData)
    {
        // erase returns 1 only for a grid made here, so the delete skips foreign grids and the set
        // forgets the pointer in the same step.
        if (OwnedGrids().erase(Old))
            delete Old;
        StaticMesh->MapObjData = nullptr;
    }
    auto* Grid = new CI_ZKMapObjData(FColor(255, 0, 255, 255));
    OwnedGrids().insert(Grid);
    StaticMesh->MapObjData = Grid;
    MeshBounds = FBox();
    for (const FStaticMeshVertex& V : StaticMesh->VertexStream)
        MeshBounds += V.Position;
    // The bounds must cover all vertices before this call, as they set the grid's extent; the
    // heights are filled in afterwards.
    Grid->BuildStaticMeshFSMesh(MeshBounds.Min, MeshBounds.Max);
    Grid->BuildStaticMeshFSHeight(StaticMesh);
    SurfaceHeight = 0.f;
    // The box top in world space: a local top of 50 on an unturned, unscaled actor at Z 200 gives
    // 250.
    SurfaceHeight = LocalToWorld().TransformFVector(MeshBounds.Max).Z;
    ZkWater::ClampEffectScale(MoveEffectScale);
    ZkWater::ClampEffectScale(StandEffectScale);
    unguard;
}

void AStaticMeshFSActor::GetFSPosHeight(APawn* Pawn, FVector& Out)
{
    guard(AStaticMeshFSActor::GetFSPosHeight);
    const FVector Root = Pawn->GetRootLocation();
    // The no-water answer is written first, so each early return below leaves a point 3000 under
    // the pawn and a cleared FluidState.
    Out = FVector(0.f, 0.f, Root.Z - 3000.f);
    Pawn->FluidState = ZkWater::FS_None;
    CI_ZKMapObjData* Grid = StaticMesh ? StaticMesh->MapObjData : nullptr;
    FLOAT H = 0.f;
    // The grid is in mesh space, so the pawn's position is brought into it and the height found is
    // taken back to world space.
    if (!Grid || !Grid->GetHeight(WorldToLocal().TransformFVector(Root), H))
        return;
    const FLOAT Water = LocalToWorld().TransformFVector(FVector(0.f, 0.f, H)).Z;
    const BYTE State = ZkWater::DepthState(Water, Root.Z, Pawn->CollisionHeight);
    if (State == ZkWater::FS_None)
        return;
    // One unit above the surface: water at Z 120 gives 121.
    Out = FVector(Root.X, Root.Y, Water + 1.f);
    Pawn->FluidState = State;
    unguard;
}

// The step length is ignored; only the number of calls matters here.
void AStaticMeshFSActor::UpdateSimulation(FLOAT)
{
    guard(AStaticMeshFSActor::UpdateSimulation);
    if ((Level && Level->PhysicsDetailLevel == PDL_Low) || !WaterMoveEffect || !WaterStandEffect ||
        !StaticMesh)
        return;
    ZkWater::UpdateWaterEffects({this, FluidSurfaceFlag, WaterMoveEffect, WaterDeepEffect, WaterStandEffect,
                                 WaterStepSound, MoveEffectScale, StandEffectScale, &MeshPosHeight});
    unguard;
}

void AStaticMeshFSActor::Tick(FLOAT DeltaSeconds)
{
    // The engine's tick; an actor it took away makes no steps.
    Super::Tick(DeltaSeconds);
    if (bDeleteMe || !Level)
        return;
    // Water not drawn for over a second is skipped before time is added, so it has no backlog of
    // steps to catch up on when seen again.
    if (Level->TimeSeconds - LastRenderTime > 1.f)
        return;
    SimulationTime += DeltaSeconds;
    // With a step of zero or less the loop below would never bring the time down and would not
    // end.
    if (SimulationStep <= 0.f)
        return;
    // The remainder carries over: 0.12 s gathered at a step of 0.05 runs two steps and keeps 0.02.
    while (SimulationTime > SimulationStep)
    {
        UpdateSimulation(SimulationStep);
        SimulationTime -= SimulationStep;
    }
}

void AStaticMeshFSActor::execInitFSHeight(UObject* Self, void*)
{
    static_cast<AStaticMeshFSActor*>(Self)->InitFSHeight();
}

// Also serves Touch, so the parameter block of both events must begin with the other actor's
// pointer.
void AStaticMeshFSActor::execSetWaveAttachment(UObject* Self, void* Parms)
{
    guard(AStaticMeshFSActor::execSetWaveAttachment);
    ZkWater::AttachWaves(static_cast<AActor*>(Self), *static_cast<AActor**>(Parms));
    unguard;
}

void AStaticMeshFSActor::execDelWaveAttachment(UObject* Self, void* Parms)
{
    guard(AStaticMeshFSActor::execDelWaveAttachment);
    ZkWater::DetachWaves(static_cast<AActor*>(Self), *static_cast<AActor**>(Parms));
    unguard;
}

namespace
{
// The class's script, stood in natively: the number the map loader hands
// over is kept and the grid built; touches go to the wave natives.
void OnInitStaticMeshFSHeight(UObject* Self, void* Parms)
{
    auto* Water = static_cast<AStaticMeshFSActor*>(Self);
    // Stored before the grid event runs, so the flag is already set when InitFSHeight starts.
    Water->FluidSurfaceFlag = *static_cast<BYTE*>(Parms);
    Water->ProcessEvent(FName(TEXT("InitFSHeight")), nullptr);
}

// The initialiser runs at program start purely for its side effect of adding the events to the
// class; the value only gives it something to initialise.
const bool Registered = []
{
    UClass* Class = AStaticMeshFSActor::StaticClass();
    Class->AddEvent(FName(TEXT("InitFSHeight")), &AStaticMeshFSActor::execInitFSHeight);
    Class->AddEvent(FName(TEXT("SetWaveAttachment")), &AStaticMeshFSActor::execSetWaveAttachment);
    Class->AddEvent(FName(TEXT("DelWaveAttachment")), &AStaticMeshFSActor::execDelWaveAttachment);
    Class->AddEvent(NAME_InitStaticMeshFSHeight, &OnInitStaticMeshFSHeight);
    Class->AddEvent(FName(TEXT("Touch")), &AStaticMeshFSActor::execSetWaveAttachment);
    Class->AddEvent(FName(TEXT("UnTouch")), &AStaticMeshFSActor::execDelWaveAttachment);
    return true;
}();
} // namespace
