// The item manager's files of the sample installation: "Object.dat" with the
// sample items and the ground herb, the item effects, and the two item text
// files.
#include "BinaryWriter.h"
#include "InstallWriters.h"
#include "SampleAutoPlay.h"
#include "SampleGroundItem.h"
#include "SampleItems.h"
#include "SampleLifeSkill.h"
#include "SampleMisc.h"
#include "SampleQuests.h"
#include "SampleShop.h"

#include "items/FZkItemMgr.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
// The records of the generic tables' sample IDs 1..3 stay, as zero items,
// before the real ones.
std::string ObjectFile()
{
    std::vector<_ZK_ItemDataType> All;
    for (WORD ID = 1; ID <= 3; ID++)
    {
        _ZK_ItemDataType Zero{};
        Zero.ItemID = ID;
        All.push_back(Zero);
    }
    for (const _ZK_ItemDataType& Item : ZkSampleItems::Records())
        All.push_back(Item);
    // The auction's swords (SampleShop.h), the quest road's quest item
    // (SampleQuests.h), the lucky bag (SampleMisc.h) and the HP medicine of
    // automatic play (SampleAutoPlay.h), in ID order with the rest.
    std::vector<_ZK_ItemDataType> Others = ZkSampleShop::AuctionItems();
    Others.push_back(ZkSampleQuests::QuestItemRecord());
    Others.push_back(ZkSampleAutoPlay::MedicineItem());
    Others.push_back(ZkSampleAutoPlay::RagItem());  // the rags automatic play sells
    Others.push_back(ZkSampleMisc::LuckyBagItem()); // the lucky draw's bag
    // The life-skill road's items (SampleLifeSkill.h).
    for (const _ZK_ItemDataType& Item : ZkSampleLifeSkill::Items())
        Others.push_back(Item);
    for (const _ZK_ItemDataType& Item : Others)
        All.insert(std::upper_bound(All.begin(), All.end(), Item,
                                    [](const _ZK_ItemDataType& A, const _ZK_ItemDataType& B)
                                    { return A.ItemID < B.ItemID; }),
                   Item);
    All.push_back(ZkSampleGroundItem::Record());
    return CountedFile(All);
}

ItemEffRecord Effect(WORD ID, WORD ItemID, const char* Emitter)
{
    ItemEffRecord R{};
    R.ID = ID;
    R.ItemID = ItemID;
    std::strncpy(R.EmitterName, Emitter, sizeof(R.EmitterName) - 1);
    std::strncpy(R.BoneName, "wr01", sizeof(R.BoneName) - 1);
    return R;
}

// The shop's preview glows of the sword (two) and of the medicine: each
// item's records next to each other.
std::string EffectFile()
{
    return CountedFile<ItemEffRecord>({Effect(1, ZkSampleItems::Sword, "ZkEffect.L8000z"),
                                       Effect(2, ZkSampleItems::Sword, "ZkEffect.L8001z"),
                                       Effect(3, ZkSampleItems::Medicine, "ZkEffect.L8000z")});
}

template <class Text> Text TextRecord(WORD ItemID, const char* Big5)
{
    Text R{};
    R.ItemID = ItemID;
    std::strncpy(R.Text, Big5, sizeof(R.Text) - 1);
    return R;
}

std::string InfoFile()
{
    using FInfo = FZkItemMgr::FItemInfo;
    return CountedFile<FInfo>({TextRecord<FInfo>(ZkSampleItems::Medicine, "恢復100點生命。"),
                               TextRecord<FInfo>(ZkSampleItems::HighLevel, "恢復全部生命，等級50方可使用。"),
                               TextRecord<FInfo>(ZkSampleItems::Sword, "青雲樓弟子的佩劍。")});
}

std::string SourceFile()
{
    using FSource = FZkItemMgr::FItemSource;
    return CountedFile<FSource>({TextRecord<FSource>(ZkSampleItems::Medicine, "商店販賣"),
                                 TextRecord<FSource>(ZkSampleItems::HighLevel, "活動獎勵"),
                                 TextRecord<FSource>(ZkSampleItems::Sword, "新手贈送")});
}
} // namespace

void WriteItemFiles(const fs::path& Data)
{
    WriteWholeFile(Data / "Object.dat", ObjectFile());
    WriteWholeFile(Data / "ItemEff.dat", EffectFile());
    WriteWholeFile(Data / "ItemInfo.dat", InfoFile());
    WriteWholeFile(Data / "ItemSourceType.dat", SourceFile());
}
