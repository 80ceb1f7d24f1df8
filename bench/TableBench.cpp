// The cost of the data tables at start-up and in play: loading a full WORD
// table, and lookups by ID through the index against a linear search.
#include "data/ExternalTable.h"

#include "TestEnv.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace TableBenchLocal
{
#pragma pack(push, 1)
struct FBenchRecord
{
    WORD ID;
    BYTE Data[30];
};
#pragma pack(pop)

using FBenchTable = CExternalTable<FBenchRecord, WORD>;
constexpr int RecordCount = 65535;

// The folder holding "bench.dat": 65,535 records with IDs 0 to 65,534, in
// file order. The core is started once for all benchmarks.
const std::string& BenchFolder()
{
    static const std::string Folder = []
    {
        if (ZkTest::InstallRoot().empty())
        {
            ZkTest::StartCore();
            std::atexit(ZkTest::StopCore);
        }
        const std::string Dir = ZkTest::NewScratchDir("TableBench") + "/";
        std::string Bytes("\0\0", 2);
        Bytes += static_cast<char>(RecordCount & 0xFF);
        Bytes += static_cast<char>(RecordCount >> 8);
        for (int i = 0; i < RecordCount; i++)
        {
            FBenchRecord R{static_cast<WORD>(i), {}};
            Bytes.append(reinterpret_cast<const char*>(&R), sizeof(R));
        }
        ZkTest::WriteFile(Dir + "bench.dat", Bytes);
        return Dir;
    }();
    return Folder;
}

void BM_LoadWordTable(benchmark::State& State)
{
    const std::string& Folder = BenchFolder();
    for (auto _ : State)
    {
        FBenchTable Table("bench.dat", Folder.c_str(), ETI_Index, EMS_LastRecord, 0);
        benchmark::DoNotOptimize(Table.GetRecordAmount());
    }
    State.SetItemsProcessed(State.iterations() * RecordCount);
}
BENCHMARK(BM_LoadWordTable)->Unit(benchmark::kMillisecond);

// Looks up IDs spread over the whole table.
void LookUp(benchmark::State& State, ETableIndexType Type)
{
    const FBenchTable Table("bench.dat", BenchFolder().c_str(), Type, EMS_LastRecord, 0);
    WORD ID = 0;
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(Table.GetRecordByID(ID));
        ID = static_cast<WORD>((ID + 7919) % RecordCount);
    }
    State.SetItemsProcessed(State.iterations());
}

void BM_LookUpIndexed(benchmark::State& State)
{
    LookUp(State, ETI_Index);
}
BENCHMARK(BM_LookUpIndexed);

void BM_LookUpLinearSearch(benchmark::State& State)
{
    LookUp(State, ETI_Search);
}
BENCHMARK(BM_LookUpLinearSearch)->Unit(benchmark::kMicrosecond);
} // namespace TableBenchLocal
