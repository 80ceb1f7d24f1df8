// Loading "Object.dat" of 65,535 records (13 MB) with its index, mount table
// and cloth list, then attaching the item effects, against a plain read of
// the same files' bytes in the same run (at most twice that read).
#include "items/FZkItemMgr.h"

#include "BenchTables.h"
#include "TestEnv.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace ItemDataBenchLocal
{
using namespace ZkBench;

constexpr int ItemCount = 65535;
constexpr int EffectItems = 2000; // items with two effect records each

// Every ID from 1 up, in no order: a mount every 500, a wardrobe piece every
// 50 with closet numbers up to about 1,300.
std::vector<_ZK_ItemDataType> Items()
{
    std::vector<_ZK_ItemDataType> Records(ItemCount);
    for (int i = 0; i < ItemCount; i++)
    {
        _ZK_ItemDataType& R = Records[i];
        R.ItemID = static_cast<WORD>((i * 7919) % ItemCount + 1);
        R.ItemType = 31;
        std::memcpy(R.Name, "item", 5);
        if (i % 500 == 0)
        {
            R.ItemType = 49;
            R.MountNo = static_cast<BYTE>(i / 500 % 99 + 1);
        }
        else if (i % 50 == 0)
        {
            R.ItemType = 66;
            R.ClosetNo = static_cast<WORD>(i / 50);
        }
    }
    return Records;
}

std::vector<ItemEffRecord> Effects()
{
    std::vector<ItemEffRecord> Records;
    for (int i = 0; i < EffectItems; i++)
        for (int k = 0; k < 2; k++)
        {
            ItemEffRecord R{};
            R.ID = static_cast<WORD>(Records.size() + 1);
            R.ItemID = static_cast<WORD>(i * 30 + 1);
            Records.push_back(R);
        }
    return Records;
}

const std::string& DataFolderPath()
{
    static const std::string Folder = []
    {
        const std::string Dir = ZkBench::DataFolder();
        ZkTest::WriteFile(Dir + "Object.dat", TableBytes(Items()));
        ZkTest::WriteFile(Dir + "ItemEff.dat", TableBytes(Effects()));
        return Dir;
    }();
    return Folder;
}

// The manager is made once; each round reads the items again and attaches
// their effects, as its constructor does.
void BM_LoadItemData(benchmark::State& State)
{
    DataFolderPath();
    FZkItemMgr Mgr;
    for (auto _ : State)
    {
        Mgr.ReadItemData();
        Mgr.AddEffectToItemData();
        benchmark::DoNotOptimize(Mgr.GetItemData(ItemCount));
    }
    if (Mgr.GetItemNum() != ItemCount || !Mgr.GetItemData(1) || Mgr.GetItemData(1)->EffCount != 2 ||
        !Mgr.GetMountItemData(1) || Mgr.GetClothIDDataNum() < 1000)
        State.SkipWithError("the items did not load whole");
    State.SetItemsProcessed(State.iterations() * ItemCount);
}
BENCHMARK(BM_LoadItemData)->Unit(benchmark::kMillisecond);

// The floor: both files read whole into memory of their own.
void BM_RawReadItemFiles(benchmark::State& State)
{
    const std::string& Dir = DataFolderPath();
    for (auto _ : State)
        for (const char* File : {"Object.dat", "ItemEff.dat"})
        {
            FILE* F = std::fopen((Dir + File).c_str(), "rb");
            std::fseek(F, 0, SEEK_END);
            const long Size = std::ftell(F);
            std::fseek(F, 0, SEEK_SET);
            std::unique_ptr<char[]> Buffer(new char[Size > 0 ? Size : 1]);
            benchmark::DoNotOptimize(std::fread(Buffer.get(), 1, static_cast<size_t>(Size), F));
            std::fclose(F);
            benchmark::DoNotOptimize(Buffer.get());
        }
    State.SetItemsProcessed(State.iterations() * ItemCount);
}
BENCHMARK(BM_RawReadItemFiles)->Unit(benchmark::kMillisecond);
} // namespace ItemDataBenchLocal
