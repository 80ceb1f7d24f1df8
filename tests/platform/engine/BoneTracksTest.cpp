// Bone tracks: a playing sequence moves its bones between their keys, the
// channels blend their moves, and what hangs on a moved bone goes with it.
#include "EngineFixture.h"

#include "MeshInstance.h"

class BoneTracksTest : public LevelFixture
{
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        // Swing: 10 frames at 10 a second (1 s); its keys are listed out of
        // order. Rest moves nothing.
        EngineTest::UseCatalogue({
            "SkeletalMesh TrackPkg.Swordsman Bones=Root:0:0:0,Hand:0:-10:20 Anims=Swing:10:10,Rest:10:10 "
            "Tracks=Swing:Hand:1:0:0:0,Swing:Hand:0:0:0:0,Swing:Hand:0.5:20:10:-4,Swing:Nowhere:0.5:1:1:1",
        });
        Body = Spawn<AActor>(FVector(100, 0, 0));
        Body->SetMesh(LoadObject<USkeletalMesh>(nullptr, TEXT("TrackPkg.Swordsman"), nullptr, LOAD_NoWarn));
        ASSERT_TRUE(Body->Mesh);
        Instance = Cast<USkeletalMeshInstance>(Body->GetMeshInstance());
        ASSERT_TRUE(Instance);
        Hand = Instance->MatchRefBone(FName(TEXT("Hand")));
    }
    void ExpectNear(const FVector& Got, const FVector& Want, const char* What)
    {
        EXPECT_NEAR(Got.X, Want.X, 1e-3f) << What;
        EXPECT_NEAR(Got.Y, Want.Y, 1e-3f) << What;
        EXPECT_NEAR(Got.Z, Want.Z, 1e-3f) << What;
    }

    AActor* Body = nullptr;
    USkeletalMeshInstance* Instance = nullptr;
    INT Hand = INDEX_NONE;
};

TEST_F(BoneTracksTest, TheBoneRunsStraightBetweenItsKeysInTimeOrder)
{
    ASSERT_TRUE(Instance->PlayAnim(0, FName(TEXT("Swing")), 1.f, 0.f, 0));
    const struct
    {
        FLOAT Frame;
        FVector Motion;
    } Cases[] = {
        {0.f, FVector(0, 0, 0)},     {0.25f, FVector(10, 5, -2)}, {0.5f, FVector(20, 10, -4)},
        {0.75f, FVector(10, 5, -2)}, {1.f, FVector(0, 0, 0)},
    };
    for (const auto& C : Cases)
    {
        Instance->SetAnimFrame(0, C.Frame);
        ExpectNear(Instance->GetBoneMotion(Hand), C.Motion, "motion");
    }
    // In the world: the reference place moved, at the actor's scale.
    Body->SetDrawScale(2.f);
    Instance->SetAnimFrame(0, 0.5f);
    ExpectNear(Instance->GetBoneCoords(Hand).Origin, FVector(100 + 40, 0, 32), "world place");
    ExpectNear(Instance->GetBoneMotion(Instance->MatchRefBone(FName(TEXT("Root")))), FVector(),
               "untracked bone");
}

TEST_F(BoneTracksTest, AnUpperChannelBlendsItsMoveOverTheChannelsBelow)
{
    ASSERT_TRUE(Instance->PlayAnim(0, FName(TEXT("Swing")), 1.f, 0.f, 0));
    Instance->SetAnimFrame(0, 0.5f);
    // A sequence without the bone's track holds it at its reference place.
    ASSERT_TRUE(Instance->PlayAnim(12, FName(TEXT("Rest")), 1.f, 0.f, 0));
    Instance->SetBlendAlpha(12, 0.25f);
    ExpectNear(Instance->GetBoneMotion(Hand), FVector(15, 7.5f, -3), "rest over swing at 0.25");
    Instance->SetBlendAlpha(12, 1.f);
    ExpectNear(Instance->GetBoneMotion(Hand), FVector(), "rest over swing at 1");
    // The channels between them play nothing and move nothing.
    ASSERT_TRUE(Instance->PlayAnim(12, FName(TEXT("Swing")), 1.f, 0.f, 0));
    Instance->SetAnimFrame(12, 0.25f);
    ExpectNear(Instance->GetBoneMotion(Hand), FVector(10, 5, -2), "swing over swing");
}

TEST_F(BoneTracksTest, WhatHangsOnAMovedBoneGoesWithItAndComesBackAtTheEnd)
{
    AActor* Blade = Spawn<AActor>();
    ASSERT_TRUE(Body->AttachToBone(Blade, FName(TEXT("Hand"))));
    ExpectNear(Blade->Location, FVector(100, -10, 20), "at rest");
    ASSERT_TRUE(Instance->PlayAnim(0, FName(TEXT("Swing")), 1.f, 0.f, 0));
    TickFor(0.5f, 0.1f);
    ExpectNear(Blade->Location, FVector(120, 0, 16), "mid-swing");
    TickFor(0.7f, 0.1f);
    EXPECT_FALSE(Instance->IsAnimating(0));
    ExpectNear(Blade->Location, FVector(100, -10, 20), "after the swing");
}
