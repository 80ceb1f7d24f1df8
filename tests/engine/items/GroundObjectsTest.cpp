// The ground objects' list beyond their flights: removal by an ID no object
// has, 32-bit IDs, the selections purged before objects go, and an object
// flying to another that goes.
#include "../roles/pawns/GroundItemFixture.h"

namespace GroundObjectsTestLocal
{
class GroundObjectsTest : public GroundItemWorld
{
protected:
    AZkPickUp* Insert(DWORD ID, BYTE Mode, AActor* Target = nullptr)
    {
        return Items->InsertGrndObj(ID, POTION, FVector(100, 200, 0), 0, 1, Mode, FVector(), Target)
                   ? Ground(ID)
                   : nullptr;
    }
};

TEST_F(GroundObjectsTest, RemovalByIDAnswersWhetherAnObjectHadIt)
{
    const DWORD High = 0x80000001u; // IDs are 32-bit
    AZkPickUp* Item = Insert(High, DROP_Lying);
    ASSERT_TRUE(Item);
    EXPECT_EQ(Item->GroundObjID, High);
    EXPECT_FALSE(Items->DestroyGrndObj(1u));
    EXPECT_FALSE(Items->DestroyGrndObj(High & 0xFFFF)) << "no object has the low half";
    EXPECT_EQ(Items->PickUps.Num(), 1);
    EXPECT_TRUE(Items->DestroyGrndObj(High));
    EXPECT_EQ(Items->PickUps.Num(), 0);
    EXPECT_FALSE(InLevel(Item));
    EXPECT_FALSE(Items->DestroyGrndObj(High)) << "gone already";
}

TEST_F(GroundObjectsTest, RemovingAllLeavesNothingSelected)
{
    AZkPickUp* A = Insert(1, DROP_Lying);
    AZkPickUp* B = Insert(2, DROP_Lying);
    ASSERT_TRUE(A && B);
    Mgr->TargetActor = A;
    Mgr->HitActor = B;
    Items->RemoveAllGrndObj();
    EXPECT_EQ(Items->PickUps.Num(), 0);
    EXPECT_EQ(Mgr->TargetActor, nullptr);
    EXPECT_EQ(Mgr->HitActor, nullptr);
    EXPECT_FALSE(InLevel(A) || InLevel(B));
}

TEST_F(GroundObjectsTest, AnObjectFlyingToAnotherThatGoesRemovesItself)
{
    AZkPickUp* Goal =
        Items->InsertGrndObj(1, POTION, FVector(900, 200, 0), 0, 1, DROP_Lying, FVector(), nullptr)
            ? Ground(1)
            : nullptr;
    ASSERT_TRUE(Goal);
    AZkPickUp* Flying = Insert(2, DROP_ToActor, Goal);
    ASSERT_TRUE(Flying);
    Items->TickGrndObj(0.1f);
    ASSERT_TRUE(Ground(2));
    EXPECT_TRUE(Items->DestroyGrndObj(1u)); // the game purges it from every target
    EXPECT_EQ(Flying->TargetActor, nullptr);
    Items->TickGrndObj(0.02f);
    EXPECT_FALSE(Ground(2));
    EXPECT_EQ(Items->PickUps.Num(), 0);
}
} // namespace GroundObjectsTestLocal
