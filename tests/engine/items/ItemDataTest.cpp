// "Object.dat": the records indexed by ID, the mount table and the
// wardrobe's cloth list built while loading, and a file cut short or missing.
#include "ItemDataFiles.h"

#include <gmock/gmock.h>

namespace ItemDataTestLocal
{
using ItemFiles::Item;
using ItemFiles::ItemFilesTest;
using ItemFiles::Stacking;

// The base class removes the data files before and after each test, which the missing-file test
// relies on, since it writes none.
class ItemDataTest : public ItemFilesTest
{
};

_ZK_ItemDataType Mount(WORD ID, WORD Type, BYTE MountNo)
{
    _ZK_ItemDataType R = Item(ID, Type);
    R.MountNo = MountNo;
    return R;
}

_ZK_ItemDataType Cloth(WORD ID, WORD Type, WORD ClosetNo)
{
    _ZK_ItemDataType R = Item(ID, Type);
    R.ClosetNo = ClosetNo;
    return R;
}

TEST_F(ItemDataTest, RecordsAreFoundByIDAndTheLaterOfTwinsWins)
{
    // The two records with ID 500 stand at places 0 and 2. Both stay in the record array, so the
    // count is 4, but the index points at place 2.
    ItemFiles::Write<_ZK_ItemDataType>("Object.dat", {Item(500, 31, "first"), Item(7, 11, "sword"),
                                                      Item(500, 41, "second"), Item(65535, 30, "top")});
    FZkItemMgr Mgr;
    ASSERT_EQ(Mgr.GetItemNum(), 4);
    ASSERT_NE(Mgr.GetItemData(500), nullptr);
    EXPECT_STREQ(Mgr.GetItemName(500), "second");
    EXPECT_EQ(Mgr.GetItemData(500), Mgr.GetZkItems() + 2) << "the record itself, from the record array";
    EXPECT_STREQ(Mgr.GetItemName(65535), "top");
    EXPECT_STREQ(Mgr.GetItemName(7), "sword");
    // Most of these lie right beside a used ID or at the ends of the range. An unknown ID gives
    // null, and the stack maximum gives 0 instead of reading through that null.
    for (WORD Unknown : {0, 6, 8, 501, 65534})
    {
        EXPECT_EQ(Mgr.GetItemData(Unknown), nullptr) << Unknown;
        EXPECT_EQ(Mgr.GetItemName(Unknown), nullptr) << Unknown;
        EXPECT_EQ(Mgr.GetItemStackMax(Unknown), 0) << Unknown;
    }
    EXPECT_THAT(Shown(), ::testing::Not(::testing::Contains("Open Object.dat error!")));
}

TEST_F(ItemDataTest, StackMaximumByStackMode)
{
    // Mode 0 means one piece a slot, whatever StackMax says, and mode 1 takes StackMax as it is,
    // even 0. Modes 2 and 255 give 0.
    ItemFiles::Write<_ZK_ItemDataType>(
        "Object.dat",
        {Stacking(1, 0, 50), Stacking(2, 1, 50), Stacking(3, 2, 50), Stacking(4, 1, 0), Stacking(5, 255, 9)});
    FZkItemMgr Mgr;
    // Entry 0 is a filler, so that the array can be indexed by item ID.
    const WORD Expected[] = {0, 1, 50, 0, 0, 0};
    for (WORD ID = 1; ID <= 5; ID++)
        EXPECT_EQ(Mgr.GetItemStackMax(ID), Expected[ID]) << ID;
}

TEST_F(ItemDataTest, MountTableHoldsMountsOneToNinetyNine)
{
    // Types 49, 50 and 51 are mounts; type 48 is not, so number 6 stays empty. The numbers 100, 0
    // and 255 are outside the table, and their items can still be loaded without being entered as
    // mounts.
    ItemFiles::Write<_ZK_ItemDataType>(
        "Object.dat", {Mount(100, 49, 1), Mount(101, 50, 99), Mount(102, 51, 5), Mount(103, 48, 6),
                       Mount(104, 49, 100), Mount(105, 49, 0), Mount(106, 49, 255)});
    FZkItemMgr Mgr;
    struct
    {
        WORD MountNo;
        WORD ItemID; // 0 = none
    } Cases[] = {{1, 100}, {99, 101}, {5, 102}, {6, 0}, {100, 0}, {0, 0}, {255, 0}, {2, 0}};
    for (const auto& Case : Cases)
    {
        const _ZK_ItemDataType* Found = Mgr.GetMountItemData(Case.MountNo);
        EXPECT_EQ(Found ? Found->ItemID : 0, Case.ItemID) << "mount " << Case.MountNo;
    }
    // The mount table holds its own copies, so a change made to a record in the item array does
    // not appear in the table.
    EXPECT_NE(Mgr.GetMountItemData(1), Mgr.GetItemData(100)) << "a copy of the record";
}

// A closet number of 300 among small ones grows the list to 301 entries;
// only wardrobe types register, and the later of two on one number stays.
TEST_F(ItemDataTest, ClothListGrowsToTheLargestClosetNumber)
{
    // Items 1001 and 1006 both claim number 3 and the later one wins. Types 71 and 21 are not
    // wardrobe types, so 4 and 5 stay empty, and item 1007 with closet number 0 leaves entry 0 at
    // zero.
    ItemFiles::Write<_ZK_ItemDataType>(
        "Object.dat", {Cloth(1001, 66, 3), Cloth(1002, 33, 19), Cloth(1003, 71, 4), Cloth(1004, 21, 5),
                       Cloth(1005, 49, 300), Cloth(1006, 103, 3), Cloth(0, 66, 6), Cloth(1007, 66, 0)});
    FZkItemMgr Mgr;
    EXPECT_EQ(Mgr.GetClothIDDataNum(), 301);
    // 301 is one past the last entry and -1 lies before the first; both must answer 0 instead of
    // reading outside the list.
    const WORD Expected[][2] = {{0, 0},  {3, 1006}, {19, 1002},  {4, 0},   {5, 0},
                                {20, 0}, {299, 0},  {300, 1005}, {301, 0}, {6, 0}};
    for (const auto& Case : Expected)
        EXPECT_EQ(Mgr.GetClothIDByClosetNo(Case[0]), Case[1]) << "closet " << Case[0];
    EXPECT_EQ(Mgr.GetClothIDByClosetNo(-1), 0);
}

TEST_F(ItemDataTest, WithoutClosetItemsTheListHoldsItsZeroEntry)
{
    ItemFiles::Write<_ZK_ItemDataType>("Object.dat", {Item(1)});
    FZkItemMgr Mgr;
    EXPECT_EQ(Mgr.GetClothIDDataNum(), 1);
    EXPECT_EQ(Mgr.GetClothIDByClosetNo(0), 0);
}

// The effects are attached after loading: whatever the file holds in the
// run-time fields is cleared first.
TEST_F(ItemDataTest, LoadingClearsTheEffectFieldsAndCutsUnterminatedTexts)
{
    _ZK_ItemDataType Full = Item(9);
    Full.EffFirst = 1234;
    Full.EffCount = 7;
    // Both texts are filled to their last byte, without a terminator. The loader gives up the last
    // character for one, which leaves 21 letters of the name and 8 of the mesh.
    std::memset(Full.Name, 'N', sizeof(Full.Name));
    std::memset(Full.ModelMeshA, 'M', sizeof(Full.ModelMeshA));
    ItemFiles::Write<_ZK_ItemDataType>("Object.dat", {Full});
    FZkItemMgr Mgr;
    const _ZK_ItemDataType* Loaded = Mgr.GetItemData(9);
    ASSERT_NE(Loaded, nullptr);
    EXPECT_EQ(Loaded->EffFirst, 0);
    EXPECT_EQ(Loaded->EffCount, 0);
    EXPECT_EQ(std::string(Loaded->Name), std::string(21, 'N'));
    EXPECT_EQ(std::string(Loaded->ModelMeshA), std::string(8, 'M'));
}

// A file cut inside its records keeps the whole ones and indexes only them;
// the count says more than there is.
TEST_F(ItemDataTest, ShortFileKeepsItsWholeRecords)
{
    // Three records of 204 bytes follow the head of 4, 616 bytes in all. Cutting 204 leaves
    // exactly two records; cutting 205 leaves 407 bytes, which is one record and 203 bytes of the
    // next, so one is kept.
    struct
    {
        size_t Cut; // bytes taken off the end of three records
        WORD Kept;
    } Cases[] = {{0, 3}, {1, 2}, {203, 2}, {204, 2}, {205, 1}, {3 * 204, 0}};
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Cut);
        // The head claims 5 records while 3 are written, so even the uncut file ends before its
        // count is reached.
        std::string Bytes = ItemFiles::Counted<_ZK_ItemDataType>({Item(11), Item(22), Item(33)}, 5);
        Bytes.resize(Bytes.size() - Case.Cut);
        ZkTest::WriteFile(ManagerTables::DataPath("Object.dat"), Bytes);
        FZkItemMgr Mgr;
        EXPECT_EQ(Mgr.GetItemNum(), Case.Kept);
        const WORD IDs[] = {11, 22, 33};
        for (WORD i = 0; i < 3; i++)
            EXPECT_EQ(Mgr.GetItemData(IDs[i]) != nullptr, i < Case.Kept) << IDs[i];
        // If places for the missing records were indexed as zeroed items, ID 0 would be found.
        EXPECT_EQ(Mgr.GetItemData(0), nullptr) << "the missing records index nothing";
    }
}

TEST_F(ItemDataTest, HeadOnlyOrShorterFilesGiveNoItems)
{
    // The files are empty, shorter than the head, and a head that claims 5 records with none
    // behind it. The last needs its length given, because the text starts with zero bytes.
    for (const std::string& Bytes : {std::string(), std::string(3, '\0'), std::string("\0\0\5\0", 4)})
    {
        ZkTest::WriteFile(ManagerTables::DataPath("Object.dat"), Bytes);
        FZkItemMgr Mgr;
        EXPECT_EQ(Mgr.GetItemNum(), 0) << Bytes.size();
        EXPECT_EQ(Mgr.GetItemData(0), nullptr);
        EXPECT_EQ(Mgr.GetClothIDDataNum(), 1);
    }
}

TEST_F(ItemDataTest, MissingFileIsReportedAndLeavesNoItems)
{
    FZkItemMgr Mgr;
    EXPECT_EQ(Mgr.GetItemNum(), 0);
    EXPECT_EQ(Mgr.GetItemData(0), nullptr);
    EXPECT_EQ(Mgr.GetMountItemData(1), nullptr);
    EXPECT_THAT(Shown(), ::testing::Contains("Open Object.dat error!"));
}

// Reading the file again (as a reload does) starts from nothing.
TEST_F(ItemDataTest, ReadingAgainReplacesTheItems)
{
    ItemFiles::Write<_ZK_ItemDataType>("Object.dat", {Mount(1, 49, 3), Cloth(2, 66, 40)});
    FZkItemMgr Mgr;
    // The manager has already loaded the first file, so this one has no effect until ReadItemData
    // is called.
    ItemFiles::Write<_ZK_ItemDataType>("Object.dat", {Item(5)});
    EXPECT_TRUE(Mgr.ReadItemData());
    EXPECT_EQ(Mgr.GetItemNum(), 1);
    EXPECT_EQ(Mgr.GetItemData(1), nullptr);
    EXPECT_EQ(Mgr.GetMountItemData(3), nullptr);
    // The closet number 40 had grown the list to 41 entries; it must shrink back to its zero
    // entry.
    EXPECT_EQ(Mgr.GetClothIDDataNum(), 1);
    ManagerTables::RemoveFile("Object.dat");
    // A failed read returns false and also drops the items loaded before, so item 5 is gone and no
    // stale record remains.
    EXPECT_FALSE(Mgr.ReadItemData());
    EXPECT_EQ(Mgr.GetItemData(5), nullptr);
}
} // namespace ItemDataTestLocal
