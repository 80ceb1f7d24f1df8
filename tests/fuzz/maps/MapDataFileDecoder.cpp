// An editor map data file (".mgd"), read into a manager on its terrain,
// asked about its cells, saved and read back; and a terrain's file read by
// the level-wide loader beside a valid first terrain, as a link file or as
// map data of its own.
#include "DecoderFamily.h"
#include "MapDataFile.h"
#include "MapPackBuilder.h"
#include "TestEnv.h"

#include "InfoActors.h"
#include "Level.h"
#include "TerrainTools.h"
#include "world/editor/CI_ZKMapData.h"
#include "world/editor/CI_ZKMapDataManager.h"
#include "world/editor/MapDataFiles.h"
#include "world/editor/TerrainMapData.h"

namespace
{
// The fuzz level: two terrains of one scene, made once.
struct FFuzzLevel
{
    ULevel* Level = nullptr;
    ATerrainInfo* First = nullptr;
    ATerrainInfo* Second = nullptr;

    static FFuzzLevel& Get()
    {
        static FFuzzLevel L = Make();
        return L;
    }
    static FFuzzLevel Make()
    {
        FFuzzLevel L;
        L.Level = ULevel::Create(nullptr, FURL(TEXT("Fuzz")), GetTransientPackage());
        L.First = Spawn(L.Level, TEXT("TerrainA"));
        L.Second = Spawn(L.Level, TEXT("TerrainB"));
        GTerrainTools.SetMapFilename(const_cast<TCHAR*>(TEXT("Maps\\Fuzz.unr")));
        return L;
    }
    static ATerrainInfo* Spawn(ULevel* Level, const TCHAR* Name)
    {
        auto* T = static_cast<ATerrainInfo*>(Level->SpawnActor(ATerrainInfo::StaticClass(), FName(Name)));
        T->SceneNo = 100;
        return T;
    }
};

std::string MapFile(const char* Name)
{
    return ZkTest::MapDataDir() + "/" + Name;
}

std::string GamePath(const char* Name)
{
    char Dir[512];
    GetZKMapDataDir(Dir);
    return std::string(Dir) + "\\" + Name;
}

void AskCells(CI_ZKMapDataManager& Map)
{
    FVector Start, End;
    Map.GetStartEnd(Start, End);
    for (FVector P : {Start, End, (Start + End) * 0.5f, Start - FVector(16, 16, 0), End + FVector(16, 16, 0)})
    {
        Map.GetObstacle(P);
        Map.GetPositionProperty(P);
        if (Map.GetHeightMap())
            Map.GetHeightMap()->GetHeight(P);
    }
}

void DecodeMapDataFile(const uint8_t* Data, size_t Size)
{
    FFuzzLevel& L = FFuzzLevel::Get();
    ZkTest::RemovePacks();
    ZkTest::WriteFile(MapFile("in.mgd"), std::string(reinterpret_cast<const char*>(Data), Size));
    CI_ZKMapDataManager Map(L.First);
    Map.Load(L.First, GamePath("in.mgd").c_str());
    AskCells(Map);
    Map.Save(GamePath("out.mgd").c_str());
    CI_ZKMapDataManager Again(L.First);
    Again.Load(L.First, GamePath("out.mgd").c_str());
    AskCells(Again);
}

void DecodeTerrainFile(const uint8_t* Data, size_t Size)
{
    FFuzzLevel& L = FFuzzLevel::Get();
    ZkTest::RemovePacks();
    ZkTest::WriteFile(MapFile("Fuzz-TerrainA.mgd"), ZkTest::FMapDataFile::Fresh(100, 0, 0, 64, 64).Bytes());
    ZkTest::WriteFile(MapFile("Fuzz-TerrainB.mgd"), std::string(reinterpret_cast<const char*>(Data), Size));
    LoadZKMapData(L.Level, TEXT("Maps\\Fuzz.unr"));
    for (ATerrainInfo* T : {L.First, L.Second})
        if (T->MapDataManager)
            AskCells(*T->MapDataManager);
    // Saving walks the same managers again; then they go.
    L.Second->SaveZKMapData();
    CI_ZKMapDataManager* A = L.First->MapDataManager;
    CI_ZKMapDataManager* B = L.Second->MapDataManager;
    DeleteMapDataManager(L.Level, A);
    if (B != A)
        DeleteMapDataManager(L.Level, B);
}
} // namespace

ZK_FUZZ_DECODER(maps, "mapdata", DecodeMapDataFile)
ZK_FUZZ_DECODER(maps, "terrainfile", DecodeTerrainFile)
