// The item manager's text lookups point into the records themselves: the
// text of an item is its record's bytes from byte 2, just past the item ID.
#include "ItemDataFiles.h"

#include <gtest/gtest.h>

namespace ItemsAccessorsTestLocal
{
template <class Text> Text TextOf(WORD ItemID, char First)
{
    Text R{};
    R.ItemID = ItemID;
    R.Text[0] = First;
    return R;
}

class ItemsAccessorsTest : public ItemFiles::ItemFilesTest
{
};

TEST_F(ItemsAccessorsTest, TextLookupsPointAtTheThirdByteOfTheItemsRecord)
{
    using FInfo = FZkItemMgr::FItemInfo;
    using FSource = FZkItemMgr::FItemSource;
    ItemFiles::Write<FInfo>("ItemInfo.dat", {TextOf<FInfo>(300, 'a'), TextOf<FInfo>(12, 'b')});
    ItemFiles::Write<FSource>("ItemSourceType.dat", {TextOf<FSource>(12, 'c'), TextOf<FSource>(300, 'd')});
    FZkItemMgr Mgr;
    const char* Infos = reinterpret_cast<const char*>(Mgr.m_ItemInfos);
    const char* Sources = reinterpret_cast<const char*>(Mgr.m_ItemSources);
    EXPECT_EQ(Mgr.GetExtraInfo(300), Infos + 2) << "the first record";
    EXPECT_EQ(Mgr.GetExtraInfo(12), Infos + sizeof(FInfo) + 2);
    EXPECT_EQ(Mgr.GetItemSourceType(12), Sources + 2) << "the first record of its own file";
    EXPECT_EQ(Mgr.GetItemSourceType(300), Sources + sizeof(FSource) + 2);
    // Items without a record of that file, among them the highest ID.
    for (WORD Missing : {WORD(0), WORD(13), WORD(0xFFFF)})
    {
        EXPECT_EQ(Mgr.GetExtraInfo(Missing), nullptr) << Missing;
        EXPECT_EQ(Mgr.GetItemSourceType(Missing), nullptr) << Missing;
    }
}
} // namespace ItemsAccessorsTestLocal
