// The picture quality: the display switches the game manager derives from
// the user record, the lowest-quality test, the one-step lowering (with and
// without a SiS chip) and the decoration of the level's terrains.
#include "GameEngine.h"
#include "InfoActors.h"
#include "Level.h"
#include "TestEnv.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"

#include <gtest/gtest.h>

namespace SystemQualityTestLocal
{
// Calls the quality methods of a real FZkGameMgr and checks what they leave in the manager, in the
// user ini and in terrains spawned in a level. Each test fills the user record Mgr->UserSetting by
// hand, makes the call, then reads the results back. The engine object, level and manager are new
// for each test, but GConfig and GZK_GlobalData are shared by the whole program, so the fixture
// empties the ini sections before a test and resets the chip flag after it.
const TCHAR* const UserIni = TEXT("UserSetting");

class SystemQualityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Keys left by an earlier test would be read by Stored() in place of the -99 that stands
        // for a key never written.
        GConfig->EmptySection(TEXT("ZKGameSetting"), UserIni);
        GConfig->EmptySection(TEXT("ViewportManager"), UserIni);
        Engine = static_cast<UGameEngine*>(StaticConstructObject(UGameEngine::StaticClass()));
        Engine->GLevel = ULevel::Create(Engine, FURL(TEXT("TestMap")), GetTransientPackage());
        GGameEngine = Engine;
        Mgr = new FZkGameMgr();
    }
    void TearDown() override
    {
        // The manager goes first, while the engine it was built under still exists.
        delete Mgr;
        GGameEngine = nullptr;
        // LoweringTheQuality ends its loop with this global at 1, which would carry over into
        // later tests.
        GZK_GlobalData.bSiSChip = 0;
        Engine->GLevel = nullptr;
        Engine->ConditionalDestroy();
    }
    ATerrainInfo* AddTerrain(INT Layers)
    {
        auto* Terrain = static_cast<ATerrainInfo*>(Engine->GLevel->SpawnActor(ATerrainInfo::StaticClass()));
        // Add takes a count, not an element: 2 gives layers 0 and 1, 0 gives a terrain without
        // layers.
        Terrain->DecoLayers.Add(Layers);
        return Terrain;
    }
    // A high-quality user record.
    void UseHighQuality()
    {
        _GameSetting& S = Mgr->UserSetting;
        S.Performance = 1;
        S.TextureDetail = 2;
        S.PlayerShadows = 2;
        S.LightBloom = 1;
        S.SceneDetail = 4;
        S.ViewRange = 4;
        // These two live in the manager, not in the record, and must be set to match it: view
        // range 4 goes with sight range 5.
        Mgr->bLightBloomActive = 1;
        Mgr->SightRange = 5;
    }
    static INT Stored(const TCHAR* Section, const TCHAR* Key)
    {
        // GetInt leaves Value alone when the key is missing, so -99 means that nothing was stored.
        INT Value = -99;
        GConfig->GetInt(Section, Key, Value, UserIni);
        return Value;
    }
    UGameEngine* Engine = nullptr;
    FZkGameMgr* Mgr = nullptr;
};

TEST_F(SystemQualityTest, DisplaySwitchesFollowTheUserRecord)
{
    _GameSetting& S = Mgr->UserSetting;
    S.ShowNPCName = 1;
    S.ShowPlayerName = 0;
    S.ShowPetName = 1;
    S.ShowBloodNum = 2; // only 1 counts as on
    S.LightEffect = 1;
    S.ShowPlayer = 2;
    S.ViewRange = 4;
    // Starts at 1 so that the 0 expected below shows that the call clears it.
    GZK_GlobalData.bSilhouette = 1;
    Mgr->f_InitGameSetting();
    EXPECT_EQ(Mgr->bShowNPCName, 1);
    EXPECT_EQ(Mgr->bShowPlayerName, 0);
    EXPECT_EQ(Mgr->bShowPetName, 1);
    EXPECT_EQ(Mgr->bShowBloodNum, 0);
    EXPECT_EQ(Mgr->LightEffectMode, 1);
    EXPECT_EQ(Mgr->ShowPlayerMode, 2);
    // The sight range is the view range plus one: 4 gives 5 here, and 0 gives 1 further down.
    EXPECT_EQ(Mgr->SightRange, 5);
    EXPECT_EQ(GZK_GlobalData.bSilhouette, 0);

    // A view range outside 0..4 keeps the sight range.
    S.ViewRange = 9;
    Mgr->f_InitGameSetting();
    // This 5 is left from the first call; a view range of 9 must not become 10.
    EXPECT_EQ(Mgr->SightRange, 5);
    S.ViewRange = 0;
    Mgr->f_InitGameSetting();
    EXPECT_EQ(Mgr->SightRange, 1);
}

TEST_F(SystemQualityTest, LowestQuality)
{
    struct FCase
    {
        const char* Name;
        INT TextureDetail, PlayerShadows, SceneDetail, ViewRange;
        BYTE bBloom;
        bool bLowest;
    };
    // Each later row changes one value of the first, so a failure points at one condition. The
    // view range has its limit at 2: 0 and 2 still count as lowest, 3 does not.
    const FCase Cases[] = {
        {"everything low", 0, 0, 0, 2, 0, true},      {"a short view", 0, 0, 0, 0, 0, true},
        {"textures", 1, 0, 0, 2, 0, false},           {"shadows", 0, 1, 0, 2, 0, false},
        {"scene detail", 0, 0, 1, 2, 0, false},       {"a long view", 0, 0, 0, 3, 0, false},
        {"light bloom in use", 0, 0, 0, 2, 1, false},
    };
    for (const FCase& C : Cases)
    {
        _GameSetting& S = Mgr->UserSetting;
        S.TextureDetail = C.TextureDetail;
        S.PlayerShadows = C.PlayerShadows;
        S.SceneDetail = C.SceneDetail;
        S.ViewRange = C.ViewRange;
        // The bloom condition is tested through the manager's own flag; the record's LightBloom is
        // not touched here.
        Mgr->bLightBloomActive = C.bBloom;
        EXPECT_EQ(Mgr->CheckIsLowestSystemQuality(), C.bLowest) << C.Name;
    }
}

TEST_F(SystemQualityTest, LoweringTheQuality)
{
    for (BYTE bSiS : {0, 1})
    {
        SCOPED_TRACE(bSiS ? "SiS chip" : "other chip");
        GZK_GlobalData.bSiSChip = bSiS;
        // The pass before has lowered this same manager, so the high values must be set again.
        UseHighQuality();
        ATerrainInfo* Terrain = AddTerrain(0);
        Mgr->AdjustToLowSystemQuality();
        const _GameSetting& S = Mgr->UserSetting;
        // With a SiS chip, texture detail and player shadows keep their 2; the other values drop
        // the same way on both passes.
        EXPECT_EQ(S.TextureDetail, bSiS ? 2 : 0);
        EXPECT_EQ(S.PlayerShadows, bSiS ? 2 : 0);
        EXPECT_EQ(Mgr->bLightBloomActive, 0);
        EXPECT_EQ(S.LightBloom, 0u);
        EXPECT_EQ(S.SceneDetail, 0);
        // The view drops from 4 to 2 and not to 0, which gives the sight range 2 + 1 = 3.
        EXPECT_EQ(S.ViewRange, 2);
        EXPECT_EQ(Mgr->SightRange, 3);
        EXPECT_EQ(S.Performance, 0);
        EXPECT_FLOAT_EQ(Terrain->DecoLayerDensityMultiplier, 0.f) << "no decoration";
        EXPECT_EQ(Terrain->DecoRebuildCount, 1);
        EXPECT_EQ(Stored(TEXT("ZKGameSetting"), TEXT("SceneDetail")), 0);
        EXPECT_EQ(Stored(TEXT("ZKGameSetting"), TEXT("ViewRange")), 2);
        EXPECT_EQ(Stored(TEXT("ZKGameSetting"), TEXT("Performance")), 0);
        EXPECT_EQ(Stored(TEXT("ZKGameSetting"), TEXT("PlayerShadows")), bSiS ? -99 : 0);
        // Texture detail is stored in the ViewportManager section, unlike the other keys. A value
        // the SiS pass leaves alone is not written either, hence -99.
        EXPECT_EQ(Stored(TEXT("ViewportManager"), TEXT("TextureDetail")), bSiS ? -99 : 0);
        // Starts at 1, so a missing key, which leaves it unchanged, fails the check.
        UBOOL Bloom = 1;
        GConfig->GetBool(TEXT("ZKGameSetting"), TEXT("LightBloom"), Bloom, UserIni);
        EXPECT_EQ(Bloom, 0u);
        // The first pass stores 0 for shadows and textures; the SiS pass would find those instead
        // of -99.
        GConfig->EmptySection(TEXT("ZKGameSetting"), UserIni);
        GConfig->EmptySection(TEXT("ViewportManager"), UserIni);
        Engine->GLevel->DestroyActor(Terrain);
    }

    // A short view stays as it is.
    UseHighQuality();
    // 2 is an upper limit for the view, so 1 is not raised to it.
    Mgr->UserSetting.ViewRange = 1;
    Mgr->SightRange = 2;
    Mgr->AdjustToLowSystemQuality();
    EXPECT_EQ(Mgr->UserSetting.ViewRange, 1);
    EXPECT_EQ(Mgr->SightRange, 2);
}

TEST_F(SystemQualityTest, TerrainDecoration)
{
    ATerrainInfo* Terrain = AddTerrain(2);
    Mgr->UpdateDecoSetting(false, 2, -1);
    EXPECT_FLOAT_EQ(Terrain->DecoLayerDensityMultiplier, 0.5f);
    EXPECT_EQ(Terrain->DecoRebuildCount, 1);
    EXPECT_FLOAT_EQ(Terrain->DecoLayers(0).Distance, 0.f) << "-1 leaves the distance";

    // Repeats the same call: the density is already 0.5, so the count stays at 1.
    Mgr->UpdateDecoSetting(false, 2, -1);
    EXPECT_EQ(Terrain->DecoRebuildCount, 1) << "an unchanged density needs no rebuild";

    // The last argument picks the distance for every layer, 1 for 4000 and 2 for 5000. A new
    // distance alone also causes a rebuild.
    Mgr->UpdateDecoSetting(false, -1, 1);
    EXPECT_FLOAT_EQ(Terrain->DecoLayers(0).Distance, 4000.f);
    EXPECT_FLOAT_EQ(Terrain->DecoLayers(1).Distance, 4000.f);
    EXPECT_FLOAT_EQ(Terrain->DecoLayerDensityMultiplier, 0.5f) << "-1 leaves the density";
    EXPECT_EQ(Terrain->DecoRebuildCount, 2);

    // Density and distance both change, yet the count stays at 2 because the first argument is
    // true.
    Mgr->UpdateDecoSetting(true, 4, 2);
    EXPECT_FLOAT_EQ(Terrain->DecoLayerDensityMultiplier, 1.f);
    EXPECT_FLOAT_EQ(Terrain->DecoLayers(1).Distance, 5000.f);
    EXPECT_EQ(Terrain->DecoRebuildCount, 2) << "told not to rebuild";
}
} // namespace SystemQualityTestLocal
