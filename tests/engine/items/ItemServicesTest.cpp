// What the game manager asks of the item manager: the ground items hidden,
// shown and removed with what hangs on them.
#include "../WorldFixture.h"

#include "game/manager/FZkGameMgr.h"
#include "game/hooks/GameNativeClasses.h"
#include "items/FJqRoleAttrMgr.h"
#include "items/FZkItemMgr.h"

namespace ItemServicesTestLocal
{
class GroundItemsTest : public WorldFixture
{
};

TEST_F(GroundItemsTest, HiddenShownAndRemovedWithWhatIsAttached)
{
    FZkItemMgr Mgr;
    AZkPickUp* A = Spawn<AZkPickUp>();
    AZkPickUp* B = Spawn<AZkPickUp>();
    AActor* Glow = Spawn<AActor>();
    Glow->SetBase(A);
    ASSERT_TRUE(A && B && Glow);
    ASSERT_TRUE(A->Attached.ContainsItem(Glow));
    Mgr.AddPickUp(A);
    Mgr.AddPickUp(B);

    Mgr.HideAllPickUp();
    EXPECT_TRUE(A->bHidden && B->bHidden);
    Mgr.ShowAllPickUp();
    EXPECT_FALSE(A->bHidden || B->bHidden);

    Mgr.PurgeTarget(B);
    EXPECT_EQ(Mgr.PickUps.Num(), 1);
    Mgr.RemoveAllGrndObj();
    EXPECT_EQ(Mgr.PickUps.Num(), 0);
    EXPECT_FALSE(InLevel(A));
    EXPECT_FALSE(InLevel(Glow));
    EXPECT_TRUE(InLevel(B)) << "a purged actor is only forgotten";
}
} // namespace ItemServicesTestLocal
