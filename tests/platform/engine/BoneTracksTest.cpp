// Bone tracks: a playing sequence moves and turns its bones between their
// keys, the channels blend their moves, and what hangs on a moved bone goes
// with it, turned as the bone turns.
#include "EngineFixture.h"

#include "MeshInstance.h"

#include <cstdlib>

class BoneTracksTest : public LevelFixture
{
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        // Swing: 10 frames at 10 a second (1 s); its keys are listed out of
        // order. Rest moves nothing. Turn turns the hand where it stands: a
        // quarter turn of yaw over the sequence, and the roll from 0 to
        // 60000 the short way (back through 65536, a turn of -5536).
        EngineTest::UseCatalogue({
            "SkeletalMesh TrackPkg.Swordsman Bones=Root:0:0:0,Hand:0:-10:20 "
            "Anims=Swing:10:10,Rest:10:10,Turn:10:10 "
            "Tracks=Swing:Hand:1:0:0:0,Swing:Hand:0:0:0:0,Swing:Hand:0.5:20:10:-4,Swing:Nowhere:0.5:1:1:1,"
            "Turn:Hand:0:0:0:0:0:0:0,Turn:Hand:1:0:0:0:0:16384:60000",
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

// How far apart two angles are, the short way round.
INT TurnApart(INT A, INT B)
{
    return std::abs(static_cast<INT>(static_cast<SWORD>((A - B) & 0xFFFF)));
}

TEST_F(BoneTracksTest, ATurningTrackTurnsTheBonesAxesAndWhatHangsOnIt)
{
    AActor* Blade = Spawn<AActor>();
    ASSERT_TRUE(Body->AttachToBone(Blade, FName(TEXT("Hand"))));
    // A track of places only leaves the axes the actor's.
    ASSERT_TRUE(Instance->PlayAnim(0, FName(TEXT("Swing")), 1.f, 0.f, 0));
    Instance->SetAnimFrame(0, 0.5f);
    ExpectNear(Instance->GetBoneCoords(Hand).XAxis, FVector(1, 0, 0), "a moving bone's axes");
    EXPECT_EQ(Instance->GetBoneTurn(Hand), FRotator());

    ASSERT_TRUE(Instance->PlayAnim(0, FName(TEXT("Turn")), 1.f, 0.f, 0));
    Instance->SetAnimFrame(0, 0.5f);
    EXPECT_EQ(Instance->GetBoneTurn(Hand), FRotator(0, 8192, -2768)) << "half way, the roll the short way";
    const FCoords C = Instance->GetBoneCoords(Hand);
    ExpectNear(C.Origin, FVector(100, -10, 20), "a turn leaves the bone in its place");
    ExpectNear(C.XAxis, FVector(0.7071f, 0.7071f, 0), "the hand faces half way round");
    // The body turned a quarter more: the hand's turn is in the body's axes.
    Instance->SetAnimFrame(0, 1.f);
    Body->SetRotation(FRotator(0, 16384, 0));
    ExpectNear(Instance->GetBoneCoords(Hand).XAxis, FVector(-1, 0, 0), "the body's and the hand's turns");
    EXPECT_LE(TurnApart(Blade->Rotation.Yaw, 32768), 2) << "what hangs on the hand faces with it";
    EXPECT_LE(TurnApart(Blade->Rotation.Roll, -5536), 2);
    // Played out, the hand and the blade come back to the body's axes.
    TickFor(0.2f, 0.1f);
    EXPECT_FALSE(Instance->IsAnimating(0));
    EXPECT_LE(TurnApart(Blade->Rotation.Yaw, 32768), 2) << "the last key holds";
    Instance->StopAnimating(1);
    Instance->Channels.Empty();
    Body->SetRotation(FRotator(0, 16384, 0));
    EXPECT_LE(TurnApart(Blade->Rotation.Yaw, 16384), 2) << "no sequence: the body's own facing";
}
