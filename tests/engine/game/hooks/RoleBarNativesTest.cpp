// The HUD bars' native: the own role's HP, MP and rage only in the world,
// and the selected player's HP, its HP and MP the team's when it is in the
// player's team.
#include "../../GameRig.h"

#include "RecordingGUI.h"
#include "combat/FZkFightMgr.h"
#include "game/hooks/RoleBarPageRecords.h"
#include "game/manager/RoleDataRecord.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/pawns/AZkBasePawn.h"
#include "roles/player/FZkPlayer.h"

#include <gtest/gtest.h>

#include <cstring>

namespace RoleBarNativesTestLocal
{
// Calls the GetRoleBars native on a recording GUI controller and reads back the record it fills.
// SetUp gives the own role distinct values, and the tests then move the manager into the world,
// select a pawn or add a team member. Own and target halves are answered separately, each with its
// own flag. Bars() makes a new record per call, so nothing from an earlier answer can pass for a
// new one.
class RoleBarNatives : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        GUI = AddGUI<URecordingGUI>();
        AddMgr();
        _ZK_RoleDataType& Role = *Mgr->GetMyRoleData();
        std::strcpy(Role.Lobby.Name, "Me");
        Role.Lobby.Level = 7;
        // Current HP and MP come from Attrib but their maxima from Lobby, whereas rage has both in
        // Attrib.
        Role.Attrib.HP = 90, Role.Lobby.MaxHP = 180;
        Role.Attrib.MP = 20, Role.Lobby.MaxMP = 60;
        Role.Attrib.Rage = 5, Role.Attrib.MaxRage = 100;
    }
    FGUINativeRoleBars Bars()
    {
        FGUINativeRoleBars P;
        P.bOwn = P.bTarget = 1; // an answer fills the whole record
        const FNativeEvent Native = UBaseGUIController::StaticClass()->FindEvent(FName(TEXT("GetRoleBars")));
        // ASSERT_NE returns without a value and can't be used in a function that returns a record,
        // so the call is guarded by hand.
        EXPECT_NE(Native, nullptr);
        if (Native)
            Native(GUI, &P);
        return P;
    }
    FZkPlayer* Other(DWORD ID)
    {
        FZkPlayer* Player = new FZkPlayer();
        Player->RoleID = ID;
        std::strcpy(Player->Name, "Other");
        AZkBasePawn* Pawn = Spawn<AZkBasePawn>(FVector(0, 0, 100));
        Player->Pawn = Pawn;
        // The link is needed both ways: the selection holds the pawn, and its name and HP belong
        // to the player.
        Pawn->OwnerRole = Player;
        Player->CurHP = 30, Player->MaxHP = 120;
        Mgr->m_FZkRoleMgr->AddPlayer(Player);
        return Player;
    }
    URecordingGUI* GUI = nullptr;
};

TEST_F(RoleBarNatives, TheOwnBarsShowOnlyInTheWorld)
{
    // The role data is already filled in, so it is the stage that hides the bars.
    FGUINativeRoleBars P = Bars();
    EXPECT_EQ(P.bOwn, 0) << "before the world";
    EXPECT_EQ(P.bTarget, 0);
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
    P = Bars();
    ASSERT_EQ(P.bOwn, 1);
    EXPECT_EQ(P.Name, TEXT("Me"));
    EXPECT_EQ(P.Level, 7);
    EXPECT_EQ(P.Bars[FGUINativeRoleBars::BAR_HP].Cur, 90);
    EXPECT_EQ(P.Bars[FGUINativeRoleBars::BAR_HP].Max, 180);
    EXPECT_EQ(P.Bars[FGUINativeRoleBars::BAR_MP].Cur, 20);
    EXPECT_EQ(P.Bars[FGUINativeRoleBars::BAR_MP].Max, 60);
    EXPECT_EQ(P.Bars[FGUINativeRoleBars::BAR_RAGE].Cur, 5);
    EXPECT_EQ(P.Bars[FGUINativeRoleBars::BAR_RAGE].Max, 100);
}

TEST_F(RoleBarNatives, ASelectedPlayerShowsItsHPAndATeamMembersMPToo)
{
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
    FZkPlayer* Player = Other(2);
    Mgr->LClickActor = Player->Pawn;
    FGUINativeRoleBars P = Bars();
    ASSERT_EQ(P.bTarget, 1);
    EXPECT_EQ(P.Target, Player->Pawn);
    EXPECT_EQ(P.TargetName, TEXT("Other"));
    EXPECT_EQ(P.TargetBars[FGUINativeRoleBars::BAR_HP].Cur, 30);
    EXPECT_EQ(P.TargetBars[FGUINativeRoleBars::BAR_HP].Max, 120);
    EXPECT_EQ(P.TargetBars[FGUINativeRoleBars::BAR_MP].Max, 0) << "not known outside the team";
    char Name[] = "Other";
    // The ID 2 matches the selected player's RoleID. HP 60 of 130 differs from the player's own 30
    // of 120, so the check shows which source was used.
    Mgr->m_FZkFightMgr->AddTeamMember(2, 0, Name, true, 60, 130, 10, 1201, 40, 80, _ZK_TeamMemberLook{});
    P = Bars();
    EXPECT_EQ(P.TargetBars[FGUINativeRoleBars::BAR_HP].Cur, 60) << "the team's, as on its plate";
    EXPECT_EQ(P.TargetBars[FGUINativeRoleBars::BAR_HP].Max, 130);
    EXPECT_EQ(P.TargetBars[FGUINativeRoleBars::BAR_MP].Cur, 40);
    EXPECT_EQ(P.TargetBars[FGUINativeRoleBars::BAR_MP].Max, 80);
    // Rage stays without a maximum even for a team member.
    EXPECT_EQ(P.TargetBars[FGUINativeRoleBars::BAR_RAGE].Max, 0);
    Mgr->LClickActor = nullptr;
    EXPECT_EQ(Bars().bTarget, 0);
}
} // namespace RoleBarNativesTestLocal
