// The three roads of a travel request (in place, within the loaded map,
// client travel), the cut-scene travel, and the scene bookkeeping.
#include "../TravelFixture.h"

#include "game/travel/SceneTravel.h"
#include "roles/player/FZkPlayer.h"
#include "roles/managers/FZkRoleMgr.h"
#include "world/CI_ZKGameMapDataManager.h"
#include "world/CI_ZkSceneMgr.h"

class SceneTravelTest : public TravelFixture
{
protected:
    // The player is in the field scene on its map.
    void InField()
    {
        // Scene number and map name together decide the road: FIELD again is handled in place,
        // FIELD_TOO shares the loaded map, and BRIDGE needs the map ZK1202.
        Mgr->m_SceneNo = FIELD;
        appStrcpy(Mgr->m_MapName, TEXT("ZK1201"));
    }
};

TEST_F(SceneTravelTest, TheSameSceneMovesTheOwnPawnToThePlayerStartInPlace)
{
    InField();
    GiveOwnPawn();
    // The request below gives 0, 0 as its position, and the pawn then lands on this start.
    Spawn<APlayerStart>(FVector(100, 200, 0));
    Pawn->Velocity = FVector(5, 5, 0);
    Pawn->ZkMoveTarget = FVector(900, 900, 0);
    Mgr->PreTravelMap(FIELD, 0, 0, 0, 0);

    EXPECT_FLOAT_EQ(Pawn->Location.X, 100.f);
    EXPECT_FLOAT_EQ(Pawn->Location.Y, 200.f);
    // The path follower aims at the new place, not at the old destination.
    EXPECT_FLOAT_EQ(Pawn->ZkMoveTarget.X, 100.f);
    EXPECT_FLOAT_EQ(Pawn->ZkMoveTarget.Y, 200.f);
    EXPECT_EQ(Pawn->Velocity, FVector(0, 0, 0));
    EXPECT_EQ(Net->CallsTo("Send_MapLoadDone").size(), 1u);
    EXPECT_TRUE(Engine->TravelURL.IsEmpty());
    // With a connection the travel stays open after the load-done message is sent; the next test
    // shows it ending at once without one.
    EXPECT_EQ(Mgr->bTravelling, 1);
    EXPECT_TRUE(GUI->Saw("open ZKGUI.ZK_NewSmallMap  "));
}

TEST_F(SceneTravelTest, InPlaceWithoutAConnectionEndsTheTravelAtOnce)
{
    InField();
    GiveOwnPawn();
    Net->ConnectState = 0;
    // A position other than 0, 0 is used as given, so no player start is spawned here.
    Mgr->PreTravelMap(FIELD, 30, 40, 0, 0);
    EXPECT_EQ(Mgr->bTravelling, 0);
    EXPECT_FLOAT_EQ(Pawn->Location.X, 30.f);
    EXPECT_FLOAT_EQ(Pawn->Location.Y, 40.f);
}

TEST_F(SceneTravelTest, AnotherSceneOfTheLoadedMapClearsTheOthersAndKeepsTheOwnPlayer)
{
    InField();
    GiveOwnPawn();
    // A second player in the role manager shows that the clearing is selective: ID 88 must go
    // while the own player stays the same object.
    auto* Other = new FZkPlayer();
    Other->RoleID = 88;
    Mgr->m_FZkRoleMgr->AddPlayer(Other);
    // The page is recorded as open beforehand so that the travel has something to close.
    GUI->OpenPages.push_back("ZKGUI.ZK_NewSmallMap");

    Mgr->PreTravelMap(FIELD_TOO, 50, 60, 0, 0);

    EXPECT_EQ(Mgr->m_SceneNo, FIELD_TOO);
    EXPECT_EQ(Mgr->m_FZkRoleMgr->GetPlayerbyID(88), nullptr);
    EXPECT_EQ(Mgr->GetMyPlayer(), Player);
    EXPECT_FLOAT_EQ(Pawn->Location.X, 50.f);
    EXPECT_TRUE(Engine->TravelURL.IsEmpty());
    EXPECT_EQ(Net->CallsTo("Send_MapLoadDone").size(), 1u);
    EXPECT_EQ(GUI->Of("close ZKGUI.ZK_NewSmallMap").size(), 1u);
    EXPECT_EQ(Controller->ViewChange, -1.f);
}

TEST_F(SceneTravelTest, AnotherMapForgetsThePerMapActorsAndStartsTheClientTravel)
{
    InField();
    GiveOwnPawn();
    Mgr->TargetActor = Pawn;
    // The pawn only lends a non-null address here. It is no projector, so this works as long as
    // the travel drops the pointer without using it as one.
    Mgr->RangeMark = reinterpret_cast<AZKDynamicProjector*>(Pawn);
    Engine->MapDataManager = new CI_ZKGameMapDataManager();
    // Two blank turns are enough, since the check is on the count falling from 2 to 0.
    const ZkMap::FI_PathTurn Shown[2]{};
    Engine->MapDataManager->SetDisplayPath(Shown, 2);
    Mgr->PreTravelMap(BRIDGE, 10, 20, 0, 0);

    EXPECT_EQ(FString(Engine->TravelURL), FString(TEXT("ZK1202")));
    EXPECT_EQ(FString(Mgr->m_MapName), FString(TEXT("ZK1202")));
    EXPECT_EQ(Mgr->TargetActor, nullptr);
    EXPECT_EQ(Mgr->RangeMark, nullptr);
    EXPECT_EQ(Engine->MapDataManager->GetDisplayPathCount(), 0) << "the click's route is not shown";
    EXPECT_TRUE(GUI->Saw("close ZKGUI.ZK_MainMenu"));
    EXPECT_TRUE(GUI->Saw("visible 0"));
    // The new map is not loaded at this point, so load-done must not be reported yet. The target
    // position is kept in the manager meanwhile.
    EXPECT_TRUE(Net->CallsTo("Send_MapLoadDone").empty());
    EXPECT_EQ(Mgr->m_TargetX, 10);
    EXPECT_EQ(Mgr->bTravelling, 1);
}

TEST_F(SceneTravelTest, FiveZerosTakeTheMapRoadWithoutAnEngineTravel)
{
    InField();
    // Scene 0 goes through the same page closing as a change of map, but no URL is handed to the
    // engine.
    Mgr->PreTravelMap(0, 0, 0, 0, 0);
    EXPECT_EQ(Mgr->m_SceneNo, 0);
    EXPECT_EQ(Mgr->m_LoadSceneNo, 0);
    EXPECT_TRUE(Engine->TravelURL.IsEmpty());
    EXPECT_TRUE(GUI->Saw("close ZKGUI.ZK_MainMenu"));
}

TEST_F(SceneTravelTest, ACutSceneTravelWaitsForTheCutSceneAndRidesItsMount)
{
    InField();
    GiveOwnPawn();
    // A nonzero last argument selects the cut-scene travel: the mount is set right away, while the
    // URL and the closing of the menu are held back.
    Mgr->PreTravelMap(BRIDGE, 10, 20, 0, 1400);
    EXPECT_TRUE(Engine->TravelURL.IsEmpty());
    EXPECT_EQ(Player->GetMountID(), 49006);
    EXPECT_FALSE(GUI->Saw("close ZKGUI.ZK_MainMenu"));

    // Carries out the part that was held back. The own pawn is no longer reachable through the
    // manager afterwards.
    FollowPreTravelMap();
    EXPECT_EQ(FString(Engine->TravelURL), FString(TEXT("ZK1202")));
    EXPECT_EQ(Mgr->GetMyPawn(), nullptr);
}

TEST_F(SceneTravelTest, OnlyThePrisonSceneKeepsTheImprisonmentTime)
{
    struct
    {
        WORD Scene;
        FLOAT Left;
    } Cases[] = {{9119, 30.f}, {BRIDGE, 0.f}};
    for (const auto& Case : Cases)
    {
        // Set again in each round, so the result of one scene does not depend on the case before
        // it.
        Mgr->SetRestImprisonedTime(30.f);
        Mgr->PreTravelMap(Case.Scene, 0, 0, 0, 0);
        EXPECT_EQ(Mgr->GetRestImprisonedTime(), Case.Left) << Case.Scene;
    }
}

TEST_F(SceneTravelTest, SceneBookkeepingFollowsTheSceneRecord)
{
    struct
    {
        // The first row holds the state before the call and the scene asked for; the second holds
        // the four values expected after it.
        WORD Copy, Load, Asked;
        WORD Scene, LoadScene, EvtBlock, CopyAfter;
    } Cases[] = {
        {0, 0, FIELD_TOO, FIELD_TOO, FIELD, FIELD_TOO, 0},                // shares the field's map
        {FIELD_COPY, FIELD, FIELD_COPY, FIELD, FIELD, FIELD, FIELD_COPY}, // the copy names the loaded scene
        {0, 0, FIELD_COPY, FIELD_COPY, FIELD, FIELD, 0},                  // kind 4: the load scene's events
        {0, 0, NO_LOAD, NO_LOAD, 0, NO_LOAD, 0},                          // a record without a load scene
        {0, 0, 4321, 4321, 0, 7, 0},                                      // no record: the event scene stays
    };
    for (const auto& Case : Cases)
    {
        // Every row starts from its own state. The event scene is preset to 7, a value that
        // survives only if the call leaves it alone, as in the last row. Asking for FIELD_COPY
        // gives scene FIELD when the copy number is already set, but FIELD_COPY when it is 0.
        Mgr->m_CopySceneNo = Case.Copy;
        Mgr->m_LoadSceneNo = Case.Load;
        Mgr->m_EvtBlockNo = 7;
        Mgr->SetSceneNoType(Case.Asked);
        EXPECT_EQ(Mgr->m_SceneNo, Case.Scene) << Case.Asked;
        EXPECT_EQ(Mgr->m_LoadSceneNo, Case.LoadScene) << Case.Asked;
        EXPECT_EQ(Mgr->m_EvtBlockNo, Case.EvtBlock) << Case.Asked;
        EXPECT_EQ(Mgr->m_CopySceneNo, Case.CopyAfter) << Case.Asked;
    }
}
