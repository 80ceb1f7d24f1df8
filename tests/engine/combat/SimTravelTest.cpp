// Automatic play on the move: a route across a scene change, the arrival in
// a town, a forbidden or another scene, and following the teammate.
#include "SimHuntFixture.h"

#include "world/CI_ZkSceneMgr.h"
#include "world/SceneAttrRecord.h"

namespace
{
class SimTravelTest : public SimHuntTest
{
protected:
    void AddScenes(std::vector<SceneAttrRecord>& Scenes) override
    {
        SceneAttrRecord Forbidden{};
        Forbidden.ID = 555;
        Forbidden.NoSimulator = 1;
        Scenes.push_back(Forbidden);
    }
    // The own pawn stands where the grid point is.
    void StandAt(WORD X, WORD Y)
    {
        Own->Pawn->Location = Engine->MapDataManager->GetZKWorldPos(X, Y, nullptr, 0);
    }
};

TEST_F(SimTravelTest, TwoPointRouteAdvancesWhenTheSceneChanges)
{
    TravelPoint Route[2] = {{Scene, CentreGrid + 200, CentreGrid}, {200, 300, 400}};
    Sim->SetTravelState(Route, 2, SIM_Hunt);
    EXPECT_EQ(Sim->State, SIM_Travel);
    Sim->CheckTravel(0.1f);
    EXPECT_EQ(Sim->TravelIndex, 0); // the point of this scene

    // The portal takes the player to scene 200: the first point is passed.
    Mgr->m_SceneNo = 200;
    Sim->CheckTravel(0.1f);
    EXPECT_EQ(Sim->TravelIndex, 1);
    EXPECT_EQ(Sim->State, SIM_Travel);

    // At the last point the route ends in the state it was started with.
    Sim->CurrentTarget = Monster(1, 50.f, 0.f);
    StandAt(300, 400);
    Sim->CheckTravel(0.1f);
    EXPECT_EQ(Sim->State, SIM_Hunt);
    EXPECT_EQ(Sim->StateAfterTravel, SIM_Off);
    EXPECT_EQ(Sim->CurrentTarget, nullptr);
    EXPECT_EQ(Sim->TravelIndex, 2);
}

TEST_F(SimTravelTest, RouteWithoutAPointInThisSceneEndsAtOnce)
{
    TravelPoint Route[1] = {{300, 10, 10}};
    Sim->SetTravelState(Route, 1, SIM_Rest);
    Sim->CheckTravel(0.1f);
    EXPECT_EQ(Sim->State, SIM_Rest);
}

TEST_F(SimTravelTest, ArrivalInTownForbiddenOrHuntingScenes)
{
    // Scene 3002 is a town.
    Sim->State = SIM_Hunt;
    Sim->CheckTravelMap(3002, 10, 10);
    EXPECT_EQ(Sim->State, SIM_InCity);

    // Another scene: rest there, with the arrival point as the new centre and
    // the old monsters forgotten.
    FZkNpc* Old = Monster(1, 50.f, 0.f);
    Sim->CurrentTarget = Sim->EngagedNpc = Sim->NearestAggressor = Sim->TotemTarget = Old;
    Sim->NoteAttacker(Old);
    Sim->AddUnreachable(Old);
    Sim->CheckTravelMap(Scene, 320, 480);
    EXPECT_EQ(Sim->State, SIM_Rest);
    const FVector Centre = Engine->MapDataManager->GetZKWorldPos(320, 480, nullptr, 0);
    EXPECT_FLOAT_EQ(Cond().Center[0], Centre.X);
    EXPECT_FLOAT_EQ(Cond().Center[1], Centre.Y);
    EXPECT_EQ(Sim->CurrentTarget, nullptr);
    EXPECT_EQ(Sim->TotemTarget, nullptr);
    EXPECT_EQ(Sim->AttackerList.Num(), 0);
    EXPECT_EQ(Sim->UnreachableList.Num(), 0);
    // Meditating stays meditating.
    Sim->State = SIM_ZenSit;
    Sim->CheckTravelMap(Scene, 320, 480);
    EXPECT_EQ(Sim->State, SIM_ZenSit);
}

TEST_F(SimTravelTest, ArrivalInAForbiddenSceneSwitchesOff)
{
    Sim->CheckTravelMap(555, 1, 1);
    EXPECT_EQ(Sim->bIsOn, 0);
    EXPECT_EQ(Sim->State, SIM_Off);
    ASSERT_EQ(GUI->HudTexts.size(), 1u);
    EXPECT_EQ(GUI->HudTexts[0], appBig5ToString("此場景無法使用天羅傘系統"));
}

TEST_F(SimTravelTest, FollowWalksToOneHundredShortOfTheTeammate)
{
    _ZK_RoleLookData L{};
    L.RoleID = OTHER;
    L.X = CentreGrid + 400;
    L.Y = CentreGrid;
    FZkPlayer* Mate = Mgr->m_FZkRoleMgr->InsertPlayer(&L);
    ASSERT_TRUE(Mate && Mate->Pawn);
    Sim->AssistPlayer = Mate;
    const FZkPathMove& Path = Own->PathMove;
    auto PathEnd = [&] { return Path.GetTurn(Path.GetTurnCount() - 1).Loc; };
    // Within a hundred units nothing is ordered.
    const FVector Start = Own->Pawn->Location;
    const FVector Before = PathEnd();
    Own->Pawn->Location = Mate->Pawn->Location - FVector(90.f, 0.f, 0.f);
    Sim->CheckFollow(0.1f);
    EXPECT_EQ(PathEnd(), Before);

    // Off line the walk goes straight into the own path: it ends a hundred
    // units short of the teammate, on the own side; every 0.3 s only.
    Own->Pawn->Location = Start;
    Sim->CheckFollow(0.2f);
    EXPECT_EQ(PathEnd(), Before);
    Sim->CheckFollow(0.2f);
    EXPECT_NEAR(Mate->Pawn->Location.X - PathEnd().X, 100.f, 16.f);
}
} // namespace
