// The game's steps inside the engine's level load: the progress painted at
// their places, the game's loading screen, the default game class, the
// day/night clock, and the arrival at the end.
#include "../TravelFixture.h"

#include "game/manager/GameGlobals.h"
#include "roles/managers/FZkRoleMgr.h"

class LevelLoadTest : public TravelFixture
{
protected:
    void SetUp() override
    {
        TravelFixture::SetUp();
        UseLevels();
    }
    ULevel* Load(const TCHAR* Map, const TCHAR* Option = nullptr)
    {
        FURL Url(Map);
        if (Option)
            Url.AddOption(Option);
        FString Error;
        return Engine->LoadMap(Url, nullptr, nullptr, Error);
    }
};

TEST_F(LevelLoadTest, TheStepsPaintTheBarInTheirOrderAndEndInTheArrival)
{
    Mgr->m_SceneNo = BRIDGE;
    Mgr->m_LoadSceneNo = BRIDGE;
    ASSERT_NE(Load(TEXT("ZK1202")), nullptr);
    EXPECT_EQ(Engine->PaintedProgress,
              (TArray<FLOAT>{0.f, 0.9f, 0.91f, 0.92f, 0.93f, 0.94f, 0.95f, 0.96f, 0.97f, 0.98f}));
    // The arrival ran last: it reported the map as loaded after the world sync.
    EXPECT_EQ(NetNames(), (std::vector<std::string>{"Send_WorldSyncDone", "Send_MapLoadDone"}));
}

TEST_F(LevelLoadTest, TheLoadingScreenIsTheGamesOwnAndKnowsTheMap)
{
    ASSERT_NE(Load(TEXT("ZK1202")), nullptr);
    ASSERT_NE(Engine->ProgressVignette, nullptr);
    EXPECT_TRUE(Engine->ProgressVignette->IsA(AZK_LevelLoading::StaticClass()));
    EXPECT_EQ(Engine->ProgressVignette->MapName, FString(TEXT("ZK1202")));
}

TEST_F(LevelLoadTest, AQuietLoadKeepsTheEarlierScreenAndPaintsNoZero)
{
    ASSERT_NE(Load(TEXT("ZK1202")), nullptr);
    AVignette* First = Engine->ProgressVignette;
    Engine->PaintedProgress.Empty();
    ASSERT_NE(Load(TEXT("ZK1201"), TEXT("quiet")), nullptr);
    EXPECT_EQ(Engine->ProgressVignette, First);
    EXPECT_FLOAT_EQ(Engine->PaintedProgress(0), 0.9f);
}

TEST_F(LevelLoadTest, TheClearingLetsGoOfTheOwnPlayerAndTheMatineeFlags)
{
    GiveOwnPawn();
    Mgr->SetInMatinee(true, true, true, true);
    ASSERT_NE(Load(TEXT("ZK1201")), nullptr);
    EXPECT_EQ(Mgr->GetMyPlayer(), nullptr);
    EXPECT_EQ(Mgr->GetMyPawn(), nullptr);
    EXPECT_FALSE(Mgr->IsInMatinee());
    EXPECT_TRUE(Mgr->m_FZkRoleMgr->PlayerHash.Num() == 0);
}

TEST_F(LevelLoadTest, TheDayNightClockStartsByMapAndSetting)
{
    GContent.AddLine(TEXT("Level 698_map.MyLevel"));
    struct
    {
        const TCHAR* Url;
        INT DayNight;
        INT Hour;
        INT AltLight;
    } Cases[] = {
        {TEXT("698_map"), 1, 6, 1},
        {TEXT("ZK1201"), 1, 0, 0},
        {TEXT("ZK1201"), 0, 6, 0},
    };
    for (const auto& Case : Cases)
    {
        Engine->UseDayNightEffect = Case.DayNight;
        Engine->ClockMinute = 12;
        ASSERT_NE(Load(Case.Url), nullptr);
        EXPECT_EQ(Engine->ClockHour, Case.Hour) << Case.Hour;
        EXPECT_EQ(Engine->bAltLightData, Case.AltLight) << Case.Hour;
        EXPECT_EQ(Engine->ClockMinute, 0);
    }
    EXPECT_EQ(Engine->bUseStaticMeshBatching, 0);
}

TEST_F(LevelLoadTest, AMapWithoutAGameClassGetsTheGamesDefault)
{
    ULevel* Loaded = Load(TEXT("ZK1201"));
    ASSERT_NE(Loaded, nullptr);
    ASSERT_NE(Loaded->GetLevelInfo()->Game, nullptr);
    // The game's script package is not loaded here: the engine's class is
    // used, and the keyboard-movement flag is off.
    EXPECT_EQ(GZK_GlobalData.bKeyMoveGame, 0);
}

TEST_F(LevelLoadTest, TheLoadedSceneTerrainGivesThePawnBrightness)
{
    GContent.AddLine(TEXT("Engine.TerrainInfo ZK1201.OtherTerrain SceneNo=1203 Brightness=0.2"));
    GContent.AddLine(TEXT("Engine.TerrainInfo ZK1201.Terrain SceneNo=1201 Brightness=0.7"));
    Mgr->m_LoadSceneNo = FIELD;
    ASSERT_NE(Load(TEXT("ZK1201")), nullptr);
    EXPECT_FLOAT_EQ(Mgr->PawnBrightness, 0.7f);
    Mgr->m_LoadSceneNo = 999;
    ASSERT_NE(Load(TEXT("ZK1201")), nullptr);
    EXPECT_FLOAT_EQ(Mgr->PawnBrightness, 0.f);
}

// Each actor read from the level's package is a step of the load; the count
// is kept per map as the next load's expected length.
TEST_F(LevelLoadTest, EachActorReadIsAStepAndTheCountIsKeptForTheMap)
{
    Mgr->m_SceneNo = 1201;
    Mgr->m_LoadSceneNo = 1201;
    ASSERT_NE(Load(TEXT("ZK1201")), nullptr);
    INT Steps = -1;
    ASSERT_TRUE(GConfig->GetInt(TEXT("LevelLoadingData"), TEXT("ZK1201"), Steps));
    EXPECT_EQ(Steps, 1); // its one player start
}
