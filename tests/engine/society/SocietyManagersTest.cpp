// The society and activity managers read their tables from their files;
// the activity answers scene questions through its scene map.
#include "../ManagerTables.h"

#include "society/games/CZkSlotMgr.h"
#include "society/activity/FTzActivity.h"
#include "society/achievements/FVORN_AchievementMgr.h"

using ManagerTables::TTableCase;

namespace
{
const std::vector<TTableCase<FTzActivity>> ActivityTables = {
    ZK_TABLE_CASE("Arena.dat", ArenaRecord, BYTE, m_ArenaRecordTable),
    ZK_TABLE_CASE("ArenaRule.dat", ArenaRuleRecord, BYTE, m_ArenaRuleTable),
    ZK_TABLE_CASE("ArenaRank.dat", ArenaRankRecord, BYTE, m_ArenaRankTable),
    ZK_TABLE_CASE("DevilArena.dat", DevilArenaRecord, BYTE, m_DevilArenaRecordTable),
    ZK_TABLE_CASE("ActData.dat", ActData, BYTE, m_ActDataTable),
    ZK_TABLE_CASE("ActSkill.dat", ActSkillRecord, WORD, m_ActSkillTable),
};

const std::vector<TTableCase<FVORN_AchievementMgr>> AchievementTables = {
    ZK_TABLE_CASE("Achieve.dat", AchievementDataType, WORD, AchieveTable),
    ZK_TABLE_CASE("AchieveTitle.dat", AchievementTitleType, BYTE, TitleTable),
    ZK_TABLE_CASE("Achieve_Channel.dat", AchieveChannelType, BYTE, ChannelTable),
    ZK_TABLE_CASE("Achieve2.dat", AchievementDataType_Two, WORD, AchieveTable2),
};

// The slot machine's two prize lists are one class; GetTPTable is the one
// of "LaBalist.dat".
const std::vector<TTableCase<CZkSlotMgr>> SlotTables = {
    ZK_TABLE_CASE("LaBalist2.dat", TopPrizeRecord, BYTE, m_TopPrizeTable2),
    ZK_TABLE_CASE("LaBalist.dat", TopPrizeRecord, BYTE, GetTPTable()),
};
} // namespace

TEST(SocietyTables, EachTableComesFromItsFile)
{
    // The activity's schedule beside its tables, empty.
    ZkTest::WriteFile(ManagerTables::DataPath("XQ_Actions1.DAT"), std::string(4, '\0'));
    ManagerTables::ExpectTablesFromTheirFiles(ActivityTables);
    ManagerTables::ExpectTablesFromTheirFiles(AchievementTables);
    ManagerTables::ExpectTablesFromTheirFiles(SlotTables);
}

TEST(SocietyTables, MissingFilesLeaveEmptyTables)
{
    ManagerTables::ExpectMissingFilesGiveEmptyTables(ActivityTables);
    ManagerTables::ExpectMissingFilesGiveEmptyTables(AchievementTables);
    ManagerTables::ExpectMissingFilesGiveEmptyTables(SlotTables);
}

// A scene outside the map has no record; the table is sized by the largest
// ID, so an activity after a larger one is found.
TEST(Activity, SceneInfoThroughTheSceneMap)
{
    std::string Bytes("\0\0\3\0", 4);
    for (BYTE ID : {9, 0, 4})
    {
        ActData Record{};
        Record.ID = ID;
        Record.SceneID = static_cast<WORD>(ID + 100);
        Bytes.append(reinterpret_cast<const char*>(&Record), sizeof(Record));
    }
    ZkTest::WriteFile(ManagerTables::DataPath("ActData.dat"), Bytes);
    FTzActivity Act;
    Act.ActSceneMap.Set(2001, 4);
    Act.ActSceneMap.Set(2002, 9);

    ASSERT_NE(Act.getActSceneInfo(2001), nullptr);
    EXPECT_EQ(Act.getActSceneInfo(2001)->SceneID, 104);
    EXPECT_EQ(Act.getActSceneInfo(2002)->SceneID, 109);
    EXPECT_EQ(Act.getActSceneInfo(3000), nullptr) << "a scene outside the map";
    ASSERT_NE(Act.getActSceneInfo(100), nullptr) << "the records' own scenes are mapped";
    EXPECT_EQ(Act.getActSceneInfo(100)->ID, 0);
    EXPECT_TRUE(Act.InActScene(2002));
    EXPECT_FALSE(Act.InActScene(3000));

    delete Act.m_ActDataTable;
    Act.m_ActDataTable = nullptr;
    EXPECT_EQ(Act.getActSceneInfo(2001), nullptr);
}
