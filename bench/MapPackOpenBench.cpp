// Opening a map pack and looking up every scene in it: the pack reader's
// index (a sort of the offsets and of the names) against the scan of all
// entries for every entry that it replaced, on packs of 2,000 and 20,000
// entries.
#include "world/CI_MergeFile.h"

#include "MapPackBuilder.h"
#include "ReferenceMergeFile.h"
#include "TestEnv.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace MapPackOpenBenchLocal
{
// A pack of Count scene entries of 64 bytes each, named 1 to Count, in a
// file of its own beside the installation's packs (the map manager does not
// open it). Written once a size.
const std::string& BenchPack(int Count)
{
    static std::map<int, std::string> Written;
    auto Found = Written.find(Count);
    if (Found != Written.end())
        return Found->second;
    if (ZkTest::InstallRoot().empty())
    {
        ZkTest::StartCore();
        std::atexit(ZkTest::StopCore);
    }
    const std::string System = ZkTest::InstallRoot() + "/System/";
    appSetBaseDir(std::u16string(System.begin(), System.end()).c_str());
    std::vector<std::pair<std::string, std::string>> Entries;
    for (int i = 1; i <= Count; i++)
        Entries.emplace_back(std::to_string(i), std::string(64, static_cast<char>(i)));
    const std::string Name = "BenchPack" + std::to_string(Count) + ".cli";
    ZkTest::WritePack(Name.c_str(), ZkTest::BuildPack(Entries));
    return Written[Count] = ZkTest::MapDataDir() + "/" + Name;
}

std::vector<std::u16string> SceneNames(int Count)
{
    std::vector<std::u16string> Names;
    for (int i = 1; i <= Count; i++)
    {
        const std::string Name = std::to_string(i);
        Names.emplace_back(Name.begin(), Name.end());
    }
    return Names;
}

template <class TPack> void OpenPack(benchmark::State& State)
{
    const int Count = static_cast<int>(State.range(0));
    const std::string& Path = BenchPack(Count);
    for (auto _ : State)
    {
        TPack Pack(Path.c_str());
        if (Pack.GetCount() != Count)
            State.SkipWithError("the pack did not open");
        benchmark::DoNotOptimize(Pack.GetCount());
    }
    State.SetItemsProcessed(State.iterations() * Count);
}

template <class TPack> void FindEveryScene(benchmark::State& State)
{
    const int Count = static_cast<int>(State.range(0));
    const TPack Pack(BenchPack(Count).c_str());
    const std::vector<std::u16string> Names = SceneNames(Count);
    for (auto _ : State)
    {
        for (const std::u16string& Name : Names)
            benchmark::DoNotOptimize(Pack.FindEntry(Name.c_str()));
    }
    State.SetItemsProcessed(State.iterations() * Count);
}

void BM_PackOpen_Index(benchmark::State& State)
{
    OpenPack<CI_MergeFile>(State);
}
void BM_PackOpen_ReferenceScan(benchmark::State& State)
{
    OpenPack<ZkTest::FReferenceMergeFile>(State);
}
void BM_PackFindEveryScene_Index(benchmark::State& State)
{
    FindEveryScene<CI_MergeFile>(State);
}
void BM_PackFindEveryScene_ReferenceScan(benchmark::State& State)
{
    FindEveryScene<ZkTest::FReferenceMergeFile>(State);
}
BENCHMARK(BM_PackOpen_Index)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PackOpen_ReferenceScan)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PackFindEveryScene_Index)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PackFindEveryScene_ReferenceScan)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
} // namespace MapPackOpenBenchLocal
