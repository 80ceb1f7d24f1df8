// The editor's map data of a scene, rebuilt and saved by the terrain tools,
// read back, converted into a terrain pack and read by the client's map
// manager: the client sees the ground the editor made.
#include "EditorMapConverter.h"
#include "MapFilesRig.h"
#include "MapObjDataFile.h"
#include "MapPackBuilder.h"
#include "Mesh.h"
#include "WorldActors.h"
#include "world/CI_ZKGameMapData.h"
#include "world/CI_ZKGameMapDataManager.h"
#include "world/CI_ZKGameMapFloor.h"
#include "world/editor/CI_ZKMapData.h"
#include "world/editor/CI_ZKMapFloor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace
{
// The installation lies in Root/System/, so that the meshes' map object
// data (beside the installation's folder) stays in the scratch folder.
class EditorMapPackRoundTripTest : public MapFilesRig
{
protected:
    void SetUp() override
    {
        MapFilesRig::SetUp();
        const std::string Base = Root + "System/";
        appSetBaseDir(std::u16string(Base.begin(), Base.end()).c_str());
        std::filesystem::create_directories(Base + "Data/MapData");
        std::filesystem::create_directories(Root + "Data/MapObjData");
    }
    void TearDown() override
    {
        MapFilesRig::TearDown();
        for (UStaticMesh* Mesh : Meshes)
            Mesh->ConditionalDestroy();
    }

    // A static-mesh actor at Location whose mesh is Cells x Cells cells,
    // Height high, with the obstacle byte Obstacle in every cell.
    AStaticMeshActor* AddMesh(const TCHAR* Name, FVector Location, int Cells, float Height, BYTE Obstacle)
    {
        ZkTest::FMapObjDataFile F;
        F.BX = F.BY = 16.f * Cells;
        F.Heights.assign((Cells + 1) * (Cells + 1), Height);
        F.Obstacles.assign(Cells * Cells, Obstacle);
        UStaticMesh* Mesh = ConstructObject<UStaticMesh>();
        Meshes.push_back(Mesh);
        std::string File = appToUtf8(*Mesh->GetPathName());
        std::replace(File.begin(), File.end(), '.', '_');
        ZkTest::WriteFile(Root + "Data/MapObjData/" + File + ".ogd", F.Bytes());
        auto* A =
            static_cast<AStaticMeshActor*>(Level->SpawnActor(AStaticMeshActor::StaticClass(), FName(Name)));
        A->StaticMesh = Mesh;
        A->Location = Location;
        return A;
    }

    std::vector<UStaticMesh*> Meshes;
};

// Scene 1201: a 512-unit terrain with a hill round vertex (12, 12), a river
// of hidden quads with a bridge over it level with the banks, a wall and
// two dynamic obstacles, one grouped under the other.
TEST_F(EditorMapPackRoundTripTest, TheClientReadsTheGroundTheEditorBuilt)
{
    ATerrainInfo* T =
        AddTerrain(TEXT("TerrainA"), 1201, 0, 0, 17, 17,
                   [](int i, int j)
                   { return std::max(0.f, 64.f - 16.f * std::max(std::abs(i - 12), std::abs(j - 12))); });
    for (int x = 0; x < 16; x++)
        T->SetQuadVisibilityBitmap(x, 7, 0);
    AddMesh(TEXT("Wall"), FVector(320, 64, 0), 2, 40.f, 1);
    // A mesh cell of height 0 is no floor; 4 (9 with the editor's lift) is close
    // enough to the banks for contacts.
    AddMesh(TEXT("Bridge"), FVector(64, 192, 0), 6, 4.f, 0)->bMapFloor = 1;

    GTerrainTools.ReBuildZKMapData(Level, EBZK_All);
    CI_ZKMapDataManager* Editor = T->MapDataManager;
    ASSERT_NE(Editor, nullptr);
    CI_ZKDynamicObstacle* Gate = Editor->AddDynamicObstacle(FVector(256, 400, 0), FVector(288, 432, 0));
    CI_ZKDynamicObstacle* Leaf = Editor->AddDynamicObstacle(FVector(304, 400, 0), FVector(304, 400, 0));
    ASSERT_TRUE(Gate && Leaf);
    Editor->SetDynamicObstacleGroupID(Leaf, Gate->GetID());
    TArray<CI_SelectedStaticMeshData> Selected;
    ASSERT_TRUE(GTerrainTools.SaveZKMapData(Level, Selected));

    // Converted from what the files hold, not from the editor's memory.
    CI_ZKMapDataManager Saved(T);
    ASSERT_TRUE(Saved.Load(T, (Root + "System\\Data\\MapData\\Town01-TerrainA.mgd").c_str()));
    const ZkMapPack::FMapSceneSpec Scene = ZkMapPack::SceneFromEditor(Saved);
    ZkTest::WritePack("CLI_ZKMAP.cli", ZkMapPack::BuildPack({{"1201", ZkMapPack::BuildSceneEntry(Scene)}}));
    CI_ZKGameMapDataManager Game;
    ASSERT_TRUE(Game.Load(1201));

    // Every terrain vertex, whole units in both.
    const CI_ZKMapData& Grid = *Editor->GetHeightMap();
    int Columns, Rows, GameColumns, GameRows;
    Grid.GetQuad(Columns, Rows);
    ASSERT_NE(Game.GetTerrain(), nullptr);
    Game.GetTerrain()->GetQuad(GameColumns, GameRows);
    ASSERT_EQ(GameColumns, Columns);
    ASSERT_EQ(GameRows, Rows);
    float Top = 0;
    for (int Y = 0; Y < Rows; Y++)
        for (int X = 0; X < Columns; X++)
        {
            const FVector& P = Grid.GetVertex(X, Y).Position;
            ASSERT_EQ(P.Z, std::round(P.Z)) << X << "," << Y;
            ASSERT_EQ(Game.GetTerrain()->GetVertex(X, Y), P) << X << "," << Y;
            Top = std::max(Top, P.Z);
        }
    EXPECT_EQ(Top, 64.f);

    // Every cell, and the river, the wall and open ground among them.
    int Blocked = 0;
    for (int Y = 0; Y < Rows - 1; Y++)
        for (int X = 0; X < Columns - 1; X++)
        {
            const bool bEditor = Editor->GetObstacleTable()[X + Y * (Columns - 1)] != 0;
            ASSERT_EQ(Game.IsObstacle(X, Y), bEditor) << X << "," << Y;
            Blocked += bEditor;
        }
    EXPECT_TRUE(Game.IsObstacle(0, 14)); // the river
    EXPECT_TRUE(Game.IsObstacle(20, 4)); // the wall
    EXPECT_FALSE(Game.IsObstacle(2, 2)); // open ground
    EXPECT_LT(Blocked, (Columns - 1) * (Rows - 1));

    // The bridge: its vertices as its record stores them, its cells and its
    // contacts with the banks.
    ASSERT_EQ(Editor->GetFloorCount(), 1);
    ASSERT_EQ(Game.GetFloorCount(), 1);
    const CI_ZKMapFloor& Floor = *Editor->GetFloor(0);
    const CI_ZKGameMapFloor& GameFloor = *Game.GetFloor(0);
    EXPECT_EQ(GameFloor.GetID(), Floor.GetID());
    int FC, FR, GC, GR, SX, SY, EX, EY, GSX, GSY, GEX, GEY;
    Floor.GetQuad(FC, FR);
    GameFloor.GetQuad(GC, GR);
    ASSERT_EQ(GC, FC);
    ASSERT_EQ(GR, FR);
    Floor.GetStartEndId(SX, SY, EX, EY);
    GameFloor.GetStartEndId(GSX, GSY, GEX, GEY);
    EXPECT_EQ(std::vector<int>({GSX, GSY, GEX, GEY}), std::vector<int>({SX, SY, EX, EY}));
    int FreeCells = 0;
    for (int Y = 0; Y < FR; Y++)
        for (int X = 0; X < FC; X++)
        {
            const FVector& P = Floor.GetVertex(X, Y);
            ASSERT_EQ(GameFloor.GetVertex(X, Y), FVector(P.X, P.Y, std::round(P.Z - 5.f))) << X << "," << Y;
            ASSERT_EQ(GameFloor.IsObstacle(X, Y), Floor.GetObstacle(X, Y) != 0) << X << "," << Y;
            FreeCells += Floor.GetObstacle(X, Y) == 0;
        }
    EXPECT_EQ(FreeCells, (FC - 1) * (FR - 1));
    ASSERT_FALSE(Floor.GetContacts().empty());
    ASSERT_EQ(GameFloor.GetContacts().size(), Floor.GetContacts().size());
    for (size_t i = 0; i < Floor.GetContacts().size(); i++)
        EXPECT_EQ(std::memcmp(&GameFloor.GetContacts()[i], &Floor.GetContacts()[i], sizeof(FI_ContactData)),
                  0)
            << i;

    // The dynamic obstacles, IDs, groups and cells.
    ASSERT_EQ(Game.GetDynamicObstacleCount(), Editor->GetDynamicObstacleCount());
    for (int i = 0; i < Editor->GetDynamicObstacleCount(); i++)
    {
        const CI_ZKDynamicObstacle& E = *Editor->GetDynamicObstacleAt(i);
        const CI_ZKDynamicObstacle& G = Game.GetDynamicObstacle(i);
        EXPECT_EQ(G.GetID(), E.GetID());
        EXPECT_EQ(G.GetGroupID(), E.GetGroupID());
        EXPECT_EQ(std::vector<int>({G.StartX, G.StartY, G.EndX, G.EndY}),
                  std::vector<int>({E.StartX, E.StartY, E.EndX, E.EndY}));
    }
    EXPECT_EQ(Game.GetDynamicObstacle(1).GetGroupID(), Gate->GetID());
}

// What the pack cannot hold as the editor does: heights past a signed word
// are held at its ends, obstacle bytes other than 1 still block; the
// property grid's counts come along with its values.
TEST_F(EditorMapPackRoundTripTest, HeightsPastAWordAreHeldAndAnyObstacleByteBlocks)
{
    CI_ZKMapDataManager Editor(AddFlatTerrain(TEXT("TerrainA"), 1201, 0, 0));
    Editor.BuildMeshes(FVector(0, 0, 0), FVector(64, 32, 0), true);
    Editor.SetAllHeight(40000.f);
    Editor.GetHeightMap()->GetVertex(1, 0).Position.Z = -40000.f;
    Editor.GetHeightMap()->GetVertex(2, 0).Position.Z = 7.5f;
    ASSERT_TRUE(Editor.SetObstacle(1, 1, 2, false));
    ASSERT_TRUE(Editor.SetObstacle(2, 1, 1, false));

    const ZkMapPack::FMapSceneSpec Scene = ZkMapPack::SceneFromEditor(Editor);
    EXPECT_EQ(Scene.Heights[0], 32767);
    EXPECT_EQ(Scene.Heights[1], -32768);
    EXPECT_EQ(Scene.Heights[2], 8);
    EXPECT_TRUE(Scene.Obstacles.IsBlocked(1, 1));
    EXPECT_TRUE(Scene.Obstacles.IsBlocked(2, 1));
    EXPECT_FALSE(Scene.Obstacles.IsBlocked(0, 1));
    int PColumns, PRows;
    Editor.GetPropertyMap()->GetQuad(PColumns, PRows);
    ASSERT_TRUE(Scene.bBlock4);
    EXPECT_EQ(Scene.Block4Columns, static_cast<DWORD>(PColumns - 1));
    EXPECT_EQ(Scene.Block4Rows, static_cast<DWORD>(PRows - 1));
    EXPECT_EQ(Scene.Block4, Editor.GetPropertyTable());
    EXPECT_FALSE(Scene.bFloors || Scene.bDynObstacles);

    ZkTest::WritePack("CLI_ZKMAP.cli", ZkMapPack::BuildPack({{"1201", ZkMapPack::BuildSceneEntry(Scene)}}));
    CI_ZKGameMapDataManager Game;
    ASSERT_TRUE(Game.Load(1201));
    EXPECT_EQ(Game.GetTerrain()->GetVertex(0, 0).Z, 32767.f);
    EXPECT_TRUE(Game.IsObstacle(1, 1));
    EXPECT_FALSE(Game.IsObstacle(0, 1));
}
} // namespace
