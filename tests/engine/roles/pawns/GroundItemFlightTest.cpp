// Ground items from insertion to their end: looks and label texts, the four
// arrivals (lying, thrown in an arc, collected into the own pawn, flying to
// an actor), the spin, the label and what a trace can pick.
#include "GroundItemFixture.h"

#include "Canvas.h"

#include <cmath>

namespace
{
// Items are inserted through the item manager and moved only by its TickGrndObj, so the tests
// decide how much time passes. An item that has ended leaves the manager's list, and its pointer
// must not be used after that.
class GroundItemFlightTest : public GroundItemWorld
{
protected:
    AZkPickUp* Insert(DWORD ID, BYTE Mode, FVector Pos = FVector(100, 200, 0),
                      FVector From = FVector(0, 0, 0), AActor* Target = nullptr, BYTE Count = 1,
                      WORD ItemID = POTION)
    {
        // A null result has two meanings: the insertion was refused, or the item was accepted but
        // had already ended.
        return Items->InsertGrndObj(ID, ItemID, Pos, 0, Count, Mode, From, Target) ? Ground(ID) : nullptr;
    }
    void Run(FLOAT Seconds, FLOAT Step = 0.02f)
    {
        // Time passes in small steps, as frames would, so that an item goes through its phases one
        // after another.
        for (FLOAT T = 0.f; T < Seconds; T += Step)
            Items->TickGrndObj(Step);
    }
};

TEST_F(GroundItemFlightTest, InsertionPicksMeshAndLabelAndRefusesDuplicatesAndUnknownItems)
{
    AZkPickUp* Potion = Insert(1, DROP_Lying, FVector(100, 200, 0), FVector(0, 0, 0), nullptr, 1);
    ASSERT_TRUE(Potion);
    EXPECT_EQ(Potion->Mesh->GetName(), FString(TEXT("Itemtext012_034")));
    // A single item shows its bare name; the count is appended only for more, as in the "x5"
    // below.
    EXPECT_EQ(ZkTest::Big5(Potion->LabelText), "藥水");
    // The grid point is the world point, lowered by 30 and then by 15 for
    // an item's own looks.
    EXPECT_FLOAT_EQ(Potion->Location.Z, -45.f);
    AZkPickUp* Gems = Insert(2, DROP_Lying, FVector(100, 200, 0), FVector(0, 0, 0), nullptr, 5, GEM);
    ASSERT_TRUE(Gems);
    EXPECT_EQ(Gems->Mesh->GetName(), FString(TEXT("Itemtext005_002")));
    EXPECT_EQ(ZkTest::Big5(Gems->LabelText), "寶石x5");

    // ID 1 is taken, and a different item under the same ID is refused too.
    EXPECT_FALSE(Items->InsertGrndObj(1, GEM, FVector(1, 1, 0), 0, 1, DROP_Lying, FVector(), nullptr));
    // Item 502 has no record in "Object.dat".
    EXPECT_FALSE(Items->InsertGrndObj(3, NO_ITEM, FVector(1, 1, 0), 0, 1, DROP_Lying, FVector(), nullptr));
    EXPECT_EQ(Items->PickUps.Num(), 2);
    // An ID of 0 is never a duplicate.
    EXPECT_TRUE(Items->InsertGrndObj(0, GEM, FVector(1, 1, 0), 0, 1, DROP_Lying, FVector(), nullptr));
    EXPECT_TRUE(Items->InsertGrndObj(0, GEM, FVector(1, 1, 0), 0, 1, DROP_Lying, FVector(), nullptr));
    EXPECT_EQ(Items->PickUps.Num(), 4);
}

TEST_F(GroundItemFlightTest, LyingItemNeverMovesNorSpins)
{
    AZkPickUp* Item = Insert(1, DROP_Lying);
    ASSERT_TRUE(Item);
    const FVector Start = Item->Location;
    const FRotator Turn = Item->Rotation;
    Run(3.f);
    EXPECT_EQ(Item->Location, Start);
    EXPECT_EQ(Item->Rotation.Yaw, Turn.Yaw);
    // Whether a lying item can be picked depends on the trace flags: 0x10000 finds it, 0x1 does
    // not.
    EXPECT_TRUE(Item->ShouldTrace(nullptr, 0x10000));
    EXPECT_FALSE(Item->ShouldTrace(nullptr, 0x1));
}

TEST_F(GroundItemFlightTest, ThrownItemArcsForTwoSecondsThenLiesOnItsSpotAndOnlySpins)
{
    AZkPickUp* Item = Insert(1, DROP_Thrown, FVector(300, 200, 0), FVector(100, 200, 0));
    ASSERT_TRUE(Item);
    const FVector Spot = Item->LandingSpot;
    // Starts far below any real height, because the items' heights are negative here and a start
    // of 0 could hide the true peak.
    FLOAT Peak = -1e9f;
    // Stops at about 1.9 seconds, just before the two-second flight ends, so the phase can still
    // be checked as flying.
    for (FLOAT T = 0.f; T < 1.9f; T += 0.02f)
    {
        Items->TickGrndObj(0.02f);
        Peak = std::max(Peak, Item->Location.Z);
    }
    EXPECT_EQ(Item->MotionPhase, DROPPHASE_Flying);
    // The tolerance of 1 allows for the peak being sampled only every 0.02 seconds.
    EXPECT_NEAR(Peak - Item->MotionBase.Z, 150.f, 1.f);
    // Brings the total to about 2.2 seconds, past the landing.
    Run(0.3f);
    EXPECT_EQ(Item->MotionPhase, DROPPHASE_Settled);
    EXPECT_EQ(Item->Location, Spot);
    const INT Yaw = Item->Rotation.Yaw;
    Run(1.f);
    EXPECT_EQ(Item->Location, Spot);
    EXPECT_NE(Item->Rotation.Yaw, Yaw);
}

TEST_F(GroundItemFlightTest, CollectedItemsFanOutAreNeverPickableAndEndInTheOwnPawn)
{
    // All three start at the same place, so only the counter can spread them out.
    AZkPickUp* A = Insert(1, DROP_Collect);
    AZkPickUp* B = Insert(2, DROP_Collect);
    AZkPickUp* C = Insert(3, DROP_Collect);
    ASSERT_TRUE(A && B && C);
    // Counter values 2, 4, 6: angles of 60, 120 and 180 degrees.
    EXPECT_NEAR(A->MotionBase.X, 15.f, 0.01f);
    EXPECT_NEAR(B->MotionBase.X, -15.f, 0.01f);
    EXPECT_NEAR(C->MotionBase.X, -30.f, 0.01f);
    // The same flag finds a lying item, so the refusal comes from the arrival mode.
    EXPECT_FALSE(A->ShouldTrace(nullptr, 0x10000));
    Run(2.2f);
    EXPECT_EQ(A->MotionPhase, DROPPHASE_Collecting);
    Run(1.3f);
    // After 3.5 seconds all three have ended and left the list.
    EXPECT_EQ(Items->PickUps.Num(), 0);
}

TEST_F(GroundItemFlightTest, ItemFlyingToAnActorEndsWhenCloseOrWhenTheTargetIsGone)
{
    APawn* Near = Spawn<APawn>(FVector(110, 200, -31));
    // Called directly instead of through Insert, which would return null both for a refusal and
    // for an item that ended at once.
    EXPECT_TRUE(Items->InsertGrndObj(1, POTION, FVector(100, 200, 0), 0, 1, DROP_ToActor, FVector(), Near));
    EXPECT_FALSE(Ground(1)); // within 30 units: ends on its first tick

    APawn* Far = Spawn<APawn>(FVector(900, 200, -31));
    AZkPickUp* Item = Insert(2, DROP_ToActor, FVector(100, 200, 0), FVector(), Far);
    ASSERT_TRUE(Item);
    Run(0.2f);
    ASSERT_TRUE(Ground(2));
    EXPECT_GT(Item->Location.X, 100.f);
    // The item must drop its pointer to an actor that goes away. It is not removed here but on the
    // next tick, and the Run below makes exactly one.
    Items->PurgeTarget(Far);
    Run(0.02f);
    EXPECT_FALSE(Ground(2));
}

TEST_F(GroundItemFlightTest, LabelShowsNearInYellowAndNotWhenHidden)
{
    Mgr->bShowNPCName = 1;
    AZkPickUp* Item = Insert(1, DROP_Lying);
    ASSERT_TRUE(Item);
    UCanvas* Canvas = ConstructObject<UCanvas>();
    Canvas->SetClip(800.f, 600.f);
    // No view is projected in this test, so the screen point, the label's width and the distance
    // are set by hand.
    Item->ScreenX = 400.f;
    Item->ScreenY = 300.f;
    Item->LabelWidth = 40.f;
    Item->ViewDistance = 999.f;
    Item->ShowInformation(Canvas);
    ASSERT_EQ(Canvas->CountDrawn(FCanvasItem::Text), 1);
    // This refers into the canvas's list, so it is read before anything more is drawn that could
    // move the entries.
    const FCanvasItem& Drawn = Canvas->Drawn.Last();
    EXPECT_EQ(ZkTest::Big5(Drawn.String), "藥水");
    EXPECT_EQ(Drawn.Color, FColor(255, 255, 0, 255));
    // The label is centred on the point: 400 - 40 / 2 = 380.
    EXPECT_FLOAT_EQ(Drawn.X, 380.f);
    EXPECT_GE(Drawn.Y, 270.f); // in the 20-pixel row 30 above the point
    EXPECT_LE(Drawn.Y, 290.f);
    EXPECT_EQ(Canvas->DrawColor, FColor(255, 255, 255, 255)); // restored

    // 999 still shows the label, 1000 no longer does. The canvas keeps what was drawn before, so a
    // count that stays at 1 means nothing new was drawn.
    Item->ViewDistance = 1000.f;
    Item->ShowInformation(Canvas);
    EXPECT_EQ(Canvas->CountDrawn(FCanvasItem::Text), 1);
    // Close again, so that hiding is the only reason left for no label.
    Item->ViewDistance = 10.f;
    Item->bHidden = 1;
    Item->ShowInformation(Canvas);
    EXPECT_EQ(Canvas->CountDrawn(FCanvasItem::Text), 1);
    EXPECT_FALSE(Item->ShouldTrace(nullptr, 0x10000));
}
} // namespace
