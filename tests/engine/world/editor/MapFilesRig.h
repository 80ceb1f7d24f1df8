// A level of named terrains in a scratch installation whose map data folder
// starts empty: for the map data file, link file and terrain tool tests.
#pragma once

#include "InfoActors.h"
#include "Level.h"
#include "MapDataFile.h"
#include "TerrainTools.h"
#include "TestEnv.h"
#include "world/editor/CI_ZKMapDataManager.h"
#include "world/editor/TerrainMapData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>

class MapFilesRig : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SavedBase = appBaseDir();
        Root = ZkTest::NewScratchDir("mapfiles") + "/";
        appSetBaseDir(std::u16string(Root.begin(), Root.end()).c_str());
        std::filesystem::create_directories(Dir());
        Level = ULevel::Create(nullptr, FURL(TEXT("Town01")), GetTransientPackage());
        GTerrainTools.Init();
        GTerrainTools.SetMapFilename(const_cast<TCHAR*>(TEXT("Maps\\Town01.unr")));
        appClearShownMessages();
    }
    void TearDown() override
    {
        std::set<CI_ZKMapDataManager*> Managers;
        for (ATerrainInfo* Terrain : GetLevelTerrains(Level))
            Managers.insert(Terrain->MapDataManager);
        for (CI_ZKMapDataManager* Manager : Managers)
            DeleteMapDataManager(Level, Manager);
        GTerrainTools.Init();
        GIsEditor = 0;
        appSetBaseDir(*SavedBase);
    }

    // A terrain of Columns x Rows vertices 32 units apart from (X, Y), each
    // at height Height(i, j); every quad visible.
    template <typename FHeight>
    ATerrainInfo* AddTerrain(const TCHAR* Name, int Scene, float X, float Y, int Columns, int Rows,
                             FHeight Height)
    {
        auto* T = static_cast<ATerrainInfo*>(Level->SpawnActor(ATerrainInfo::StaticClass(), FName(Name)));
        T->SceneNo = Scene;
        T->HeightmapX = Columns, T->HeightmapY = Rows;
        for (int j = 0; j < Rows; j++)
            for (int i = 0; i < Columns; i++)
                T->Vertices.AddItem(FVector(X + 32.f * i, Y + 32.f * j, Height(i, j)));
        T->ToHeightmap.M[0][0] = T->ToHeightmap.M[1][1] = 1.f / 32;
        T->ToHeightmap.M[3][0] = -X / 32, T->ToHeightmap.M[3][1] = -Y / 32;
        return T;
    }
    ATerrainInfo* AddFlatTerrain(const TCHAR* Name, int Scene, float X, float Y, int Columns = 5,
                                 int Rows = 5)
    {
        return AddTerrain(Name, Scene, X, Y, Columns, Rows, [](int, int) { return 0.f; });
    }

    // The map data folder as this test sees it, and a file in it.
    std::string Dir() const { return Root + "Data/MapData"; }
    std::string File(const std::string& Name) const { return Dir() + "/" + Name; }
    // The path the game passes for a file of the folder.
    std::string GamePath(const std::string& Name) const { return Root + "Data\\MapData\\" + Name; }
    bool Exists(const std::string& Name) const { return std::filesystem::exists(File(Name)); }
    std::string Read(const std::string& Name) const { return ZkTest::ReadFile(File(Name)); }
    void Write(const std::string& Name, const std::string& Bytes) const
    {
        ZkTest::WriteFile(File(Name), Bytes);
    }

    static unsigned int WordAt(const std::string& Bytes, size_t Offset)
    {
        unsigned int V = 0;
        if (Offset + 4 <= Bytes.size())
            std::memcpy(&V, Bytes.data() + Offset, 4);
        return V;
    }

    FString SavedBase;
    std::string Root;
    ULevel* Level = nullptr;
};
