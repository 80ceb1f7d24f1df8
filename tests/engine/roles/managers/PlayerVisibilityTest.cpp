// The filter of the user's settings: by the hide mode, the team, the own
// guild and the gathering-players setting, in the world only; cut-scenes
// hide everyone and the filter shows them again.
#include "RoleMgrFixture.h"

#include "combat/FZkFightMgr.h"
#include "game/manager/FZkGameMgr.h"
#include "roles/player/FZkPlayer.h"
#include "society/FXqSocietyMgr.h"
#include "world/SceneAttrRecord.h"

namespace PlayerVisibilityTestLocal
{
// Checks whether the role manager's filter hides a player, and that the hide and show commands
// apply the same filter to pawns. Two players live in the manager: ID 1 is the own player and ID
// 42 the stranger being judged. SetUp puts the game manager in a state where the filter works, and
// the tests then write the manager's fields directly. The first two tests read the answer of
// CheckNeedHideBySysSet; the last one runs the commands and reads bHidden on both pawns.
class PlayerVisibilityTest : public RoleMgrFixture
{
protected:
    void SetUp() override
    {
        RoleMgrFixture::SetUp();
        Own = EnterOwn(1);
        Other = Insert(42);
        ASSERT_NE(Other, nullptr);
        // The filter hides nobody outside this stage, so without it the rows that expect a hidden
        // player would fail.
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
        Mgr->UserSetting.MinerStone = 1;
    }
    void MakeTeamMate(DWORD RoleID)
    {
        // The count decides who is in the team, not the slot: the case loop sets it back to 0 and
        // leaves ID 42 in slot 0, and the next guild mate row still expects him hidden.
        Mgr->m_FZkFightMgr->PartyMemberCount = 1;
        Mgr->m_FZkFightMgr->TeamMembers[0].RoleID = RoleID;
    }
    FZkPlayer* Own = nullptr;
    FZkPlayer* Other = nullptr;
};

TEST_F(PlayerVisibilityTest, TheModeGuildTeamAndGatheringDecide)
{
    // In mode 3 guild 12 against 12 hides, 12 against 13 shows, and 0 against 0 is no match. Being
    // a team mate overrides modes 1 and 3 but not the gathering setting, as the last row shows.
    struct
    {
        const char* What;
        BYTE Mode;
        WORD OwnGuild, Guild;
        bool bTeamMate, bGathers, bShowGatherers;
        bool bHidden;
    } Cases[] = {
        {"mode 0 hides", 0, 0, 0, false, false, true, true},
        {"mode 1 hides a stranger", 1, 0, 0, false, false, true, true},
        {"mode 1 shows a team mate", 1, 0, 0, true, false, true, false},
        {"mode 2 shows", 2, 0, 0, false, false, true, false},
        {"mode 3 without an own guild", 3, 0, 0, false, false, true, false},
        {"mode 3, a guild mate", 3, 12, 12, false, false, true, true},
        {"mode 3, a guild mate in the team", 3, 12, 12, true, false, true, false},
        {"mode 3, another guild", 3, 12, 13, false, false, true, false},
        {"mode 2, gatherers hidden", 2, 0, 0, false, true, false, true},
        {"mode 2, gatherers shown", 2, 0, 0, false, true, true, false},
        {"mode 2, a gathering team mate", 2, 0, 0, true, true, false, true},
    };
    for (const auto& C : Cases)
    {
        // The rows share one stranger, so every input is written again for each row; otherwise a
        // guild or a gathering state would leak into the next.
        Mgr->ShowPlayerMode = C.Mode;
        Mgr->m_FXqSocietyMgr->RoleGuild.GuildID = C.OwnGuild;
        Other->GuildID = C.Guild;
        Mgr->m_FZkFightMgr->PartyMemberCount = 0;
        if (C.bTeamMate)
            MakeTeamMate(42);
        Other->RoleState = C.bGathers ? FZkPlayer::STATE_CollectA : 0;
        Mgr->UserSetting.MinerStone = C.bShowGatherers ? 1 : 0;
        EXPECT_EQ(Roles->CheckNeedHideBySysSet(Other), C.bHidden) << C.What;
        // The own player stays visible in every row, even in mode 0.
        EXPECT_FALSE(Roles->CheckNeedHideBySysSet(Own)) << C.What;
    }
}

TEST_F(PlayerVisibilityTest, OutsideTheWorldOrWhereTheSceneSaysSoEveryoneIsShown)
{
    // Mode 0 would hide the stranger in the world, so the two false answers below come from the
    // stage and the scene alone.
    Mgr->ShowPlayerMode = 0;
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_RoleLobby;
    EXPECT_FALSE(Roles->CheckNeedHideBySysSet(Other));
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
    SceneAttrRecord Scene{};
    // The value 2 overrides the hide mode, while 1 leaves it in force.
    Scene.PlayerDisplay = 2;
    Mgr->m_SceneAttr = &Scene;
    EXPECT_FALSE(Roles->CheckNeedHideBySysSet(Other));
    Scene.PlayerDisplay = 1;
    EXPECT_TRUE(Roles->CheckNeedHideBySysSet(Other));
    // Scene is a local variable, so the manager must let go of its address before the test
    // returns.
    Mgr->m_SceneAttr = nullptr;
}

TEST_F(PlayerVisibilityTest, CommandsReapplyTheFilterAndCutScenesHideEveryone)
{
    Mgr->ShowPlayerMode = 0;
    Roles->HideOtherPlayers(0);
    EXPECT_FALSE(Other->Pawn->bHidden);
    Roles->HideOtherPlayers(2); // the filter again, not "show all"
    EXPECT_TRUE(Other->Pawn->bHidden);

    Roles->HideAllPlayer();
    EXPECT_TRUE(Own->Pawn->bHidden);
    // The mode changes while both pawns are hidden; in mode 2 the filter lets the stranger through
    // again.
    Mgr->ShowPlayerMode = 2;
    Roles->ShowAllPlayer();
    EXPECT_FALSE(Own->Pawn->bHidden);
    EXPECT_FALSE(Other->Pawn->bHidden);

    // Gathering changes re-filter the others and leave the own player be.
    Roles->HideAllPlayer();
    Roles->CheckNeedHideMinerStone();
    EXPECT_TRUE(Own->Pawn->bHidden);
    EXPECT_FALSE(Other->Pawn->bHidden);
}
} // namespace PlayerVisibilityTestLocal
