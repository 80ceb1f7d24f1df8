// The game manager's small members that do more than hand back a field: the
// hiding and showing of the world around a cut scene, and the walking speed
// of a speed index.
#include "../../WorldFixture.h"

#include "game/hooks/GameNativeClasses.h"
#include "game/manager/FZkGameMgr.h"
#include "items/FZkItemMgr.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/player/FZkPlayer.h"

namespace GameMgrAccessorsTestLocal
{
// A game manager with the own player, another player, an NPC and a ground
// item, all shown.
class MatineeHideShowTest : public WorldFixture
{
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Game = new FZkGameMgr();
        GZkGameMgr = Game;
        Game->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
        Game->ShowPlayerMode = 2; // the settings hide nobody
        Me = AddPlayer(1);
        Other = AddPlayer(2);
        Game->SetMyPlayer(Me);
        Npc = new FZkNpc();
        Npc->RoleID = Npc->NpcID = 3;
        Npc->Pawn = Spawn<APawn>();
        Game->m_FZkNpcMgr->AddNpc(Npc);
        PickUp = Spawn<AZkPickUp>();
        Game->m_FZkItemMgr->AddPickUp(PickUp);
    }
    void TearDown() override
    {
        Game->SetMyPlayer(nullptr);
        delete Game;
        GZkGameMgr = nullptr;
        WorldFixture::TearDown();
    }
    FZkPlayer* AddPlayer(DWORD ID)
    {
        FZkPlayer* Player = new FZkPlayer();
        Player->RoleID = ID;
        Player->Pawn = Spawn<APawn>();
        Game->m_FZkRoleMgr->AddPlayer(Player);
        return Player;
    }
    // Hidden flags: own player, other player, NPC, ground item.
    std::vector<bool> Hidden() const
    {
        return {Me->Pawn->bHidden != 0, Other->Pawn->bHidden != 0, Npc->Pawn->bHidden != 0,
                PickUp->bHidden != 0};
    }
    FZkGameMgr* Game = nullptr;
    FZkPlayer* Me = nullptr;
    FZkPlayer* Other = nullptr;
    FZkNpc* Npc = nullptr;
    AZkPickUp* PickUp = nullptr;
};

TEST_F(MatineeHideShowTest, HidingFollowsTheOtherPlayersFlagAndShowingIgnoresTheFlags)
{
    for (const bool bHideOthers : {false, true})
    {
        Game->SetInMatinee(false, true, bHideOthers, false);
        Game->MatineeHideAll();
        EXPECT_TRUE(Game->IsInMatinee());
        EXPECT_EQ(Hidden(), (std::vector<bool>{true, bHideOthers, true, true})) << bHideOthers;

        Game->MatineeShowAll();
        EXPECT_FALSE(Game->IsInMatinee());
        EXPECT_EQ(Hidden(), (std::vector<bool>{false, false, false, false})) << bHideOthers;
        EXPECT_TRUE(Game->GetbHideGUIInMatinee()) << "the hide flags stay as they were set";
        EXPECT_EQ(Game->GetbHideOtherPlayerInMatinee(), bHideOthers);
        EXPECT_FALSE(Game->GetbHideNPCInMatinee()) << "the NPCs are hidden whatever their flag";
    }
}

TEST(GameMgrVelocity, SpeedIndicesBelowFiveDoubleTheTableAndLaterOnesScaleIt)
{
    struct
    {
        BYTE Index;
        FLOAT Speed;
    } const Cases[] = {{0, 0.f}, {1, 48.f}, {4, 120.f}, {5, 72.f * 1.825f}, {59, 720.f * 1.879f}};
    for (const auto& C : Cases)
        EXPECT_NEAR(FZkGameMgr::SetZkVelocity(C.Index), C.Speed, 1e-3f) << int(C.Index);
}
} // namespace GameMgrAccessorsTestLocal
