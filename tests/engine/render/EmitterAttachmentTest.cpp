// Effects kept on an actor's bone: they follow the actor every tick, are
// drawn only with its pose of this tick and on its bone, and their size is
// absolute.
#include "../WorldFixture.h"

#include "BaseEngine.h"
#include "Emitter.h"
#include "Mesh.h"
#include "MeshInstance.h"
#include "Pawn.h"
#include "SceneNode.h"

namespace EmitterAttachmentTestLocal
{
class EmitterAttachmentTest : public WorldFixture
{
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Mesh = ConstructObject<USkeletalMesh>();
        Mesh->RefBones.AddItem(FMeshBone{FName(TEXT("Bip01")), FVector(0, 0, 0)});
        Mesh->RefBones.AddItem(FMeshBone{FName(TEXT("Bip01RCalf")), FVector(0, 10, -30)});
        Owner = Spawn<APawn>(FVector(100, 200, 50));
        Owner->SetMesh(Mesh);
        Effect = Spawn<AEmitter>();
        Effect->AddEmitter();
    }
    // The owner is posed in this tick, as the drawing does first.
    void Pose() { Cast<USkeletalMeshInstance>(Owner->GetMeshInstance())->PoseTick = GEngineTickCount; }
    bool Drawn()
    {
        FRenderInterface RI;
        Effect->Render(nullptr, &RI);
        return RI.EmittersDrawn == 1;
    }

    USkeletalMesh* Mesh = nullptr;
    APawn* Owner = nullptr;
    AEmitter* Effect = nullptr;
};

TEST_F(EmitterAttachmentTest, AnAttachedEffectFollowsItsOwnerEveryTick)
{
    Effect->SetEmitterSpAttachment(Owner, NAME_None);
    EXPECT_TRUE(Effect->bSpAttachment);
    EXPECT_EQ(Effect->Owner, Owner);
    Owner->Location = FVector(300, 0, 10);
    Effect->Tick(0.1f);
    EXPECT_EQ(Effect->Location, FVector(300, 0, 10));
    // Without a bone it is drawn where it is, posed or not.
    EXPECT_TRUE(Drawn());
}

TEST_F(EmitterAttachmentTest, OnABoneItIsPlacedWithItsRelativeOffset)
{
    Effect->SetEmitterSpAttachment(Owner, FName(TEXT("Bip01RCalf")));
    Effect->RelativeLocation = FVector(0, 0, 8);
    Effect->RelativeRotation = FRotator(-16384, 0, 0);
    Pose();
    ASSERT_TRUE(Drawn());
    EXPECT_NEAR(Effect->Location.X, 100.f, 1e-3f);
    EXPECT_NEAR(Effect->Location.Y, 210.f, 1e-3f);
    EXPECT_NEAR(Effect->Location.Z, 28.f, 1e-3f);
    EXPECT_EQ(Effect->Rotation.Pitch, -16384);
}

TEST_F(EmitterAttachmentTest, AHiddenOwnerOrBaseOrAnUnposedOwnerDrawsNothing)
{
    Effect->SetEmitterSpAttachment(Owner, FName(TEXT("Bip01")));
    Pose();
    EXPECT_TRUE(Drawn());
    Owner->bHidden = 1;
    EXPECT_FALSE(Drawn());
    // Still following while it is not drawn.
    Owner->Location = FVector(5, 5, 5);
    Effect->Tick(0.1f);
    EXPECT_EQ(Effect->Location, FVector(5, 5, 5));
    Owner->bHidden = 0;
    APawn* Mount = Spawn<APawn>();
    Owner->SetBase(Mount);
    Mount->bHidden = 1;
    EXPECT_FALSE(Drawn());
    // A hidden static actor under the base ends the walk: drawn again.
    Mount->bHidden = 0;
    AActor* Volume = Spawn<AActor>();
    Volume->bStatic = 1;
    Volume->bHidden = 1;
    Mount->SetBase(Volume);
    EXPECT_TRUE(Drawn());
    // Not posed in this tick (the owner was not drawn).
    GEngineTickCount++;
    EXPECT_FALSE(Drawn());
}

TEST_F(EmitterAttachmentTest, TheScaleIsAbsoluteAndZeroOrLessIsIgnored)
{
    UParticleEmitter* Particles = Effect->Emitters(0);
    Particles->StartSize = FVector(10, 10, 10);
    Effect->SetEmitterScale(2.f);
    Effect->SetEmitterScale(2.f);
    EXPECT_FLOAT_EQ(Particles->AccumulatedScale, 2.f);
    EXPECT_FLOAT_EQ(Particles->StartSize.X, 20.f);
    Effect->SetEmitterScale(0.f);
    Effect->SetEmitterScale(-1.f);
    EXPECT_FLOAT_EQ(Particles->AccumulatedScale, 2.f);
    Effect->SetEmitterScale(0.5f);
    EXPECT_FLOAT_EQ(Particles->StartSize.X, 5.f);
}
} // namespace EmitterAttachmentTestLocal
