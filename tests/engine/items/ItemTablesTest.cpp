// The item tables beside "Object.dat": the item effects attached to their
// items, the two item text files and the transform tables.
#include "ItemDataFiles.h"
#include "LogLines.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace ItemTablesTestLocal
{
using ItemFiles::Item;
using ItemFiles::ItemFilesTest;

ItemEffRecord Effect(WORD ID, WORD ItemID)
{
    ItemEffRecord R{};
    R.ID = ID;
    R.ItemID = ItemID;
    return R;
}

// The effect records of the item IDs, with record IDs 1, 2, ...
std::vector<ItemEffRecord> Effects(std::initializer_list<WORD> ItemIDs)
{
    std::vector<ItemEffRecord> Records;
    for (WORD ItemID : ItemIDs)
        Records.push_back(Effect(static_cast<WORD>(Records.size() + 1), ItemID));
    return Records;
}

class ItemEffectsTest : public ItemFilesTest
{
protected:
    void SetUp() override
    {
        ItemFilesTest::SetUp();
        ItemFiles::Write<_ZK_ItemDataType>("Object.dat", {Item(5), Item(7), Item(9)});
    }
    // Item ID, EffFirst, EffCount.
    using FGroup = std::tuple<WORD, WORD, BYTE>;
    static std::vector<FGroup> Groups(const FZkItemMgr& Mgr)
    {
        std::vector<FGroup> All;
        for (WORD ID : {5, 7, 9})
            All.emplace_back(ID, Mgr.GetItemData(ID)->EffFirst, Mgr.GetItemData(ID)->EffCount);
        return All;
    }
    static long Errors()
    {
        const std::vector<std::string> Texts = Shown();
        return std::count(Texts.begin(), Texts.end(), "ItemEff.dat error!");
    }
};

TEST_F(ItemEffectsTest, ConsecutiveRecordsFormEachItemsGroup)
{
    const struct
    {
        std::vector<ItemEffRecord> Records;
        std::vector<FGroup> Expected;
        long Errors;
    } Cases[] = {
        {Effects({5, 5, 7, 7, 7}), {{5, 0, 2}, {7, 2, 3}, {9, 0, 0}}, 0},
        // Item 5 again after 7: the second group of 5 stops the attaching.
        {Effects({5, 7, 5}), {{5, 0, 1}, {7, 1, 1}, {9, 0, 0}}, 1},
        {Effects({5, 7, 5, 9}), {{5, 0, 1}, {7, 1, 1}, {9, 0, 0}}, 1},
        // An item ID 0 stops it where it stands.
        {Effects({7, 0, 9}), {{5, 0, 0}, {7, 0, 0}, {9, 0, 0}}, 1},
        {Effects({7, 9, 0}), {{5, 0, 0}, {7, 0, 1}, {9, 0, 0}}, 1},
        {Effects({0, 5}), {{5, 0, 0}, {7, 0, 0}, {9, 0, 0}}, 1},
        // A group of an item that is not defined is passed over.
        {Effects({5, 6, 6, 9}), {{5, 0, 1}, {7, 0, 0}, {9, 3, 1}}, 0},
        {Effects({9}), {{5, 0, 0}, {7, 0, 0}, {9, 0, 1}}, 0},
        {{}, {{5, 0, 0}, {7, 0, 0}, {9, 0, 0}}, 0},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(::testing::PrintToString(Case.Expected));
        ItemFiles::Write("ItemEff.dat", Case.Records);
        appClearShownMessages();
        FZkItemMgr Mgr;
        EXPECT_EQ(Groups(Mgr), Case.Expected);
        EXPECT_EQ(Errors(), Case.Errors);
    }
}

TEST_F(ItemEffectsTest, NothingIsAttachedWithoutTheEffectFileOrTheItems)
{
    FZkItemMgr Without;
    EXPECT_EQ(Groups(Without), (std::vector<FGroup>{{5, 0, 0}, {7, 0, 0}, {9, 0, 0}}));
    ManagerTables::RemoveFile("Object.dat");
    ItemFiles::Write("ItemEff.dat", Effects({5}));
    appClearShownMessages();
    FZkItemMgr NoItems;
    EXPECT_EQ(Errors(), 0);
}

template <class Text> Text TextRecord(WORD ItemID, const std::string& Value)
{
    Text R{};
    R.ItemID = ItemID;
    std::memcpy(R.Text, Value.data(), std::min(Value.size(), sizeof(R.Text)));
    return R;
}

// The log's lines, so that the name of a file the manager could not read
// is seen beside the message, which names another.
class ItemTextFilesTest : public ItemFilesTest
{
protected:
    ZkTest::FLogCapture Log{GLog};
};

TEST_F(ItemTextFilesTest, TextsAreFoundByItemID)
{
    using FInfo = FZkItemMgr::FItemInfo;
    using FSource = FZkItemMgr::FItemSource;
    ItemFiles::Write<FInfo>("ItemInfo.dat",
                            {TextRecord<FInfo>(41001, "補血"), TextRecord<FInfo>(7, "old"),
                             TextRecord<FInfo>(7, "new"), TextRecord<FInfo>(8, std::string(201, 'x'))});
    ItemFiles::Write<FSource>("ItemSourceType.dat", {TextRecord<FSource>(41001, "商店"),
                                                     TextRecord<FSource>(9, std::string(41, 'y'))});
    FZkItemMgr Mgr;
    EXPECT_STREQ(Mgr.GetExtraInfo(41001), "補血");
    EXPECT_STREQ(Mgr.GetExtraInfo(7), "new") << "the later of two";
    EXPECT_EQ(std::string(Mgr.GetExtraInfo(8)), std::string(200, 'x')) << "cut at the end of its field";
    EXPECT_EQ(Mgr.GetExtraInfo(9), nullptr);
    EXPECT_STREQ(Mgr.GetItemSourceType(41001), "商店");
    EXPECT_EQ(std::string(Mgr.GetItemSourceType(9)), std::string(40, 'y'));
    EXPECT_EQ(Mgr.GetItemSourceType(7), nullptr);
    EXPECT_EQ(Mgr.GetItemSourceType(0), nullptr);
}

TEST_F(ItemTextFilesTest, MissingOrShortFilesGiveNoTexts)
{
    {
        FZkItemMgr Mgr;
        EXPECT_EQ(Mgr.GetExtraInfo(1), nullptr);
        EXPECT_EQ(Mgr.GetItemSourceType(1), nullptr);
        EXPECT_THAT(Shown(), ::testing::IsSupersetOf(
                                 {"Open ItemExtraData.dat error!", "Open ItemSourceType.dat error!"}));
        const auto Named = [&](const char* File)
        {
            return std::any_of(Log.Lines.begin(), Log.Lines.end(),
                               [&](const std::string& Line) {
                                   return Line.find("File: cannot read ") == 0 &&
                                          Line.find(File) != std::string::npos;
                               });
        };
        EXPECT_TRUE(Named("/ItemInfo.dat (No such file or directory)")) << testing::PrintToString(Log.Lines);
        EXPECT_TRUE(Named("/ItemSourceType.dat (No such file or directory)"));
    }
    using FInfo = FZkItemMgr::FItemInfo;
    std::string Bytes = ItemFiles::Counted<FInfo>({TextRecord<FInfo>(1, "a"), TextRecord<FInfo>(2, "b")}, 9);
    Bytes.resize(Bytes.size() - 1);
    ZkTest::WriteFile(ManagerTables::DataPath("ItemInfo.dat"), Bytes);
    FZkItemMgr Mgr;
    EXPECT_STREQ(Mgr.GetExtraInfo(1), "a");
    EXPECT_EQ(Mgr.GetExtraInfo(2), nullptr) << "a record cut short is not kept";
}

_BOOKTRANS Book(WORD Key, WORD BookID, BYTE Type, BYTE Kind, WORD Result)
{
    return {Key, BookID, Type, Kind, Result};
}

class TransformTablesTest : public ItemFilesTest
{
};

TEST_F(TransformTablesTest, SkillItemsTurnIntoTheirResults)
{
    ItemFiles::Write<_SKILLTRANS>("skillTrans.dat", {{1, 100, 0, 1},
                                                     {2, 100, 200, 1},
                                                     {3, 100, 201, 2},
                                                     {4, 101, 200, 1},
                                                     {5, 0, 300, 3},
                                                     {6, 102, 300, 3}});
    FZkItemMgr Mgr;
    const VORN_SkillTransDataTable& T = *Mgr.m_SkillTransTable;
    SWORD Index = 99;
    EXPECT_EQ(T.GetMatchItemID(100, Index, 1), 200);
    EXPECT_EQ(Index, 1) << "the record without a result is passed over";
    EXPECT_EQ(T.GetMatchItemID(100, Index, 2), 201);
    EXPECT_EQ(Index, 2);
    EXPECT_EQ(T.GetMatchItemID(100, Index, 3), 0);
    EXPECT_EQ(Index, -1);
    EXPECT_EQ(T.GetMatchItemID(0, Index, 3), 0);
    EXPECT_EQ(Index, -1);
    EXPECT_EQ(T.GetSourceItemIDByResultID(200, Index, 1), 100);
    EXPECT_EQ(Index, 1);
    EXPECT_EQ(T.GetSourceItemIDByResultID(300, Index, 3), 102) << "a record without a source is passed over";
    EXPECT_EQ(Index, 5);
    for (SWORD At : {-1, 6, 32767})
        EXPECT_EQ(T.GetMatchItemIDByIndex(At), 0) << At;
    EXPECT_EQ(T.GetMatchItemIDByIndex(3), 200);
}

TEST_F(TransformTablesTest, BooksAnswerFromTheirRun)
{
    const BYTE A = '9', B = ':';
    std::vector<_BOOKTRANS> Records = {Book(1, 7, A, 1, 70), Book(2, 7, A, 3, 71), Book(3, 7, B, 2, 0),
                                       Book(4, 7, B, 2, 72)};
    for (WORD i = 0; i < 6; i++)
        Records.push_back(Book(static_cast<WORD>(5 + i), 8, A, 2, static_cast<WORD>(80 + i)));
    Records.push_back(Book(11, 9, 'x', 1, 90));
    // Book 7 again after another run: the look-ups keep to the first run.
    Records.push_back(Book(12, 7, A, 5, 75));
    ItemFiles::Write("Tips.dat", Records);
    FZkItemMgr Mgr;
    const VORN_BookTransDataTable& T = *Mgr.m_BookTransTable;
    EXPECT_EQ(T.GetTransBookMatchKind(7, A), 5) << "kinds 1 and 3";
    EXPECT_EQ(T.GetTransBookMatchKind(7, B), 2);
    EXPECT_EQ(T.GetTransBookMatchKind(7, 'x'), 0);
    EXPECT_EQ(T.GetTransBookMatchKind(0, A), 0);
    EXPECT_EQ(T.GetTransBookMatchType(7), 3);
    EXPECT_EQ(T.GetTransBookMatchType(8), 1);
    EXPECT_EQ(T.GetTransBookMatchType(9), 0);
    EXPECT_EQ(Mgr.TransBookMatchType(7), 3);
    SWORD Index = 99;
    EXPECT_EQ(T.GetMatchItemID(7, Index, B, 2), 72) << "the record without a result is passed over";
    EXPECT_EQ(Index, 3);
    EXPECT_EQ(T.GetMatchItemID(7, Index, A, 5), 0);
    EXPECT_EQ(Index, -1);
    WORD Results[5] = {}, Indexes[5] = {};
    EXPECT_EQ(T.GetTransBookMatchKindID(8, A, 2, Results, Indexes), 5) << "six records: five kept";
    EXPECT_EQ(std::vector<WORD>(Results, Results + 5), (std::vector<WORD>{80, 81, 82, 83, 84}));
    EXPECT_EQ(std::vector<WORD>(Indexes, Indexes + 5), (std::vector<WORD>{4, 5, 6, 7, 8}));
    EXPECT_EQ(T.GetTransBookMatchKindID(8, A, 10, Results, Indexes), 0);
    EXPECT_EQ(T.GetTransBookMatchKindID(8, 'x', 2, Results, Indexes), 0);
    EXPECT_EQ(T.GetMatchItemIDByIndex(-1), 0);
    EXPECT_EQ(T.GetMatchItemIDByIndex(3), 72);
}

TEST_F(TransformTablesTest, WithoutTheBookTableNoBookHasATransform)
{
    FZkItemMgr Mgr;
    delete Mgr.m_BookTransTable;
    Mgr.m_BookTransTable = nullptr;
    EXPECT_EQ(Mgr.TransBookMatchType(7), 0);
}
} // namespace ItemTablesTestLocal
