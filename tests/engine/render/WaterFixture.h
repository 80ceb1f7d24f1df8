// A world with water for the water tests: the game manager with the own
// pawn (collision height 44), the effect classes "ZkEffect.Water_Move" and
// "ZkEffect.Water_Static" and the footstep sound of the catalogue, a fluid
// surface of 10 x 10 points 24 units apart centred on the origin (rest
// height 0), and a static-mesh water whose grid lies at world height 0 over
// (-100, -100)..(100, 100).
#pragma once

#include "../GameRig.h"

#include "Content.h"
#include "Emitter.h"
#include "Mesh.h"
#include "Pawn.h"
#include "Sound.h"
#include "render/AStaticMeshFSActor.h"
#include "render/WaterEffects.h"

#include <string>

// A water effect with one particle emitter, so that its scale shows.
class AWaterTestEffect : public AEmitter
{
public:
    static UObject* Make() { return new AWaterTestEffect(); }
    void PostBeginPlay() override { AddEmitter(); }
};

class WaterFixture : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        for (const TCHAR* Name : {TEXT("Water_Move"), TEXT("Water_Static")})
            if (!appFindClass(*(FString(TEXT("ZkEffect.")) + Name)))
                appRegisterClass(TEXT("ZkEffect"), Name, AEmitter::StaticClass(), &AWaterTestEffect::Make,
                                 sizeof(AWaterTestEffect));
        GContent.Empty();
        GContent.AddLine(TEXT("Sound WaterRippleSound.FootstepWater1 Duration=1"));
        AddMgr();
        Mgr->UserSetting.RippleEffect = 1;
        Own = Spawn<APawn>(FVector(0, 0, 1000));
        Own->CollisionHeight = 44.f;
        Mgr->SetMyPawn(Own);
        Fluid = Spawn<AFluidSurfaceInfo>();
        Fluid->FluidXSize = Fluid->FluidYSize = 10;
        Fluid->Init();
    }
    void TearDown() override
    {
        if (PoolMesh)
            PoolMesh->MapObjData = nullptr;
        GContent.Empty();
        GameRig::TearDown();
    }

    // A mesh of two triangles: a flat square of half-width 100 at local
    // height Top.
    UStaticMesh* FlatMesh(FLOAT Top)
    {
        auto* Mesh = ConstructObject<UStaticMesh>();
        for (FLOAT Y : {-100.f, 100.f})
            for (FLOAT X : {-100.f, 100.f})
            {
                FStaticMeshVertex V;
                V.Position = FVector(X, Y, Top);
                Mesh->VertexStream.push_back(V);
            }
        Mesh->IndexBuffer.Indices = {0, 1, 3, 0, 3, 2};
        Mesh->Triangles = 2;
        return Mesh;
    }
    // The static-mesh water: its mesh's top at local 5, the actor 5.5 below
    // 0 (the grid keeps its heights half a unit above the mesh).
    AStaticMeshFSActor* AddPool()
    {
        PoolMesh = FlatMesh(5.f);
        auto* Pool = Spawn<AStaticMeshFSActor>(FVector(0, 0, -5.5f));
        Pool->StaticMesh = PoolMesh;
        Pool->InitFSHeight();
        return Pool;
    }

    // The pawn at world height Z above the point (X, Y).
    static void Place(APawn* Pawn, FLOAT Z, FLOAT X = 0.f, FLOAT Y = 0.f)
    {
        Pawn->Location = FVector(X, Y, Z);
    }
    // The effect's class name, or "" for none.
    static std::string EffectName(const AEmitter* Emitter)
    {
        return Emitter ? appToAnsi(Emitter->GetClass()->GetName()) : std::string();
    }
    static std::string SoundName(const APawn* Pawn)
    {
        return Pawn->AmbientSound ? appToAnsi(*Pawn->AmbientSound->GetPathName()) : std::string();
    }
    // The pawn as touching Body (as the level keeps it when it walks in).
    static void Touch(APawn* Pawn, AActor* Body)
    {
        Pawn->Touching.AddUniqueItem(Body);
        Body->Touching.AddUniqueItem(Pawn);
    }

    APawn* Own = nullptr;
    AFluidSurfaceInfo* Fluid = nullptr;
    UStaticMesh* PoolMesh = nullptr;
};
