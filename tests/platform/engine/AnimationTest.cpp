// Skeletal animation: sequences start, advance with the level's tick, call
// their notifies and end with the actor's notification; bones place
// attachments.
#include "EngineFixture.h"

class AnimationTest : public LevelFixture
{
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        // Attack: 10 frames at 10 a second (1 s), its notify half-way.
        EngineTest::UseCatalogue({
            "SkeletalMesh AnimPkg.Wolf Bones=Root:0:0:0,Head:10:0:50 Anims=Attack:10:10,Walk:20:40 "
            "Notifies=Attack:0.5:Footstep,Walk:0.25:Footstep",
        });
        Wolf = Spawn<ARecorder>(FVector(100, 0, 0));
        Wolf->SetMesh(LoadObject<USkeletalMesh>(nullptr, TEXT("AnimPkg.Wolf"), nullptr, LOAD_NoWarn));
        ASSERT_TRUE(Wolf->Mesh);
        Wolf->Events.clear();
    }
    INT Count(const char* Event)
    {
        return static_cast<INT>(std::count(Wolf->Events.begin(), Wolf->Events.end(), Event));
    }

    ARecorder* Wolf = nullptr;
};

TEST_F(AnimationTest, PlayAnimSaysWhetherTheSequenceStarted)
{
    EXPECT_TRUE(Wolf->PlayAnim(FName(TEXT("Attack"))));
    EXPECT_TRUE(Wolf->IsAnimating());
    EXPECT_FALSE(Wolf->PlayAnim(FName(TEXT("Fly")), 1.f, 0.f, 1));
    EXPECT_FALSE(Wolf->IsAnimating(1));
    AActor* NoMesh = Spawn<AActor>();
    EXPECT_FALSE(NoMesh->PlayAnim(FName(TEXT("Attack"))));
}

TEST_F(AnimationTest, ASequenceAdvancesNotifiesAndEnds)
{
    ASSERT_TRUE(Wolf->PlayAnim(FName(TEXT("Attack")), 1.f, 0.f, 12));
    TickFor(0.4f, 0.1f);
    EXPECT_EQ(Count("Footstep"), 0);
    EXPECT_NEAR(Wolf->GetMeshInstance()->GetActiveAnimFrame(12), 0.4f, 1e-4f);
    TickFor(0.2f, 0.1f);
    EXPECT_EQ(Count("Footstep"), 1);
    EXPECT_TRUE(Wolf->IsAnimating(12));
    TickFor(0.5f, 0.1f);
    EXPECT_EQ(Wolf->Events, (std::vector<std::string>{"Footstep", "AnimEnd:12"}));
    EXPECT_FALSE(Wolf->IsAnimating(12));
}

TEST_F(AnimationTest, AChannelThatCopiesALowerChannelsSequenceLeavesItsNotifiesToIt)
{
    // The whole action on channel 0 and its upper-body copy on channel 12.
    ASSERT_TRUE(Wolf->PlayAnim(FName(TEXT("Attack")), 1.f, 0.f, 0));
    ASSERT_TRUE(Wolf->PlayAnim(FName(TEXT("Attack")), 1.f, 0.f, 12));
    TickFor(1.2f, 0.1f);
    EXPECT_EQ(Count("Footstep"), 1);
    EXPECT_EQ(Count("AnimEnd:0") + Count("AnimEnd:12"), 2) << "both channels still end";
    // Another sequence on the upper channel notifies on its own.
    ASSERT_TRUE(Wolf->PlayAnim(FName(TEXT("Attack")), 1.f, 0.f, 0));
    ASSERT_TRUE(Wolf->LoopAnim(FName(TEXT("Walk")), 1.f, 0.f, 12));
    TickFor(0.6f, 0.1f);
    EXPECT_EQ(Count("Footstep"), 3);
}

TEST_F(AnimationTest, TheRateScalesTheSequence)
{
    ASSERT_TRUE(Wolf->PlayAnim(FName(TEXT("Attack")), 2.f));
    TickFor(0.4f, 0.1f);
    EXPECT_EQ(Count("AnimEnd:0"), 0);
    TickFor(0.2f, 0.1f);
    EXPECT_EQ(Count("AnimEnd:0"), 1);
}

TEST_F(AnimationTest, ALoopingSequenceNotifiesEveryPassAndNeverEnds)
{
    // Walk: 20 frames at 40 a second, half a second a pass.
    ASSERT_TRUE(Wolf->LoopAnim(FName(TEXT("Walk"))));
    TickFor(1.6f, 0.1f);
    EXPECT_EQ(Count("Footstep"), 3);
    EXPECT_EQ(Count("AnimEnd:0"), 0);
    EXPECT_TRUE(Wolf->IsAnimating());
}

TEST_F(AnimationTest, AControllerThatHandlesAnimEndTakesIt)
{
    AAnimEndController* C = Spawn<AAnimEndController>();
    C->Possess(Wolf);
    ASSERT_TRUE(Wolf->PlayAnim(FName(TEXT("Attack"))));
    TickFor(1.2f, 0.1f);
    EXPECT_EQ(C->AnimEnds, 1);
    EXPECT_EQ(Count("AnimEnd:0"), 0);
}

TEST_F(AnimationTest, AttachmentsFollowTheirBone)
{
    AActor* Hat = Spawn<AActor>();
    EXPECT_FALSE(Wolf->AttachToBone(Hat, FName(TEXT("Tail"))));
    ASSERT_TRUE(Wolf->AttachToBone(Hat, FName(TEXT("Head"))));
    EXPECT_EQ(Hat->Location, FVector(110, 0, 50));
    Wolf->SetRotation(FRotator(0, 16384, 0)); // a quarter turn left
    EXPECT_NEAR(Hat->Location.X, 100.f, 1e-3f);
    EXPECT_NEAR(Hat->Location.Y, 10.f, 1e-3f);
    Wolf->SetDrawScale(2.f);
    Level->FarMoveActor(Wolf, FVector(0, 0, 0));
    EXPECT_NEAR(Hat->Location.Y, 20.f, 1e-3f);
    EXPECT_NEAR(Hat->Location.Z, 100.f, 1e-3f);
    EXPECT_TRUE(Wolf->DetachFromBone(Hat));
    EXPECT_EQ(Hat->Base, nullptr);
}

// The movement animation is set up only when the pawn's flag asks for it
// (a new mesh or new names cleared it): a moving pawn then loops its first
// movement animation at its movement rate; a standing one plays nothing.
TEST_F(AnimationTest, TheMovementAnimationIsSetUpOnlyWhenItsFlagIsClear)
{
    APawn* Pawn = Spawn<APawn>(FVector(0, 0, 0));
    Pawn->SetMesh(Wolf->Mesh);
    Pawn->ZkMovementAnims[0] = FName(TEXT("Walk"));
    Pawn->ZkMovementAnimRate = 2.f;
    Pawn->UpdateMovementAnimation(0.f);
    EXPECT_TRUE(Pawn->ZkAnimFlags & 0x10);
    EXPECT_FALSE(Pawn->IsAnimating()) << "a standing pawn";

    Pawn->bZkMoving = 1;
    Pawn->UpdateMovementAnimation(0.f);
    EXPECT_FALSE(Pawn->IsAnimating()) << "set up already";
    Pawn->ZkAnimFlags &= ~0x10u;
    Pawn->UpdateMovementAnimation(0.f);
    EXPECT_EQ(Pawn->GetMeshInstance()->GetActiveAnimSequence(0), FName(TEXT("Walk")));
    ASSERT_TRUE(Wolf->LoopAnim(FName(TEXT("Walk")), 2.f));
    EXPECT_FLOAT_EQ(Pawn->GetMeshInstance()->GetActiveAnimRate(0),
                    Wolf->GetMeshInstance()->GetActiveAnimRate(0))
        << "at the movement rate";
    TickFor(3.f, 0.1f);
    EXPECT_TRUE(Pawn->IsAnimating()) << "it loops";
}
