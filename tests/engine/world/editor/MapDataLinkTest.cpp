// Each terrain's file: a manager's first terrain saves its data, the other
// terrains link files naming it, and the level-wide loader joins the
// terrains that link to one terrain into one manager again.
#include "MapFilesRig.h"
#include "world/editor/CI_ZKMapData.h"
#include "world/editor/MapDataFiles.h"

namespace
{
class MapDataLinkTest : public MapFilesRig
{
protected:
    // A map data file of the terrain's own scene over a small rectangle.
    void WriteDataFile(const char* Terrain, unsigned int Scene)
    {
        Write(std::string("Town01-") + Terrain + ".mgd",
              ZkTest::FMapDataFile::Fresh(Scene, 0, 0, 64, 64).Bytes());
    }
    void WriteLink(const char* Terrain, const std::u16string& First)
    {
        Write(std::string("Town01-") + Terrain + ".mgd", ZkTest::MapLinkFileBytes(First));
    }
    void LoadLevel() { LoadZKMapData(Level, TEXT("..\\Maps\\Town01.unr")); }
    static std::vector<ATerrainInfo*> ListOf(const CI_ZKMapDataManager* Manager)
    {
        std::vector<ATerrainInfo*> Out;
        for (int i = 0; Manager && i < Manager->GetTerrainInfoCount(); i++)
            Out.push_back(Manager->GetTerrainInfo(i));
        return Out;
    }
};

TEST_F(MapDataLinkTest, TheFirstTerrainSavesTheDataAndTheOthersALinkFile)
{
    ATerrainInfo* A = AddFlatTerrain(TEXT("TerrainA"), 1201, 0, 0);
    ATerrainInfo* B = AddFlatTerrain(TEXT("TerrainB"), 1201, 128, 0);
    ATerrainInfo* C = AddFlatTerrain(TEXT("TerrainC"), 1201, 0, 128);
    EXPECT_FALSE(A->SaveZKMapData()); // no manager
    auto* Map = new CI_ZKMapDataManager(A);
    Map->BuildMeshes(FVector(0, 0, 0), FVector(64, 64, 0), true);
    Map->AddTerrainInfo(B);
    A->MapDataManager = B->MapDataManager = C->MapDataManager = Map;

    ASSERT_TRUE(B->SaveZKMapData());
    EXPECT_EQ(Read("Town01-TerrainB.mgd"), ZkTest::MapLinkFileBytes(u"TerrainA"));
    ASSERT_TRUE(A->SaveZKMapData());
    EXPECT_EQ(Read("Town01-TerrainA.mgd"), ZkTest::FMapDataFile::Fresh(1201, 0, 0, 64, 64).Bytes());
    // A terrain outside the manager's list counts as its first.
    ASSERT_TRUE(C->SaveZKMapData());
    EXPECT_EQ(WordAt(Read("Town01-TerrainC.mgd"), 0), 7u);
}

TEST_F(MapDataLinkTest, TheLevelLoaderJoinsLinkedTerrainsInOneManager)
{
    // Actor order B, A, C, D: B links to a terrain that comes after it.
    ATerrainInfo* B = AddFlatTerrain(TEXT("TerrainB"), 1201, 128, 0);
    ATerrainInfo* A = AddFlatTerrain(TEXT("TerrainA"), 1201, 0, 0);
    ATerrainInfo* C = AddFlatTerrain(TEXT("TerrainC"), 1201, 0, 128);
    ATerrainInfo* D = AddFlatTerrain(TEXT("TerrainD"), 1202, 512, 0);
    WriteDataFile("TerrainA", 1201);
    WriteLink("TerrainB", u"TerrainA");
    WriteLink("TerrainC", u"TerrainA");
    WriteDataFile("TerrainD", 1202);
    D->MapDataManager = new CI_ZKMapDataManager(D); // replaced by the load

    LoadLevel();
    ASSERT_NE(A->MapDataManager, nullptr);
    EXPECT_EQ(B->MapDataManager, A->MapDataManager);
    EXPECT_EQ(C->MapDataManager, A->MapDataManager);
    EXPECT_EQ(ListOf(A->MapDataManager), std::vector<ATerrainInfo*>({A, B, C}));
    ASSERT_NE(A->MapDataManager->GetHeightMap(), nullptr);
    ASSERT_NE(D->MapDataManager, nullptr);
    EXPECT_NE(D->MapDataManager, A->MapDataManager);
    EXPECT_EQ(ListOf(D->MapDataManager), std::vector<ATerrainInfo*>({D}));
}

TEST_F(MapDataLinkTest, BrokenLinksLeaveTheTerrainsWithoutManagers)
{
    // B links to a terrain not in the level: B keeps none. C links to A,
    // which has no file: the load stops there, and D after it gets none.
    AddFlatTerrain(TEXT("TerrainA"), 1201, 0, 0);
    ATerrainInfo* B = AddFlatTerrain(TEXT("TerrainB"), 1201, 128, 0);
    ATerrainInfo* C = AddFlatTerrain(TEXT("TerrainC"), 1201, 0, 128);
    ATerrainInfo* D = AddFlatTerrain(TEXT("TerrainD"), 1202, 512, 0);
    WriteLink("TerrainB", u"Elsewhere");
    WriteLink("TerrainC", u"TerrainA");
    WriteDataFile("TerrainD", 1202);
    LoadLevel();
    EXPECT_EQ(B->MapDataManager, nullptr);
    EXPECT_EQ(C->MapDataManager, nullptr);
    EXPECT_EQ(D->MapDataManager, nullptr);
}

TEST_F(MapDataLinkTest, ATerrainLoadsItsOwnFileOrDropsItsManager)
{
    ATerrainInfo* A = AddFlatTerrain(TEXT("TerrainA"), 1201, 0, 0);
    A->LoadZKMapData();
    EXPECT_EQ(A->MapDataManager, nullptr);
    WriteDataFile("TerrainA", 1201);
    A->LoadZKMapData();
    ASSERT_NE(A->MapDataManager, nullptr);
    EXPECT_NE(A->MapDataManager->GetHeightMap(), nullptr);
    std::filesystem::remove(File("Town01-TerrainA.mgd"));
    A->LoadZKMapData();
    EXPECT_EQ(A->MapDataManager, nullptr);
}

TEST_F(MapDataLinkTest, NamesThatWouldLeaveTheMapDataFolderAreRefused)
{
    std::string Path;
    EXPECT_TRUE(ZKMapDataFilePath("Town01-TerrainA.mgd", Path));
    EXPECT_EQ(Path, Root + "Data\\MapData\\Town01-TerrainA.mgd");
    for (const char* Name : {"..\\Town01-A.mgd", "Sub/A.mgd", "C:A.mgd", ""})
        EXPECT_FALSE(ZKMapDataFilePath(Name, Path)) << Name;

    // The map's base name is a file name whichever slash its folders use.
    for (const TCHAR* Map : {TEXT("Maps\\Town01.unr"), TEXT("../Maps/Town01.unr"), TEXT("Town01")})
        EXPECT_EQ(appFileName(Map), FString(TEXT("Town01")));
    ATerrainInfo* Odd = AddFlatTerrain(TEXT("Up\\..\\Terrain"), 1201, 0, 0);
    Odd->MapDataManager = new CI_ZKMapDataManager(Odd);
    EXPECT_FALSE(Odd->SaveZKMapData());
}
} // namespace
