// The own alliance's model: look-ups by slot and role, ranks, flags, the
// computed reputation and donation sums, the level table and the ranking
// sort.
#include "AllyFixture.h"

#include "events/FZkEventMgr.h"

namespace AllyModelTestLocal
{
using namespace AllyTest;

using AllyModel = AllyWorld;

// Guild slots run from 1 to 10 and member slots from 1 to 33. The pointer look-ups answer null
// outside these ranges, and the index look-ups answer -1 when nothing matches.
TEST_F(AllyModel, SlotsAndRolesAreFoundOnlyInTheirRanges)
{
    Full();
    // Slot 33 is the last one allowed. The member gets a role ID but no name, which the look-up by
    // an empty name needs further down.
    Member(2, 33).RoleID = 6;
    EXPECT_EQ(Society->GetAllyMemberDatumByTwoIndex(2, 33), &Member(2, 33));
    EXPECT_EQ(Society->GetAllyMemberDatumByTwoIndex(2, 0), nullptr);
    EXPECT_EQ(Society->GetAllyMemberDatumByTwoIndex(2, 34), nullptr);
    EXPECT_EQ(Society->GetAllyMemberDatumByTwoIndex(11, 1), nullptr);
    EXPECT_EQ(Society->GetAllyGuildDatumByIndex(0), nullptr);
    EXPECT_EQ(Society->GetAllyGuildDatumIndexByGuildID(12), 2);
    EXPECT_EQ(Society->GetAllyGuildDatumIndexByGuildID(0), -1); // free slots hold guild 0
    EXPECT_EQ(Society->GetAllyGuildDatumIndexByRoleID(6), 2);
    EXPECT_EQ(Society->GetAllyGuildMemberDatumIndexByRoleID(6), 33);
    // The first argument here is guild ID 12, whereas GetAllyMemberDatumByTwoIndex takes the
    // guild's slot, 2, for the same member.
    EXPECT_EQ(Society->GetAllyMemberDatumByIndex(12, 33), &Member(2, 33));
    EXPECT_EQ(Society->GetAllyMemberDatumByRoleID(11, 6), nullptr); // only within that guild
    EXPECT_EQ(Society->GetAllyMemberDatumByRoleID(12, 6), &Member(2, 33));
    // Role ID 0 never matches, though free slots hold it.
    EXPECT_EQ(Society->GetAllyMemberDatumByRoleID(0), nullptr);
    EXPECT_EQ(Society->GetAllyGuildDatumIndexByRoleID(0), -1);
    EXPECT_EQ(Society->GetAllyMemberRoleIDbyName(TEXT("Fox")), 5u);
    EXPECT_EQ(Society->GetAllyMemberRoleIDbyName(TEXT("")), 6u); // a member without a name
    EXPECT_EQ(Society->GetAllyMemberRoleIDbyName(TEXT("Eel")), 0u);
    EXPECT_EQ(Society->GetAllyGuildNum(), 2);
    // Own, Fox and the nameless role 6 make three; the free slots do not count.
    EXPECT_EQ(Society->GetMyAllyAllMemberNum(), 3);
    EXPECT_STREQ(Society->GetAllyMemberName(5), "Fox");
    EXPECT_EQ(Society->GetAllyMemberName(9), nullptr);
}

// Only guild masters hold their guild's alliance rank.
TEST_F(AllyModel, RanksAndTheirNames)
{
    Full();
    // Roles 5 and 6 now differ in role ID and guild rank alone, so the different answers below
    // come from being master (rank 1) or not, within a guild of alliance rank 3.
    Member(2, 2) = Member(2, 1);
    Member(2, 2).RoleID = 6;
    Member(2, 2).GuildRank = 2;
    Society->RoleAlly.Guild[2].AllyRank = 3;
    EXPECT_EQ(Society->GetAllyMemberRankByRoleID(5), ALLY_RANK_Strategist);
    EXPECT_EQ(Society->GetAllyMemberRankByRoleID(6), ALLY_RANK_None);
    EXPECT_EQ(Society->GetMyAllyRank(), ALLY_RANK_Leader);

    // Rank 7 has no name of its own and gets that of rank 4.
    const std::pair<INT, const char*> Names[] = {{0, "會眾"}, {1, "盟主"}, {2, "副盟主"},
                                                 {3, "軍師"}, {4, "將軍"}, {7, "將軍"}};
    for (const auto& [Rank, Name] : Names)
        EXPECT_EQ(Big5(Society->GetAllyRankName(static_cast<EAllyRank>(Rank))), Name) << Rank;
}

TEST_F(AllyModel, StaticFlagsByTheBitRule)
{
    struct FCase
    {
        WORD Flag;
        int Byte; // -1: ignored
        BYTE Bit;
    };
    // The byte is (Flag - 1) / 8 but the bit is Flag % 8, so the two do not start together: flag 8
    // is in byte 0 with bit 0x01, and flag 9 in byte 1 with bit 0x02. Flags 1 to 320 fill the 40
    // bytes; 0 and 321 lie just outside.
    const FCase Cases[] = {{8, 0, 0x01},    {9, 1, 0x02}, {1, 0, 0x02},
                           {320, 39, 0x01}, {0, -1, 0},   {321, -1, 0}};
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(C.Flag);
        Society->RoleAlly = {};
        Society->SetAllyStaticFlag(C.Flag, 1);
        BYTE Expected[40] = {};
        if (C.Byte >= 0)
            Expected[C.Byte] = C.Bit;
        // Comparing all 40 bytes also catches a bit set in the wrong place, which reading the flag
        // back through the getter could miss.
        EXPECT_EQ(std::memcmp(Society->RoleAlly.StaticFlag, Expected, 40), 0);
        EXPECT_EQ(Society->GetAllyStaticFlag(C.Flag), C.Byte >= 0);
        Society->SetAllyStaticFlag(C.Flag, 0);
        EXPECT_FALSE(Society->GetAllyStaticFlag(C.Flag));
    }
}

TEST_F(AllyModel, DynamicFlagsTakeFreeSlotsAndOpenTheQuestBookForPlotFlags)
{
    // The event manager's plot store gives every title "-", so not empty.
    ASSERT_NE(Mgr->m_FZkEventMgr->m_FZkEventPlot, nullptr);
    Society->RoleAlly = {};
    Society->SetAllyDynamicFlag({20001, 1, 0, 0});
    Society->SetAllyDynamicFlag({500, 2, 0, 0});
    // The ID is stored already, so this call overwrites slot 0 and takes no new one; the first
    // free index therefore stays 2.
    Society->SetAllyDynamicFlag({20001, 3, 0, 9});
    EXPECT_EQ(Society->GetAllyDynamicFlagIndex(20001), 0);
    EXPECT_EQ(Society->GetAllyDynamicFlag(20001)->Value3, 9u);
    EXPECT_EQ(Society->GetEmptyAllyDynamicFlagIndex(), 2);
    // A plot flag's first store opens its book entry; the other does not.
    EXPECT_EQ(GUI->Of("open ZKGUI.VORN_QuestBook"),
              std::vector<std::string>{"open ZKGUI.VORN_QuestBook 2:20001 2"});
    // The two first stores send 1 and the change of flag 20001 sends 2. Flag 500 sends an update
    // too, though it opens no entry.
    const std::vector<std::string> Book = {"update ZKGUI.VORN_QuestBook 1", "update ZKGUI.VORN_QuestBook 1",
                                           "update ZKGUI.VORN_QuestBook 2"};
    EXPECT_EQ(GUI->Of("update ZKGUI.VORN_QuestBook"), Book);
    Society->ClearAllyDynamicFlag(20001);
    EXPECT_EQ(Society->GetAllyDynamicFlag(20001), nullptr);
    // Slot 0 is free again and comes before slot 2, because the search gives the lowest free
    // index.
    EXPECT_EQ(Society->GetEmptyAllyDynamicFlagIndex(), 0);

    // A full table takes nothing and tells nobody.
    for (FXQ_GADynamicFlag& Flag : Society->RoleAlly.DynamicFlag)
        Flag.FlagID = 1;
    GUI->Log.clear();
    Society->SetAllyDynamicFlag({2, 1, 0, 0});
    EXPECT_EQ(Society->GetAllyDynamicFlag(2), nullptr);
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(AllyModel, ReputationAndDonationSumsOnRequest)
{
    Full();
    Society->RoleAlly.Guild[5].Reputation = 1000; // a free slot counts for nothing
    EXPECT_EQ(Society->GetAllyReputation(), 3u);  // (15 + 24) / 10
    // The sums run over the member slots whether or not a role is in them: slot 33 has no role ID
    // here, yet its 6 is added to the 4 for a total of 10. The sums change when
    // UpdateAllyMemberDonateSum is called, not when a donation is written.
    Member(2, 1).Donate1 = 4;
    Member(2, 33).Donate1 = 6;
    Member(2, 33).Donate3 = 65535;
    Society->UpdateAllyMemberDonateSum();
    EXPECT_EQ(Society->RoleAlly.Guild[2].DonateSum1, 10u);
    EXPECT_EQ(Society->RoleAlly.Guild[2].DonateSum3, 65535u);
}

TEST_F(AllyModel, LevelInfoOnlyForLevelsOneToTen)
{
    // The alliance's own level must be in range as well as the one asked for: at level 0 even the
    // valid argument 1 gets null.
    Society->RoleAlly.Level = 0;
    EXPECT_EQ(Society->GetAllyLevelInfo(1), nullptr);
    Society->RoleAlly.Level = 10;
    EXPECT_EQ(Society->GetAllyLevelInfo(0), nullptr);
    EXPECT_EQ(Society->GetAllyLevelInfo(11), nullptr);
    ASSERT_NE(Society->GetAllyLevelInfo(10), nullptr);
    EXPECT_EQ(Society->GetAllyLevelInfo(10)->Value4, 999990000u);
    // The argument picks the row, not the alliance's level, which is still 10 here.
    EXPECT_EQ(Society->GetAllyLevelInfo(1)->Value1, 5);
}

// Keys 5, 3, 5, 1 (the two 5s told apart by their first value).
TEST_F(AllyModel, SortKeepsEqualKeysInOrderThenReverses)
{
    struct FCase
    {
        INT Descending;
        std::vector<std::pair<DWORD, DWORD>> Expected; // {key, first value}
    };
    // Ascending order leaves row 1 before row 3, both with key 5. Descending order is that whole
    // result turned round, so row 3 comes first; a stable sort by falling key would give row 1
    // first instead.
    const FCase Cases[] = {
        {0, {{1, 4}, {3, 2}, {5, 1}, {5, 3}}},
        {1, {{5, 3}, {5, 1}, {3, 2}, {1, 4}}},
    };
    for (const FCase& C : Cases)
    {
        JQ_AllySort Rows[4] = {{1, 0, 0, 5}, {2, 0, 0, 3}, {3, 0, 0, 5}, {4, 0, 0, 1}};
        Society->SortAllyInfoData(Rows, 4, C.Descending);
        std::vector<std::pair<DWORD, DWORD>> Got;
        for (const JQ_AllySort& Row : Rows)
            Got.push_back({Row.SortKey, Row.Value1});
        EXPECT_EQ(Got, C.Expected) << C.Descending;
    }
    // A single row must stay as it is, and a null array must be left alone even with a count of 4.
    JQ_AllySort One[1] = {{1, 0, 0, 5}};
    Society->SortAllyInfoData(One, 1, 1);
    Society->SortAllyInfoData(nullptr, 4, 0);
    EXPECT_EQ(One[0].SortKey, 5u);
}
} // namespace AllyModelTestLocal
