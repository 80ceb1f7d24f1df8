// The treasure shop's catalogue records of the sample installation (their
// IDs and tabs: TreasureFiles.cpp), and the builders of the records, from
// the layouts the client reads, that the tests' fixtures use too.
#pragma once

#include "SampleItems.h"

#include "items/TreasureHokn.h"
#include "items/TreasureItem.h"
#include "items/TreasureNews.h"
#include "items/YouHuiRecord.h"

#include <vector>

namespace ZkSampleTreasure
{
// A good of the catalogue. Flags: the list flags of bytes 34 to 36, bit 0
// for the first.
inline TreasureItem Good(WORD ID, BYTE Category, BYTE SubCategory, BYTE Mode = 0, WORD Shown = 0,
                         BYTE Flags = 0)
{
    TreasureItem R{};
    R.ID = ID;
    R.Category = Category;
    R.SubCategory = SubCategory;
    R.ItemMode = Mode;
    R.ShownItemID = Shown;
    for (int i = 0; i < 3; i++)
        R.ListFlags[i] = (Flags >> i) & 1;
    return R;
}

// A bundle: its suits of up to nine items each.
inline YouHuiRecord Bundle(WORD ID, const std::vector<std::vector<WORD>>& Suits)
{
    YouHuiRecord R{};
    R.ID = ID;
    for (size_t g = 0; g < Suits.size() && g < YouHuiRecord::GROUPS; g++)
        for (size_t i = 0; i < Suits[g].size() && i < YouHuiRecord::GROUP_ITEMS; i++)
            R.Items[g][i] = Suits[g][i];
    return R;
}

inline TreasureHokn Promotion(BYTE ID, WORD ItemID)
{
    TreasureHokn R{};
    R.ID = ID;
    R.ItemID = ItemID;
    return R;
}

inline TreasureNews News(BYTE ID, WORD Value)
{
    TreasureNews R{};
    R.ID = ID;
    R.Value = Value;
    return R;
}

inline std::vector<TreasureItem> Goods()
{
    using namespace ZkSampleItems;
    return {Good(Sword, 1, 4, 0, 0, 0b001), Good(Medicine, 1, 1, 0, 0, 0b010), Good(Garment, 1, 4),
            Good(Mount, 2, 4)};
}

inline std::vector<YouHuiRecord> Bundles()
{
    using namespace ZkSampleItems;
    return {Bundle(1, {{Sword, Garment}, {Mount}})};
}
} // namespace ZkSampleTreasure
