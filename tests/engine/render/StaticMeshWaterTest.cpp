// Static-mesh water: the height grid built from the mesh and shared by the
// actors of that mesh, the water height, and the fixed-step ticking that
// makes the effect steps only while the actor is drawn.
#include "WaterFixture.h"

#include "world/editor/CI_ZKMapObjData.h"

TEST_F(WaterFixture, TheGridIsBuiltFromTheMeshAndTheHeightIsItsTopInTheWorld)
{
    AStaticMeshFSActor* Pool = AddPool();
    EXPECT_TRUE(Pool->IsAStaticMeshFSActor());
    EXPECT_FALSE(Fluid->IsAStaticMeshFSActor());
    EXPECT_EQ(Pool->MeshBounds.Min, FVector(-100, -100, 5));
    EXPECT_EQ(Pool->MeshBounds.Max, FVector(100, 100, 5));
    EXPECT_FLOAT_EQ(Pool->SurfaceHeight, -0.5f) << "the top of the mesh in the world";
    CI_ZKMapObjData* Grid = PoolMesh->MapObjData;
    ASSERT_NE(Grid, nullptr);
    EXPECT_EQ(Grid->GetHeightColor(), FColor(255, 0, 255, 255));
    FLOAT H = 0.f;
    EXPECT_TRUE(Grid->GetHeight(FVector(0, 0, 0), H));
    EXPECT_NEAR(H, 5.5f, 1e-3f);
    EXPECT_NE(Pool->WaterMoveEffect, nullptr);
    EXPECT_NE(Pool->WaterStepSound, nullptr);

    // A second actor of the same mesh builds the grid again (here from the
    // mesh raised by 10), and the first uses the new grid.
    for (FStaticMeshVertex& V : PoolMesh->VertexStream)
        V.Position.Z += 10.f;
    auto* Second = Spawn<AStaticMeshFSActor>(FVector(500, 0, -5.5f));
    Second->StaticMesh = PoolMesh;
    Second->InitFSHeight();
    FVector Out;
    Place(Own, 20.f);
    Pool->GetFSPosHeight(Own, Out);
    EXPECT_EQ(Own->FluidState, ZkWater::FS_Shallow);
    EXPECT_NEAR(Out.Z, 11.f, 1e-3f);
    Place(Own, 20.f, 500.f, 0.f);
    Second->GetFSPosHeight(Own, Out);
    EXPECT_NEAR(Out.Z, 11.f, 1e-3f);
    EXPECT_FLOAT_EQ(Pool->SurfaceHeight, -0.5f) << "the first keeps its own height";
}

TEST_F(WaterFixture, WithoutAMeshOrInTheEditorNoGridIsBuilt)
{
    auto* Bare = Spawn<AStaticMeshFSActor>();
    Bare->InitFSHeight();
    EXPECT_EQ(Bare->WaterMoveEffect, nullptr);
    FVector Out;
    Place(Own, 10.f);
    Bare->GetFSPosHeight(Own, Out);
    EXPECT_EQ(Own->FluidState, ZkWater::FS_None);

    Bare->StaticMesh = PoolMesh = FlatMesh(5.f);
    GIsEditor = 1;
    Bare->InitFSHeight();
    GIsEditor = 0;
    EXPECT_EQ(PoolMesh->MapObjData, nullptr);
}

// SimulationStep 0.1: a frame of 0.35 s makes three steps and keeps 0.05 s.
TEST_F(WaterFixture, TheTickMakesTheStepsDueAndCarriesTheRest)
{
    AStaticMeshFSActor* Pool = AddPool();
    Pool->FluidSurfaceFlag = 4;
    Touch(Own, Pool);
    Place(Own, 10.f);
    Pool->LastRenderTime = Level->GetLevelInfo()->TimeSeconds;
    Pool->Tick(0.35f);
    EXPECT_NEAR(Pool->SimulationTime, 0.05f, 1e-4f);
    EXPECT_EQ(Own->FluidSurfaceFlag, 4);
    EXPECT_EQ(EffectName(Own->StandWaterEmitter), "Water_Static");
    Pool->Tick(0.04f);
    EXPECT_NEAR(Pool->SimulationTime, 0.09f, 1e-4f) << "no step yet";

    // Not drawn for more than a second: no steps, the effects stay.
    Level->GetLevelInfo()->TimeSeconds += 1.5f;
    AEmitter* Ring = Own->StandWaterEmitter;
    Place(Own, 10.f, 30.f, 30.f);
    Pool->Tick(0.35f);
    EXPECT_NEAR(Pool->SimulationTime, 0.09f, 1e-4f);
    EXPECT_EQ(Own->StandWaterEmitter, Ring);
    EXPECT_EQ(Ring->Location, FVector(0, 0, 1));

    // A step that is not positive runs nothing.
    Pool->LastRenderTime = Level->GetLevelInfo()->TimeSeconds;
    Pool->SimulationStep = 0.f;
    Pool->Tick(0.35f);
    EXPECT_EQ(Ring->Location, FVector(0, 0, 1));
}

TEST_F(WaterFixture, TheEffectStepDoesNothingAtLowDetailOrWithoutItsEffects)
{
    AStaticMeshFSActor* Pool = AddPool();
    Touch(Own, Pool);
    Place(Own, 10.f);
    Level->GetLevelInfo()->PhysicsDetailLevel = PDL_Low;
    Pool->UpdateSimulation(0.1f);
    EXPECT_EQ(Own->StandWaterEmitter, nullptr);
    Level->GetLevelInfo()->PhysicsDetailLevel = PDL_High;
    Pool->WaterStandEffect = nullptr;
    Pool->UpdateSimulation(0.1f);
    EXPECT_EQ(Own->StandWaterEmitter, nullptr);
    Pool->WaterStandEffect = Pool->WaterDeepEffect;
    Pool->UpdateSimulation(0.1f);
    EXPECT_NE(Own->StandWaterEmitter, nullptr);
}
