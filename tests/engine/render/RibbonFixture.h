// A ribbon in an emitter actor that follows a pawn with two weapon bones
// ("b.Weapon02" 10 units above the pawn, "b.Weapon03" 60 above), and a
// render interface that keeps a copy of every strip drawn.
#pragma once

#include "../WorldFixture.h"

#include "Emitter.h"
#include "Mesh.h"
#include "Pawn.h"
#include "SceneNode.h"
#include "render/URibbonEmitterEx.h"

#include <type_traits>
#include <vector>

namespace RibbonTest
{
// Keeps its own copy of the vertices and indices at each draw call, so a test can still inspect a
// strip after the ribbon has reused its buffers.
class FRecordingRI : public FRenderInterface
{
public:
    struct FStrip
    {
        std::vector<FRibbonVertex> Vertices;
        std::vector<WORD> Indices;
        INT Triangles = 0;
    };
    std::vector<FStrip> Strips;

    void DrawPrimitive(EPrimitiveType Type, INT FirstIndex, INT NumPrimitives, INT MinIndex,
                       INT MaxIndex) override
    {
        FRenderInterface::DrawPrimitive(Type, FirstIndex, NumPrimitives, MinIndex, MaxIndex);
        // The base holds the vertices untyped. The cast is valid only while ribbon vertices are
        // bound, so this interface must not be given other geometry.
        const auto* V = static_cast<const FRibbonVertex*>(Vertices);
        // Indices are copied as a triangle list, three for each primitive: two triangles take six.
        Strips.push_back({std::vector<FRibbonVertex>(V, V + VertexCount),
                          std::vector<WORD>(Indices, Indices + 3 * NumPrimitives), NumPrimitives});
    }
};

// TRibbon is the emitter class under test. It is created by its own StaticClass, which is what
// makes the downcast in SetUp valid.
template <class TRibbon> class RibbonFixture : public WorldFixture
{
protected:
    void SetUp() override
    {
        // The world has to exist before anything is spawned into it.
        WorldFixture::SetUp();
        USkeletalMesh* Mesh = ConstructObject<USkeletalMesh>();
        Mesh->RefBones.AddItem(FMeshBone{FName(TEXT("Bip01")), FVector(0, 0, 0)});
        Mesh->RefBones.AddItem(FMeshBone{FName(TEXT("b.Weapon02")), FVector(0, 0, 10)});
        Mesh->RefBones.AddItem(FMeshBone{FName(TEXT("b.Weapon03")), FVector(0, 0, 60)});
        Pawn = Spawn<APawn>(FVector(100, 0, 0));
        Pawn->SetMesh(Mesh);
        Effect = Spawn<AEmitter>();
        Effect->Owner = Pawn;
        Ribbon = static_cast<TRibbon*>(Effect->AddEmitter(TRibbon::StaticClass()));
        // Equal ends leave the range one possible value, a life of 100 s that short test ticks do
        // not use up.
        Ribbon->LifetimeRange.Min = Ribbon->LifetimeRange.Max = 100.f;
        Ribbon->SampleInterval = 0.1f;
        Ribbon->MinSampleDistance = 1.f;
        Ribbon->MinSampleAxisDot = 0.99f;
        Ribbon->MaxPoints = 10;
    }
    void FollowBones()
    {
        Ribbon->bFollowBones = 1;
        Ribbon->PointAxisSource = PAXIS_BoneToBone;
        Ribbon->StartBoneName = FName(TEXT("b.Weapon02"));
        Ribbon->EndBoneName = FName(TEXT("b.Weapon03"));
    }
    // A straight ribbon along X, axis Z, at the given X positions, the head
    // alive and no sample pending.
    void LayPoints(std::initializer_list<FLOAT> Xs, FLOAT Width = 10.f)
    {
        // With sampling off, the update below cannot add a point of its own to the laid ones.
        Ribbon->bSampling = 0;
        // Only the extended ribbons are given this flag; for other types the branch is discarded
        // at compile time. It is raised just for the one update and lowered again after it.
        if constexpr (std::is_base_of_v<URibbonEmitterEx_Base, TRibbon>)
            Ribbon->bRenderUpdate = 1;
        Ribbon->UpdateParticles(0.f);
        if constexpr (std::is_base_of_v<URibbonEmitterEx_Base, TRibbon>)
            Ribbon->bRenderUpdate = 0;
        // Emptied after the update, so that whatever it left in the list goes too and only the
        // given positions remain.
        Ribbon->RibbonPoints.Empty();
        for (FLOAT X : Xs)
            Ribbon->RibbonPoints.AddItem(FRibbonPoint{FVector(X, 0, 0), FVector(0, 0, 1), Width});
        Ribbon->SampleTimer = 0.f;
    }

    APawn* Pawn = nullptr;
    AEmitter* Effect = nullptr;
    TRibbon* Ribbon = nullptr;
};

// Checks each component by itself, so a failure names the axis that is off and the test runs on.
inline void ExpectNear(const FVector& A, const FVector& B, FLOAT Tolerance = 1e-3f)
{
    EXPECT_NEAR(A.X, B.X, Tolerance);
    EXPECT_NEAR(A.Y, B.Y, Tolerance);
    EXPECT_NEAR(A.Z, B.Z, Tolerance);
}
} // namespace RibbonTest
