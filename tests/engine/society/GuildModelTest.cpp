// The guild model's look-ups and operations: brief names in arrival order,
// deleting a guild, ranks and their names, dynamic flags, the level table,
// the ranking sort, applications and the salary hint.
#include "GuildFixture.h"

namespace GuildModelTestLocal
{
using namespace GuildTest;

// Calls the society manager's guild look-ups and operations directly and reads the results back
// through its getters and public fields. Tests that need an own guild load it with Full(), while
// the others set just the fields they use. Screen updates and chat are seen through the recording
// GUI, so Clear() is called between arranging and acting wherever earlier output would mix with
// the output under test.
class GuildModel : public GuildWorld
{
};

TEST_F(GuildModel, NamesAreFoundInArrivalOrder)
{
    // Guild 30 arrives before guild 12 under the same name, so the expected 30 shows that the
    // arrival list decides, not the lower ID. The comparison is case-sensitive, and a name that is
    // not found gives -1.
    AddGuild(30, TEXT("Twins"));
    AddGuild(12, TEXT("Twins"));
    AddGuild(13, TEXT("Other"));
    EXPECT_EQ(Society->GetGuildBreifIDbyName(TEXT("Twins")), 30);
    EXPECT_EQ(Society->GetGuildBreifIDbyName(TEXT("twins")), -1);
    // An ID outside the table compares as an empty name.
    Society->GuildIDList[Society->GuildIDListNum++] = 9000;
    EXPECT_EQ(Society->GetGuildBreifIDbyName(TEXT("")), 9000);
    EXPECT_FALSE(Society->IsGuildBriefDatumExists(0));
    EXPECT_EQ(Big5(Society->GetGuildName(99)), "");
}

TEST_F(GuildModel, DeletingTheOwnGuildLeavesTheAlliance)
{
    Full();
    // Set by hand so that the later check has a nonzero alliance to find: deleting the guild
    // empties the own guild record but must not touch the own alliance record.
    Society->RoleAlly.AllyID = 3;
    AddGuild(30, TEXT("B"));
    AddGuild(11, TEXT("Wolves"));
    AddGuild(12, TEXT("C"));
    Clear();
    Society->DeleteGuild(5); // unknown: nothing
    EXPECT_TRUE(GUI->Log.empty());
    Society->DeleteGuild(11);
    EXPECT_EQ(Society->RoleGuild.GuildID, 0);
    EXPECT_EQ(Society->RoleAlly.AllyID, 3);
    EXPECT_EQ(Society->GetGuildBriefDatum(11), nullptr);
    EXPECT_EQ(Society->GuildIDListNum, 2);
    // The list arrived as 30, 11, 12 and is now 12, 30. Arrival order does not survive a deletion,
    // which matters to look-ups that walk this list.
    EXPECT_EQ(Society->GuildIDList[0], 12u); // rebuilt in ascending order
    EXPECT_EQ(Society->GuildIDList[1], 30u);
    EXPECT_EQ(GUI->Of("update ZKGUI.JQ_Society"),
              (std::vector<std::string>{"update ZKGUI.JQ_Society 0", "update ZKGUI.JQ_Society 200",
                                        "update ZKGUI.JQ_Society 400"}));
}

TEST_F(GuildModel, RanksAndTheirNames)
{
    Full();
    // Ranks outside 1 to 4 still get a name: -1 and 0 read as an ordinary member, and 9 reads as
    // rank 4.
    const std::pair<INT, const char*> Names[] = {{-1, "幫眾"}, {0, "幫眾"}, {1, "幫主"}, {2, "副幫主"},
                                                 {3, "參謀"},  {4, "文士"}, {9, "文士"}};
    for (const auto& [Rank, Name] : Names)
        EXPECT_EQ(Big5(Society->GetGuildRankName(static_cast<EGuildRank>(Rank))), Name) << Rank;
    EXPECT_EQ(Society->GetGuildMemberRankByRoleID(ELK), 3);
    EXPECT_EQ(Society->GetGuildMemberRankByRoleID(99), GUILD_RANK_None);
    // The own rank follows the own role even when it has no slot.
    Society->RoleGuild.Member[1].RoleID = 0;
    Society->UpdateGuildMemberRank(OWN, 2);
    EXPECT_EQ(Society->GetMyGuildRank(), GUILD_RANK_ViceLeader);
    // With its role ID cleared, slot 1 no longer matches the own role, so the change reaches the
    // own rank without a chat line.
    EXPECT_TRUE(GUI->Chat.empty());
    Society->UpdateGuildMemberRank(0, 2);
    EXPECT_STREQ(Society->GetGuildMemberName(FOX), "Fox");
    EXPECT_EQ(Society->GetGuildMemberName(99), nullptr);
}

TEST_F(GuildModel, DynamicFlags)
{
    FXQ_GADynamicFlag Flag{40000, 1, 2, 3};
    Society->SetGuildDynamicFlag(Flag); // new, in the guild plot's range
    EXPECT_EQ(Society->GetGuildDynamicFlagIndex(40000), 0);
    EXPECT_EQ(GUI->Of("update ZKGUI.VORN_Quest"),
              (std::vector<std::string>{"update ZKGUI.VORN_QuestBook 1", "update ZKGUI.VORN_QuestTrack 0"}));
    Clear();
    Flag.Value3 = 9;
    Society->SetGuildDynamicFlag(Flag); // overwritten in place
    EXPECT_EQ(Society->GetGuildDynamicFlag(40000)->Value3, 9u);
    EXPECT_TRUE(GUI->Saw("update ZKGUI.VORN_QuestBook 2"));
    // Flag 40000 sits in index 0, and these 29 IDs bring the count to 30, which leaves no free
    // index.
    for (WORD ID = 1; ID < 30; ID++)
        Society->SetGuildDynamicFlag({ID, 0, 0, 0});
    EXPECT_EQ(Society->GetEmptyGuildDynamicFlagIndex(), -1);
    Clear();
    Society->SetGuildDynamicFlag({500, 0, 0, 0}); // no free slot: nothing at all
    EXPECT_EQ(Society->GetGuildDynamicFlag(500), nullptr);
    EXPECT_TRUE(GUI->Log.empty());
    Society->ClearGuildDynamicFlag(40000);
    EXPECT_EQ(Society->GetEmptyGuildDynamicFlagIndex(), 0);
}

TEST_F(GuildModel, LevelTableAndDuelLimits)
{
    Society->RoleGuild.Level = 5;
    for (INT L : {0, 11})
        EXPECT_EQ(Society->GetGuildLevelInfo(L), nullptr) << L;
    ASSERT_NE(Society->GetGuildLevelInfo(10), nullptr);
    EXPECT_EQ(Society->GetGuildLevelInfo(10)->Reputation, 45000u);
    EXPECT_EQ(Society->GetGuildLevelInfo(1)->V3, 5000000u);
    Society->RoleGuild.Level = 0; // no guild: no row at all
    EXPECT_EQ(Society->GetGuildLevelInfo(3), nullptr);
    // The own level is still 0 here, yet limits come back, so they depend on the argument alone.
    // Levels below 5 and above 10 give 0.
    const std::pair<BYTE, BYTE> Duels[] = {{0, 0}, {4, 0}, {5, 3}, {9, 8}, {10, 10}, {11, 0}};
    for (const auto& [L, Limit] : Duels)
        EXPECT_EQ(Society->GetGuildDuelMaxCountByLevel(L), Limit) << INT(L);
}

TEST_F(GuildModel, RankingSortIsStableAndMayBeReversed)
{
    // Equal values keep their input order: guilds 2 and 5 share 3, guilds 1 and 3 share 5.
    // 0xFFFFFFFF must sort last, so the values compare as unsigned.
    JQ_GuildSort Rows[] = {{1, 5}, {2, 3}, {3, 5}, {4, 0xFFFFFFFF}, {5, 3}};
    Society->SortGuildInfoData(Rows, 5, 0);
    const DWORD Ascending[] = {2, 5, 1, 3, 4};
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(Rows[i].GuildID, Ascending[i]) << i;
    Society->SortGuildInfoData(Rows, 5, 1);
    // This is the exact reverse of the ascending result, ties included: 3 now precedes 1, and 5
    // precedes 2.
    const DWORD Descending[] = {4, 3, 1, 5, 2};
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(Rows[i].GuildID, Descending[i]) << i;
    Society->SortGuildInfoData(nullptr, 5, 0);
}

TEST_F(GuildModel, ApplicationsAndSalaryMultipliers)
{
    FJQ_ApplyMember Apply{};
    Apply.RoleID = 8;
    // Index 29 is the last one accepted. The write to 30 is dropped, so the count stays 1 and
    // reading 30 gives an empty entry.
    Society->SetApplyListData(29, Apply);
    Society->SetApplyListData(30, Apply);
    EXPECT_EQ(Society->GetApplyListNum(), 1);
    EXPECT_EQ(Society->GetGuildApplyDatum(29).RoleID, 8u);
    EXPECT_EQ(Society->GetGuildApplyDatum(30).RoleID, 0u);

    Society->SetSalaryDblData(7, 12, 3);
    Society->SetSalaryDblData(7, 0, 0); // zeros keep the stored values
    Society->SetSalaryDblData(8, 1, 1);
    EXPECT_EQ(Society->GetSalaryDblID(7), 12);
    EXPECT_EQ(Society->GetSalaryDblNum(7), 3);
    EXPECT_EQ(Society->GetSalaryDblID(8), 0);
    EXPECT_EQ(Society->GetSalaryDblNum(-1), 0);
}

TEST_F(GuildModel, SalaryHintAtFortyEightHours)
{
    struct FCase
    {
        DWORD Minutes;
        double Seconds; // online since the minutes arrived
        bool bTaken;
        bool bBox;
    };
    // The limit is 2,880 minutes, counting the time online since the report. 47 hours plus 3,599
    // seconds is one second short, and 3,600 seconds reaches it. A salary already taken suppresses
    // the box.
    const FCase Cases[] = {
        {48 * 60, 0, false, true},
        {47 * 60, 59 * 60 + 59, false, false},
        {47 * 60, 60 * 60, false, true},
        {48 * 60, 0, true, false},
    };
    for (const FCase& C : Cases)
    {
        appSetTestClock(1000.0);
        Society->SetSalaryOnLineTime();
        Society->SetThisMonthSalaryOnLineTime(C.Minutes);
        Society->SetMySalaryState(C.bTaken);
        // The check leaves this flag set even when no box appears, so it must be reset before the
        // next case.
        Society->SetbShowGetSalaryMsg(false);
        appSetTestClock(1000.0 + C.Seconds);
        Clear();
        Society->CheckShowMySalaryHint();
        EXPECT_EQ(GUI->Saw("queue 已可領取本週薪資 "), C.bBox) << C.Minutes << " " << C.Seconds;
        EXPECT_TRUE(Society->GetbShowGetSalaryMsg());
    }
}
} // namespace GuildModelTestLocal
