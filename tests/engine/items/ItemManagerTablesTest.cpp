// The managers of items, attributes and trade read their tables from the
// data folder, each from its own file; a missing file leaves its table
// empty and the manager usable.
#include "../ManagerTables.h"

#include "items/ItemTables.h"
#include "items/FJqClosetMgr.h"
#include "items/FJqRoleAttrMgr.h"
#include "items/FWTreasureMgr.h"
#include "items/FZkItemMgr.h"

using ManagerTables::TTableCase;

namespace
{
const std::vector<TTableCase<FZkItemMgr>> ItemTables = {
    ZK_TABLE_CASE("ItemEff.dat", ItemEffRecord, WORD, m_ItemEffTable),
    ZK_TABLE_CASE("skillTrans.dat", _SKILLTRANS, WORD, m_SkillTransTable),
    ZK_TABLE_CASE("Tips.dat", _BOOKTRANS, WORD, m_BookTransTable),
    ZK_TABLE_CASE("litems.dat", LegendReductionData, WORD, m_LegendReductionTable),
};

const std::vector<TTableCase<FJqRoleAttrMgr>> RoleAttrTables = {
    ZK_TABLE_CASE("AttrEffect.dat", AttrEffectDataType, BYTE, m_AttrEffectTable),
    ZK_TABLE_CASE("limit.dat", ParagonLevelsData, BYTE, m_ParagonLevelsTable),
};

// A short "limit.dat" is reported: these files hold the 25 paragon entries
// the game expects besides the records the check counts.
constexpr int ParagonEntries = 25;
const std::vector<TTableCase<FJqRoleAttrMgr>> WholeRoleAttrTables = {
    RoleAttrTables[0],
    {"limit.dat",
     [](const char* File, int Count)
     { ManagerTables::WriteTable<ParagonLevelsData, BYTE>(File, Count + ParagonEntries); },
     [](FJqRoleAttrMgr& Mgr) { return ManagerTables::AmountOf(Mgr.m_ParagonLevelsTable) - ParagonEntries; }},
};

const std::vector<TTableCase<FJqClosetMgr>> ClosetTables = {
    ZK_TABLE_CASE("Closet.dat", ClosetEffectRecord, WORD, m_ClosetEffectTable),
    ZK_TABLE_CASE("Closet_Trans.dat", TransformDataSet, BYTE, m_TransformRideTable),
};

const std::vector<TTableCase<FWTreasureMgr>> TreasureTables = {
    ZK_TABLE_CASE("JQ_Treasure.dat", TreasureItem, WORD, m_TreasureItemTable),
    ZK_TABLE_CASE("YouHui.dat", YouHuiRecord, WORD, m_YouHuiTable),
    ZK_TABLE_CASE("TreaHokng.dat", TreasureHokn, BYTE, m_TreasureHoknTable),
    ZK_TABLE_CASE("Hang.dat", TreasureNews, BYTE, m_TreasureNewsTable),
};
} // namespace

TEST(ItemManagerTables, EachTableComesFromItsFile)
{
    // The item manager's own files, which it reads itself, are there too.
    ManagerTables::WriteTable<_ZK_ItemDataType, WORD>("Object.dat", 1);
    ManagerTables::WriteTable<FZkItemMgr::FItemInfo, WORD>("ItemInfo.dat", 1);
    ManagerTables::WriteTable<FZkItemMgr::FItemSource, WORD>("ItemSourceType.dat", 1);
    ManagerTables::ExpectTablesFromTheirFiles(ItemTables);
    for (const char* File : {"Object.dat", "ItemInfo.dat", "ItemSourceType.dat"})
        ManagerTables::RemoveFile(File);
    ManagerTables::ExpectTablesFromTheirFiles(WholeRoleAttrTables);
    ManagerTables::ExpectTablesFromTheirFiles(ClosetTables);
    ManagerTables::ExpectTablesFromTheirFiles(TreasureTables);
}

TEST(ItemManagerTables, MissingFilesLeaveEmptyTables)
{
    ManagerTables::ExpectMissingFilesGiveEmptyTables(ItemTables);
    ManagerTables::ExpectMissingFilesGiveEmptyTables(RoleAttrTables);
    ManagerTables::ExpectMissingFilesGiveEmptyTables(ClosetTables);
}

TEST(ItemManagerTables, AParagonTableOfFewerThan25EntriesIsReported)
{
    for (int Count : {24, 25})
    {
        ManagerTables::WriteTable<ParagonLevelsData, BYTE>("limit.dat", Count);
        appClearShownMessages();
        FJqRoleAttrMgr Mgr;
        const FString Short = TEXT("ParagonLevelsTable's RecordAmount Is Less Then 25");
        INT Shown = 0;
        for (const FString& Message : appShownMessages())
            Shown += Message == Short;
        EXPECT_EQ(Shown, Count < 25 ? 1 : 0) << Count;
    }
}

// The shop's news table is made only when "Hang.dat" has records; a missing
// or empty file makes none, and says nothing.
TEST(ItemManagerTables, TheShopNewsTableNeedsRecords)
{
    for (int Count : {-1, 0, 1})
    {
        SCOPED_TRACE(Count);
        ManagerTables::RemoveFile("Hang.dat");
        if (Count >= 0)
            ManagerTables::WriteTable<TreasureNews, BYTE>("Hang.dat", Count);
        appClearShownMessages();
        FWTreasureMgr Mgr;
        if (Count > 0)
            ASSERT_NE(Mgr.m_TreasureNewsTable, nullptr);
        else
            EXPECT_EQ(Mgr.m_TreasureNewsTable, nullptr);
        for (const FString& Message : appShownMessages())
            EXPECT_EQ(Message.InStr(TEXT("Hang.dat")), -1) << appToUtf8(*Message);
    }
}

// The tables sized by the largest ID find records that come after a larger
// one in the file.
TEST(ItemManagerTables, LegendReductionsAreFoundWhateverTheirOrder)
{
    std::string Bytes = ManagerTables::TableBytes<LegendReductionData, WORD>(0);
    const WORD IDs[] = {40, 7, 12};
    for (WORD ID : IDs)
    {
        LegendReductionData Record{};
        Record.ID = ID;
        Bytes.append(reinterpret_cast<const char*>(&Record), sizeof(Record));
    }
    Bytes[2] = 3;
    ZkTest::WriteFile(ManagerTables::DataPath("litems.dat"), Bytes);
    FZkItemMgr Mgr;
    for (WORD ID : IDs)
        ASSERT_NE(Mgr.GetLegendReductionDataByID(ID), nullptr) << ID;
    WORD Position = 99;
    EXPECT_TRUE(Mgr.GetLegendReductionTableIndexByID(12, Position));
    EXPECT_EQ(Position, 2);
    EXPECT_EQ(Mgr.GetLegendReductionDataByID(8), nullptr);
    EXPECT_FALSE(Mgr.GetLegendReductionTableIndexByID(8, Position));
    EXPECT_EQ(Position, 2);
}
