// The cost of a scene change's map load: reading a large scene's entry from
// its pack and building the terrain grid, sectors and floors, against
// reading the same bytes from disk alone.
#include "world/CI_ZKGameMapDataManager.h"

#include "MapPackBuilder.h"
#include "TestEnv.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
constexpr int SceneNo = 1201;

// A scene of 512 x 512 cells (8,192 units a side), larger than the sample
// scenes, with rolling heights, scattered obstacles, eight floors and a few
// dynamic obstacles; written once into a scratch installation's base pack.
// Returns the size of the scene's entry.
size_t WriteBenchPack()
{
    static const size_t EntrySize = []
    {
        if (ZkTest::InstallRoot().empty())
        {
            ZkTest::StartCore();
            std::atexit(ZkTest::StopCore);
        }
        const std::string System = ZkTest::InstallRoot() + "/System/";
        appSetBaseDir(std::u16string(System.begin(), System.end()).c_str());
        using namespace ZkTest;
        FMapSceneSpec S = FMapSceneSpec::Grid(-4096.f, -4096.f, 512, 512,
                                              [](int I, int J) { return (I * 7 + J * 13) % 200 - 100; });
        for (int i = 0; i < 512; i += 5)
            S.Obstacles.Block(i, (i * 31) % 512);
        S.bFloors = true;
        for (DWORD F = 0; F < 8; F++)
        {
            FMapFloorSpec Floor = FMapFloorSpec::Flat(F + 1, 40 + F * 50, 40 + F * 50, 49, 33, 300);
            Floor.Contacts = {{1, static_cast<INT>(F + 1), 0, 0, 0, static_cast<INT>(40 + F * 50),
                               static_cast<INT>(40 + F * 50)}};
            S.Floors.push_back(Floor);
        }
        S.bDynObstacles = true;
        S.DynObstacles = {{1, 0, 10, 10, 20, 20}, {2, 1, 100, 100, 110, 104}};
        const std::string Entry = BuildSceneEntry(S);
        WritePack("CLI_ZKMAP.cli", BuildPack({{std::to_string(SceneNo), Entry}}));
        return Entry.size();
    }();
    return EntrySize;
}

void BM_LoadLargestScene(benchmark::State& State)
{
    const size_t Bytes = WriteBenchPack();
    CI_ZKGameMapDataManager Manager;
    for (auto _ : State)
    {
        const bool bLoaded = Manager.Load(SceneNo);
        benchmark::DoNotOptimize(bLoaded);
        if (!bLoaded)
            State.SkipWithError("the scene did not load");
    }
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Bytes));
}
BENCHMARK(BM_LoadLargestScene)->Unit(benchmark::kMillisecond);

// The floor of the above: the whole pack file read in one go.
void BM_ReadSceneBytes(benchmark::State& State)
{
    WriteBenchPack();
    const std::string Path = ZkTest::MapDataDir() + "/CLI_ZKMAP.cli";
    std::vector<char> Buffer;
    for (auto _ : State)
    {
        FILE* File = std::fopen(Path.c_str(), "rb");
        std::fseek(File, 0, SEEK_END);
        Buffer.resize(static_cast<size_t>(std::ftell(File)));
        std::fseek(File, 0, SEEK_SET);
        benchmark::DoNotOptimize(std::fread(Buffer.data(), Buffer.size(), 1, File));
        std::fclose(File);
    }
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Buffer.size()));
}
BENCHMARK(BM_ReadSceneBytes)->Unit(benchmark::kMillisecond);
} // namespace
