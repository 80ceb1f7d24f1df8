// What the roles ask of a skeletal mesh instance beyond playing sequences:
// blends per channel and over time, channel copies that keep the
// receiver's blend, turned and scaled bones; and the actor's physics mode,
// bone attachment and the beam's target.
#include "EngineFixture.h"

#include "Emitter.h"
#include "MeshInstance.h"

// Drives a USkeletalMeshInstance directly, where game code would go through the actor, and lets
// the level's tick advance its sequences and blends. The body has a Root and a Spine 40 above it,
// and two sequences of 1 s each. The copy tests give a second actor the same mesh and compare the
// two instances channel by channel. The closing tests turn to the actor itself and to a beam
// emitter.
class BlendChannelsTest : public LevelFixture
{
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        // The catalogue has to be in place before the mesh is loaded from it.
        EngineTest::UseCatalogue({"SkeletalMesh BlendPkg.Body Bones=Root:0:0:0,Spine:0:0:40 "
                                  "Anims=Idle:10:10,Draw:10:10"});
        Body = Spawn<ARecorder>();
        Body->SetMesh(LoadObject<USkeletalMesh>(nullptr, TEXT("BlendPkg.Body"), nullptr, LOAD_NoWarn));
        // The cast gives null for another kind of mesh instance, and the assertion then ends the
        // test before Instance is used.
        Instance = Cast<USkeletalMeshInstance>(Body->GetMeshInstance());
        ASSERT_TRUE(Instance);
    }
    // Indexes the array directly, so the channel must already exist.
    FLOAT Alpha(INT Channel) { return Instance->Channels(Channel).BlendAlpha; }

    ARecorder* Body = nullptr;
    USkeletalMeshInstance* Instance = nullptr;
};

TEST_F(BlendChannelsTest, AChannelBlendsFromItsBoneAndMovesToAnAlphaOverTime)
{
    // Naming channel 13 makes the channels up to it, 0 to 13, which is why 14 are counted at the
    // end.
    Instance->SetBlendParams(13, 1.5f, 0.f, 0.f, FName(TEXT("Spine")));
    EXPECT_EQ(Alpha(13), 1.f) << "clamped";
    EXPECT_EQ(Instance->Channels(13).BlendBone, FName(TEXT("Spine")));
    // From 1 to 0 in 0.3 s: half-way at 0.15 s, and at 0.35 s held at 0 and not carried below it.
    Instance->BlendToAlpha(13, 0.f, 0.3f);
    TickFor(0.15f, 0.05f);
    EXPECT_NEAR(Alpha(13), 0.5f, 1e-4f);
    TickFor(0.2f, 0.05f);
    EXPECT_EQ(Alpha(13), 0.f) << "not past the target";
    // A blend of a channel that does not exist makes none.
    Instance->BlendToAlpha(20, 1.f, 0.f);
    EXPECT_EQ(Instance->Channels.Num(), 14);
}

TEST_F(BlendChannelsTest, SettingTheBlendEndsARunningBlend)
{
    Instance->SetBlendParams(14, 1.f, 0.f, 0.f, NAME_None);
    Instance->BlendToAlpha(14, 0.f, 1.f);
    // Had the blend to 0 gone on, the half second below would have pulled the alpha well under
    // 0.8.
    Instance->SetBlendParams(14, 0.8f, 0.f, 0.f, NAME_None);
    TickFor(0.5f, 0.1f);
    EXPECT_NEAR(Alpha(14), 0.8f, 1e-5f);
}

TEST_F(BlendChannelsTest, ACopiedChannelTakesThePlayAndKeepsItsBlend)
{
    ASSERT_TRUE(Instance->PlayAnim(4, FName(TEXT("Draw")), 1.f, 0.f, 1));
    TickFor(0.3f, 0.1f);
    ARecorder* Rider = Spawn<ARecorder>(FVector(500, 0, 0));
    Rider->SetMesh(Body->Mesh);
    USkeletalMeshInstance* Copy = Cast<USkeletalMeshInstance>(Rider->GetMeshInstance());
    // The receiver's blend is set before the copy, so the checks can tell it from the source's:
    // sequence, frame and playing state come from channel 4, alpha and bone stay as set here.
    Copy->SetBlendParams(1, 0.25f, 0.f, 0.f, FName(TEXT("Spine")));
    Copy->CopyAnimChannel(1, Instance, 4);
    EXPECT_EQ(Copy->GetActiveAnimSequence(1), FName(TEXT("Draw")));
    EXPECT_NEAR(Copy->GetActiveAnimFrame(1), Instance->GetActiveAnimFrame(4), 1e-6f);
    EXPECT_TRUE(Copy->IsAnimating(1));
    EXPECT_EQ(Copy->Channels(1).BlendAlpha, 0.25f);
    EXPECT_EQ(Copy->Channels(1).BlendBone, FName(TEXT("Spine")));
    // The source has no channel 9, so the receiver is not even grown to hold channel 2 and keeps
    // channels 0 and 1.
    Copy->CopyAnimChannel(2, Instance, 9);
    EXPECT_EQ(Copy->Channels.Num(), 2) << "nothing to copy from";
}

TEST_F(BlendChannelsTest, ACopyOfAllChannelsStoppedKeepsThePoseOfThatInstant)
{
    ASSERT_TRUE(Instance->PlayAnim(0, FName(TEXT("Idle")), 1.f, 0.f, 1));
    ASSERT_TRUE(Instance->PlayAnim(3, FName(TEXT("Draw")), 1.f, 0.f, 0));
    Instance->SetBlendAlpha(3, 0.4f);
    TickFor(0.2f, 0.1f);
    ARecorder* Copy = Spawn<ARecorder>(FVector(500, 0, 0));
    Copy->SetMesh(Body->Mesh);
    USkeletalMeshInstance* Frozen = Cast<USkeletalMeshInstance>(Copy->GetMeshInstance());
    // Unlike CopyAnimChannel, this brings the source's blends too; channel 3 being the highest in
    // use, four channels arrive.
    Frozen->CopyAnimChannels(Instance);
    // Without an argument the channels and their frames survive the stop, which is what holds the
    // pose.
    Frozen->StopAnimating();
    ASSERT_EQ(Frozen->Channels.Num(), 4);
    EXPECT_EQ(Frozen->Channels(3).BlendAlpha, 0.4f) << "blends come along";
    const FLOAT Frame = Frozen->GetActiveAnimFrame(3);
    EXPECT_NEAR(Frame, Instance->GetActiveAnimFrame(3), 1e-6f);
    TickFor(0.5f, 0.1f);
    EXPECT_FALSE(Frozen->IsAnimating(0));
    EXPECT_EQ(Frozen->GetActiveAnimFrame(3), Frame) << "the pose stays";
    EXPECT_FALSE(Copy->Saw("AnimEnd")) << "a stopped channel never ends";
    EXPECT_TRUE(Instance->IsAnimating(0)) << "the source plays on";

    // With the argument 1 the channels above 0 are dropped as well.
    Frozen->StopAnimating(1);
    EXPECT_EQ(Frozen->Channels.Num(), 1) << "all but the base cleared";
}

TEST_F(BlendChannelsTest, BoneDirectionsAreReplacedByBoneAndScalesBySlot)
{
    const FName Spine(TEXT("Spine"));
    Instance->SetBoneDirection(Spine, FRotator(1, 2, 3), FVector(), 1.f, 1);
    // The same bone again overwrites its entry, so the count stays 1 and the later turn wins.
    Instance->SetBoneDirection(Spine, FRotator(4, 5, 6), FVector(), 0.5f, 1);
    ASSERT_EQ(Instance->BoneDirections.Num(), 1);
    EXPECT_EQ(Instance->BoneDirections(0).Turn, FRotator(4, 5, 6));
    // The slot is an index: writing slot 2 grows the array to three entries.
    Instance->SetBoneScale(2, 2.5f, Spine);
    ASSERT_EQ(Instance->BoneScales.Num(), 3);
    EXPECT_EQ(Instance->BoneScales(2).Bone, Spine);
    EXPECT_EQ(Instance->BoneScales(2).Scale, 2.5f);
}

TEST_F(BlendChannelsTest, AttachingToAMissingBoneFailsAndPhysicsChangesStopTheActor)
{
    ARecorder* Orb = Spawn<ARecorder>(FVector(0, 500, 0));
    // A failed attachment must leave the orb unattached, so its Base is checked as well as the
    // result.
    EXPECT_FALSE(Body->AttachToBone(Orb, FName(TEXT("wr01"))));
    EXPECT_EQ(Orb->Base, nullptr);
    // Attaching moves the orb at once from where it spawned to the Spine, 40 above the body.
    EXPECT_TRUE(Body->AttachToBone(Orb, FName(TEXT("Spine"))));
    EXPECT_EQ(Orb->Location.Z, 40.f);

    Body->Velocity = FVector(10, 0, 0);
    // Going to PHYS_None also clears the velocity, so the actor does not keep a speed it no longer
    // moves by.
    Body->setPhysics(PHYS_None);
    EXPECT_EQ(Body->Physics, PHYS_None);
    EXPECT_EQ(Body->Velocity, FVector(0, 0, 0));
}

TEST_F(BlendChannelsTest, ABeamFindsTheActorOfItsTargetTag)
{
    AEmitter* Thunder = Spawn<AEmitter>();
    UBeamEmitter* Beam = Cast<UBeamEmitter>(Thunder->AddEmitter(UBeamEmitter::StaticClass()));
    ASSERT_TRUE(Beam);
    // No target tag has been set yet, so there is nothing to find.
    EXPECT_EQ(Beam->FindBeamTarget(), nullptr);
    ARecorder* Smoke = Spawn<ARecorder>(FVector(0, 300, -40));
    Smoke->Tag = FName(TEXT("ThunderTarget2"));
    // The beam looks its target up by matching this name against the actors' Tag.
    Beam->BeamTargetTag = FName(TEXT("ThunderTarget2"));
    EXPECT_EQ(Beam->FindBeamTarget(), Smoke);
}
