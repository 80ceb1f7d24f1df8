// A map data manager with what it is built from: flat terrains, static-mesh
// actors whose meshes have ".ogd" files written in the scratch installation,
// and a level holding the actors.
#pragma once

#include "InfoActors.h"
#include "Level.h"
#include "MapObjDataFile.h"
#include "Mesh.h"
#include "TestEnv.h"
#include "WorldActors.h"
#include "world/editor/CI_ZKMapData.h"
#include "world/editor/CI_ZKMapDataManager.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

class MapDataBuildRig : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SavedBase = appBaseDir();
        const std::string Base = ZkTest::InstallRoot() + "/System/";
        appSetBaseDir(std::u16string(Base.begin(), Base.end()).c_str());
        Level = ConstructObject<ULevel>();
        Objects.push_back(Level);
        appClearShownMessages();
    }
    void TearDown() override
    {
        for (const std::string& File : Files)
            std::remove(File.c_str());
        for (auto O = Objects.rbegin(); O != Objects.rend(); ++O)
            (*O)->ConditionalDestroy();
        appSetBaseDir(*SavedBase);
    }

    // A terrain of N x N vertices Spacing apart from Origin, Height(column,
    // row) high, every quad visible.
    ATerrainInfo* MakeTerrain(int N, float Spacing, FVector Origin, std::function<float(int, int)> Height)
    {
        ATerrainInfo* T = ConstructObject<ATerrainInfo>();
        Objects.push_back(T);
        T->Location = Origin;
        T->HeightmapX = T->HeightmapY = N;
        for (int j = 0; j < N; j++)
            for (int i = 0; i < N; i++)
                T->Vertices.AddItem(FVector(Origin.X + Spacing * i, Origin.Y + Spacing * j, Height(i, j)));
        T->ToHeightmap.M[0][0] = T->ToHeightmap.M[1][1] = 1.f / Spacing;
        T->ToHeightmap.M[3][0] = -Origin.X / Spacing;
        T->ToHeightmap.M[3][1] = -Origin.Y / Spacing;
        return T;
    }

    // A mesh whose ".ogd" file is F.
    UStaticMesh* MakeMesh(const ZkTest::FMapObjDataFile& F)
    {
        UStaticMesh* Mesh = ConstructObject<UStaticMesh>();
        Objects.push_back(Mesh);
        std::string Name = appToUtf8(*Mesh->GetPathName());
        std::replace(Name.begin(), Name.end(), '.', '_');
        Files.push_back(ZkTest::InstallRoot() + "/Data/MapObjData/" + Name + ".ogd");
        ZkTest::WriteFile(Files.back(), F.Bytes());
        return Mesh;
    }

    // A static-mesh actor of the level at Location.
    AStaticMeshActor* MakeMeshActor(UStaticMesh* Mesh, FVector Location)
    {
        AStaticMeshActor* A = ConstructObject<AStaticMeshActor>();
        Objects.push_back(A);
        A->StaticMesh = Mesh;
        A->Location = Location;
        Level->Actors.AddItem(A);
        return A;
    }

    // A square mesh of Cells x Cells cells, every point Height high, its
    // cells' obstacle bytes Obstacle.
    static ZkTest::FMapObjDataFile Block(int Cells, float Height, unsigned char Obstacle)
    {
        ZkTest::FMapObjDataFile F;
        F.BX = F.BY = 16.f * Cells;
        F.Heights.assign((Cells + 1) * (Cells + 1), Height);
        F.Obstacles.assign(Cells * Cells, Obstacle);
        return F;
    }

    float Z(int X, int Y) const { return Map.GetHeightMap()->GetVertex(X, Y).Position.Z; }
    BYTE Obstacle(int X, int Y) const
    {
        int Columns, Rows;
        Map.GetHeightMap()->GetQuad(Columns, Rows);
        return Map.GetObstacleTable()[X + Y * (Columns - 1)];
    }
    bool Shown(const FString& Text) const
    {
        for (int i = 0; i < appShownMessages().Num(); i++)
            if (appShownMessages()(i) == Text)
                return true;
        return false;
    }

    static bool StatusShown(const FString& Line)
    {
        for (int i = 0; i < GWarn->StatusLines.Num(); i++)
            if (GWarn->StatusLines(i) == Line)
                return true;
        return false;
    }

    FString SavedBase;
    ULevel* Level = nullptr;
    std::vector<UObject*> Objects;
    std::vector<std::string> Files;
    CI_ZKMapDataManager Map;
};
