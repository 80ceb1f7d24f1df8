// The fight manager's start-up: constructing it with 10,000 martial arts
// and 5,000 statuses (their indexes, the long-cooldown groups and the combat
// tables) against a plain read of the same files' bytes in the same run (at
// most twice that read).
#include "combat/FZkFightMgr.h"

#include "BenchTables.h"
#include "TestEnv.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace FightMgrBenchLocal
{
using namespace ZkBench;

constexpr int ArtCount = 10000;
constexpr int StatusCount = 5000;

// One record of ID 1: a table whose only ID is 0 has no index and reports
// that on every construction, which is no part of the start-up measured.
template <class R> std::vector<R> OneRecord()
{
    std::vector<R> Records(1);
    reinterpret_cast<BYTE*>(Records.data())[0] = 1;
    return Records;
}

// The installation's data folder with the generated files; the core is
// started once for all benchmarks.
const std::string& DataFolderPath()
{
    static const std::string Folder = []
    {
        const std::string Dir = ZkBench::DataFolder();
        std::vector<WogonDataType> Arts(ArtCount);
        for (int i = 0; i < ArtCount; i++)
        {
            Arts[i].WogonID = static_cast<WORD>(ArtCount - i); // the largest first: unsorted
            Arts[i].LongCDGroup = static_cast<BYTE>(i % 21);
        }
        ZkTest::WriteFile(Dir + "wogon1.DAT", TableBytes(Arts));
        std::vector<StatusDataType> Statuses(StatusCount);
        for (int i = 0; i < StatusCount; i++)
            Statuses[i].StatusID = static_cast<WORD>(i + 1);
        ZkTest::WriteFile(Dir + "Status.dat", TableBytes(Statuses));
        std::vector<FuncFactorRecord> Formulas(1);
        Formulas[0].ID = 1;
        ZkTest::WriteFile(Dir + "Wogon2.dat", TableBytes(Formulas));
        ZkTest::WriteFile(Dir + "Wogon3.dat", TableBytes(OneRecord<TriggerLimitRecord>()));
        ZkTest::WriteFile(Dir + "Totem.dat", TableBytes(OneRecord<TotemRecord>()));
        ZkTest::WriteFile(Dir + "UltraAttack.dat", TableBytes(OneRecord<UltraAttackRecord>()));
        ZkTest::WriteFile(Dir + "StatusValue.dat", TableBytes(OneRecord<StatusValueRecord>()));
        ZkTest::WriteFile(Dir + "MartialTree.dat", TableBytes(OneRecord<MartialTreeRecord>()));
        ZkTest::WriteFile(Dir + "PetMartialTree.dat", TableBytes(OneRecord<PetMartialTreeRecord>()));
        ZkTest::WriteFile(Dir + "StrengthenRibbon.dat", TableBytes(OneRecord<StrengthenRibbonDataType>()));
        ZkTest::WriteFile(Dir + "Tz_Book.dat", std::string(13, '\0'));
        return Dir;
    }();
    return Folder;
}

void BM_ConstructFightMgr(benchmark::State& State)
{
    DataFolderPath();
    for (auto _ : State)
    {
        FZkFightMgr Fight;
        benchmark::DoNotOptimize(Fight.GetWogonData(ArtCount));
    }
    State.SetItemsProcessed(State.iterations() * (ArtCount + StatusCount));
}
BENCHMARK(BM_ConstructFightMgr)->Unit(benchmark::kMillisecond);

// The files the manager reads, in the order it reads them.
const char* const FightFiles[] = {"wogon1.DAT",           "Tz_Book.dat",     "Status.dat",
                                  "StrengthenRibbon.dat", "Wogon3.dat",      "Totem.dat",
                                  "UltraAttack.dat",      "StatusValue.dat", "MartialTree.dat",
                                  "PetMartialTree.dat",   "Wogon2.dat"};

// The floor: the same files read whole, each into memory of its own and all
// held at once, as the manager keeps its tables.
void BM_RawReadFightFiles(benchmark::State& State)
{
    const std::string& Dir = DataFolderPath();
    for (auto _ : State)
    {
        std::unique_ptr<char[]> Buffers[std::size(FightFiles)];
        INT i = 0;
        for (const char* File : FightFiles)
        {
            FILE* F = std::fopen((Dir + File).c_str(), "rb");
            std::fseek(F, 0, SEEK_END);
            const long Size = std::ftell(F);
            std::fseek(F, 0, SEEK_SET);
            std::unique_ptr<char[]>& Buffer = Buffers[i++];
            Buffer.reset(new char[Size > 0 ? Size : 1]);
            benchmark::DoNotOptimize(std::fread(Buffer.get(), 1, static_cast<size_t>(Size), F));
            std::fclose(F);
            benchmark::DoNotOptimize(Buffer.get());
        }
    }
    State.SetItemsProcessed(State.iterations() * (ArtCount + StatusCount));
}
BENCHMARK(BM_RawReadFightFiles)->Unit(benchmark::kMillisecond);
} // namespace FightMgrBenchLocal
