// The editor's whole-level rebuild of the map data (kind 0) of a
// 1,024 x 1,024-cell terrain with 200 static meshes imprinted on it: under
// 2 s. The terrain has a hill and hidden quads, so that the slope test and
// the visibility both take their part; every mesh has its own ".ogd" file.
#include "InfoActors.h"
#include "Level.h"
#include "MapObjDataFile.h"
#include "Mesh.h"
#include "TerrainTools.h"
#include "TestEnv.h"
#include "WorldActors.h"
#include "world/editor/CI_ZKMapData.h"
#include "world/editor/CI_ZKMapDataManager.h"
#include "world/editor/TerrainMapData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace MapDataRebuildBenchLocal
{
constexpr int TerrainVertices = 513; // 32 units apart: 1,024 cells of 16
constexpr float Spacing = 32.f;
constexpr int MeshCount = 200;
// Cells along each side of a mesh's footprint: 8 cells of 16 units make 128 units.
constexpr int MeshCells = 8;

struct FRebuildLevel
{
    FRebuildLevel()
    {
        // Another benchmark in the same process may already have started the core. Only the one
        // that starts it registers the stop, so it is stopped once, at exit.
        if (ZkTest::InstallRoot().empty())
        {
            ZkTest::StartCore();
            std::atexit(ZkTest::StopCore);
        }
        const std::string System = ZkTest::InstallRoot() + "/System/";
        appSetBaseDir(std::u16string(System.begin(), System.end()).c_str());
        std::filesystem::create_directories(ZkTest::InstallRoot() + "/Data/MapObjData");
        Level = ULevel::Create(nullptr, FURL(TEXT("RebuildBench")), GetTransientPackage());
        GTerrainTools.Init();
        GTerrainTools.SetMapFilename(const_cast<TCHAR*>(TEXT("Maps\\RebuildBench.unr")));

        Terrain =
            static_cast<ATerrainInfo*>(Level->SpawnActor(ATerrainInfo::StaticClass(), FName(TEXT("Ground"))));
        Terrain->SceneNo = 1201;
        Terrain->HeightmapX = Terrain->HeightmapY = TerrainVertices;
        // Vertices are appended row by row, so vertex (i, j) is at index j * 513 + i.
        for (int j = 0; j < TerrainVertices; j++)
            for (int i = 0; i < TerrainVertices; i++)
            {
                // A cone with its top of 400 at vertex (256, 256), losing 2 units per vertex of
                // distance: 200 at vertex (356, 256), and flat ground from 200 vertices out, where
                // max cuts it off at 0.
                const float Hill = 400.f - 2.f * std::hypot(float(i - 256), float(j - 256));
                Terrain->Vertices.AddItem(FVector(Spacing * i, Spacing * j, std::max(0.f, Hill)));
            }
        // World units to heightmap vertices: x = 64 gives 64 / 32 = 2.
        Terrain->ToHeightmap.M[0][0] = Terrain->ToHeightmap.M[1][1] = 1.f / Spacing;
        // Quads number one fewer than vertices, so x runs from 0 to 511.
        for (int x = 0; x < TerrainVertices - 1; x++)
            Terrain->SetQuadVisibilityBitmap(x, 100, 0); // a river across the map

        for (int m = 0; m < MeshCount; m++)
        {
            ZkTest::FMapObjDataFile F;
            F.BX = F.BY = 16.f * MeshCells;
            // Heights belong to cell corners, 9 x 9 = 81 of them, and obstacles to the cells, 8 x
            // 8 = 64. Heights vary from 30 to 36 between meshes, and every second mesh has its
            // obstacle bytes set to 1.
            F.Heights.assign((MeshCells + 1) * (MeshCells + 1), 30.f + m % 7);
            F.Obstacles.assign(MeshCells * MeshCells, static_cast<unsigned char>(m % 2));
            UStaticMesh* Mesh = ConstructObject<UStaticMesh>();
            // The file is named after the mesh's path with dots turned into underscores: a mesh
            // "A.B" gets "A_B.ogd". The mesh has to exist first, as its name comes from the
            // object.
            std::string File = appToUtf8(*Mesh->GetPathName());
            std::replace(File.begin(), File.end(), '.', '_');
            ZkTest::WriteFile(ZkTest::InstallRoot() + "/Data/MapObjData/" + File + ".ogd", F.Bytes());
            auto* A = static_cast<AStaticMeshActor*>(Level->SpawnActor(AStaticMeshActor::StaticClass()));
            A->StaticMesh = Mesh;
            // 20 x 10 meshes spread over the map.
            A->Location = FVector(800.f * (m % 20) + 64.f, 1600.f * (m / 20) + 64.f, 0.f);
        }
    }

    ULevel* Level = nullptr;
    ATerrainInfo* Terrain = nullptr;
};

void BM_ReBuildZKMapDataAll(benchmark::State& State)
{
    // Built once, before the timed loop, so only the rebuild is measured. Later rounds rebuild a
    // terrain that already has its map data.
    static FRebuildLevel World;
    for (auto _ : State)
    {
        GTerrainTools.ReBuildZKMapData(World.Level, EBZK_All);
        benchmark::DoNotOptimize(World.Terrain->MapDataManager);
    }
    CI_ZKMapDataManager* Map = World.Terrain->MapDataManager;
    // These stay 0 if the rebuild made no manager or height map, and 0 - 1 is below 1,024, so that
    // case ends in the error below too.
    int Columns = 0, Rows = 0;
    if (Map && Map->GetHeightMap())
        Map->GetHeightMap()->GetQuad(Columns, Rows);
    // GetQuad's numbers are grid lines, one more than the cells each way: 1,025 x 1,025 lines give
    // 1,048,576 cells.
    State.counters["cells"] = static_cast<double>(Columns - 1) * (Rows - 1);
    if (Columns - 1 < 1024 || Rows - 1 < 1024)
        State.SkipWithError("the rebuild made no 1,024 x 1,024-cell grid");
}
// A fixed three rounds, in place of a count chosen by the library, keeps the run short when one
// rebuild may take up to two seconds.
BENCHMARK(BM_ReBuildZKMapDataAll)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace MapDataRebuildBenchLocal
