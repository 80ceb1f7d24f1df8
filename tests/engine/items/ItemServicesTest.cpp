// What the game manager asks of the item and attribute managers: the ground
// items hidden, shown and removed with what hangs on them, and the title
// effects that apply at the role's title value.
#include "../WorldFixture.h"

#include "game/manager/FZkGameMgr.h"
#include "game/hooks/GameNativeClasses.h"
#include "items/FJqRoleAttrMgr.h"
#include "items/FZkItemMgr.h"

namespace
{
class GroundItemsTest : public WorldFixture
{
};
} // namespace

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

TEST(TitleEffects, ApplyUpToATenthOfTheTitleValue)
{
    FZkGameMgr Game;
    GZkGameMgr = &Game;
    Game.TitleEffects.Empty();
    Game.TitleEffects.AddItem(VORN_TitleEffect{0, 1, 10, 2, 20});
    Game.TitleEffects.AddItem(VORN_TitleEffect{5, 3, 30, 4, 40});
    Game.TitleEffects.AddItem(VORN_TitleEffect{6, 5, 50, 6, 60});
    FJqRoleAttrMgr& Attr = *Game.m_FJqRoleAttrMgr;

    const struct
    {
        INT TitleValue;
        INT Pairs;
    } Cases[] = {{0, 2}, {49, 2}, {50, 4}, {59, 4}, {60, 6}};
    for (const auto& C : Cases)
    {
        Attr.TitleValue = C.TitleValue;
        Attr.f_UpdateTitleEff();
        EXPECT_EQ(Attr.TitleEffAttrs.Num(), C.Pairs) << C.TitleValue;
    }
    ASSERT_EQ(Attr.TitleEffAttrs.Num(), 6);
    EXPECT_EQ(Attr.TitleEffAttrs(3).Kind, 4);
    EXPECT_EQ(Attr.TitleEffAttrs(3).Value, 40);
    GZkGameMgr = nullptr;
}
