// The NPC's straight walks: the movement animation by speed, the push
// towards the point, the arrival within 10 units or past the point, and the
// facing while walking; the stance's time-out.
#include "../NpcFixture.h"

namespace
{
// Each test starts a walk with SetMove and then steps it by hand with CheckMove or Tick, so no
// game loop moves the pawn in between.
class NpcMovementTest : public NpcWorld
{
protected:
    FZkNpc* Walker()
    {
        FZkNpc* Npc = Built(10, 1, 10, 10);
        // A fatal ASSERT needs a void function, so this helper can only record the failure and
        // return the null pointer.
        EXPECT_NE(Npc, nullptr);
        return Npc;
    }
};

TEST_F(NpcMovementTest, TheMovementAnimationBySpeed)
{
    // 180 is the lowest speed that runs, unless the pawn is set to walk, as at 400. Both walk
    // rates are the speed divided by 48: 179 / 48 = 3.729 and 400 / 48 = 8.333. The cases
    // alternate walk, run, walk so that each one changes the animation name.
    const struct
    {
        WORD Speed;
        bool bWalking;
        const TCHAR* Anim;
        FLOAT Rate;
    } Cases[] = {
        {179, false, TEXT("walk01"), 3.729f},
        {180, false, TEXT("run01"), 0.833f},
        {400, true, TEXT("walk01"), 8.333f},
    };
    FZkNpc* Npc = Walker();
    APawn* Pawn = Npc->Pawn;
    for (const auto& C : Cases)
    {
        Pawn->bIsWalking = C.bWalking;
        // Set again for every case, because the previous SetMove cleared it.
        Pawn->ZkAnimFlags = 0x10;
        Npc->SetMove(C.Speed, Pawn->Location + FVector(300, 0, 0));
        EXPECT_EQ(Pawn->ZkMovementAnims[0], FName(C.Anim)) << C.Speed;
        EXPECT_EQ(Pawn->ZkMovementAnims[3], FName(C.Anim)) << C.Speed;
        EXPECT_NEAR(Pawn->ZkMovementAnimRate, C.Rate, 0.001f) << C.Speed;
        EXPECT_EQ(Pawn->ZkAnimSpeed, C.Speed);
        EXPECT_TRUE(Pawn->bZkMoving);
        EXPECT_EQ(Pawn->ZkAnimFlags, 0u) << "a new name clears the flag";
    }
    Pawn->ZkAnimFlags = 0x10;
    // Speed 100 gives "walk01" again, the name left by the last case.
    Npc->SetMove(100, Pawn->Location + FVector(300, 0, 0));
    EXPECT_EQ(Pawn->ZkAnimFlags, 0x10u) << "the same name leaves the flag";
}

TEST_F(NpcMovementTest, AWalkEndsPastItsPointOrWithinTenUnits)
{
    FZkNpc* Npc = Walker();
    APawn* Pawn = Npc->Pawn;
    const FVector Start = Pawn->Location;
    const FVector Dest = Start + FVector(200, 0, 0);
    // The point is given at height 0, yet the push must stay level.
    Npc->SetMove(100, FVector(Dest.X, Dest.Y, 0));
    Npc->CheckMove(0.f);
    EXPECT_GT(Pawn->Acceleration.X, 0.f) << "pushed towards the point";
    EXPECT_EQ(Pawn->Acceleration.Z, 0.f);

    // Past it within one step: placed on the point, not beyond.
    Pawn->SetLocation(Start + FVector(230, 0, 0));
    // The pawn stands 30 units past the point, outside the ten-unit range, so it is the overshoot
    // that ends the walk. The time step of 0 leaves the decision to the positions alone.
    Npc->CheckMove(0.f);
    EXPECT_FALSE(Pawn->bZkMoving);
    EXPECT_FLOAT_EQ(Pawn->Location.X, Dest.X);
    EXPECT_EQ(Pawn->Velocity, FVector(0, 0, 0));
    EXPECT_EQ(Pawn->GroundSpeed, 0.f);

    // A point behind the NPC ends the walk at once.
    Npc->SetMove(100, Dest);
    Npc->MoveStartOffset = FVector(-1, 0, 0);
    Npc->CheckMove(0.f);
    EXPECT_FALSE(Pawn->bZkMoving);

    // The pawn was put on Dest, so 8 units remain.
    Npc->SetMove(100, Dest + FVector(8, 0, 0));
    Npc->CheckMove(0.f);
    EXPECT_FALSE(Pawn->bZkMoving) << "within ten units";
}

TEST_F(NpcMovementTest, AWalkingNpcFacesItsPointAndAStanceTimesOut)
{
    FZkNpc* Npc = Walker();
    APawn* Pawn = Npc->Pawn;
    Npc->SetMove(100, Pawn->Location + FVector(0, 300, 0));
    Npc->Tick(0.01f);
    // A full turn is 65536 units, so 16384 is the quarter turn towards +Y.
    EXPECT_EQ(Pawn->DesiredRotation.Yaw, 16384);

    Npc->PerformSetFightingStatus(true, 0);
    EXPECT_EQ(Npc->NpcPawn->StandAnim, FName(TEXT("ready01")));
    Npc->Tick(5.f);
    EXPECT_TRUE(Npc->IsFighting());
    // 5 + 1.5 = 6.5 seconds, past the limit of six.
    Npc->Tick(1.5f);
    EXPECT_FALSE(Npc->IsFighting()) << "six seconds after the last action";
    EXPECT_EQ(Npc->NpcPawn->StandAnim, FName(TEXT("idle01")));
}
} // namespace
