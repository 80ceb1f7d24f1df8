// The treasure shop's catalogue files of the sample installation (records
// from SampleTreasure.h), after the generic tables, which they replace.
// What they hold, for the shop road:
//   "JQ_Treasure.dat", goods of item mode 0 (each sells the item of its ID):
//     31001 the sword     category 1, sub-category 4, hot flag (byte 34):
//                         lists 0 (tab 0) and 6 (tab 6, sub-tab 0)
//     41001 the medicine  category 1, sub-category 1, flag of byte 35:
//                         lists 1 (tab 1) and 3 (tab 3); the gift of the road
//     62001 the garment   category 1, sub-category 4 (kind 62):
//                         lists 6 and 13 (tab 6, sub-tab 7)
//     45001 the mount     category 2, sub-category 4 (kind 49):
//                         lists 29 and 40 (category 2, tab 6, sub-tab 11)
//   "YouHui.dat": bundle 1, suit 0 the sword and the garment, suit 1 the mount.
//   "TreaHokng.dat": record 1, the promotion, whose item is the medicine.
//   "Hang.dat": news record 1, value 1.
#include "BinaryWriter.h"
#include "InstallWriters.h"
#include "SampleTreasure.h"

void WriteTreasureFiles(const fs::path& Data)
{
    using namespace ZkSampleTreasure;
    WriteWholeFile(Data / "JQ_Treasure.dat", CountedFile(Goods()));
    WriteWholeFile(Data / "YouHui.dat", CountedFile(Bundles()));
    WriteWholeFile(Data / "TreaHokng.dat",
                   CountedFile(std::vector<TreasureHokn>{Promotion(1, ZkSampleItems::Medicine)}));
    WriteWholeFile(Data / "Hang.dat", CountedFile(std::vector<TreasureNews>{News(1, 1)}));
}
