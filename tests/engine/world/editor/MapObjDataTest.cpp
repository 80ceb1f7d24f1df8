// A static mesh's map object data: the ".ogd" file, its grid, the height and
// obstacle look-ups, the static-mesh water builder and a floor made from it.
#include "Actor.h"
#include "Mesh.h"
#include "MapObjDataFile.h"
#include "TestEnv.h"
#include "world/editor/CI_ZKMapData.h"
#include "world/editor/CI_ZKMapFloor.h"
#include "world/editor/CI_ZKMapObjData.h"
#include "world/editor/CI_ZKMapObjDataManager.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include <gtest/gtest.h>

namespace
{
using ZkTest::FMapObjDataFile;
using FFilePtr = std::unique_ptr<FILE, int (*)(FILE*)>;

void LoadBytes(CI_ZKMapObjData& Obj, const std::string& Bytes)
{
    FFilePtr File(std::tmpfile(), &std::fclose);
    ASSERT_TRUE(File);
    std::fwrite(Bytes.data(), 1, Bytes.size(), File.get());
    std::rewind(File.get());
    Obj.LoadFromFILE(File.get());
}

// (0, 0)-(40, 20): 3 x 2 cells, 4 x 3 points; point (c, r) stands at
// 10 r + c + 1, except (1, 1) at 0; cells numbered 1..6.
FMapObjDataFile Small()
{
    FMapObjDataFile F;
    F.BX = 40, F.BY = 20;
    F.Heights = {1, 2, 3, 4, 11, 0, 13, 14, 21, 22, 23, 24};
    F.Obstacles = {1, 2, 3, 4, 5, 6};
    return F;
}

TEST(MapObjDataTest, LaysTheGridOutFromTheCorners)
{
    struct Case
    {
        float AX, AY, BX, BY;
        int Points, Rows, MaxX, MaxY;
        size_t Sectors;
        int LastSectorColumns;
    } Cases[] = {
        {0, 0, 100, 40, 8, 4, 128, 64, 1, 8},
        {100, 40, 0, 0, 8, 4, 128, 64, 1, 8}, // corners in either order
        {-16, 0, 288, 20, 20, 3, 304, 48, 2, 4},
    };
    for (const Case& C : Cases)
    {
        FMapObjDataFile F;
        F.AX = C.AX, F.AY = C.AY, F.BX = C.BX, F.BY = C.BY;
        F.Heights = {1};
        F.Obstacles = {0};
        CI_ZKMapObjData Obj;
        LoadBytes(Obj, F.Bytes());
        int Points, Rows;
        Obj.GetGrid().GetQuad(Points, Rows);
        EXPECT_EQ(Points, C.Points) << C.BX;
        EXPECT_EQ(Rows, C.Rows) << C.BX;
        FVector Min, Max;
        Obj.GetRegion(FMatrix(), Min, Max);
        EXPECT_EQ(Min.X, std::min(C.AX, C.BX));
        EXPECT_EQ(Max.X, C.MaxX);
        EXPECT_EQ(Max.Y, C.MaxY);
        ASSERT_EQ(Obj.GetGrid().GetSectors().size(), C.Sectors);
        EXPECT_EQ(Obj.GetGrid().GetSectors().back().Columns, C.LastSectorColumns);
        EXPECT_GT(Obj.GetGrid().GetRevision(), 0);
    }
}

TEST(MapObjDataTest, InterpolatesHeightsBetweenPoints)
{
    CI_ZKMapObjData Obj;
    LoadBytes(Obj, Small().Bytes());
    ASSERT_TRUE(Obj.HaveHeightMap());
    struct Case
    {
        float X, Y;
        bool bFound;
        float Height;
    } Cases[] = {
        {0, 0, true, 1},    {16, 0, true, 2},     // on points
        {8, 0, true, 1.5f}, {40, 0, true, 3.5f},  // halfway along a row
        {48, 8, true, 9},                         // last column: along Y only
        {56, 40, true, 24}, {8, 40, true, 21.5f}, // last row: along X only
        {8, 8, true, 3.5f},                       // bilinear over a corner at 0
        {16, 16, false, 0},                       // a height of 0 is false
        {-1, 0, false, 0},  {0, 65, false, 0},    // outside the region
    };
    for (const Case& C : Cases)
    {
        FLOAT H = -1.f;
        EXPECT_EQ(Obj.GetHeight(FVector(C.X, C.Y, 0), H), C.bFound) << C.X << "," << C.Y;
        if (C.bFound)
        {
            EXPECT_FLOAT_EQ(H, C.Height) << C.X << "," << C.Y;
        }
    }
    FLOAT H = -1.f;
    Obj.GetHeight(FVector(16, 16, 0), H);
    EXPECT_EQ(H, 0.f);
}

TEST(MapObjDataTest, GivesTheObstacleOfTheCellUnderAPoint)
{
    CI_ZKMapObjData Obj;
    FMapObjDataFile F = Small();
    LoadBytes(Obj, F.Bytes());
    struct Case
    {
        float X, Y;
        BYTE Obstacle;
    } Cases[] = {
        {1, 1, 1},         {47, 1, 3}, {20, 17, 5},
        {47.9f, 31.9f, 6}, {48, 1, 0}, {1, 32, 0}, // last column and row of points: no cell
        {-0.5f, 1, 0},                             // outside
    };
    for (const Case& C : Cases)
        EXPECT_EQ(Obj.GetObstacle(FVector(C.X, C.Y, 0)), C.Obstacle) << C.X << "," << C.Y;

    // A file with fewer cell bytes than cells leaves the rest open.
    F.Obstacles = {1, 2};
    LoadBytes(Obj, F.Bytes());
    EXPECT_EQ(Obj.GetObstacle(FVector(20, 1, 0)), 2);
    EXPECT_EQ(Obj.GetObstacle(FVector(20, 17, 0)), 0);
}

// Files the grid cannot be built from leave the data empty, and a count
// longer than the file is refused before anything is allocated for it.
TEST(MapObjDataTest, BrokenOrIncompleteFilesLeaveTheDataEmpty)
{
    const auto Broken = [](auto Change)
    {
        FMapObjDataFile F = Small();
        Change(F);
        return F.Bytes();
    };
    std::string CountPastEnd = Small().Bytes();
    CountPastEnd[24 + 8] = '\xff'; // height count
    const std::string Cases[] = {
        Broken([](FMapObjDataFile& F) { F.bObstacles = false; }),
        Broken([](FMapObjDataFile& F) { F.bHeights = false; }),
        Broken([](FMapObjDataFile& F) { F.Obstacles.clear(); }),
        Broken([](FMapObjDataFile& F) { F.Heights.clear(); }),
        Broken([](FMapObjDataFile& F) { F.BX = 0.9f; }), // no cell along X
        Broken([](FMapObjDataFile& F) { F.BX = 1e9f, F.BY = 1e9f; }),
        CountPastEnd,
        Small().Bytes().substr(0, 20),
        Small().Bytes().substr(0, Small().Bytes().size() - 1),
    };
    for (size_t i = 0; i < std::size(Cases); i++)
    {
        CI_ZKMapObjData Obj;
        LoadBytes(Obj, Small().Bytes());
        LoadBytes(Obj, Cases[i]); // a reload forgets the earlier grid
        FLOAT H = 0.f;
        EXPECT_FALSE(Obj.GetHeight(FVector(8, 8, 0), H)) << i;
        EXPECT_EQ(Obj.GetObstacle(FVector(20, 17, 0)), 0) << i;
        EXPECT_TRUE(Obj.GetGrid().GetVertices().empty()) << i;
    }
    // The heights were there, so the data still says it has some.
    CI_ZKMapObjData Obj;
    LoadBytes(Obj, Cases[0]);
    EXPECT_TRUE(Obj.HaveHeightMap());
}

// Missing heights at the end of the block count as 0.
TEST(MapObjDataTest, ShortHeightBlockLeavesTheLastPointsAtZero)
{
    FMapObjDataFile F = Small();
    F.Heights.resize(5);
    CI_ZKMapObjData Obj;
    LoadBytes(Obj, F.Bytes());
    FLOAT H = 0.f;
    EXPECT_TRUE(Obj.GetHeight(FVector(0, 16, 0), H));
    EXPECT_FLOAT_EQ(H, 11.f);
    EXPECT_FALSE(Obj.GetHeight(FVector(48, 32, 0), H));
}

TEST(MapObjDataTest, WorldQueriesGoThroughTheActorTransforms)
{
    CI_ZKMapObjData Obj;
    LoadBytes(Obj, Small().Bytes());
    // Turned a quarter round Z, moved to (1000, 2000, 50).
    FMatrix LocalToWorld, WorldToLocal;
    LocalToWorld.M[0][0] = 0, LocalToWorld.M[0][1] = 1, LocalToWorld.M[1][0] = -1, LocalToWorld.M[1][1] = 0;
    LocalToWorld.M[3][0] = 1000, LocalToWorld.M[3][1] = 2000, LocalToWorld.M[3][2] = 50;
    WorldToLocal.M[0][0] = 0, WorldToLocal.M[0][1] = -1, WorldToLocal.M[1][0] = 1, WorldToLocal.M[1][1] = 0;
    WorldToLocal.M[3][0] = -2000, WorldToLocal.M[3][1] = 1000, WorldToLocal.M[3][2] = -50;

    FLOAT H = 0.f;
    // Local (16, 0) lies at world (1000, 2016).
    ASSERT_TRUE(Obj.GetHeight(FVector(1000, 2016, 0), LocalToWorld, WorldToLocal, H));
    EXPECT_FLOAT_EQ(H, 52.f);
    EXPECT_EQ(Obj.GetObstacle(FVector(999, 2020, 0), LocalToWorld, WorldToLocal), 2);

    FVector Min, Max;
    Obj.GetRegion(LocalToWorld, Min, Max);
    EXPECT_FLOAT_EQ(Min.X, 1000 - 48);
    EXPECT_FLOAT_EQ(Max.X, 1000);
    EXPECT_FLOAT_EQ(Min.Y, 2000);
    EXPECT_FLOAT_EQ(Max.Y, 2064);
    EXPECT_FLOAT_EQ(Min.Z, 50);
}

// Water over (0, 0)-(96, 96): 7 x 7 points; two triangles at height 10
// cover the points of columns and rows 2..4.
TEST(MapObjDataTest, WaterTakesTheMeshTopAndSpreadsItsBorderOnce)
{
    UStaticMesh* Mesh = ConstructObject<UStaticMesh>();
    Mesh->VertexStream = {{FVector(30, 30, 10), {}},
                          {FVector(66, 30, 10), {}},
                          {FVector(66, 66, 10), {}},
                          {FVector(30, 66, 10), {}}};
    Mesh->IndexBuffer.Indices = {0, 1, 2, 0, 2, 3, 0, 1, 9}; // the last names no vertex
    CI_ZKMapObjData Obj(FColor(0, 0, 255, 255));
    Obj.BuildStaticMeshFSMesh(FVector(0, 0, 0), FVector(96, 96, 0));
    Obj.BuildStaticMeshFSHeight(Mesh);
    Obj.BuildStaticMeshFSSectors();
    const auto Z = [&](int C, int R) { return Obj.GetGrid().GetVertex(C, R).Position.Z; };
    for (int r = 2; r <= 4; r++)
        for (int c = 2; c <= 4; c++)
            EXPECT_FLOAT_EQ(Z(c, r), 10.5f) << c << "," << r;
    EXPECT_FLOAT_EQ(Z(1, 3), 10.5f); // copied out along the row
    EXPECT_FLOAT_EQ(Z(5, 3), 10.5f);
    EXPECT_FLOAT_EQ(Z(3, 1), 10.5f); // and along the column
    EXPECT_FLOAT_EQ(Z(1, 1), 10.5f); // the row's copy, copied again along the column
    EXPECT_FLOAT_EQ(Z(0, 3), 0.05f); // once only
    EXPECT_FLOAT_EQ(Z(6, 6), 0.05f);
    EXPECT_EQ(Obj.GetGrid().GetSectors().size(), 1u);
    EXPECT_EQ(Obj.GetGrid().GetWireColor(), FColor(0, 0, 255, 255));
    Mesh->ConditionalDestroy();
}

TEST(MapObjDataTest, DataFileIsNamedAfterTheMeshBesideTheBaseFolder)
{
    const std::string Path = CI_ZKMapObjData::DataFilePath(TEXT("Town.Bridge.01"));
    EXPECT_EQ(Path, GetZKMapObjDataDir() + "\\Town_Bridge_01.ogd");
}

class MapObjDataFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SavedBase = appBaseDir();
        const std::string Base = ZkTest::InstallRoot() + "/System/";
        appSetBaseDir(std::u16string(Base.begin(), Base.end()).c_str());
        Mesh = ConstructObject<UStaticMesh>();
    }
    void TearDown() override
    {
        std::remove(Path().c_str());
        Mesh->ConditionalDestroy();
        appSetBaseDir(*SavedBase);
    }
    // The mesh's path name with its dots made underscores.
    std::string Path() const
    {
        std::string Name = appToUtf8(*Mesh->GetPathName());
        std::replace(Name.begin(), Name.end(), '.', '_');
        return ZkTest::InstallRoot() + "/Data/MapObjData/" + Name + ".ogd";
    }
    FString SavedBase;
    UStaticMesh* Mesh = nullptr;
};

// The folder sits beside the base folder, not in it.
TEST_F(MapObjDataFileTest, FolderIsBesideTheBaseFolder)
{
    EXPECT_EQ(GetZKMapObjDataDir(), ZkTest::InstallRoot() + "/Data\\MapObjData");
}

TEST_F(MapObjDataFileTest, LoadsTheMeshFileAndFailsWithoutOne)
{
    CI_ZKMapObjData Obj;
    EXPECT_FALSE(Obj.Load(Mesh));
    ZkTest::WriteFile(Path(), Small().Bytes());
    ASSERT_TRUE(Obj.ReLoad());
    TCHAR Name[256];
    Obj.GetName(Name);
    EXPECT_EQ(FString(Name), Mesh->GetPathName());
    FLOAT H = 0.f;
    EXPECT_TRUE(Obj.GetHeight(FVector(16, 0, 0), H));
}

// One data per mesh that has a file, found by the mesh's path name.
TEST_F(MapObjDataFileTest, ManagerKeepsOneDataPerMeshWithAFile)
{
    CI_ZKMapObjDataManager Manager;
    EXPECT_EQ(Manager.AddStaticMeshData(Mesh), -1);
    EXPECT_EQ(Manager.GetStaticMeshData(Mesh), nullptr);
    ZkTest::WriteFile(Path(), Small().Bytes());
    EXPECT_EQ(Manager.AddStaticMeshData(Mesh), 0);
    EXPECT_EQ(Manager.AddStaticMeshData(Mesh), -1);
    CI_ZKMapObjData* Data = Manager.GetStaticMeshData(Mesh);
    ASSERT_NE(Data, nullptr);
    FMapObjDataFile Changed = Small();
    Changed.Heights[1] = 7.f;
    ZkTest::WriteFile(Path(), Changed.Bytes());
    Manager.ReLoadStaticMeshData();
    FLOAT H = 0.f;
    ASSERT_TRUE(Data->GetHeight(FVector(16, 0, 0), H));
    EXPECT_FLOAT_EQ(H, 7.f);
    UStaticMesh* Other = ConstructObject<UStaticMesh>();
    EXPECT_EQ(Manager.GetStaticMeshData(Other), nullptr);
    Other->ConditionalDestroy();
}

// A floor made from a placed deck: its file gives the heights and the
// blocked cells the floor takes over the editor grid.
TEST_F(MapObjDataFileTest, FloorIsBuiltFromTheActorsMeshData)
{
    FMapObjDataFile F;
    F.BX = 48, F.BY = 48; // 4 x 4 points, 3 x 3 cells
    F.Heights.assign(16, 20.f);
    F.Obstacles = {0, 0, 0, 0, 1, 0, 0, 0, 0};
    ZkTest::WriteFile(Path(), F.Bytes());
    AActor* Deck = ConstructObject<AActor>();
    Deck->StaticMesh = Mesh;
    Deck->Location = FVector(32, 32, 100);
    CI_ZKMapData Grid(PT_LineList, FVector(0, 0, 0), FVector(256, 256, 0), 16, 16, 1, FColor(255, 255, 0),
                      0.f);
    CI_ZKMapFloor Floor;
    ASSERT_TRUE(Floor.Init(Deck, &Grid));
    int SX, SY, EX, EY;
    Floor.GetStartEndId(SX, SY, EX, EY);
    EXPECT_EQ(SX, 2);
    EXPECT_EQ(SY, 2);
    EXPECT_FLOAT_EQ(Floor.GetVertex(0, 0).Z, 125.f); // the mesh's 20 up from the actor, lifted 5
    EXPECT_EQ(Floor.GetObstacle(1, 1), 1);
    EXPECT_EQ(Floor.GetObstacle(0, 0), 0);
    Deck->ConditionalDestroy();
}
} // namespace
