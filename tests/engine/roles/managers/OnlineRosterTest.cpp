// The online roster: the first record of a role wins, names come from the
// records alone, and the changes of a role's guild, ranks, title and school
// reach its record and its player in sight; the own player's guild or
// alliance loss tells the server once.
#include "RoleMgrFixture.h"

#include "society/FXqSocietyMgr.h"

namespace OnlineRosterTestLocal
{
class OnlineRosterTest : public RoleMgrFixture
{
protected:
    // A record the roster takes over, as the login messages hand it.
    static _ZK_RoleOnlineData* Record(DWORD RoleID, const char* Name)
    {
        auto* R = new _ZK_RoleOnlineData{};
        R->RoleID = RoleID;
        std::strncpy(R->Name, Name, sizeof(R->Name) - 1);
        return R;
    }
    size_t Cleared() const { return Net->CallsTo("Send_GuildAllyCleared").size(); }
};

TEST_F(OnlineRosterTest, TheFirstRecordOfARoleWinsAndTheCallerKeepsTheRefusedOne)
{
    _ZK_RoleOnlineData* First = Record(7, "first");
    _ZK_RoleOnlineData* Second = Record(7, "second");
    EXPECT_TRUE(Roles->InsertOnline(First));
    EXPECT_FALSE(Roles->InsertOnline(Second));
    delete Second;
    EXPECT_STREQ(Roles->GetNamebyRoleID(7), "first");
    EXPECT_TRUE(Roles->IsPlayerOnline(7));

    EXPECT_FALSE(Roles->RemoveOnline(7));
    EXPECT_FALSE(Roles->IsPlayerOnline(7));
    EXPECT_STREQ(Roles->GetNamebyRoleID(7), "");
    // Listed again after its removal.
    EXPECT_TRUE(Roles->InsertOnline(Record(7, "again")));
    Roles->RemoveAllOnline();
    EXPECT_EQ(Roles->GetZkOnlinePlayerHash()->Num(), 0);
}

TEST_F(OnlineRosterTest, APlayerInSightIsNotOnlineWithoutItsRecord)
{
    EnterOwn();
    ASSERT_NE(Insert(42), nullptr);
    EXPECT_FALSE(Roles->IsPlayerOnline(42));
    EXPECT_STREQ(Roles->GetNamebyRoleID(42), "");
}

TEST_F(OnlineRosterTest, RoleIDByNameMatchesWholeNamesInListOrder)
{
    AddOnline(5, "柳青");
    AddOnline(6, "柳青風");
    AddOnline(8, "柳青風");
    EXPECT_EQ(Roles->GetRoleIDbyName(*appBig5ToString("柳青風")), 6u);
    EXPECT_EQ(Roles->GetRoleIDbyName(*appBig5ToString("柳")), 0u);
    EXPECT_EQ(Roles->GetRoleIDbyName(nullptr), 0u);
}

TEST_F(OnlineRosterTest, TheClearanceNoticeGoesOutOnceForTheOwnPlayerOnly)
{
    // No society data: every guild is without an alliance, so any guild
    // change of the own player drops its alliance.
    struct
    {
        const char* What;
        DWORD RoleID;
        bool bInSight;
        WORD Guild;
        size_t Notices;
    } Cases[] = {
        {"own player joins a guild", 1, true, 12, 1},
        {"own player leaves its guild", 1, true, 0, 1},
        {"another player", 42, true, 0, 0},
        {"a role out of sight", 43, false, 0, 0},
    };
    EnterOwn(1);
    ASSERT_NE(Insert(42), nullptr);
    for (DWORD ID : {1u, 42u, 43u})
        AddOnline(ID, "");
    for (const auto& C : Cases)
    {
        Net->Calls.clear();
        Roles->SetOnlinePlayerGuildID(C.RoleID, C.Guild);
        EXPECT_EQ(Cleared(), C.Notices) << C.What;
        EXPECT_EQ(Roles->GetZkOnlinePlayerHash()->FindRef(C.RoleID)->GuildID, C.Guild) << C.What;
    }
    // Without a record nothing happens, not even for a player in sight.
    Net->Calls.clear();
    delete Roles->GetZkOnlinePlayerHash()->FindRef(1);
    Roles->GetZkOnlinePlayerHash()->Remove(1);
    Roles->SetOnlinePlayerGuildID(1, 30);
    EXPECT_EQ(Cleared(), 0u);
    EXPECT_EQ(Mgr->GetMyPlayer()->GuildID, 0);
}

TEST_F(OnlineRosterTest, GuildLossAndRankChangesDropTheTitle)
{
    EnterOwn(1);
    FZkPlayer* Player = Insert(42);
    ASSERT_NE(Player, nullptr);
    _ZK_RoleOnlineData* R = AddOnline(42, "");
    Roles->SetOnlinePlayerTitle(42, "俠客");
    EXPECT_EQ(FString(R->Title), appBig5ToString("俠客"));
    EXPECT_EQ(FString(Player->Title), appBig5ToString("俠客"));

    Roles->SetOnlinePlayerGuildRank(42, EGuildRank(3));
    EXPECT_EQ(R->GuildRank, 3);
    EXPECT_EQ(R->Title[0], 0);
    EXPECT_EQ(Player->Title[0], 0);

    R->GuildID = 12;
    Roles->SetOnlinePlayerTitle(42, "俠客");
    Roles->SetOnlinePlayerGuildID(42, 0);
    EXPECT_EQ(R->GuildRank, 0);
    EXPECT_EQ(R->Title[0], 0);

    // A title longer than the record holds is cut to its ten characters.
    Roles->SetOnlinePlayerTitle(42, "一二三四五六七八九十百千");
    EXPECT_EQ(FString(R->Title), appBig5ToString("一二三四五六七八九十"));
    Roles->SetOnlinePlayerTitle(42, nullptr);
    EXPECT_EQ(FString(R->Title), appBig5ToString("一二三四五六七八九十"));
}

TEST_F(OnlineRosterTest, TheOwnSchoolNamesTheSectBossOnlyWhileItIsUnnamed)
{
    EnterOwn(1);
    AddOnline(1, "");
    Roles->SetOnlinePlayerParty(1, 3);
    EXPECT_EQ(Roles->GetZkOnlinePlayerHash()->FindRef(1)->School, 3);
    EXPECT_EQ(Mgr->GetMyPlayer()->School, 3);
    EXPECT_EQ(GUI->Of("update ZKGUI.JQ_Society").size(), 1u);

    Mgr->m_FXqSocietyMgr->RoleSectInfo.BossName[0] = 'B';
    Roles->SetOnlinePlayerParty(1, 4);
    EXPECT_EQ(GUI->Of("update ZKGUI.JQ_Society").size(), 1u);
    // Another role's school is no sect matter.
    AddOnline(42, "");
    Mgr->m_FXqSocietyMgr->RoleSectInfo.BossName[0] = 0;
    Roles->SetOnlinePlayerParty(42, 2);
    EXPECT_EQ(GUI->Of("update ZKGUI.JQ_Society").size(), 1u);
}

TEST_F(OnlineRosterTest, PostCardAndAllianceQueriesWithoutTheirRole)
{
    AddOnline(9, "");
    Roles->SetOnlinePlayerPostCard(9, 2);
    EXPECT_EQ(Roles->GetOnlinePlayerPostCard(9), 2);
    EXPECT_EQ(Roles->GetOnlinePlayerPostCard(10), 0);
    Roles->SetOnlinePlayerPostCard(10, 1); // no record: nothing
    EXPECT_FALSE(Roles->IsExistAllyPlayer(0));
}
} // namespace OnlineRosterTestLocal
