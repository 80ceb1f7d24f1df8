// The sample scenes' ground as the map editor makes it. Each scene gets a
// level of its own in the editor: the terrain with its heights and hidden
// quads, the static meshes of its blocks and floors with their map object
// data (".ogd"). The terrain tools rebuild the map data from them (every
// table), the gates are added as dynamic obstacles, and the tools save the
// map data file (".mgd") and the scene's obstacle file (".dyo"); the pack
// entry is converted from what the terrain reads back from those files.
//
// The editor's folders lie in a scratch folder: its base folder System/
// (the map data in System/Data/MapData) and the meshes' data in
// Data/MapObjData beside it, as the editor finds them.
#include "EditorScenes.h"

#include "BinaryWriter.h"
#include "EditorMapConverter.h"
#include "InstallWriters.h"

#include "InfoActors.h"
#include "Level.h"
#include "Mesh.h"
#include "TerrainTools.h"
#include "WorldActors.h"
#include "world/editor/CI_ZKMapDataManager.h"
#include "world/editor/TerrainMapData.h"

#include <algorithm>
#include <string>

namespace
{
using ZkSampleScenes::FCellRect;
using ZkSampleScenes::FSampleFloor;
using ZkSampleScenes::FSampleGround;

constexpr FLOAT CellSize = 16.f;

// A ".ogd" file: a mesh of Cells x Rows cells from its own origin, the
// heights of its points row by row, one obstacle byte for every cell.
std::string MapObjDataFile(int Cells, int Rows, int (*Height)(int, int), BYTE Obstacle)
{
    constexpr std::uint32_t HeightsAndObstacles = 1 | 2;
    FBinaryWriter Out;
    Out.U32(HeightsAndObstacles);
    Out.Zeros(4);
    for (FLOAT Corner : {0.f, 0.f, CellSize * Cells, CellSize * Rows})
        Out.Record(Corner);
    Out.Zeros(8);
    Out.U32(static_cast<std::uint32_t>((Cells + 1) * (Rows + 1)));
    for (int J = 0; J <= Rows; J++)
        for (int I = 0; I <= Cells; I++)
            Out.Record(static_cast<FLOAT>(Height ? Height(I, J) : 0));
    Out.Zeros(8);
    Out.U32(static_cast<std::uint32_t>(Cells * Rows));
    for (int C = 0; C < Cells * Rows; C++)
        Out.U8(Obstacle);
    return Out.Data();
}

// The editor's level of one scene, and where it keeps the meshes' data.
struct FEditorLevel
{
    ULevel* Level;
    UPackage* Meshes; // the package the scene's meshes are made in
    fs::path ObjData;
    const FSampleGround& Plan;

    FVector Vertex(int I, int J) const
    {
        return FVector(Plan.StartX + CellSize * I, Plan.StartY + CellSize * J, 0.f);
    }

    // A static-mesh actor whose mesh (named Name) has Data as its ".ogd".
    AStaticMeshActor* PlaceMesh(const std::string& Name, const FVector& Location, const std::string& Data)
    {
        UStaticMesh* Mesh = ConstructObject<UStaticMesh>(UStaticMesh::StaticClass(), Meshes,
                                                         FName(appFromAnsi(Name.c_str()).c_str()));
        std::string File = appToUtf8(*Mesh->GetPathName());
        std::replace(File.begin(), File.end(), '.', '_');
        WriteWholeFile(ObjData / (File + ".ogd"), Data);
        auto* Actor = static_cast<AStaticMeshActor*>(
            Level->SpawnActor(AStaticMeshActor::StaticClass(), NAME_None, Location, FRotator(), nullptr, 1));
        Actor->StaticMesh = Mesh;
        return Actor;
    }

    ATerrainInfo* PlaceTerrain(WORD SceneNo)
    {
        auto* T = static_cast<ATerrainInfo*>(Level->SpawnActor(
            ATerrainInfo::StaticClass(), FName(TEXT("Terrain0")), FVector(), FRotator(), nullptr, 1));
        T->SceneNo = SceneNo;
        T->HeightmapX = T->HeightmapY = Plan.Cells + 1;
        for (int J = 0; J <= Plan.Cells; J++)
            for (int I = 0; I <= Plan.Cells; I++)
                T->Vertices.AddItem(Vertex(I, J) + FVector(0, 0, static_cast<FLOAT>(Plan.Height(I, J))));
        T->ToHeightmap.M[0][0] = T->ToHeightmap.M[1][1] = 1.f / CellSize;
        T->ToHeightmap.M[3][0] = -Plan.StartX / CellSize;
        T->ToHeightmap.M[3][1] = -Plan.StartY / CellSize;
        for (const FCellRect& R : Plan.Holes)
            for (int Y = R.Y0; Y <= R.Y1; Y++)
                for (int X = R.X0; X <= R.X1; X++)
                    T->SetQuadVisibilityBitmap(X, Y, 0);
        return T;
    }

    // The actors the editor builds the scene's map data from.
    ATerrainInfo* PlaceSceneActors(WORD SceneNo)
    {
        ATerrainInfo* Terrain = PlaceTerrain(SceneNo);
        int Number = 0;
        for (const FCellRect& R : Plan.Blocks)
            PlaceMesh("Block" + std::to_string(++Number), Vertex(R.X0, R.Y0),
                      MapObjDataFile(R.X1 - R.X0 + 1, R.Y1 - R.Y0 + 1, nullptr, 1));
        Number = 0;
        for (const FSampleFloor& F : Plan.Floors)
            PlaceMesh("Floor" + std::to_string(++Number), Vertex(F.StartX, F.StartY),
                      MapObjDataFile(F.Cells, F.Rows, F.Height, 0))
                ->bMapFloor = 1;
        return Terrain;
    }
};

// The gates over their cells (from the middle of the first to the middle
// of the last), numbered from 1 as the plan lists them, each the head of
// its own group.
void AddGates(CI_ZKMapDataManager& Map, const FEditorLevel& Editor)
{
    Map.SetLastDynObsID(0);
    const FVector Middle(CellSize / 2, CellSize / 2, 0);
    for (const FCellRect& R : Editor.Plan.Gates)
        if (CI_ZKDynamicObstacle* Gate = Map.AddDynamicObstacle(Editor.Vertex(R.X0, R.Y0) + Middle,
                                                                Editor.Vertex(R.X1, R.Y1) + Middle))
            Map.SetDynamicObstacleGroupID(Gate, Gate->GetID());
}

[[noreturn]] void Fail(const std::string& What, const fs::path& Where)
{
    throw fs::filesystem_error("the map editor " + What, Where, std::make_error_code(std::errc::io_error));
}

// The engine's state the editor session changes, put back at its end.
struct FEditorSession
{
    FString SavedBase = appBaseDir();
    UBOOL SavedEditor = GIsEditor;

    explicit FEditorSession(const fs::path& Base)
    {
        const std::string Dir = Base.string() + "/";
        appSetBaseDir(appFromUtf8(Dir.c_str()).c_str());
        GIsEditor = 1;
        GTerrainTools.Init();
    }
    ~FEditorSession()
    {
        GTerrainTools.Init();
        GIsEditor = SavedEditor;
        appSetBaseDir(*SavedBase);
    }
};
} // namespace

ZkMapPack::FMapSceneSpec BuildGroundInEditor(WORD SceneNo, const char* MapFile, const FSampleGround& Plan,
                                             const fs::path& Scratch)
{
    fs::remove_all(Scratch);
    fs::create_directories(Scratch / "System" / "Data" / "MapData");
    fs::create_directories(Scratch / "Data" / "MapObjData");
    FEditorSession Session(Scratch / "System");

    const std::u16string Map = appFromAnsi(MapFile);
    FEditorLevel Editor{
        ULevel::Create(nullptr, FURL(Map.c_str()), GetTransientPackage()),
        CreatePackage(nullptr, appFromAnsi((std::string(MapFile) + "_Ground").c_str()).c_str()),
        Scratch / "Data" / "MapObjData", Plan};
    std::u16string MapPath = u"Maps\\" + Map + u".unr";
    GTerrainTools.SetMapFilename(MapPath.data());
    ATerrainInfo* Terrain = Editor.PlaceSceneActors(SceneNo);

    GTerrainTools.ReBuildZKMapData(Editor.Level, EBZK_All);
    if (!Terrain->MapDataManager)
        Fail("built no map data for " + std::string(MapFile), Scratch);
    AddGates(*Terrain->MapDataManager, Editor);
    TArray<CI_SelectedStaticMeshData> NoneMoved;
    if (!GTerrainTools.SaveZKMapData(Editor.Level, NoneMoved))
        Fail("could not save the map data of " + std::string(MapFile),
             Scratch / "System" / "Data" / "MapData");

    // What the files hold, not what the editor kept in memory.
    DeleteMapDataManager(Editor.Level, Terrain->MapDataManager);
    Terrain->LoadZKMapData();
    if (!Terrain->MapDataManager)
        Fail("could not read back the map data of " + std::string(MapFile),
             Scratch / "System" / "Data" / "MapData");
    ZkMapPack::FMapSceneSpec Scene = ZkMapPack::SceneFromEditor(*Terrain->MapDataManager);
    DeleteMapDataManager(Editor.Level, Terrain->MapDataManager);
    return Scene;
}
