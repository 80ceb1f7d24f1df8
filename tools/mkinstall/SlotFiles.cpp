// The slot machine's top prizes: "LaBalist.dat" (the full machine's, one of
// them a new item) and "LaBalist2.dat", 5-byte records of prize number,
// item, a value and the new-item flag, after the usual table head. They
// replace the generic tables written before them.
#include "BinaryWriter.h"
#include "InstallWriters.h"
#include "SampleItems.h"

#include "society/games/TopPrizeRecord.h"

#include <vector>

namespace
{
std::vector<TopPrizeRecord> TopPrizes()
{
    return {
        {1, ZkSampleItems::Sword, 1, 0},
        {2, ZkSampleItems::Medicine, 5, 0},
        {3, ZkSampleItems::Garment, 1, 1},
    };
}

std::vector<TopPrizeRecord> SecondPrizes()
{
    return {
        {1, ZkSampleItems::Medicine, 10, 0},
        {2, ZkSampleItems::Mount, 1, 1},
        {3, ZkSampleItems::Sword, 1, 0},
    };
}
} // namespace

void WriteSlotFiles(const fs::path& Data)
{
    WriteWholeFile(Data / "LaBalist.dat", CountedFile(TopPrizes()));
    WriteWholeFile(Data / "LaBalist2.dat", CountedFile(SecondPrizes()));
}
