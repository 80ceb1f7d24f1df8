// The UI data model and the chat manager read their tables from the data
// folder, each from its own file; missing files leave empty tables.
#include "../ManagerTables.h"

#include "ui/UiTables.h"
#include "ui/FZkChatMgr.h"
#include "ui/FZkGUIDataMgr.h"

using ManagerTables::TTableCase;

namespace
{
const std::vector<TTableCase<FZkGUIDataMgr>> GUIDataTables = {
    ZK_TABLE_CASE("FixTable.dat", FixPriceTable, BYTE, m_StoreFixPriceTable),
    ZK_TABLE_CASE("FTime.dat", Soccer_WorldCupTime, BYTE, m_SoccerWorldCupTime),
    ZK_TABLE_CASE("takemedicine.dat", TakeMedicineRecord, WORD, m_TakeMedicineTable),
    ZK_TABLE_CASE("petsoul.dat", PetSoulRecord, WORD, m_PetSoulTable),
    ZK_TABLE_CASE("Transmit.dat", SendMapRecord, WORD, m_SendMapTable),
    ZK_TABLE_CASE("LifeExp.dat", LifeExpRecord, WORD, m_LifeExpTable),
};

const std::vector<TTableCase<FZkChatMgr>> ChatTables = {
    ZK_TABLE_CASE("emotion.dat", _EMOTION_INFO, BYTE, m_EmotionTable),
};

void WriteSuitThemes(int Themes, int Items)
{
    ManagerTables::WriteTable<SuitThemeRecord, BYTE>("SuitTheme1.dat", Themes);
    ManagerTables::WriteTable<SuitThemeItemType, BYTE>("SuitTheme2.dat", Items);
}

// The model's own files beside its tables, so that none is missing.
void WriteModelFiles()
{
    ManagerTables::WriteTable<BonusNeedRecord, WORD>("Bonus.dat", 1);
    ManagerTables::WriteTable<MissionPrizeRecord, BYTE>("Mission.DAT", 1);
    ManagerTables::WriteTable<sCostGleafData, WORD>("RQGleaf.dat", 1);
    ManagerTables::WriteTable<RookieGuideTitleDataType, WORD>("RookieGuideTitle.dat", 1);
    ManagerTables::WriteTable<RookieGuideContentDataType, WORD>("RookieGuideContent.dat", 1);
    ManagerTables::WriteTable<RandomTipsDataType, WORD>("RandomTips.dat", 1);
    ManagerTables::WriteTable<UIPosRecord, WORD>("UIPos.dat", 1);
    // The rank boards' files, without boards.
    ZkTest::WriteFile(ManagerTables::DataPath("Rank.dat"), std::string(4, '\0'));
    ZkTest::WriteFile(ManagerTables::DataPath("HangRank.dat"), std::string(4, '\0'));
    // The skill shops, without teachers or trainers.
    ZkTest::WriteFile(ManagerTables::DataPath("npcteacher.dat"), std::string(4, '\0'));
    ZkTest::WriteFile(ManagerTables::DataPath("Trainer.dat"), std::string());
}
} // namespace

TEST(UiManagerTables, EachTableComesFromItsFile)
{
    WriteSuitThemes(1, 1);
    WriteModelFiles();
    ManagerTables::ExpectTablesFromTheirFiles(GUIDataTables);
    ManagerTables::ExpectTablesFromTheirFiles(ChatTables);
}

TEST(UiManagerTables, MissingFilesLeaveEmptyTables)
{
    WriteSuitThemes(1, 1);
    ManagerTables::ExpectMissingFilesGiveEmptyTables(GUIDataTables);
    ManagerTables::ExpectMissingFilesGiveEmptyTables(ChatTables);
}

// The suit theme is the first record of "SuitTheme1.dat" and its items all
// records of "SuitTheme2.dat", copied at construction; without the files the
// theme is zeros and there are no items.
TEST(UiManagerTables, TheSuitThemeIsCopiedAtConstruction)
{
    WriteSuitThemes(3, 4);
    {
        FZkGUIDataMgr Mgr;
        EXPECT_EQ(Mgr.SuitTheme.ID, 1);
        EXPECT_EQ(Mgr.SuitTheme.Data[0], 1);
        ASSERT_EQ(Mgr.SuitThemeItems.Num(), 4);
        EXPECT_EQ(Mgr.SuitThemeItems(3).ID, 4);
        // Another flag loads nothing.
        ManagerTables::RemoveFile("SuitTheme2.dat");
        Mgr.InitialSuitTheme(1);
        EXPECT_EQ(Mgr.SuitThemeItems.Num(), 4);
    }
    ManagerTables::RemoveFile("SuitTheme1.dat");
    FZkGUIDataMgr Mgr;
    EXPECT_EQ(Mgr.SuitTheme.ID, 0);
    EXPECT_EQ(Mgr.SuitTheme.Data[233], 0);
    EXPECT_EQ(Mgr.SuitThemeItems.Num(), 0);
}
