// The combat managers: the fight manager's tables from their files, the
// ground-targeting state, the team and the duel flag.
#include "../ManagerTables.h"
#include "../WorldFixture.h"

#include "CursorTable.h"
#include "combat/FZkFightMgr.h"

using ManagerTables::TTableCase;

namespace
{
// A tree of Count records whose layers the linking accepts: a tab, then
// groups.
template <class R> void WriteTree(const char* File, int Count)
{
    std::string Bytes(4, '\0');
    const WORD N = static_cast<WORD>(Count);
    // The count lies at offset 2; the two bytes before it stay 0.
    std::memcpy(Bytes.data() + 2, &N, 2);
    for (int i = 0; i < Count; i++)
    {
        // All other fields are 0. The shared TableBytes fills each record with the byte i + 1,
        // which would give the layers 1, 2, 3 and so on instead of one tab and its groups.
        R Record{};
        Record.ID = static_cast<WORD>(i + 1);
        Record.Layer = i == 0 ? 1 : 2;
        Bytes.append(reinterpret_cast<const char*>(&Record), sizeof(R));
    }
    ZkTest::WriteFile(ManagerTables::DataPath(File), Bytes);
}

// The order matters: file i is written with i + 2 records, so each table has a count of its own
// and a table read from the wrong file shows. Tz_Book.dat is entry 10 and gets 12 records, 4 + 12
// * 13 = 160 bytes, and 160 / 13 is 12 again.
const std::vector<TTableCase<FZkFightMgr>> FightTables = {
    ZK_TABLE_CASE("Wogon3.dat", TriggerLimitRecord, BYTE, m_TriggerLimitTable),
    ZK_TABLE_CASE("Totem.dat", TotemRecord, WORD, m_TotemTable),
    ZK_TABLE_CASE("UltraAttack.dat", UltraAttackRecord, BYTE, m_UltraAttackTable),
    ZK_TABLE_CASE("StatusValue.dat", StatusValueRecord, WORD, m_StatusValueTable),
    {"MartialTree.dat", &WriteTree<MartialTreeRecord>,
     [](FZkFightMgr& Fight) { return ManagerTables::AmountOf(Fight.m_MartialTreeTable); }},
    {"PetMartialTree.dat", &WriteTree<PetMartialTreeRecord>,
     [](FZkFightMgr& Fight) { return ManagerTables::AmountOf(Fight.m_PetMartialTreeTable); }},
    ZK_TABLE_CASE("Wogon2.dat", FuncFactorRecord, WORD, m_FuncFactorTable),
    ZK_TABLE_CASE("Status.dat", StatusDataType, WORD, m_StatusDataTable),
    ZK_TABLE_CASE("wogon1.DAT", WogonDataType, WORD, m_WogonDataTable),
    ZK_TABLE_CASE("StrengthenRibbon.dat", StrengthenRibbonDataType, BYTE, m_StrengthenRibbonTable),
    // No header: the count is the file's size / 13, the four header bytes fall away.
    {"Tz_Book.dat", &ManagerTables::WriteTable<WogonBookType, WORD>,
     [](FZkFightMgr& Fight) { return Fight.WogonBooks.Num(); }},
};

} // namespace

TEST(FightTables, EachTableComesFromItsFile)
{
    ManagerTables::ExpectTablesFromTheirFiles(FightTables);
}

TEST(FightTables, MissingFilesLeaveEmptyTables)
{
    ManagerTables::ExpectMissingFilesGiveEmptyTables(FightTables);
}

TEST(FightState, GroundTargetingEndsWithTheNormalCursor)
{
    FZkFightMgr Fight;
    Fight.SetClickGroundStatus(1, 120, 3, 9);
    EXPECT_TRUE(Fight.IsClickGroundMode());
    EXPECT_EQ(Fight.GetClickGroundKungfuID(), 120);
    EXPECT_EQ(Fight.GetClickGroundActivityID(), 9);
    // Another cursor is set first, so that the 1 found afterwards must come from ending the mode.
    appSetCursor(7);
    Fight.SetClickGroundStatus(0, 0, 0, 0);
    EXPECT_FALSE(Fight.IsClickGroundMode());
    EXPECT_EQ(appGetCursorIndex(), 1) << "the normal cursor";
}

TEST(FightState, Team)
{
    FZkFightMgr Fight;
    Fight.TeamMembers[0].RoleID = 11;
    Fight.TeamMembers[5].RoleID = 16;
    // Writing the slots directly does not change the count, so it is set to match the two members.
    Fight.PartyMemberCount = 2;
    EXPECT_EQ(Fight.GetTeamMemberID(5), 16u);
    // The slots run from 0 to 5; an index on either side gives the ID 0, the same as an empty
    // slot.
    EXPECT_EQ(Fight.GetTeamMemberID(6), 0u);
    EXPECT_EQ(Fight.GetTeamMemberID(-1), 0u);
    // The 1 does not pick a slot: slot 0, which held 11, is empty afterwards and the count drops
    // from 2 to 0.
    Fight.ClearTeamMember(1);
    EXPECT_EQ(Fight.GetTeamMemberCount(), 0);
    EXPECT_EQ(Fight.GetTeamMemberID(0), 0u);
}
