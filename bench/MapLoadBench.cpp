// The cost of a scene change's map load: reading the largest sample scene's
// entry from its pack and building the terrain grid, sectors, floors and
// obstacles, against reading the same bytes from disk alone, in one run.
#include "world/CI_ZKGameMapDataManager.h"

#include "BenchPair.h"
#include "SampleScenes.h"
#include "MapPackBuilder.h"
#include "TestEnv.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace MapLoadBenchLocal
{
constexpr int SceneNo = ZkSampleScenes::FieldScene;

// The sample installation's field (512 x 512 cells), written once into a
// scratch installation's base pack as the only entry. Returns the size of
// the scene's entry.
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
        const std::string Entry = ZkTest::BuildSceneEntry(ZkSampleScenes::FieldGround());
        ZkTest::WritePack("CLI_ZKMAP.cli", ZkTest::BuildPack({{std::to_string(SceneNo), Entry}}));
        return Entry.size();
    }();
    return EntrySize;
}

// The load and, in turn, its floor: the whole pack file read in one go.
// The load at most ten times the read.
void BM_LoadLargestScene(benchmark::State& State)
{
    const size_t Bytes = WriteBenchPack();
    const std::string Path = ZkTest::MapDataDir() + "/CLI_ZKMAP.cli";
    CI_ZKGameMapDataManager Manager;
    std::vector<char> Buffer;
    ZkBench::FBenchPair Pair(State);
    bool bLoaded = true;
    for (auto _ : State)
        Pair.Run([&] { bLoaded = Manager.Load(SceneNo) && bLoaded; },
                 [&]
                 {
                     FILE* File = std::fopen(Path.c_str(), "rb");
                     std::fseek(File, 0, SEEK_END);
                     Buffer.resize(static_cast<size_t>(std::ftell(File)));
                     std::fseek(File, 0, SEEK_SET);
                     benchmark::DoNotOptimize(std::fread(Buffer.data(), Buffer.size(), 1, File));
                     std::fclose(File);
                 });
    if (!bLoaded)
        State.SkipWithError("the scene did not load");
    Pair.Report("load", "raw_read", 10.0);
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Bytes));
}
BENCHMARK(BM_LoadLargestScene)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace MapLoadBenchLocal
