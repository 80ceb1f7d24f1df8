// Region and scene permissions: free-PK scenes, the region check, the no-PK
// warning given once per target, collectors kept apart, the map windows and
// forbidden martial arts.
#include "../../FightDataFiles.h"
#include "../ClickFixture.h"
#include "combat/FZkFightMgr.h"

namespace
{
// Each test puts the manager into one state, through a scene number, a field of the Scene record,
// the own player or another pawn, and checks the yes or no a permission query gives. Changes to
// Scene count from the next call on, so a test can flip one field between two queries and pin the
// answer on it. Where a refusal also tells the player, the HUD lines are checked as well.
class PermissionsTest : public ClickTest
{
};

TEST_F(PermissionsTest, FreePKScenes)
{
    // 499 and 1000 sit just outside the free range 500 .. 999; 3400 and 8052 are free on their
    // own, while 8050 is not.
    const std::pair<WORD, bool> Cases[] = {{499, false},  {500, true},  {750, true},  {999, true},
                                           {1000, false}, {3400, true}, {8052, true}, {8050, false}};
    for (auto [SceneNo, bFree] : Cases)
    {
        Mgr->m_SceneNo = SceneNo;
        EXPECT_EQ(Mgr->FreePKHere(), bFree) << SceneNo;
    }
}

TEST_F(PermissionsTest, RegionAndVersion)
{
    struct Case
    {
        WORD Region;
        BYTE Version;
        bool bAny, bApplies;
    };
    // With RegionValue 1 the region works like a bit mask: 2 shares no bit with it and fails, 3
    // and 0x101 do and pass. Region 0 passes too, but with version 9 only when bAny is set.
    const Case Cases[] = {{0, 9, false, false}, {0, 9, true, true},  {0, 5, false, true},
                          {2, 5, false, false}, {3, 5, false, true}, {0x101, 5, false, true}};
    ASSERT_EQ(Mgr->RegionValue, 1);
    for (const Case& C : Cases)
        EXPECT_EQ(Mgr->CheckRegion(C.Region, C.Version, C.bAny), C.bApplies)
            << C.Region << " " << int(C.Version);
}

TEST_F(PermissionsTest, NoPKWarnsOncePerTarget)
{
    EXPECT_TRUE(Mgr->CanBePKHere());
    Scene.NoPK = 1;
    Mgr->TargetActor = Spawn<AZkBasePawn>();
    EXPECT_FALSE(Mgr->CanBePKHere());
    EXPECT_FALSE(Mgr->CanBePKHere());
    EXPECT_EQ(HUD(), (std::vector<std::string>{U8(u8"gui.HUD 目前場景無法開啟PK狀態 3.000000")}));
    // The repeated refusal for the first pawn added no line; a different target brings the second.
    Mgr->TargetActor = Spawn<AZkBasePawn>();
    EXPECT_FALSE(Mgr->CanBePKHere());
    EXPECT_EQ(HUD().size(), 2u);
}

TEST_F(PermissionsTest, CollectorsKeepTheirDistance)
{
    // 249 on both axes is about 352 in a straight line yet still too close, so the axes are
    // compared one by one; below, 250 on X alone is enough.
    FZkPlayer* Other = AddPlayer(2, FVector(249, 249, 0));
    Other->RobotID = 1;
    EXPECT_FALSE(Mgr->CanBeMiniedHere());
    EXPECT_EQ(HUD().back(), U8(u8"gui.HUD 須與其他台採集器保持距離！ 3.000000"));
    Other->Pawn->SetLocation(FVector(250, 0, 0));
    EXPECT_TRUE(Mgr->CanBeMiniedHere());
    Scene.NoCollect = 1;
    EXPECT_FALSE(Mgr->CanBeMiniedHere());
}

TEST_F(PermissionsTest, SceneRecordBytes)
{
    EXPECT_TRUE(Mgr->CanOpenWorldMapHere() && Mgr->CanOpenMediumMapHere() && Mgr->CanOpenSmallMapHere());
    Scene.NoMediumMap = 1;
    EXPECT_FALSE(Mgr->CanOpenMediumMapHere());
    EXPECT_TRUE(Mgr->CanIMountHere());
    Scene.NoMount = 1;
    EXPECT_FALSE(Mgr->CanIMountHere());
    EXPECT_TRUE(Mgr->CanBeTranCallHere(1));
    Scene.NoTeleport = 1;
    EXPECT_FALSE(Mgr->CanBeTranCallHere(1));
    // Cleared so that the next refusal can come only from the fight.
    Scene.NoTeleport = 0;
    Own->bFighting = true;
    EXPECT_FALSE(Mgr->CanBeTranCallHere(1));
    EXPECT_TRUE(Mgr->CanBeTranCallHere(3)); // a call-to-side ignores the fight
    // The world map was allowed above, so its refusal now comes from the absent record.
    Mgr->m_SceneAttr = nullptr;
    EXPECT_FALSE(Mgr->CanOpenWorldMapHere());
    EXPECT_FALSE(Mgr->CanIMountHere());
}

TEST_F(PermissionsTest, ForbiddenMartialArts)
{
    WogonDataType Art = FightDataFiles::Art(40);
    Art.Type = 3;
    FightDataFiles::WriteArts({Art});
    Mgr->m_FZkFightMgr->LoadWogonData();
    Scene.NoKungfuKinds[0] = 7;
    for (WORD& ID : Scene.NoKungfuIDs)
        ID = 1;
    Scene.NoKungfuKinds[1] = 2;
    // Zeros become 9 while 7 and 2 stay, so the list is full and nothing in it matches the art's
    // type 3.
    for (BYTE& Kind : Scene.NoKungfuKinds)
        Kind = Kind ? Kind : 9;
    EXPECT_TRUE(Mgr->CanBeUsetheMartialHere(40));
    Scene.NoKungfuIDs[9] = 40;
    EXPECT_FALSE(Mgr->CanBeUsetheMartialHere(40));
    // The ID no longer matches, which leaves the kind at index 4 as the sole reason to refuse.
    Scene.NoKungfuIDs[9] = 1;
    Scene.NoKungfuKinds[4] = 3;
    EXPECT_FALSE(Mgr->CanBeUsetheMartialHere(40));
    EXPECT_FALSE(Mgr->CanBeUsetheMartialHere(41)); // no such art
}
} // namespace
