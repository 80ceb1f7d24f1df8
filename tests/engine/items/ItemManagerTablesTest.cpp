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
    ZK_TABLE_CASE("Object.dat", _ZK_ItemDataType, WORD, m_ItemDataTable),
    ZK_TABLE_CASE("ItemEff.dat", ItemEffRecord, WORD, m_ItemEffTable),
    ZK_TABLE_CASE("skillTrans.dat", _SKILLTRANS, WORD, m_SkillTransTable),
    ZK_TABLE_CASE("Tips.dat", _BOOKTRANS, WORD, m_BookTransTable),
    ZK_TABLE_CASE("litems.dat", LegendReductionData, WORD, m_LegendReductionTable),
};

const std::vector<TTableCase<FJqRoleAttrMgr>> RoleAttrTables = {
    ZK_TABLE_CASE("AttrEffect.dat", AttrEffectDataType, BYTE, m_AttrEffectTable),
    ZK_TABLE_CASE("limit.dat", ParagonLevelsData, BYTE, m_ParagonLevelsTable),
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
    ManagerTables::ExpectTablesFromTheirFiles(ItemTables);
    ManagerTables::ExpectTablesFromTheirFiles(RoleAttrTables);
    ManagerTables::ExpectTablesFromTheirFiles(ClosetTables);
    ManagerTables::ExpectTablesFromTheirFiles(TreasureTables);
}

TEST(ItemManagerTables, MissingFilesLeaveEmptyTables)
{
    ManagerTables::ExpectMissingFilesGiveEmptyTables(ItemTables);
    ManagerTables::ExpectMissingFilesGiveEmptyTables(RoleAttrTables);
    ManagerTables::ExpectMissingFilesGiveEmptyTables(ClosetTables);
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
