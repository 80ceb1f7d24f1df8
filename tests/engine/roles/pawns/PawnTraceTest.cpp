// Which pawns a line check may pick: team mates and, with PK mode on, the
// players its protections cover are left alone; scene objects answer only
// shadow, visibility and "other" traces and fade at once; the ally flag
// follows the name setting.
#include "../RoleFixture.h"

#include "game/hooks/GameNativeClasses.h"
#include "combat/FZkFightMgr.h"
#include "game/manager/FZkGameMgr.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"

namespace PawnTraceTestLocal
{
using namespace RoleTest;

// Both flags are passed together, so the target is asked as a pawn and as something visible in one
// trace.
const DWORD PAWN_TRACE = TRACE_Pawns | TRACE_Visible;

// Puts the own player and another one in the world, with the other's pawn as the target of the
// trace. In this starting state the pawn is picked. A test then changes the team, the PK settings,
// the game stage or the own player and asks Picked() again, so a changed answer comes from that
// step.
class PawnTraceTest : public RoleFixture
{
protected:
    void SetUp() override
    {
        RoleFixture::SetUp();
        // The stage has to be set, because before the world no player is picked.
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
        Own.Pawn = Spawn<APawn>();
        Mgr->SetMyPlayer(&Own);
        Mgr->SetMyPawn(Own.Pawn);
        Other.RoleID = 8;
        Pawn = Spawn<AZkBasePawn>();
        Pawn->OwnerRole = &Other;
    }
    // The manager and the pawn hold plain pointers to Own and Other, which are members of this
    // fixture. They are cleared before the base takes the world down, so nothing there can reach
    // the two players through them.
    void TearDown() override
    {
        Mgr->SetMyPlayer(nullptr);
        Mgr->SetMyPawn(nullptr);
        Pawn->OwnerRole = nullptr;
        RoleFixture::TearDown();
    }
    bool Picked() { return Pawn->ShouldTrace(nullptr, PAWN_TRACE) != 0; }
    // Slot 1 counts only because the member count is 2. The other player is recognised by the role
    // ID, so Other.RoleID must be set before this call.
    void JoinTeam()
    {
        Mgr->m_FZkFightMgr->PartyMemberCount = 2;
        Mgr->m_FZkFightMgr->TeamMembers[1].RoleID = Other.RoleID;
    }
    FZkPlayer Own;
    FZkPlayer Other;
    AZkBasePawn* Pawn = nullptr;
};

TEST_F(PawnTraceTest, ATeamMateIsNotPickedUnlessFriendlyClicksAreOn)
{
    // Checked before joining, so that the refusal below is known to come from the team.
    EXPECT_TRUE(Picked());
    JoinTeam();
    EXPECT_FALSE(Picked());
    Mgr->m_FZkGUIDataMgr->PKSwitch = 1;
    EXPECT_FALSE(Picked()) << "whatever the PK state";
    Mgr->UserSetting.ClickFriendlyPlayer = 1;
    EXPECT_TRUE(Picked());
}

TEST_F(PawnTraceTest, PKProtectionsCoverSharedValuesThatAreSet)
{
    // Option is the index into PKProtect: 0 compares the guild, 1 the ally, 2 the school and 3 the
    // force; -1 turns no protection on. A shared value of 0 means that neither player has one, so
    // {0, 0, 0} is still picked, while {0, 5, 5} is not.
    struct FCase
    {
        INT Option;
        DWORD OwnValue, OtherValue;
        bool bPicked;
    } Cases[] = {
        {0, 5, 5, false}, {0, 0, 0, true},  {0, 5, 6, true},  {1, 3, 3, false},
        {2, 2, 2, false}, {3, 1, 1, false}, {-1, 5, 5, true}, // no protection on
    };
    Mgr->m_FZkGUIDataMgr->PKSwitch = 1;
    for (const FCase& C : Cases)
    {
        // All cases run on the same manager and players, so protections and IDs are cleared each
        // time. What is left from one case could otherwise cover the player in the next.
        for (BYTE& Protect : Mgr->m_FZkGUIDataMgr->PKProtect)
            Protect = 0;
        if (C.Option >= 0)
            Mgr->m_FZkGUIDataMgr->PKProtect[C.Option] = 1;
        Own.GuildID = Own.AllyID = Own.School = Own.ForceID = 0;
        Other.GuildID = Other.AllyID = Other.School = Other.ForceID = 0;
        // The case without protection still needs a field to fill. Both players get guild 5, which
        // shows that a shared guild alone does not protect.
        const INT Option = C.Option < 0 ? 0 : C.Option;
        auto Set = [Option](FZkPlayer& P, DWORD V)
        {
            if (Option == 0)
                P.GuildID = static_cast<WORD>(V);
            else if (Option == 1)
                P.AllyID = static_cast<WORD>(V);
            else if (Option == 2)
                P.School = static_cast<BYTE>(V);
            else
                P.ForceID = static_cast<BYTE>(V);
        };
        Set(Own, C.OwnValue);
        Set(Other, C.OtherValue);
        EXPECT_EQ(Picked(), C.bPicked) << C.Option << " " << C.OwnValue << " " << C.OtherValue;
    }
    Mgr->m_FZkGUIDataMgr->PKSwitch = 0;
    EXPECT_TRUE(Picked()) << "PK mode off: protections do not count";
}

TEST_F(PawnTraceTest, NoPlayerIsPickedBeforeTheWorld)
{
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_RoleLobby;
    EXPECT_FALSE(Picked());
    // The stage is put back first, so the missing own player is the only reason left for the
    // second refusal.
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
    Mgr->SetMyPlayer(nullptr);
    EXPECT_FALSE(Picked()) << "nor without the own player";
}

TEST_F(PawnTraceTest, ASceneObjectIsNeverHitByAPawnTrace)
{
    AZkSceneObjPawn* Rock = Spawn<AZkSceneObjPawn>();
    Rock->bCollideActors = 1;
    EXPECT_EQ(Rock->ShouldTrace(nullptr, TRACE_Pawns), 0);
    EXPECT_NE(Rock->ShouldTrace(nullptr, TRACE_Visible), 0);
    EXPECT_NE(Rock->ShouldTrace(nullptr, TRACE_Others), 0);
    // The same visibility trace answered above, so hiding the object is what ends it.
    Rock->bHidden = 1;
    EXPECT_EQ(Rock->ShouldTrace(nullptr, TRACE_Visible), 0);
}

TEST_F(PawnTraceTest, ASceneObjectFadesAtOnceWithAMesh)
{
    AZkSceneObjPawn* Rock = Spawn<AZkSceneObjPawn>();
    EXPECT_TRUE(Rock->SetFadeAlpha(100)) << "no mesh: nothing to apply";
    EXPECT_EQ(Rock->DrawAlpha, 255);
    Rock->SetMesh(ConstructObject<USkeletalMesh>());
    // The result is true when the alpha changes, and also when there is no mesh to change. It is
    // false only when the mesh already has that alpha, as the second call with 90 shows.
    EXPECT_TRUE(Rock->SetFadeAlpha(90));
    EXPECT_EQ(Rock->DrawAlpha, 90);
    EXPECT_TRUE(Rock->ZkActorFlags & AActor::ZKF_AlphaDrawing);
    EXPECT_FALSE(Rock->SetFadeAlpha(90)) << "applied already";
    // Full alpha also takes the object out of alpha drawing again; the flag is set only while it
    // is translucent.
    EXPECT_TRUE(Rock->SetFadeAlpha(255));
    EXPECT_FALSE(Rock->ZkActorFlags & AActor::ZKF_AlphaDrawing);
}

TEST_F(PawnTraceTest, TheAllyFlagShowsByTheNameSettingAndTheFlagMode)
{
    AActor* Flag = Spawn<AActor>();
    Pawn->AllyFlagActor = Flag;
    Flag->bHidden = 1;
    Mgr->bShowPlayerName = 1;
    Other.AllyFlagMode = 2;
    Pawn->CheckAllyFlagVisibility();
    EXPECT_TRUE(Flag->bHidden) << "a hidden flag shows only in mode 1";
    Other.AllyFlagMode = 1;
    Pawn->CheckAllyFlagVisibility();
    EXPECT_FALSE(Flag->bHidden);
    // The order of these steps matters. Mode 2 did not show the hidden flag above, but after mode
    // 1 has shown it, mode 2 leaves it visible: the result depends on the flag's present state as
    // well as on the mode.
    Other.AllyFlagMode = 2;
    Pawn->CheckAllyFlagVisibility();
    EXPECT_FALSE(Flag->bHidden) << "a shown flag stays in any mode but 0";
    // A masked name hides the flag even though the name setting is still on.
    Pawn->bMaskName = 1;
    Pawn->CheckAllyFlagVisibility();
    EXPECT_TRUE(Flag->bHidden);
    Pawn->AllyFlagActor = nullptr;
}
} // namespace PawnTraceTestLocal
