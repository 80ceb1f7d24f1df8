// The branches of the arrival: the entry level, the login map, the lobby
// map, and a game map with and without a scene, its challenge pages and the
// map-loaded message; the destination marker and the scene's look preloads.
#include "../TravelFixture.h"

#include "Emitter.h"
#include "events/FZkEventMgr.h"
#include "game/hooks/AZKDynamicProjector.h"
#include "game/manager/FZkGameMgr.h"
#include "roles/managers/FZkNpcMgr.h"
#include "game/login/FZkRoleLobby.h"
#include "ui/FZkGUIDataMgr.h"
#include "game/travel/SceneTravel.h"
#include "society/activity/FTzActivity.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The destination marker of the effect package, made with a life span.
class ATestDestMarker : public AEmitter
{
public:
    static UObject* Make() { return new ATestDestMarker(); }
    void PostBeginPlay() override { LifeSpan = 3.f; }
};
const bool DestMarkerClass = (appRegisterClass(TEXT("ZkEffect"), TEXT("L8002Z"), AEmitter::StaticClass(),
                                               &ATestDestMarker::Make, sizeof(ATestDestMarker)),
                              true);

// The objects asked of the content loader while it is installed.
std::vector<std::string> GAskedContent;
UObject* RecordAsked(UClass*, const TCHAR* Name)
{
    GAskedContent.push_back(appToUtf8(Name));
    return nullptr;
}
} // namespace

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

TEST_F(MapArrivalTest, TheDestinationMarkerOfASceneLastsAsLongAsTheMap)
{
    Mgr->LightEffectMode = 1;
    Mgr->m_SceneNo = FIELD;
    Arrive(TEXT("ZK1201"));
    ASSERT_NE(Mgr->DestActor, nullptr);
    EXPECT_EQ(Mgr->DestActor->LifeSpan, 0.f);
}

// The scene's layouts load their looks by kind: a single NPC of mode above
// 2, a roaming one, a crowd's first present member and a device; the walk
// stops at the first layout whose record lies past the single records.
TEST_F(MapArrivalTest, TheScenesLayoutsLoadTheirLooksUntilABadRecord)
{
    FZkEventNPC& Npcs = *Mgr->m_FZkEventMgr->EventNPC;
    Npcs.Singles.Empty();
    Npcs.Singles.AddZeroed(3);
    Npcs.Singles(1).NpcNo = 1;
    Npcs.Singles(1).NpcMode = 3;
    Npcs.Singles(2).NpcNo = 2;
    Npcs.Singles(2).NpcMode = 2;
    Npcs.SingleCount = 2;
    Npcs.Crowds.Empty();
    Npcs.Crowds.AddZeroed(2);
    R_NPCCrowd& Crowd = Npcs.Crowds(1);
    Crowd.Head = 4; // the crowd's own layout
    Crowd.Members[0].NpcNo = 8;
    Crowd.Members[1].NpcNo = 3;
    Crowd.Members[1].NpcMode = 1;
    Npcs.CrowdCount = 1;
    Npcs.Roams.Empty();
    Npcs.Roams.AddZeroed(3);
    Npcs.Roams(1).NpcNo = 5;
    Npcs.Roams(2).NpcNo = 7;
    Npcs.RoamCount = 2;
    Npcs.Devices.Empty();
    Npcs.Devices.AddZeroed(2);
    Npcs.Devices(1).NpcNo = 6;
    Npcs.DeviceCount = 1;
    // Kind and record of layouts 1 to 7.
    const std::pair<BYTE, INT> Layouts[] = {{LAYOUT_Single, 1}, {LAYOUT_Single, 2}, {LAYOUT_Roam, 1},
                                            {LAYOUT_Crowd, 1},  {LAYOUT_Device, 1}, {LAYOUT_Single, 3},
                                            {LAYOUT_Roam, 2}};
    Npcs.Layouts.Empty();
    Npcs.Layouts.AddZeroed(1);
    for (const auto& [Kind, Record] : Layouts)
    {
        R_NPCLayoutClient Layout{};
        Layout.Kind = Kind;
        Layout.RecordNo = Record;
        Npcs.Layouts.AddItem(Layout);
    }
    Npcs.LayoutCount = 7;
    Npcs.SceneRanges.Empty();
    Npcs.SceneRanges.AddItem(FZkNpcSceneRange{FIELD, 1, 7});
    TArray<_ZK_NpcClientDataType>& Types = Mgr->m_FZkNpcMgr->NpcClientData;
    Types.Empty();
    Types.AddZeroed(9);
    for (INT Type = 0; Type < Types.Num(); Type++)
    {
        std::memcpy(Types(Type).PackageName, "NpcMesh", sizeof("NpcMesh"));
        Types(Type).MeshName[0] = 'm';
        Types(Type).MeshName[1] = static_cast<char>('0' + Type);
    }

    Mgr->m_EvtBlockNo = FIELD;
    GAskedContent.clear();
    const FContentLoader Saved = appSetContentLoader(&RecordAsked);
    Mgr->PreCacheResource();
    appSetContentLoader(Saved);
    EXPECT_EQ(GAskedContent,
              (std::vector<std::string>{"NpcMesh.m1", "NpcMesh.m5", "NpcMesh.m3", "NpcMesh.m6"}));

    GAskedContent.clear();
    Mgr->m_EvtBlockNo = FIELD_TOO; // a scene without layouts
    appSetContentLoader(&RecordAsked);
    Mgr->PreCacheResource();
    appSetContentLoader(Saved);
    EXPECT_TRUE(GAskedContent.empty());
}
