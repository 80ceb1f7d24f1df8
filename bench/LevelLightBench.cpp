// The time-of-day relight of a large level: a 513 x 513-vertex terrain in
// 16 x 16-quad sectors, its zone, a sky body and 500 static meshes of 300
// vertices, with all six captures loaded. ChangeLevelLightData must stay
// under 3 ms and allocate nothing; the game minute also recolours the
// meshes the renderer draws next, measured beside it.
#include "AllocationCount.h"
#include "BenchStage.h"
#include "LightDataFile.h"
#include "Material.h"
#include "StaticMeshInstance.h"
#include "WorldActors.h"
#include "roles/pawns/ZkActors.h"
#include "world/CI_ZkSceneMgr.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace LevelLightBenchLocal
{
using namespace ZkBench;
using ZkTest::FLightFileBuilder;
using ZkTest::FLightRGBA;

// A side of 513 vertices has 512 quads, which 16-quad sectors divide into exactly 32. Keep the
// side a multiple of SectorQuads plus one, or the sector count rounds down and the last quads
// belong to no sector.
constexpr int TerrainVertices = 513;
constexpr int SectorQuads = 16;
constexpr int MeshCount = 500;
constexpr int MeshVertices = 300;
// The index is the capture slot, so midnight comes last, in slot 5, after 20:00.
const char* const SlotFiles[] = {"1800_04VLM.vlm", "1800_08VLM.vlm", "1800_12VLM.vlm",
                                 "1800_16VLM.vlm", "1800_20VLM.vlm", "1800_00VLM.vlm"};

std::vector<FLightRGBA> Flat(std::uint8_t V, int Count)
{
    return std::vector<FLightRGBA>(Count, {V, V, V, 255});
}

struct FLightLevel : FBenchStage
{
    // The order matters: the core must run before the install root is used, and the captures must
    // be on disk before LoadLevelLights reads them. Each actor is spawned under the name that its
    // record in the capture files carries ("Ground", "Mesh0" and so on, "Sun", "Sky").
    FLightLevel()
    {
        StartCoreOnce();
        const std::string System = ZkTest::InstallRoot() + "/System/";
        appSetBaseDir(std::u16string(System.begin(), System.end()).c_str());
        const std::string Dir = ZkTest::InstallRoot() + "/Data/ZKLightData/";
        std::filesystem::create_directories(Dir);
        Open();
        Scene = Mgr->m_CI_ZkSceneMgr;

        const int Vertices = TerrainVertices * TerrainVertices;
        const int Sectors = (TerrainVertices - 1) / SectorQuads;
        Ground = Cast<ATerrainInfo>(Level->SpawnActor(ATerrainInfo::StaticClass(), FName(TEXT("Ground")),
                                                      FVector(), FRotator(), nullptr, 1));
        Ground->HeightmapX = Ground->HeightmapY = TerrainVertices;
        Ground->VertexColors.Add(Vertices);
        // Each sector keeps its own 17 x 17 vertices, so those on a shared border are stored once
        // per sector: 32 * 32 * 289 = 295,936 colours, against 263,169 in VertexColors.
        Ground->VertexStream.Colors.Add(Sectors * Sectors * (SectorQuads + 1) * (SectorQuads + 1));
        for (int sy = 0; sy < Sectors; sy++)
            for (int sx = 0; sx < Sectors; sx++)
            {
                UTerrainSector* Sector = ConstructObject<UTerrainSector>();
                Sector->Info = Ground;
                Sector->OffsetX = sx * SectorQuads, Sector->OffsetY = sy * SectorQuads;
                Sector->QuadsX = Sector->QuadsY = SectorQuads;
                // Sectors lie in the stream row by row, in the order they are added to
                // Ground->Sectors. Sector (1, 2) is number 2 * 32 + 1 = 65 and starts at colour 65
                // * 289 = 18,785.
                Sector->VertexStreamOffset = (sy * Sectors + sx) * (SectorQuads + 1) * (SectorQuads + 1);
                Ground->Sectors.AddItem(Sector);
            }
        for (int m = 0; m < MeshCount; m++)
        {
            const std::string Name = "Mesh" + std::to_string(m);
            AActor* Mesh = Level->SpawnActor(AStaticMeshActor::StaticClass(),
                                             FName(std::u16string(Name.begin(), Name.end()).c_str()),
                                             FVector(), FRotator(), nullptr, 1);
            Mesh->StaticMeshInstance = ConstructObject<UStaticMeshInstance>();
            // The same count as the colours written for each mesh in the files below.
            Mesh->StaticMeshInstance->ColorStream.Colors.Add(MeshVertices);
            Meshes.push_back(Mesh);
        }
        Sun = Cast<AZkBasePlanet>(Level->SpawnActor(AZkBasePlanet::StaticClass(), FName(TEXT("Sun")),
                                                    FVector(), FRotator(), nullptr, 1));
        Sun->Texture = ConstructObject<UColorModifier>();
        Sky = Cast<AZoneInfo>(Level->SpawnActor(AZoneInfo::StaticClass(), FName(TEXT("Sky")), FVector(),
                                                FRotator(), nullptr, 1));

        for (int Slot = 0; Slot < 6; Slot++)
        {
            // Grey levels 10, 50, 90, 130, 170 and 210: every slot differs from its neighbours, so
            // a blend between two captures gives changing colours, and the highest still fits a
            // byte.
            const std::uint8_t V = static_cast<std::uint8_t>(40 * Slot + 10);
            FLightFileBuilder File(0x35);
            // Each group of records is preceded by its count: one terrain, 500 meshes, one sky
            // body, one zone. A count must match the records added after it.
            File.Count(1).Terrain("Ground", Flat(V, Vertices)).Count(MeshCount);
            for (int m = 0; m < MeshCount; m++)
                File.Mesh(("Mesh" + std::to_string(m)).c_str(), {V, V, V, 255}, Flat(V, MeshVertices));
            File.Count(1).SkyBody("Sun", V, 0, 0, 1.f, 1, {V, V, 0, 255});
            File.Count(1).Zone("Sky", V, V, V, V, {V, 0, V, 255}, V, V * 2.f, 1, 2, 3);
            ZkTest::WriteFile(Dir + SlotFiles[Slot], File.Bytes());
        }
        Scene->LoadLevelLights(Level);
    }

    CI_ZkSceneMgr* Scene = nullptr;
    ATerrainInfo* Ground = nullptr;
    AZkBasePlanet* Sun = nullptr;
    AZoneInfo* Sky = nullptr;
    std::vector<AActor*> Meshes;
};

FLightLevel& World()
{
    // Built on the first call and shared by both benchmarks. Both call World() before their timed
    // loop, so spawning the actors and writing and loading the captures is not measured. The
    // lighting left by one run is what the next one starts from.
    static FLightLevel Level;
    return Level;
}

// Minutes of the day, stepped so that every section and the exact slot
// times come round.
void NextMinute(int& Minute, int& Hour, int& OfHour)
{
    // 7 shares no factor with 1,440, so all minutes of the day are visited before one repeats. The
    // step comes before the split into hour and minute: a run starts at 0:07, and 23:55 (1,435) is
    // followed by 0:02.
    Minute = (Minute + 7) % (24 * 60);
    Hour = Minute / 60, OfHour = Minute % 60;
}

// Called after the timed loop. Allocations is the total of the run, which kAvgIterations divides
// by the iterations for the counter.
void ReportAllocations(benchmark::State& State, long Allocations, FLightLevel& W)
{
    State.counters["allocs_per_call"] =
        benchmark::Counter(static_cast<double>(Allocations), benchmark::Counter::kAvgIterations);
    // One allocation in the whole run is enough to fail it. Otherwise the terrain must hold all
    // six captures, 6 * 263,169 = 1,579,014 colours, so that a relight with nothing loaded cannot
    // pass as a fast one.
    if (Allocations)
        State.SkipWithError("the relight allocated");
    else if (!W.Scene->FindTerrain(TEXT("Ground")) ||
             W.Scene->FindTerrain(TEXT("Ground"))->Colours.Num() != 6 * TerrainVertices * TerrainVertices)
        State.SkipWithError("the captures did not load");
}

void BM_ChangeLevelLightData(benchmark::State& State)
{
    FLightLevel& W = World();
    int Minute = 0, Hour = 0, OfHour = 0;
    long Allocations = 0;
    for (auto _ : State)
    {
        NextMinute(Minute, Hour, OfHour);
        // Set again before every relight. It lies outside the allocation count but inside the
        // timed loop.
        W.Scene->SetLightDataChange(1);
        AllocationCount::Start();
        W.Scene->ChangeLevelLightData(Hour, OfHour);
        // Only the relight stands between Start and Stop, so allocations made by the loop itself
        // or by the benchmark library are not charged to it.
        Allocations += AllocationCount::Stop();
    }
    ReportAllocations(State, Allocations, W);
}
BENCHMARK(BM_ChangeLevelLightData)->Unit(benchmark::kMicrosecond);

// The whole game minute: the level relit, and then every mesh recoloured as
// the renderer does when it draws it next.
void BM_GameMinuteWithMeshes(benchmark::State& State)
{
    FLightLevel& W = World();
    int Minute = 0, Hour = 0, OfHour = 0;
    long Allocations = 0;
    for (auto _ : State)
    {
        NextMinute(Minute, Hour, OfHour);
        AllocationCount::Start();
        W.Scene->OnGameMinute(Hour, OfHour);
        // Meshes whose flag is not set cost only this test. The recolouring is inside the
        // allocation count, so a mesh that allocates fails the run as the level's relight would.
        for (AActor* Mesh : W.Meshes)
            if (Mesh->StaticMeshInstance->ZKRelightPending)
                Mesh->StaticMeshInstance->ChangeLightData(Hour, OfHour);
        Allocations += AllocationCount::Stop();
    }
    ReportAllocations(State, Allocations, W);
}
BENCHMARK(BM_GameMinuteWithMeshes)->Unit(benchmark::kMicrosecond);
} // namespace LevelLightBenchLocal
