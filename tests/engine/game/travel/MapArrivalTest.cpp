// The branches of the arrival: the entry level, the login map, the lobby
// map, and a game map with and without a scene, its challenge pages and the
// map-loaded message.
#include "../TravelFixture.h"

#include "game/hooks/AZKDynamicProjector.h"
#include "game/login/FZkRoleLobby.h"
#include "ui/FZkGUIDataMgr.h"
#include "game/travel/SceneTravel.h"
#include "society/activity/FTzActivity.h"

class MapArrivalTest : public TravelFixture
{
protected:
    void Arrive(const TCHAR* Map)
    {
        TCHAR Name[64];
        appStrcpy(Name, Map);
        Mgr->PostLoadMap(Name);
    }
    void ServerDate(WORD Year, BYTE Month, BYTE Day)
    {
        Mgr->ServerClock = FZkGameMgr::FZkServerClock{Year, Month, Day, 20, 0};
    }
};

TEST_F(MapArrivalTest, TheEntryLevelDoesNothing)
{
    Arrive(TEXT("Entry"));
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_EQ(Mgr->RangeMark, nullptr);
    EXPECT_TRUE(Net->Calls.empty());
}

TEST_F(MapArrivalTest, TheLoginMapGoesToServerSelectionOrShowsTheRelogin)
{
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_ReLogin;
    Arrive(TEXT("ZkMatinee"));
    EXPECT_EQ(GUI->Of("open"), (std::vector<std::string>{"open ZKGUI.ZK_MessageShow  "}));
    EXPECT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_ReLogin);

    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_Idle;
    Arrive(TEXT("zkmatinee"));
    EXPECT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_ServerSelect);
    EXPECT_EQ(Mgr->RangeMark, nullptr);
}

TEST_F(MapArrivalTest, TheLobbyMapBuildsTheLobbyOrShowsTheLockedAccount)
{
    Viewport->Actor = nullptr; // the lobby's camera is the GUI package's
    Mgr->m_FZkRoleLobby->bCreateRoleOnLoad = 1;
    Mgr->m_FZkRoleLobby->CommLockState = 1;
    Arrive(TEXT("Login_Lobby_Map"));
    const auto Boxes = GUI->Of("open ZKGUI.ZK_MessageBox_Line 通訊鎖");
    EXPECT_FALSE(Boxes.empty());
    EXPECT_FLOAT_EQ(Mgr->PawnBrightness, 0.3f);
    EXPECT_EQ(Mgr->m_FZkGUIDataMgr->JailTime, -1.0);
    EXPECT_TRUE(Net->CallsTo("Send_MapLoadDone").empty());
}

TEST_F(MapArrivalTest, AGameMapWithoutASceneGetsItsMarksButNoSceneSteps)
{
    Arrive(TEXT("ZK1201"));
    EXPECT_NE(Mgr->RangeMark, nullptr);
    EXPECT_NE(Mgr->DestMark, nullptr);
    EXPECT_EQ(Mgr->DestMark->MarkKind, 1);
    EXPECT_EQ(Mgr->SpellMark->MarkKind, 3);
    EXPECT_EQ(Mgr->DestActor, nullptr);
    EXPECT_TRUE(Net->CallsTo("Send_MapLoadDone").empty());
    EXPECT_TRUE(GUI->Of("open ZKGUI.ZK_NewSmallMap").empty());
}

TEST_F(MapArrivalTest, AGameMapOfASceneSyncsThePlayerThenReportsTheMapLoaded)
{
    Mgr->m_SceneNo = FIELD;
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
    Arrive(TEXT("ZK1201"));
    EXPECT_EQ(NetNames(), (std::vector<std::string>{"Send_WorldSyncDone", "Send_MapLoadDone"}));
    EXPECT_TRUE(GUI->Saw("open ZKGUI.ZK_NewSmallMap  "));
    EXPECT_EQ(Mgr->bMapMusicReady, 1);
    EXPECT_EQ(GCameraActor, Controller);
}

TEST_F(MapArrivalTest, GuildChallengeScenesOpenTheirPagesByTheServersDay)
{
    struct
    {
        BYTE Day; // of June 2024: the 7th a Friday, the 8th a Saturday
        const char* Page;
    } Cases[] = {{8, "open ZKGUI.JQ_GuildChallenge_BattleInfo 1 2"},
                 {7, "open ZKGUI.JQ_GuildChallenge_BattleInfo 1 1"}};
    for (const auto& Case : Cases)
    {
        GUI->Log.clear();
        ServerDate(2024, 6, Case.Day);
        Mgr->m_SceneNo = 7010;
        Arrive(TEXT("ZK1202"));
        EXPECT_TRUE(GUI->Saw(Case.Page)) << int(Case.Day);
        EXPECT_EQ(GUI->Of("hud 注意").size(), 1u);
    }
}

TEST_F(MapArrivalTest, AnAllianceStateCountsModuloTen)
{
    Mgr->m_SceneNo = FIELD;
    Mgr->m_FTzActivity->bAllyChallengePage = 1;
    Mgr->m_FTzActivity->ChallengeStateAlly = 13;
    ServerDate(2024, 6, 7);
    Arrive(TEXT("ZK1201"));
    EXPECT_TRUE(GUI->Saw("open ZKGUI.JQ_GuildChallenge_MsgBox 1 4"));
    EXPECT_EQ(Mgr->m_FTzActivity->bAllyChallengePage, 0);
}

// The challenge messages and the arrival share one state: a sign-up or an
// appointment's sign-in not shown yet opens its box at the next arrival
// outside the battle scenes, once.
TEST_F(MapArrivalTest, AChallengeBoxNotShownYetOpensOnceAtTheNextArrival)
{
    const struct
    {
        BYTE State;
        BYTE Appointment;
        BYTE Day; // of June 2024
        const char* Box;
    } Cases[] = {{1, 0, 8, "open ZKGUI.JQ_GuildChallenge_MsgBox 0 1"},
                 {1, 0, 7, "open ZKGUI.JQ_GuildChallenge_MsgBox 0 0"},
                 {7, 0, 7, "open ZKGUI.JQ_GuildChallenge_MsgBox 0 4"},
                 {0, 3, 7, "open ZKGUI.JQ_GuildChallenge_MsgBox 0 5"}};
    for (const auto& Case : Cases)
    {
        FTzActivity& Act = *Mgr->m_FTzActivity;
        Act.Reset();
        Act.SetChallengeState(Case.State);
        Act.AppointmentState = Case.Appointment;
        ServerDate(2024, 6, Case.Day);
        Mgr->m_SceneNo = FIELD;
        GUI->Log.clear();
        Arrive(TEXT("ZK1201"));
        Arrive(TEXT("ZK1201"));
        EXPECT_EQ(GUI->Of("open ZKGUI.JQ_GuildChallenge_MsgBox"), std::vector<std::string>{Case.Box})
            << int(Case.State);
        EXPECT_EQ(Act.bChallengePage, 0);
        EXPECT_EQ(Act.bAllyChallengePage, 1) << "the alliance's flag is its own";
    }
}

TEST_F(MapArrivalTest, AntiAddictionScenesShowTheirMessageOnEveryArrival)
{
    Mgr->m_SceneNo = 9101;
    Arrive(TEXT("ZK1202"));
    Arrive(TEXT("ZK1202"));
    EXPECT_EQ(GUI->Of("open ZKGUI.ZK_MessageBox_SysMsg 1 防沉迷系統訊息").size(), 2u);
}
