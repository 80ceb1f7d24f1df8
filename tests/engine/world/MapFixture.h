// Map packs written into a scratch map data folder, and a map manager that
// opens them. The packs are built by the tests from the documented layouts.
#pragma once

#include "MapPackBuilder.h"
#include "TestEnv.h"
#include "world/CI_ZKGameMapDataManager.h"

#include <gtest/gtest.h>

#include <memory>

class MapFixture : public ::testing::Test
{
protected:
    using FTurn = CI_ZKGameMapDataManager::FI_PathTurn;

    void SetUp() override
    {
        SavedBase = appBaseDir();
        const std::u16string Base = u"" + ToTChar(ZkTest::InstallRoot() + "/System/");
        appSetBaseDir(Base.c_str());
        ZkTest::RemovePacks();
        appClearShownMessages();
    }
    void TearDown() override
    {
        Map.reset();
        ZkTest::RemovePacks();
        appSetBaseDir(SavedBase.c_str());
    }
    static std::u16string ToTChar(const std::string& S) { return std::u16string(S.begin(), S.end()); }

    // Writes the scene into the base terrain pack and opens a manager on it.
    CI_ZKGameMapDataManager& LoadScene(const ZkTest::FMapSceneSpec& Scene, int SceneNo = 100)
    {
        ZkTest::WritePack("CLI_ZKMAP.cli",
                          ZkTest::BuildPack({{std::to_string(SceneNo), ZkTest::BuildSceneEntry(Scene)}}));
        Map = std::make_unique<CI_ZKGameMapDataManager>();
        EXPECT_TRUE(Map->Load(SceneNo));
        return *Map;
    }
    // A flat 40 x 30-cell scene from (1000, 2000) at height 0.
    static ZkTest::FMapSceneSpec FlatScene(int Cells = 40, int Rows = 30)
    {
        return ZkTest::FMapSceneSpec::Grid(1000.f, 2000.f, Cells, Rows, [](int, int) { return 0; });
    }
    // The world position of vertex (X, Y) of FlatScene's grid.
    static FVector At(FLOAT X, FLOAT Y, FLOAT Z = 0) { return FVector(1000.f + 16 * X, 2000.f + 16 * Y, Z); }
    bool ShownMessage(const TCHAR* Text) const
    {
        for (const FString& M : appShownMessages())
            if (appStrstr(*M, Text))
                return true;
        return false;
    }

    std::unique_ptr<CI_ZKGameMapDataManager> Map;
    std::u16string SavedBase;
};
