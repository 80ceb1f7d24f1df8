// The team family: invitations by the player's settings, member records
// with and without details, members leaving, the modes, items teammates got
// and gave, the teleport question and the payload slots' bounds.
#include "../combat/TeamFixture.h"

#include "data/ZKNetRcv.h"
#include "items/FZkItemMgr.h"
#include "net/NetCodes.h"
#include "net/NetRcvFamily.h"

#include <gtest/gtest.h>

namespace
{
using Calls = std::vector<FNetCall>;

// Rcv hands a packet to the team handler, and Member builds the records that several subs share.
// The tests read the outcome from the team data, the chat texts, the opened pages and the calls
// sent back to the server.
class TeamMisc : public TeamTest
{
protected:
    void Rcv(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Packet(ZKMSG_TeamMisc, Sub, Payload);
        Rcv_.RCV_TeamMisc(P);
    }
    // A member record: ID, name, details flag and, with details, the block.
    static std::string Member(DWORD ID, const std::string& Name, bool bDetails, WORD Level = 0)
    {
        // The flag byte tells the reader whether a block follows. Without details the record ends
        // here and Level is not used.
        std::string R = Le(ID, 4) + Named(Name) + char(bDetails ? 1 : 0);
        // The block is 29 bytes: two values of 4, four of 2 and a 13-byte tail.
        if (bDetails)
            R += Le(300, 4) + Le(400, 4) + Le(Level, 2) + Le(5, 2) + Le(60, 2) + Le(70, 2) +
                 std::string(13, 'L');
        return R;
    }
    FZKNetRcv Rcv_;
};

TEST_F(TeamMisc, InvitationsPassTheLevelBoundsAndTheConfirmSetting)
{
    AddOnline(81, "邀請人");
    Mgr->UserSetting.TeamConfirm = 1;
    Mgr->UserSetting.TeamLevelLowerBound = 20;
    Mgr->UserSetting.TeamLevelUpperBound = 40;
    // Both bounds are inclusive: with 20 to 40, levels 20 and 40 open the question, while 19 and
    // 41 are answered at once without one.
    const struct
    {
        WORD Level;
        bool bShown;
    } Cases[] = {{20, true}, {40, true}, {19, false}, {41, false}};
    for (const auto& C : Cases)
    {
        Clear();
        // A page left open by the previous case is forgotten, so that each case starts with none
        // open.
        GUI->OpenPages.clear();
        Rcv(3, Le(81, 4) + Le(C.Level, 2));
        EXPECT_EQ(GUI->Of("open ZKGUI.ZK_YNBox").size(), C.bShown ? 1u : 0u) << C.Level;
        EXPECT_EQ(Team(), C.bShown ? Calls{} : Calls{TeamCall(2, 2, 0, 1)}) << C.Level;
    }
    Clear();
    GUI->OpenPages.clear();
    // With the setting at 0, even level 30, which is inside the bounds, is answered without a
    // question. Sub 6 replies with command 4 where sub 3 replies with 2.
    Mgr->UserSetting.TeamConfirm = 0;
    Rcv(6, Le(81, 4) + Le(30, 2));
    EXPECT_EQ(Team(), (Calls{TeamCall(4, 2, 0, 1)}));
    EXPECT_TRUE(GUI->Of("open").empty());
}

TEST_F(TeamMisc, ARecordWithoutDetailsHasZerosAndTheNextFollowsItsFlag)
{
    // The first record has no block, so the second starts right after its flag byte. Level 45 and
    // 70 MP come out right only if the reader skips nothing there.
    Rcv(4, std::string(1, 2) + Member(91, "甲", false) + Member(92, "乙", true, 45));
    ASSERT_EQ(Fight().GetTeamMemberCount(), 2);
    EXPECT_EQ(Fight().GetTeamMemberCurHP(0), 0u);
    EXPECT_EQ(Fight().GetTeamMemberLv(0), 0);
    EXPECT_FALSE(Fight().IsTeamMemberOnline(0));
    EXPECT_EQ(Fight().GetTeamMemberID(1), 92u);
    EXPECT_EQ(Fight().GetTeamMemberLv(1), 45);
    EXPECT_EQ(Fight().GetTeamMemberMaxMP(1), 70);
    EXPECT_EQ(ChatTexts(), std::vector<std::string>{"隊伍成立"});
}

TEST_F(TeamMisc, ShortRecordsChangeNothing)
{
    Rcv(4, std::string(1, 1) + Member(91, "甲", false));
    Clear();
    // Two members are promised but the first record is already cut within its block. The team of
    // one from the earlier message must stay, and no text may appear.
    Rcv(4, std::string(1, 2) + Member(93, "丙", true).substr(0, 20));
    EXPECT_EQ(Fight().GetTeamMemberCount(), 1);
    EXPECT_EQ(Fight().GetTeamMemberID(0), 91u);
    EXPECT_TRUE(ChatTexts().empty());
}

TEST_F(TeamMisc, TheLeaderLeavingALoneMemberNamesNoNewLeader)
{
    Rcv(4, std::string(1, 2) + Member(91, "甲", true) + Member(92, "乙", true));
    Clear();
    // Sub 8 carries the leaver's ID, a count and the records of those who stay. With one member
    // left, only the departure is told.
    Rcv(8, Le(91, 4) + char(1) + Member(92, "乙", true));
    EXPECT_EQ(ChatTexts(), std::vector<std::string>{"甲 已脫離隊伍"});
    Rcv(4,
        std::string(1, 3) + Member(91, "甲", true) + Member(92, "乙", true) + Member(OWN_ID, "我自己", true));
    Clear();
    // Two members stay and the own record comes first, so the player is also told of becoming the
    // leader.
    Rcv(8, Le(91, 4) + char(2) + Member(OWN_ID, "我自己", true) + Member(92, "乙", true));
    EXPECT_EQ(ChatTexts(), (std::vector<std::string>{"甲 已脫離隊伍", "你成為新隊長"}));
    EXPECT_EQ(Fight().GetTeamMemberCount(), 2);
}

TEST_F(TeamMisc, TheModeIsStoredAndToldWhenKnown)
{
    // Mode 7 has no text but is stored all the same. Mode 3 has one, which goes to both the chat
    // and the HUD.
    Rcv(21, std::string(1, 7));
    EXPECT_EQ(Fight().GetTeamExpMode(), 7);
    EXPECT_TRUE(ChatTexts().empty());
    Rcv(21, std::string(1, 3));
    EXPECT_EQ(ChatTexts(), std::vector<std::string>{"隊伍目前採取經驗值武點均分模式，物品隨機給予模式"});
    EXPECT_EQ(GUI->Of("hud"),
              std::vector<std::string>{"hud 隊伍目前採取經驗值武點均分模式，物品隨機給予模式 3"});
}

TEST_F(TeamMisc, ATeleportFromTheWorkBotAsksForTheGatheringDevice)
{
    Rcv(4, std::string(1, 1) + Member(95, "戊", true));
    std::string Name = "WorkBot";
    // The name fills a fixed field of 14 bytes, so the rest is padded with zeros.
    Name.resize(14, '\0');
    Rcv(19, Le(95, 4) + Name);
    ASSERT_EQ(GUI->Of("open ZKGUI.ZK_YNBox").size(), 1u);
    // The question shows the device's name in place of the sender's literal "WorkBot".
    EXPECT_NE(GUI->Of("open ZKGUI.ZK_YNBox")[0].find("<戊>邀你共同傳至他的|<採集器>身旁"), std::string::npos);
}

TEST_F(TeamMisc, ATeammatesItemIsToldOnlyForAnotherMember)
{
    Rcv(4, std::string(1, 2) + Member(OWN_ID, "我自己", true) + Member(96, "己", true));
    Clear();
    // The player's own item and one from ID 97, who is not in the team, are both passed over.
    Rcv(18, Le(OWN_ID, 4) + Le(41001, 2));
    Rcv(18, Le(97, 4) + Le(41001, 2));
    EXPECT_TRUE(ChatTexts().empty());
}

TEST_F(TeamMisc, ThePayloadSlotsReadOnlyWhatTheMessageHolds)
{
    // The current scene is set to the same 4 that the message carries in its second field.
    Mgr->m_SceneNo = 4;
    Rcv(16, Le(96, 4) + Le(4, 2) + Le(120, 2) + Le(130, 2));
    EXPECT_EQ(Mgr->TeamSOS_X, 120);
    EXPECT_EQ(Mgr->TeamSOS_Y, 130);
    Rcv(16, Le(96, 4) + Le(4, 2) + Le(1, 2)); // short: nothing
    EXPECT_EQ(Mgr->TeamSOS_X, 120);
    Rcv(17, std::string(1, 2) + char(1) + Le(10, 2) + Le(20, 2)); // two entries promised, one sent
    FI_TeamerPosByServer Pos{};
    // The getter may still succeed with other data, so the test only rules out the 10 from the cut
    // message.
    EXPECT_FALSE(Mgr->GetTeamerPosByServer(0, Pos) && Pos.X == 10);
    Rcv(17, std::string(1, 1) + char(1) + Le(10, 2) + Le(20, 2));
    ASSERT_TRUE(Mgr->GetTeamerPosByServer(0, Pos));
    EXPECT_EQ(Pos.X, 10);
}

TEST_F(TeamMisc, TheSearchListsAreKeptWholeOrNotAtAll)
{
    // Each entry is an ID, a length and that many bytes. The second RoleID reads as 3 only if "ab"
    // was skipped by its length of 2.
    Rcv(24, Le(2, 2) + Le(1, 4) + Le(2, 2) + "ab" + Le(3, 4) + Le(4, 2) + "cd");
    ASSERT_EQ(Fight().TeamSearchList.Num(), 2);
    EXPECT_EQ(Fight().TeamSearchList(1).RoleID, 3u);
    // Three entries are promised and not even one is whole, so the earlier list of two stays.
    Rcv(24, Le(3, 2) + Le(1, 4));
    EXPECT_EQ(Fight().TeamSearchList.Num(), 2);
    Rcv(27, Le(1, 2) + Le(9, 4) + Le(1, 2) + "z");
    ASSERT_EQ(Fight().UnteamedList.Num(), 1);
    EXPECT_EQ(Fight().UnteamedList(0).First, 'z');
}
} // namespace

namespace
{
TEST_F(TeamMisc, ItemsGivenFillTheirBagSlotsAndPassOverOthers)
{
    // A slot's data is 20 bytes and starts with the item number, low byte first: 11 22 reads as
    // 0x2211.
    std::string Slot(20, '\0');
    Slot[0] = char(0x11), Slot[1] = char(0x22);
    // The data of slot 0 is not stored, but it must still be stepped over to reach the entry for
    // slot 3.
    Rcv(22, std::string(1, 2) + char(0) + Slot + char(3) + Slot); // slot 0 lies outside the bag
    const _ZK_RoleDataType& Own = *Mgr->GetMyRoleData();
    WORD Item3 = 0, Item1 = 0;
    // Slots count from 1 and the bag starts at byte 956, so slot 3 lies at 956 + 20 * 2 = 996. The
    // first slot must still be zero, which shows that slot 0 was not taken for it.
    std::memcpy(&Item3, Own.Bytes + 956 + 20 * 2, 2);
    std::memcpy(&Item1, Own.Bytes + 956, 2);
    EXPECT_EQ(Item3, 0x2211);
    EXPECT_EQ(Item1, 0);
    EXPECT_FALSE(GUI->Of("update ZKGUI.XQ_Item 2").empty());
}
} // namespace
