// The team in the fight manager: the player's requests, the server's
// questions with their boxes and automatic answers, the members' data and
// the getters' answers outside the six places.
#include "TeamFixture.h"

#include "ui/FZkGUIDataMgr.h"

#include <gtest/gtest.h>

namespace
{
using Calls = std::vector<FNetCall>;
// Start of the log entry for a question box. The entry continues with the box's text, so the tests
// compare this prefix plus the expected wording.
const char* const YNBox = "open ZKGUI.ZK_YNBox";

TEST_F(TeamTest, ARequestWaitsForTheAnswerOrTenSeconds)
{
    // Sets the waiting state by hand. Both kinds of request must then send nothing and each add
    // the same chat line.
    Fight().SetTeamRequesting(true);
    Fight().TeamRequestOther(55);
    Fight().JoinRequestOther(55);
    EXPECT_TRUE(Team().empty());
    EXPECT_EQ(ChatTexts(), (std::vector<std::string>(2, "正在等待組隊回應中，無法再邀請其他玩家組隊。")));
    EXPECT_EQ(GUI->ChatCalls[0].Kind, 9);
    // One tick of 10.5 seconds passes the limit and ends the wait. The two requests after it both
    // go out, so sending one does not by itself start a new wait.
    Fight().Tick(10.5f);
    Fight().TeamRequestOther(55);
    Fight().JoinRequestOther(56);
    EXPECT_EQ(Team(), (Calls{TeamCall(1, 55, 0, 1), TeamCall(3, 56, 0, 1)}));
}

TEST_F(TeamTest, LeaderCommandsNameAMemberInsideTheTeam)
{
    Add(11, "甲");
    Add(12, "乙");
    // With two members the valid positions are 0 and 1, so 2 is the first one outside. The search
    // request takes a role ID instead, and there 0 is the refused value.
    Fight().UninviteTeamMember(2);
    Fight().PromoteToLeader(-1);
    Fight().JoinRequestOtherBySearch(0);
    EXPECT_TRUE(Team().empty());
    // Positions go in and role IDs go out: position 1 is sent as 12 and position 0 as 11.
    Fight().UninviteTeamMember(1);
    Fight().PromoteToLeader(0);
    Fight().JoinRequestOtherBySearch(77);
    Fight().LeaveTeam();
    EXPECT_EQ(Team(), (Calls{TeamCall(9, 12, 1, 1), TeamCall(10, 11, 0, 1), TeamCall(18, 77, 0, 0),
                             TeamCall(5, 0, 0, 1)}));
}

TEST_F(TeamTest, AnInvitationAsksOnlyForARoleOnlineAndIsRefusedWhenNoBoxCanOpen)
{
    // Role 99 is not online yet, so there is no name to put in the question. The request is
    // dropped without a box and without an answer to the server.
    Fight().TeamRequest(99);
    EXPECT_TRUE(GUI->Of(YNBox).empty());
    EXPECT_TRUE(Team().empty());

    AddOnline(99, "阿福");
    Fight().TeamRequest(99);
    ASSERT_EQ(GUI->Of(YNBox).size(), 1u);
    EXPECT_EQ(GUI->Of(YNBox)[0], std::string(YNBox) + " 阿福邀請您組隊練功，你是否要答應他的組隊邀請？|10 ");
    Data().MsgBoxYes();
    EXPECT_EQ(Team(), (Calls{TeamCall(2, 1, 0, 1)}));

    Clear();
    // With the box page listed as already open, the question cannot be shown. The join request is
    // then answered at once with 2, where the Yes button above answered the invitation with 1.
    GUI->OpenPages.push_back("ZKGUI.ZK_YNBox");
    Fight().JoinRequest(99);
    EXPECT_EQ(Team(), (Calls{TeamCall(4, 2, 0, 1)}));
}

TEST_F(TeamTest, TheTeleportQuestionFollowsTheSceneAndTheMember)
{
    Add(21, "丙");
    FString Device = appBig5ToString("採集器");
    Fight().TeamTeleportAsk(21, Device);
    ASSERT_EQ(GUI->Of(YNBox).size(), 1u);
    EXPECT_EQ(GUI->Of(YNBox)[0], std::string(YNBox) + " <丙>邀你共同傳至他的|<採集器>身旁，是否同意？|10 ");
    Data().MsgBoxNo();
    EXPECT_EQ(Team(), (Calls{TeamCall(14, 21, 1, 1)}));

    Clear();
    FString Place = appBig5ToString("丁");
    // Role 99 is not in the team, so the answer goes out at once, carrying 0 in place of the
    // member's ID.
    Fight().TeamTeleportAsk(99, Place);
    EXPECT_EQ(Team(), (Calls{TeamCall(14, 0, 1, 1)})) << "no member";

    Clear();
    Scene.NoTeleport = 1;
    // Emptied so that a page left open by an earlier question cannot keep this box from opening.
    GUI->OpenPages.clear();
    Fight().TeamTeleportAsk(21, Place);
    EXPECT_EQ(GUI->Of(YNBox).size(), 1u) << "one ban byte alone lets it ask";
    EXPECT_EQ(GUI->Of(YNBox)[0], std::string(YNBox) + " <丙>邀你共同傳至|<丁>身旁，是否同意？|10 ");

    Clear();
    GUI->OpenPages.clear();
    // NoTeleport is still 1 from the step above, so both ban bytes are set now, and together they
    // suppress the box.
    Scene.NoTeleportIn = 1;
    Fight().TeamTeleportAsk(21, Place);
    EXPECT_TRUE(GUI->Of(YNBox).empty());
    ASSERT_EQ(Team().size(), 1u);
    // The third argument is the answer, and 1 is the same value the No button sent above.
    EXPECT_EQ(Team()[0].Args[2], FNetArg(1));
}

TEST_F(TeamTest, MembersOpenThePagesFirstAndRefreshThemAfter)
{
    Add(31, "一");
    EXPECT_EQ(GUI->Of("open ZKGUI.ZK_TeamMemberStatus").size(), 1u);
    EXPECT_EQ(GUI->Of("open ZKGUI.XQ_TeamMemberStatusArray").size(), 6u);
    Clear();
    Add(32, "二");
    EXPECT_EQ(GUI->Of("update ZKGUI.ZK_TeamMemberStatus"),
              (std::vector<std::string>{"update ZKGUI.ZK_TeamMemberStatus 2",
                                        "update ZKGUI.ZK_TeamMemberStatus 3"}));
    EXPECT_TRUE(GUI->Of("open").empty());

    // Seven more are added to the two already there. IDs 33 to 36 fill the six places, and 37 to
    // 39 are dropped, which is why 39 is not found below.
    for (DWORD ID = 33; ID < 40; ID++)
        Add(ID, std::string(80, 'x').c_str());
    EXPECT_EQ(Fight().GetTeamMemberCount(), 6) << "a seventh member is not written";
    // Place 5 holds ID 36 with its name of 80 letters. Add copies up to 127, so the cut to 63
    // happens in the fight manager.
    EXPECT_EQ(std::string(Fight().GetTeamMemberName(5)).size(), 63u) << "names are cut to their field";
    EXPECT_EQ(Fight().SearchTeammateIndex(39), -1);
}

TEST_F(TeamTest, GettersAnswerForTheOwnMemberAndOutsideThePlaces)
{
    Add(OWN_ID, "我自己");
    Add(41, "四", true, 33);
    _ZK_RoleDataType& Own = *Mgr->GetMyRoleData();
    const WORD OwnLevel = 57;
    // Add stored level 10 for the own member, so reading 57 shows that the getter goes to the role
    // record. The level lies at an odd offset, hence the memcpy instead of a WORD pointer.
    std::memcpy(Own.Bytes + 41, &OwnLevel, sizeof(OwnLevel));
    EXPECT_EQ(Fight().GetTeamMemberLv(0), 57) << "the own member's level is the own role's";
    EXPECT_EQ(Fight().GetTeamMemberLv(1), 33);
    EXPECT_EQ(Fight().GetTeamMemberStatus(0), &Fight().OwnStatus);
    // The answers outside places 0 to 5 differ by getter: all bits set for maximum HP, maximum MP
    // and current MP, but 0 for current HP. A name by position gives an empty text, while a name
    // by unknown ID gives null, so callers must check that one.
    EXPECT_EQ(Fight().GetTeamMemberMaxHP(6), 0xFFFFFFFFu);
    EXPECT_EQ(Fight().GetTeamMemberCurMP(-1), 0xFFFF);
    EXPECT_EQ(Fight().GetTeamMemberMaxMP(6), 0xFFFF);
    EXPECT_EQ(Fight().GetTeamMemberCurHP(6), 0u);
    EXPECT_EQ(Fight().GetTeamMemberStatus(6), nullptr);
    EXPECT_STREQ(Fight().GetTeamMemberName(-1), "");
    EXPECT_EQ(Fight().GetTeamMemberNameByID(99), nullptr);
}

TEST_F(TeamTest, OnlineMarksAndStatusesTouchOnlyMembers)
{
    Add(51, "五");
    Clear();
    // Role 52 is not a member, so neither call may refresh a page or write a chat line.
    Fight().NotifyPlayerOffline(52);
    Fight().AddTeamMemberStatus(52, 7);
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_TRUE(GUI->ChatCalls.empty());

    Fight().AddTeamMemberStatus(51, 7);
    EXPECT_EQ(GUI->Of("update ZKGUI.XQ_TeamMemberStatusArray0GUI 0").size(), 1u);
    Fight().NotifyPlayerOffline(51);
    EXPECT_FALSE(Fight().IsTeamMemberOnline(0));
    Fight().NotifyPlayerOnline(51);
    EXPECT_EQ(ChatTexts(), (std::vector<std::string>{"隊員 五 已下線", "隊員 五 已上線"}));
    EXPECT_TRUE(Fight().IsTeamMemberOnline(0));
}

TEST_F(TeamTest, FollowingNeedsASceneThatAllowsTeamsAndAMemberOnline)
{
    Add(61, "六", false);
    Scene.NoTeam = 1;
    // The scene is checked before the member: 61 is offline too, yet only the scene's message
    // appears.
    Fight().FollowTeamMember(0);
    EXPECT_EQ(GUI->Of("hud"), std::vector<std::string>{"hud 所在場景無法使用隊伍功能 3"});
    Scene.NoTeam = 0;
    Fight().FollowTeamMember(0);
    // Place 3 is empty and adds no line. The chat is not cleared in between, so the single line
    // below belongs to member 61.
    Fight().FollowTeamMember(3);
    EXPECT_EQ(ChatTexts(), std::vector<std::string>{"對方已下線"});
    EXPECT_FALSE(Fight().IsFollowingTeamMember());
}
} // namespace
