// The engine object's start-up, frames and shut-down with the game's steps,
// run with stand-ins of the network and GUI packages: the main ini's two
// keys, the render device's rules for bump mapping and light bloom, the
// camera values, stage 2 and the start matinees at the end of Init, the
// order of a frame, the travel held back by a fade, the GUI natives, and
// what Destroy leaves.
#include "../GameStandIns.h"
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "widen/TTFontInterface.h"
#include "game/manager/TimeThread.h"

#include <gtest/gtest.h>

namespace GameEngineStartupTestLocal
{
using GameStandIn::UZK_GUIController;
using GameStandIn::UZKNetwork;
using GameTest::Journal;
using GameTest::JournalOf;

// Journals every frame of the game manager's count-down list.
struct FFrameProbe : CI_TimeThreadBasic
{
    // The probe starts itself, so a case only has to add it to the manager's list; from then on it
    // reports each frame.
    FFrameProbe() { Start(0, 0.f, 0); }
    void OnTimeUp() override
    {
        // The clock value goes into the entry because it shows where in the frame the step ran:
        // before the frame's time is added it still reads the old value.
        Journal().push_back("gamemgr.Tick " + std::to_string(GGameEngine->ClockMillis));
    }
};

struct FTestFontInterface : FTTFontInterface
{
    // Reads the same clock as FFrameProbe. In a frame of 0.03 s from 0 this entry says 30 where
    // the probe's says 0, so the font ticks after the clock has moved.
    void Tick(FLOAT) override { Journal().push_back("ttf.Tick " + std::to_string(GGameEngine->ClockMillis)); }
};

void UseCatalogue(std::initializer_list<const char*> Lines)
{
    // Emptied first, so that the catalogue holds just the given lines and no level of an earlier
    // case.
    GContent.Empty();
    for (const char* Line : Lines)
        GContent.AddLine(appFromUtf8(Line).c_str());
}

// SetUp does not start the engine: a case first writes the ini keys it needs, then calls
// StartEngine, since Init is what reads them. TearDown stops an engine that is still there.
class GameEngineStartupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without the version files the gate refuses the client: the URL
        // defaults take the plain opening, "ZkMatinee".
        UseCatalogue({
            "Level ZkMatinee.MyLevel",
            "SceneManager ZkMatinee.StartMat TotalTime=1",
            "SceneManager ZkMatinee.1001_mat TotalTime=1",
            "Level Harbour.MyLevel",
        });
        GIsClient = 1;
        GIsRequestingExit = 0;
        // With the section empty both main ini keys are missing at Init, which the case of the two
        // missing keys relies on.
        GConfig->EmptySection(TEXT("ZKGameSetting"));
        Journal().clear();
    }
    void TearDown() override
    {
        // Null when the case has already ended its engine, so that it is not destroyed a second
        // time.
        if (Engine)
            StopEngine();
        // A case that destroyed its engine itself leaves the collected
        // controller here too; the later programs' cases must not meet it.
        GGUIController = nullptr;
        // The device keys outlive the engine that read them; left in place, they would decide
        // bloom and bump mapping in the next case.
        GConfig->EmptySection(TEXT("StandIn.RenderDevice"));
        GConfig->EmptySection(TEXT("ZKGameSetting"), TEXT("UserSetting"));
        GTTFontInterface = nullptr;
    }
    void StartEngine()
    {
        Engine = static_cast<UGameEngine*>(StaticConstructObject(UGameEngine::StaticClass()));
        // The root set keeps the engine alive through garbage collections, since the fixture's
        // plain pointer does not count as a reference. It must be rooted before Init runs.
        Engine->AddToRoot();
        Engine->Init();
    }
    void StopEngine()
    {
        // The order matters: a rooted object would survive the collection, and ConditionalDestroy
        // shuts the engine down before its memory goes. After the collection the pointer is dead,
        // so it is cleared.
        Engine->RemoveFromRoot();
        Engine->ConditionalDestroy();
        UObject::CollectGarbage(RF_Native);
        Engine = nullptr;
        // The collected controller must not meet the next engine's load of
        // the opening map.
        GGUIController = nullptr;
    }
    // The cast is unchecked and gives null before StartEngine and after StopEngine; cases assert
    // it once before relying on it.
    UZK_GUIController* GUI() { return static_cast<UZK_GUIController*>(GGUIController); }
    UZKNetwork* Net() { return static_cast<UZKNetwork*>(Engine->ZKNet); }
    // Looks in the engine's current level at each call, so the result is not to be kept across a
    // travel.
    ASceneManager* Scene(const TCHAR* Name) { return ASceneManager::FindByName(Engine->GLevel, Name); }
    // Call it before StartEngine. Values are given as the ini's text, such as "True" or "0.5", and
    // go to the user's ini, not the main one.
    void SetUserSetting(const TCHAR* Key, const TCHAR* Value)
    {
        GConfig->SetString(TEXT("ZKGameSetting"), Key, Value, TEXT("UserSetting"));
    }

    // Null means that no engine is running; TearDown decides by it.
    UGameEngine* Engine = nullptr;
};

TEST_F(GameEngineStartupTest, InitMakesTheGameObjectsAndReachesServerSelection)
{
    StartEngine();
    ASSERT_NE(Engine->GameMgr, nullptr);
    EXPECT_EQ(GZkGameMgr, Engine->GameMgr);
    EXPECT_EQ(GGameEngine, Engine);
    EXPECT_NE(Engine->NetRcv, nullptr);
    ASSERT_NE(Net(), nullptr);
    // Cast gives null for an object of another class, so this checks the driver's type as well as
    // its presence.
    EXPECT_NE(Cast<UTcpNetDriver>(Engine->TcpNetDriver), nullptr);
    ASSERT_NE(GUI(), nullptr);
    // The viewport, the interaction master and the global must all hold one and the same
    // controller.
    EXPECT_EQ(Engine->Client->Viewports(0)->GUIController, GUI());
    EXPECT_EQ(Engine->Client->InteractionMaster->BaseMenu, GUI());
    EXPECT_EQ(GUI()->MoveRoleSaves, 1);
    EXPECT_NE(Engine->EntryController, nullptr);
    EXPECT_EQ(Engine->GameMgr->m_eZkGameStage, FZkGameMgr::STAGE_ServerSelect);
    // The network object is initialised before the controller is made.
    const std::vector<std::string> Starts = JournalOf("net.Init");
    // One entry rules out a second initialisation; being at the front of the journal puts it ahead
    // of every other journalled step of Init.
    ASSERT_EQ(Starts.size(), 1u);
    EXPECT_EQ(Journal().front(), "net.Init");
}

TEST_F(GameEngineStartupTest, TheMainIniGainsItsTwoMissingKeys)
{
    StartEngine();
    EXPECT_EQ(Engine->SpeechCullDist, 500);
    EXPECT_EQ(Engine->UseDayNightEffect, 1);
    // Read from the disk, not through GConfig, so the defaults must really have been written out
    // and not just held in the cache.
    const std::string Ini = ZkTest::ReadFile(ZkTest::InstallRoot() + "/System/main.ini");
    EXPECT_NE(Ini.find("SpeechCullDist=500"), std::string::npos);
    EXPECT_NE(Ini.find("UseDayNightEffect=1"), std::string::npos);
}

TEST_F(GameEngineStartupTest, KeysPresentInTheMainIniAreRead)
{
    // Both values differ from the defaults 500 and 1, so a default used by mistake would show.
    GConfig->SetInt(TEXT("ZKGameSetting"), TEXT("SpeechCullDist"), 800);
    GConfig->SetInt(TEXT("ZKGameSetting"), TEXT("UseDayNightEffect"), 0);
    StartEngine();
    EXPECT_EQ(Engine->SpeechCullDist, 800);
    EXPECT_EQ(Engine->UseDayNightEffect, 0);
}

TEST_F(GameEngineStartupTest, TheStartMatineePlaysThenHandsOverToTheNext)
{
    StartEngine();
    ASSERT_NE(Scene(TEXT("StartMat")), nullptr);
    EXPECT_TRUE(Scene(TEXT("StartMat"))->bIsRunning);
    EXPECT_FALSE(Scene(TEXT("1001_mat"))->bIsRunning);
    // The matinee lasts 1 s, about ten frames of 0.1 s. The limit of 30 makes one that never ends
    // fail the case instead of hanging it.
    for (INT i = 0; i < 30 && Scene(TEXT("StartMat"))->bIsRunning; i++)
        Engine->Tick(0.1f);
    EXPECT_FALSE(Scene(TEXT("StartMat"))->bIsRunning);
    EXPECT_TRUE(Scene(TEXT("1001_mat"))->bIsRunning);
}

TEST_F(GameEngineStartupTest, LightBloomNeedsPixelShadersOfVersionTwo)
{
    SetUserSetting(TEXT("LightBloom"), TEXT("True"));
    // The user's setting is the same in both halves and only the device differs: 14 keeps the
    // bloom off, 20 lets it on. A second engine is needed because the decision falls during
    // start-up.
    GConfig->SetInt(TEXT("StandIn.RenderDevice"), TEXT("PixelShaderVersion"), 14);
    StartEngine();
    EXPECT_EQ(Engine->GameMgr->bLightBloomActive, 0);
    EXPECT_EQ(Engine->GameMgr->UserSetting.LightBloom, 0u);
    // The user's choice in the ini stays.
    UBOOL Stored = 0;
    // Stored begins at 0, so a key that had been removed would fail here just like one set to
    // false.
    GConfig->GetBool(TEXT("ZKGameSetting"), TEXT("LightBloom"), Stored, TEXT("UserSetting"));
    EXPECT_TRUE(Stored);
    StopEngine();

    GConfig->SetInt(TEXT("StandIn.RenderDevice"), TEXT("PixelShaderVersion"), 20);
    StartEngine();
    EXPECT_EQ(Engine->GameMgr->bLightBloomActive, 1);
    EXPECT_EQ(Engine->GameMgr->UserSetting.LightBloom, 1u);
}

TEST_F(GameEngineStartupTest, BumpMappingWithoutDeviceSupportIsTurnedOffInTheIni)
{
    SetUserSetting(TEXT("BumpMapping"), TEXT("True"));
    GConfig->SetBool(TEXT("StandIn.RenderDevice"), TEXT("BumpMapping"), 0);
    StartEngine();
    EXPECT_EQ(Engine->GameMgr->UserSetting.BumpMapping, 0u);
    // Begins at 1, so the false below must come from the ini. Unlike light bloom, the refused
    // setting is written back to the user's file.
    UBOOL Stored = 1;
    ASSERT_TRUE(GConfig->GetBool(TEXT("ZKGameSetting"), TEXT("BumpMapping"), Stored, TEXT("UserSetting")));
    EXPECT_FALSE(Stored);
}

TEST_F(GameEngineStartupTest, TheControllerGetsTheCameraValues)
{
    // The controller gets converted values, not the ini's own: 0.5 becomes a speed of 6.0 and 0.25
    // a distance of 1.25.
    SetUserSetting(TEXT("CameraSpeed"), TEXT("0.5"));
    SetUserSetting(TEXT("CameraDist"), TEXT("0.25"));
    StartEngine();
    EXPECT_FLOAT_EQ(GUI()->CameraSpeed, 6.0f);
    EXPECT_FLOAT_EQ(GUI()->CameraDistance, 1.25f);
}

TEST_F(GameEngineStartupTest, AFrameRunsTheGameStepsInOrder)
{
    StartEngine();
    FTestFontInterface Font;
    GTTFontInterface = &Font;
    Engine->GameMgr->m_CI_TimeThreadMgr->Add(new FFrameProbe());
    // Set to 0 so that the clock values in the expected entries are exact.
    Engine->ClockMillis = 0;
    // Drops what Init journalled, such as net.Init, because the whole journal is compared below:
    // an extra step fails as surely as a swapped one.
    Journal().clear();
    Engine->Tick(0.03f);
    const std::vector<std::string> Expected = {"net.Tick", "gamemgr.Tick 0", "gui.CheckUI", "ttf.Tick 30"};
    EXPECT_EQ(Journal(), Expected);
}

TEST_F(GameEngineStartupTest, WithoutANetworkObjectTheFrameStillRuns)
{
    StartEngine();
    Engine->GameMgr->m_CI_TimeThreadMgr->Add(new FFrameProbe());
    // Taken away only after start-up, since Init makes the object. The frame must then skip the
    // network step and still run the manager and advance the clock by 20 ms.
    Engine->ZKNet = nullptr;
    Journal().clear();
    Engine->Tick(0.02f);
    EXPECT_TRUE(JournalOf("net.").empty());
    EXPECT_EQ(JournalOf("gamemgr.Tick").size(), 1u);
    EXPECT_EQ(Engine->ClockMillis, 20);
}

TEST_F(GameEngineStartupTest, OverTheInterfaceTheHitActorIsCleared)
{
    StartEngine();
    // Any live actor will do, as only the pointer is compared.
    AActor* Picked = Engine->EntryController;
    Engine->GameMgr->HitActor = Picked;
    Engine->GameMgr->HitActorType = 1;
    Engine->Tick(0.02f);
    // The first frame shows that ticking alone keeps the pick; the second differs only in bOverUI,
    // so the clearing comes from that flag.
    EXPECT_EQ(Engine->GameMgr->HitActor, Picked);
    GUI()->bOverUI = 1;
    Engine->Tick(0.02f);
    EXPECT_EQ(Engine->GameMgr->HitActor, nullptr);
    EXPECT_EQ(Engine->GameMgr->HitActorType, 0);
}

TEST_F(GameEngineStartupTest, ATravelWaitsForAFadeWhileConnected)
{
    StartEngine();
    APlayerController* PC = Engine->Client->Viewports(0)->Actor;
    ASSERT_NE(PC, nullptr);
    PC->ScreenFade = 0.5f;
    Net()->ConnectState = UZKNet::CONNECT_Connected;
    // The command only asks for the travel; the map changes in a later Tick, which is where the
    // fade can hold it back.
    Engine->Exec(TEXT("OPEN Harbour"), *GNull);
    Engine->Tick(0.02f);
    EXPECT_EQ(FString(Engine->GLevel->URL.Map), FString(TEXT("ZkMatinee.lvl")));
    // The case ends the connection and does not touch the fade, and the travel that was held back
    // goes through without a second OPEN.
    Net()->ConnectState = 0;
    Engine->Tick(0.02f);
    EXPECT_EQ(FString(Engine->GLevel->URL.Map), FString(TEXT("Harbour")));
}

TEST_F(GameEngineStartupTest, BackToServerSelectIsSentAtMostOnceASecond)
{
    StartEngine();
    // Moves well past the one-second limit, so that nothing sent earlier can hold back the first
    // event.
    appAdvanceTestClock(10.0);
    Journal().clear();
    GUI()->ProcessEvent(FName(TEXT("BacktoServerSelect")), nullptr);
    appAdvanceTestClock(0.5);
    GUI()->ProcessEvent(FName(TEXT("BacktoServerSelect")), nullptr);
    // Now 1.2 s after the first event but 0.7 s after the dropped one. Two sends show that the
    // second is counted from the last message sent; a dropped event does not restart the wait.
    appAdvanceTestClock(0.7);
    GUI()->ProcessEvent(FName(TEXT("BacktoServerSelect")), nullptr);
    EXPECT_EQ(JournalOf("net.BackToServerSelect").size(), 2u);
}

TEST_F(GameEngineStartupTest, TheNativesAnswerThePackage)
{
    StartEngine();
    FGUINativeCostGleaf Cost;
    Cost.FuncID = 9999;
    // Filled with 77 so that the 0 must have been written by the native. The struct carries the
    // arguments in and the result back.
    Cost.ReturnValue = 77;
    GUI()->ProcessEvent(FName(TEXT("GetCostGleafByFuncID")), &Cost);
    EXPECT_EQ(Cost.ReturnValue, 0);

    FGUINativeHUDMsg Msg;
    Msg.Color = FColor(255, 255, 255);
    Msg.Seconds = 3;
    Msg.Text = TEXT("hello");
    Journal().clear();
    GUI()->ProcessEvent(FName(TEXT("AddHUDMsg")), &Msg);
    // Guards the index on the next line; the seconds arrive as a float, hence 3.000000.
    ASSERT_EQ(JournalOf("gui.HUD ").size(), 1u);
    EXPECT_EQ(JournalOf("gui.HUD ")[0], "gui.HUD hello 3.000000");

    EXPECT_EQ(GUI()->eventFindZKUI(TEXT("ZKGUI.NotOpen")), -1);
}

TEST_F(GameEngineStartupTest, DestroyLeavesNoPointerToWhatItFreed)
{
    StartEngine();
    // Destroyed but not yet collected, so the engine's memory can still be read for the checks
    // below. They must stay ahead of CollectGarbage.
    Engine->ConditionalDestroy();
    EXPECT_EQ(GZkGameMgr, nullptr);
    EXPECT_EQ(Engine->GameMgr, nullptr);
    EXPECT_EQ(Engine->NetRcv, nullptr);
    EXPECT_EQ(Engine->MapDataManager, nullptr);
    Engine->RemoveFromRoot();
    UObject::CollectGarbage(RF_Native);
    // Tells TearDown that there is no engine left to stop.
    Engine = nullptr;
}
} // namespace GameEngineStartupTestLocal
