// Water bodies and the pawns in them: how deep a pawn stands in a fluid
// surface and in static-mesh water, which body a pawn belongs to, the
// effects and wet steps of the effect step, the "RippleEffect" setting, the
// ripple update, and the lowest physics detail.
#include "WaterFixture.h"

#include "game/manager/FZkGameMgr.h"

#include <cstring>

namespace
{
using ZkWater::FS_Deep;
using ZkWater::FS_None;
using ZkWater::FS_Shallow;

struct FDepthCase
{
    FLOAT RootZ; // the water lies at 0
    BYTE State;
};
// Collision height 44: shallow down to 39.6 above the water, deep up to 26.4
// below it.
const FDepthCase DepthCases[] = {
    {10.f, FS_Shallow}, {39.f, FS_Shallow}, {40.f, FS_None},  {0.f, FS_Deep},
    {-20.f, FS_Deep},   {-26.f, FS_Deep},   {-30.f, FS_None},
};
} // namespace

TEST_F(WaterFixture, BothBodiesTellTheDepthUnderThePawnAndTheWaterPoint)
{
    AStaticMeshFSActor* Pool = AddPool();
    for (const FDepthCase& Case : DepthCases)
    {
        Place(Own, Case.RootZ, 30.f, -20.f);
        FVector FromFluid, FromPool;
        Fluid->GetFSPosHeight(Own, FromFluid);
        EXPECT_EQ(Own->FluidState, Case.State) << "fluid, root at " << Case.RootZ;
        Pool->GetFSPosHeight(Own, FromPool);
        EXPECT_EQ(Own->FluidState, Case.State) << "mesh, root at " << Case.RootZ;
        const FVector Expected =
            Case.State ? FVector(30.f, -20.f, 1.f) : FVector(0.f, 0.f, Case.RootZ - 3000.f);
        EXPECT_EQ(FromFluid, Expected) << Case.RootZ;
        EXPECT_NEAR(FromPool.Z, Expected.Z, 1e-3f) << Case.RootZ;
    }
}

TEST_F(WaterFixture, OutsideEitherGridThereIsNoWater)
{
    AStaticMeshFSActor* Pool = AddPool();
    FVector Out;
    // The fluid grid spans 216 units; the mesh 200.
    for (FLOAT X : {-140.f, 140.f, 400.f})
    {
        Place(Own, 10.f, X, 0.f);
        Fluid->GetFSPosHeight(Own, Out);
        EXPECT_EQ(Own->FluidState, FS_None) << X;
        Pool->GetFSPosHeight(Own, Out);
        EXPECT_EQ(Own->FluidState, FS_None) << X;
        EXPECT_FLOAT_EQ(Out.Z, 10.f - 3000.f);
    }
}

TEST_F(WaterFixture, TheFluidPointIsInterpolatedInItsCellAndScaled)
{
    // Cell (4, 4) lies around the origin: its corners at -12 and +12.
    TArray<FLOAT>& Heights = Fluid->LatestVerts ? Fluid->Verts1 : Fluid->Verts0;
    Heights(4 * 10 + 4) = 0.f;
    Heights(4 * 10 + 5) = 4.f;
    Heights(5 * 10 + 4) = 8.f;
    Heights(5 * 10 + 5) = 12.f;
    Fluid->FluidHeightScale = 2.f;
    // A quarter into the cell in X, half in Y: (1 + 4) * 2 = 10.
    Place(Own, 20.f, -6.f, 0.f);
    FVector Out;
    Fluid->GetFSPosHeight(Own, Out);
    EXPECT_EQ(Own->FluidState, FS_Shallow);
    EXPECT_FLOAT_EQ(Out.Z, 11.f);
}

TEST_F(WaterFixture, InitialisationLoadsTheEffectsByNameAndKeepsTheScalesInRange)
{
    EXPECT_EQ(EffectName(nullptr), "");
    ASSERT_NE(Fluid->WaterMoveEffect, nullptr);
    EXPECT_EQ(appToAnsi(*Fluid->WaterMoveEffect->GetPathName()), "ZkEffect.Water_Move");
    EXPECT_EQ(appToAnsi(*Fluid->WaterDeepEffect->GetPathName()), "ZkEffect.Water_Static");
    EXPECT_EQ(Fluid->WaterStandEffect, Fluid->WaterDeepEffect);
    ASSERT_NE(Fluid->WaterStepSound, nullptr);
    EXPECT_EQ(appToAnsi(*Fluid->WaterStepSound->GetPathName()), "WaterRippleSound.FootstepWater1");

    Fluid->MoveEffectScale = 0.01f;
    Fluid->StandEffectScale = 50.f;
    Fluid->SurfaceHeight = 7.f;
    Fluid->Init();
    EXPECT_FLOAT_EQ(Fluid->MoveEffectScale, 0.1f);
    EXPECT_FLOAT_EQ(Fluid->StandEffectScale, 10.f);
    EXPECT_EQ(Fluid->SurfaceHeight, 0.f);

    // Without the sound the initialisation stops before the scales.
    Fluid->WaterStepSound->Rename(TEXT("Gone"));
    GContent.Empty();
    auto* Dry = Spawn<AFluidSurfaceInfo>(FVector(0, 0, -5000));
    Dry->MoveEffectScale = 0.01f;
    Dry->Init();
    EXPECT_NE(Dry->WaterStandEffect, nullptr);
    EXPECT_EQ(Dry->WaterStepSound, nullptr);
    EXPECT_FLOAT_EQ(Dry->MoveEffectScale, 0.01f);
}

// The own pawn walks into shallow water, goes deep, comes back, stops and
// stands, then leaves the water.
TEST_F(WaterFixture, TheOwnPawnSplashesWalksWetChangesDepthAndStandsInARing)
{
    Touch(Own, Fluid);
    Own->bZkMoving = 1;
    Place(Own, 10.f);
    Fluid->UpdateSimulation(0.1f);
    EXPECT_EQ(Own->FluidSurfaceFlag, Fluid->FluidSurfaceFlag);
    EXPECT_EQ(EffectName(Own->MoveWaterEmitter), "Water_Move");
    EXPECT_EQ(Own->MoveWaterEmitter->Location, FVector(0, 0, 1));
    EXPECT_EQ(SoundName(Own), "") << "the footsteps start with the next step";
    Fluid->UpdateSimulation(0.1f);
    EXPECT_EQ(SoundName(Own), "WaterRippleSound.FootstepWater1");

    AEmitter* Shallow = Own->MoveWaterEmitter;
    Place(Own, -10.f, 24.f, 0.f);
    Fluid->UpdateSimulation(0.1f);
    EXPECT_EQ(EffectName(Own->MoveWaterEmitter), "Water_Static") << "deep water";
    EXPECT_EQ(Own->MoveWaterEmitter->Location, FVector(24, 0, 1));
    EXPECT_TRUE(Shallow->AutoDestroy) << "the splash was killed";
    Place(Own, 10.f);
    Fluid->UpdateSimulation(0.1f);
    EXPECT_EQ(EffectName(Own->MoveWaterEmitter), "Water_Move") << "shallow again";

    // Stopping ends the splash and the steps at once; the ring follows.
    Own->bZkMoving = 0;
    Fluid->UpdateSimulation(0.1f);
    EXPECT_EQ(Own->MoveWaterEmitter, nullptr);
    EXPECT_EQ(Own->StandWaterEmitter, nullptr);
    EXPECT_EQ(SoundName(Own), "");
    Fluid->UpdateSimulation(0.1f);
    EXPECT_EQ(EffectName(Own->StandWaterEmitter), "Water_Static");
    Place(Own, 10.f, 12.f, 12.f);
    Fluid->UpdateSimulation(0.1f);
    EXPECT_EQ(Own->StandWaterEmitter->Location, FVector(12, 12, 1)) << "the ring follows";

    // Walking off again: the ring goes, the splash comes a step later.
    Own->bZkMoving = 1;
    Fluid->UpdateSimulation(0.1f);
    EXPECT_EQ(Own->StandWaterEmitter, nullptr);
    EXPECT_EQ(Own->MoveWaterEmitter, nullptr);
    Fluid->UpdateSimulation(0.1f);
    EXPECT_EQ(EffectName(Own->MoveWaterEmitter), "Water_Move");

    // Out of the water everything stops.
    Fluid->UpdateSimulation(0.1f);
    ASSERT_NE(Own->AmbientSound, nullptr);
    Place(Own, 100.f);
    Fluid->UpdateSimulation(0.1f);
    EXPECT_EQ(Own->MoveWaterEmitter, nullptr);
    EXPECT_EQ(Own->AmbientSound, nullptr);
}

TEST_F(WaterFixture, EffectScalesOtherThanOneAreGivenToTheEffects)
{
    Fluid->MoveEffectScale = 2.f;
    Touch(Own, Fluid);
    Own->bZkMoving = 1;
    Place(Own, 10.f);
    Fluid->UpdateSimulation(0.1f);
    ASSERT_NE(Own->MoveWaterEmitter, nullptr);
    ASSERT_EQ(Own->MoveWaterEmitter->Emitters.Num(), 1);
    EXPECT_FLOAT_EQ(Own->MoveWaterEmitter->Emitters(0)->AccumulatedScale, 2.f);
    // At exactly 1 the effect keeps its own size.
    Own->bZkMoving = 0;
    Fluid->UpdateSimulation(0.1f);
    Fluid->UpdateSimulation(0.1f);
    ASSERT_NE(Own->StandWaterEmitter, nullptr);
    EXPECT_FLOAT_EQ(Own->StandWaterEmitter->Emitters(0)->AccumulatedScale, 1.f);
}

TEST_F(WaterFixture, TheRippleSettingDecidesWhoGetsEffects)
{
    APawn* Other = Spawn<APawn>(FVector(0, 0, 1000));
    Other->CollisionHeight = 44.f;
    Touch(Own, Fluid);
    Touch(Other, Fluid);
    Place(Own, 10.f);
    Place(Other, 10.f, 24.f, 0.f);
    Other->bZkMoving = Own->bZkMoving = 1;
    Fluid->UpdateSimulation(0.1f);
    Fluid->UpdateSimulation(0.1f);
    EXPECT_NE(Own->MoveWaterEmitter, nullptr);
    EXPECT_EQ(Other->MoveWaterEmitter, nullptr) << "setting 1: the own pawn only";
    EXPECT_EQ(Other->AmbientSound, nullptr);
    EXPECT_EQ(Other->FluidSurfaceFlag, 0) << "not even claimed";

    Mgr->UserSetting.RippleEffect = 0;
    Own->MoveWaterEmitter = nullptr;
    Fluid->UpdateSimulation(0.1f);
    EXPECT_EQ(Own->MoveWaterEmitter, nullptr) << "setting 0: nobody";

    // A pawn without water effects, or a projectile, is passed over.
    Mgr->UserSetting.RippleEffect = 1;
    Own->bWaterEffects = 0;
    Fluid->UpdateSimulation(0.1f);
    EXPECT_EQ(Own->MoveWaterEmitter, nullptr);
}

TEST_F(WaterFixture, TheRippleUpdateTakesOneEffectAStepThenEffectsComeBack)
{
    Touch(Own, Fluid);
    Place(Own, 10.f);
    Own->bZkMoving = 1;
    Fluid->UpdateSimulation(0.1f);
    // Both at once cannot happen in play; the update takes the moving first.
    Own->StandWaterEmitter = Cast<AEmitter>(Level->SpawnActor(Fluid->WaterStandEffect));
    Mgr->OpenUpdateRipple();
    ASSERT_TRUE(Mgr->GetUpdateRipple());
    Fluid->UpdateSimulation(0.1f);
    EXPECT_EQ(Own->MoveWaterEmitter, nullptr);
    EXPECT_NE(Own->StandWaterEmitter, nullptr);
    Fluid->UpdateSimulation(0.1f);
    EXPECT_EQ(Own->StandWaterEmitter, nullptr);
    while (Mgr->GetUpdateRipple())
        Mgr->DoUpdateRipple();
    Fluid->UpdateSimulation(0.1f);
    EXPECT_NE(Own->MoveWaterEmitter, nullptr);
}

// Two bodies: the fluid surface (number 1, at 0) and the static-mesh water
// raised to 50 (number 2).
TEST_F(WaterFixture, APawnInTwoBodiesBelongsToTheHigherOnlyWhenItClaimsItLast)
{
    AStaticMeshFSActor* Pool = AddPool();
    Pool->Location.Z = 45.f;
    Pool->InitFSHeight();
    ASSERT_FLOAT_EQ(Pool->SurfaceHeight, 50.f);
    Fluid->SetFluidSurfaceFlag(1);
    Pool->FluidSurfaceFlag = 2;
    AActor* Other = Own;
    auto Enter = [&](AActor* Body)
    {
        Touch(Own, Body);
        Body->ProcessEvent(FName(TEXT("SetWaveAttachment")), &Other);
    };
    Enter(Pool);
    Enter(Fluid);
    EXPECT_EQ(Own->FluidSurfaceFlag, 2) << "the lower body does not take over";
    EXPECT_FLOAT_EQ(Fluid->SurfaceHeight, 0.f);

    Own->FluidSurfaceFlag = 0;
    Own->Touching.Empty();
    Enter(Fluid);
    EXPECT_EQ(Own->FluidSurfaceFlag, 1);
    Enter(Pool);
    EXPECT_EQ(Own->FluidSurfaceFlag, 2) << "the higher body takes over";
    // The other body's effect step passes the pawn by.
    Place(Own, 10.f);
    Own->bZkMoving = 1;
    Fluid->UpdateSimulation(0.1f);
    EXPECT_EQ(Own->MoveWaterEmitter, nullptr);

    // Leaving the higher body: effects and sound go, the lower takes it.
    Own->MoveWaterEmitter = Cast<AEmitter>(Level->SpawnActor(Fluid->WaterMoveEffect));
    Own->AmbientSound = Fluid->WaterStepSound;
    Own->Touching.RemoveItem(Pool);
    Pool->ProcessEvent(FName(TEXT("DelWaveAttachment")), &Other);
    EXPECT_EQ(Own->MoveWaterEmitter, nullptr);
    EXPECT_EQ(Own->AmbientSound, nullptr);
    EXPECT_EQ(Own->FluidSurfaceFlag, 1);
    Own->Touching.RemoveItem(Fluid);
    Fluid->ProcessEvent(FName(TEXT("DelWaveAttachment")), &Other);
    EXPECT_EQ(Own->FluidSurfaceFlag, 0);

    // Natives given something that is not a pawn leave it alone.
    Fluid->SurfaceHeight = 0.f;
    (Fluid->LatestVerts ? Fluid->Verts1 : Fluid->Verts0)(0) = 3.f;
    AActor* Thing = Spawn<AEmitter>();
    Fluid->ProcessEvent(FName(TEXT("SetWaveAttachment")), &Thing);
    EXPECT_FLOAT_EQ(Fluid->SurfaceHeight, 0.f);
}

TEST_F(WaterFixture, WalkingIntoTheWaterTouchesItAndWalkingOutLeavesIt)
{
    Fluid->SetFluidSurfaceFlag(3);
    Own->SetLocation(FVector(0, 0, 20));
    EXPECT_TRUE(Fluid->Touching.ContainsItem(Own));
    EXPECT_EQ(Own->FluidSurfaceFlag, 3);
    Own->SetLocation(FVector(0, 0, 500));
    EXPECT_FALSE(Fluid->Touching.ContainsItem(Own));
    EXPECT_EQ(Own->FluidSurfaceFlag, 0);
    // A destroyed pawn leaves the water's list.
    Own->SetLocation(FVector(0, 0, 20));
    Level->DestroyActor(Own);
    EXPECT_FALSE(Fluid->Touching.ContainsItem(Own));
}

TEST_F(WaterFixture, AtLowPhysicsDetailTheSurfaceIsAFlatQuadWithoutEffectsOrRipples)
{
    EXPECT_EQ(Fluid->VertexStream.GetSize(), 10 * 10 * 36);
    EXPECT_EQ(Fluid->IndexBuffer.GetSize(), 9 * 9 * 6 * 2);

    Level->GetLevelInfo()->PhysicsDetailLevel = PDL_Low;
    Fluid->VertexColor = FColor(10, 20, 30, 255);
    Fluid->UTiles = 2.f;
    Fluid->VOffset = 0.5f;
    ASSERT_EQ(Fluid->VertexStream.GetSize(), 144);
    ASSERT_EQ(Fluid->IndexBuffer.GetSize(), 12);
    FFluidSurfaceVertex Quad[4];
    WORD Indices[6];
    Fluid->VertexStream.GetStreamData(Quad);
    Fluid->IndexBuffer.GetContents(Indices);
    const FVector Corners[4] = {FVector(-108, -108, 0), FVector(108, -108, 0), FVector(-108, 108, 0),
                                FVector(108, 108, 0)};
    const FLOAT UV[4][2] = {{0, 0.5f}, {2, 0.5f}, {0, 1.5f}, {2, 1.5f}};
    for (INT i = 0; i < 4; i++)
    {
        EXPECT_EQ(Quad[i].Position, Corners[i]) << i;
        EXPECT_EQ(Quad[i].Normal, FVector(0, 0, 1));
        EXPECT_EQ(Quad[i].Color, FColor(10, 20, 30, 0)) << "alpha cleared";
        EXPECT_FLOAT_EQ(Quad[i].U, UV[i][0]);
        EXPECT_FLOAT_EQ(Quad[i].V, UV[i][1]);
    }
    const WORD Expected[6] = {0, 3, 1, 0, 2, 3};
    EXPECT_EQ(std::memcmp(Indices, Expected, sizeof(Expected)), 0);

    Touch(Own, Fluid);
    Place(Own, 10.f);
    Own->bZkMoving = 1;
    Fluid->PlingVertex(4, 4, 5.f);
    Fluid->UpdateSimulation(0.1f);
    EXPECT_EQ(Own->MoveWaterEmitter, nullptr);
    EXPECT_EQ(Fluid->GetShownHeights()(44), 0.f) << "no ripple";
}
