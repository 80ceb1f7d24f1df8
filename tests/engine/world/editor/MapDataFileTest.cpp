// The map data file of a manager: what Save writes for the manager's state,
// what Load makes of a file (including damaged ones), and the scene file of
// the dynamic obstacles beside it.
#include "EditorFloorRecord.h"
#include "MapFilesRig.h"
#include "world/CI_ZKGameMapDataManager.h"
#include "world/editor/CI_ZKMapData.h"
#include "world/editor/CI_ZKMapFloor.h"
#include "world/editor/MapDataFiles.h"

namespace
{
class MapDataFileTest : public MapFilesRig
{
protected:
    void SetUp() override
    {
        MapFilesRig::SetUp();
        Terrain = AddFlatTerrain(TEXT("TerrainInfo3"), 1201, 0, 0);
        Map = new CI_ZKMapDataManager(Terrain);
    }
    void TearDown() override
    {
        delete Map;
        MapFilesRig::TearDown();
    }
    bool Save(const std::string& Name) { return Map->Save(GamePath(Name).c_str()); }
    bool Load(const std::string& Name) { return Map->Load(Terrain, GamePath(Name).c_str()); }
    // A file of a 100 x 100 rectangle: 8 x 8 heights, 7 x 7 cells, one
    // property, with values that tell them apart.
    static ZkTest::FMapDataFile Sample()
    {
        ZkTest::FMapDataFile F = ZkTest::FMapDataFile::Fresh(1201, 0, 0, 100, 100);
        for (size_t i = 0; i < F.Heights.size(); i++)
            F.Heights[i] = static_cast<float>(i) * 2.f - 30.f;
        F.Obstacles[3] = 1, F.Obstacles[48] = 2; // other values are kept as they are
        F.Properties[0] = 0x10003;
        return F;
    }
    bool Shown(const FString& Text) const
    {
        for (int i = 0; i < appShownMessages().Num(); i++)
            if (appShownMessages()(i) == Text)
                return true;
        return false;
    }

    ATerrainInfo* Terrain = nullptr;
    CI_ZKMapDataManager* Map = nullptr;
};

TEST_F(MapDataFileTest, AFreshManagerWritesFlags7AndDeletesTheSceneFile)
{
    Map->BuildMeshes(FVector(0, 0, 0), FVector(100, 100, 0), true);
    Write("1201.dyo", std::string(5, '\0'));
    ASSERT_TRUE(Save("Town01-TerrainInfo3.mgd"));
    const std::string Bytes = Read("Town01-TerrainInfo3.mgd");
    EXPECT_EQ(Bytes, ZkTest::FMapDataFile::Fresh(1201, 0, 0, 100, 100).Bytes());
    // 8 x 8 heights, 7 x 7 obstacle bytes, 1 x 1 property cells.
    ASSERT_EQ(Bytes.size(), 24u + 12 + 64 * 4 + 12 + 49 + 12 + 4);
    EXPECT_EQ(WordAt(Bytes, 24), 8u);
    EXPECT_EQ(WordAt(Bytes, 32), 64u);
    EXPECT_EQ(WordAt(Bytes, 24 + 12 + 256 + 8), 49u);
    EXPECT_EQ(WordAt(Bytes, 24 + 12 + 256 + 12 + 49 + 8), 1u);
    EXPECT_FALSE(Exists("1201.dyo"));
}

TEST_F(MapDataFileTest, LoadReadsEveryBlockAndSavesTheSameBytes)
{
    ZkTest::FMapDataFile F = Sample();
    F.Flags |= 8;
    F.Floors = {ZkTest::FEditorFloorRecord::Flat(4, 1, 1, 3, 3, 12.f).Bytes()};
    Write("in.mgd", F.Bytes());
    Map->SetLowest(0.f);
    ASSERT_TRUE(Load("in.mgd"));

    const CI_ZKMapData* Heights = Map->GetHeightMap();
    ASSERT_NE(Heights, nullptr);
    EXPECT_FLOAT_EQ(Heights->GetVertex(0, 0).Position.Z, -30.f);
    EXPECT_FLOAT_EQ(Heights->GetVertex(7, 7).Position.Z, 63 * 2.f - 30.f);
    EXPECT_FLOAT_EQ(Map->GetLowest(), -30.f);
    EXPECT_EQ(Map->GetObstacleTable(), F.Obstacles);
    EXPECT_EQ(Map->GetPropertyTable(), std::vector<DWORD>{0x10003});
    // The property grid lies 10 above the ground under it.
    ASSERT_NE(Map->GetPropertyMap(), nullptr);
    const FVector P = Map->GetPropertyMap()->GetVertex(0, 0).Position;
    EXPECT_FLOAT_EQ(P.Z, Heights->GetHeight(P) + 10.f);
    ASSERT_EQ(Map->GetFloorCount(), 1);
    EXPECT_EQ(Map->GetFloor(0)->GetID(), 4);

    ASSERT_TRUE(Save("out.mgd"));
    EXPECT_EQ(Read("out.mgd"), F.Bytes());
}

TEST_F(MapDataFileTest, ASceneNumberOtherThanTheTerrainsIsShownAndLoadedAllTheSame)
{
    const FString Mismatch = TEXT("TerrainInfo3的場景編號與in.mgd不同，請修正");
    struct
    {
        unsigned int FileScene;
        int TerrainScene;
        bool bShown;
    } Cases[] = {{1201, 1201, false}, {0, 1201, true}, {1202, 1201, true}, {0, 0, false}};
    for (const auto& C : Cases)
    {
        ZkTest::FMapDataFile F = Sample();
        F.SceneNo = C.FileScene;
        Write("in.mgd", F.Bytes());
        Terrain->SceneNo = C.TerrainScene;
        appClearShownMessages();
        ASSERT_TRUE(Load("in.mgd"));
        EXPECT_EQ(Shown(Mismatch), C.bShown) << C.FileScene << " " << C.TerrainScene;
        EXPECT_EQ(Map->GetObstacleTable(), F.Obstacles);
    }
}

TEST_F(MapDataFileTest, CountsThatDisagreeWithTheGridFillWhatFitsAndNoMore)
{
    // More heights than vertices: the rest is stepped over, the next block
    // still reads.
    ZkTest::FMapDataFile Long = Sample();
    Long.Heights.resize(70, 99.f);
    Write("long.mgd", Long.Bytes());
    ASSERT_TRUE(Load("long.mgd"));
    EXPECT_FLOAT_EQ(Map->GetHeightMap()->GetVertex(7, 7).Position.Z, 63 * 2.f - 30.f);
    EXPECT_EQ(Map->GetObstacleTable(), Sample().Obstacles);

    // Fewer obstacle bytes than cells: the others stay free.
    ZkTest::FMapDataFile Short = Sample();
    Short.Obstacles.resize(4);
    Write("short.mgd", Short.Bytes());
    ASSERT_TRUE(Load("short.mgd"));
    ASSERT_EQ(Map->GetObstacleTable().size(), 49u);
    EXPECT_EQ(Map->GetObstacleTable()[3], 1);
    EXPECT_EQ(Map->GetObstacleTable()[48], 0);

    // A count beyond the file's end, and a floor count beyond its records.
    ZkTest::FMapDataFile Cut = Sample();
    Cut.PropertyCount = 1 << 30;
    Write("cut.mgd", Cut.Bytes());
    ASSERT_TRUE(Load("cut.mgd"));
    EXPECT_EQ(Map->GetPropertyTable(), std::vector<DWORD>{0});
    ZkTest::FMapDataFile Floors = Sample();
    Floors.Flags |= 8;
    Floors.Floors = {ZkTest::FEditorFloorRecord::Flat(1, 0, 0, 2, 2, 0.f).Bytes()};
    Floors.FloorCount = 3;
    Write("floors.mgd", Floors.Bytes());
    ASSERT_TRUE(Load("floors.mgd"));
    EXPECT_EQ(Map->GetFloorCount(), 1);
}

TEST_F(MapDataFileTest, AMissingFileFailsAndAFileWithoutHeightsLeavesNoGrid)
{
    Map->BuildMeshes(FVector(0, 0, 0), FVector(100, 100, 0), true);
    EXPECT_FALSE(Load("missing.mgd"));
    EXPECT_EQ(Map->GetHeightMap(), nullptr); // emptied all the same

    ZkTest::FMapDataFile F = Sample();
    F.Flags = 2 | 4; // blocks that need the height grid
    Write("nogrid.mgd", F.Bytes());
    ASSERT_TRUE(Load("nogrid.mgd"));
    EXPECT_EQ(Map->GetHeightMap(), nullptr);
    EXPECT_TRUE(Map->GetObstacleTable().empty());
    Write("empty.mgd", "");
    EXPECT_TRUE(Load("empty.mgd"));
    // A rectangle longer than any manager's (a damaged file) builds no grid.
    ZkTest::FMapDataFile Huge = Sample();
    Huge.StartY = -70000.f;
    Write("huge.mgd", Huge.Bytes());
    ASSERT_TRUE(Load("huge.mgd"));
    EXPECT_EQ(Map->GetHeightMap(), nullptr);
    // Nor does a rectangle whose grid's heights the file is too short for
    // (4,096 x 4,096 cells from a file of a few hundred bytes).
    ZkTest::FMapDataFile Short = Sample();
    Short.EndX = Short.EndY = 65535.f;
    Write("short.mgd", Short.Bytes());
    ASSERT_TRUE(Load("short.mgd"));
    EXPECT_EQ(Map->GetHeightMap(), nullptr);
    EXPECT_TRUE(Map->GetObstacleTable().empty());
}

TEST_F(MapDataFileTest, DynamicObstaclesGoToTheSceneFileAndComeBack)
{
    Map->BuildMeshes(FVector(0, 0, 0), FVector(100, 100, 0), true);
    CI_ZKDynamicObstacle* Added = Map->AddDynamicObstacle(FVector(8, 8, 0), FVector(40, 24, 0));
    ASSERT_NE(Added, nullptr);
    const BYTE ID = Added->GetID();
    ASSERT_TRUE(Save("Town01-TerrainInfo3.mgd"));
    EXPECT_EQ(WordAt(Read("Town01-TerrainInfo3.mgd"), 0), 0x17u);
    const std::string Scene = Read("1201.dyo");
    ASSERT_EQ(Scene.size(), 1u + 4 + 22);
    EXPECT_EQ(WordAt(Scene, 1), 1u);
    EXPECT_EQ(static_cast<BYTE>(Scene[5]), ID);

    ASSERT_TRUE(Load("Town01-TerrainInfo3.mgd"));
    ASSERT_EQ(Map->GetDynamicObstacleCount(), 1);
    int SX, SY, EX, EY;
    Map->GetDynamicObstacle(ID)->GetStartEndIndex(SX, SY, EX, EY);
    EXPECT_EQ(std::vector<int>({SX, SY, EX, EY}), std::vector<int>({0, 0, 2, 1}));
}
} // namespace
