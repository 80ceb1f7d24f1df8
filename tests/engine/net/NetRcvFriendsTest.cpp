// The friend, enemy and blacklist messages of the communication family.
#include "ComuFixture.h"

#include <gtest/gtest.h>

namespace NetRcvFriendsTestLocal
{
// Friend messages go out as sub 3 of the communication family, enemy messages as sub 4 and the
// blacklist notice as sub 6, and the kind byte picks the case. List messages fill fixed records in
// the social data, later messages change those records by role ID, and the tests read them
// together with the chat lines, page updates and replies to the server. A page update is counted
// over the whole test unless the log is cleared.
class FriendsNet : public ComuTest
{
protected:
    void Friends(BYTE Kind, const std::string& Data) { Comu(3, Kind, Data); }
    void Enemies(BYTE Kind, const std::string& Data) { Comu(4, Kind, Data); }
    // A friend-list entry: ID, relation code, name, status, status value.
    static std::string FriendEntry(DWORD ID, BYTE Relation, const std::string& Name, BYTE Status = 1,
                                   WORD Value = 0)
    {
        return Le(ID, 4) + char(Relation) + Named(Name) + char(Status) + Le(Value, 2);
    }
    // An enemy entry has no relation byte, unlike a friend's; the status byte and its word are
    // fixed, as no test here looks at them.
    static std::string EnemyEntry(DWORD ID, const std::string& Name)
    {
        return Le(ID, 4) + Named(Name) + char(1) + Le(2, 2);
    }
};

TEST_F(FriendsNet, AnInvitationIsAskedOrRefusedAtOnceByTheSetting)
{
    AddOnline(3001, "李逍遙");
    Mgr->UserSetting.FriendConfirm = 1;
    Friends(2, Le(3001, 4));
    EXPECT_TRUE(GUI->Saw("open ZKGUI.ZK_YNBox 李逍遙邀請您加入好友|15 "));
    // Yes and No are both run on the one box, which gives the replies 1 and 0. The third reply, 0,
    // comes from the setting alone, without a box.
    Data().MsgBoxYes();
    Data().MsgBoxNo();
    Mgr->UserSetting.FriendConfirm = 0;
    GUI->Log.clear();
    Friends(2, Le(3001, 4));
    EXPECT_TRUE(GUI->Of("open").empty());
    EXPECT_EQ(Net->CallsTo("Send_FriendInviteReply"),
              (std::vector<FNetCall>{{"Send_FriendInviteReply", {1}},
                                     {"Send_FriendInviteReply", {0}},
                                     {"Send_FriendInviteReply", {0}}}));
}

TEST_F(FriendsNet, ResultCodesAndTheWaitLine)
{
    Friends(1, std::string(1, char(4)));
    Friends(1, std::string(1, char(17)));
    Friends(1, std::string(1, char(18))); // none
    Friends(3, "");
    EXPECT_EQ(ChatTexts(),
              (std::vector<std::string>{"對方拒絕加入好友", "忙碌中，無法加好友", "邀請好友中..."}));
}

TEST_F(FriendsNet, TheListFillsRecordsKeepsOldNamesAndFlagsForBadCodes)
{
    // The second list names the same IDs in the same order, so it shows what an update keeps of a
    // filled record.
    Friends(8, std::string(1, char(2)) + FriendEntry(11, 2, "甲") + FriendEntry(12, 3, "乙", 0, 9));
    Friends(8, std::string(1, char(2)) + FriendEntry(11, 4, "") + FriendEntry(12, 1, "丙"));
    EXPECT_EQ(Soc().FriendNum, 2);
    const FXQ_FriendDatum& First = Soc().FriendList[0];
    EXPECT_EQ(Big5(First.Name), "甲");                     // name length 0 keeps it
    // The two flags are folded into one number: code 2 gives 1 and 0, read as 10, and code 1 gives
    // 0 and 1, read as 1.
    EXPECT_EQ(First.Relation1 * 10 + First.Relation2, 10); // code 4 keeps code 2's flags
    EXPECT_EQ(Big5(Soc().FriendList[1].Name), "丙");
    EXPECT_EQ(Soc().FriendList[1].Relation1 * 10 + Soc().FriendList[1].Relation2, 1);
    EXPECT_EQ(GUI->Of("update ZKGUI.JQ_SOCIETY 900").size(), 2u);
}

TEST_F(FriendsNet, AnEmptyListClearsAndStillRefreshes)
{
    Friends(8, std::string(1, char(1)) + FriendEntry(11, 0, "甲"));
    Friends(8, std::string(1, char(0)));
    EXPECT_EQ(Soc().FriendList[0].RoleID, 0u);
    // Relation1 is 1 even in a cleared record, so an empty slot is told by its RoleID of 0.
    EXPECT_EQ(Soc().FriendList[0].Relation1, 1);
    EXPECT_EQ(GUI->Of("update ZKGUI.JQ_SOCIETY 900").size(), 2u);
}

TEST_F(FriendsNet, AListKeepsAtMost100AndOnlyTheEntriesThePayloadHolds)
{
    // The IDs run from 100 to 200. The hundredth entry, 199, is still kept, and 200 is left out.
    std::string List(1, char(101));
    for (int i = 0; i < 101; i++)
        List += FriendEntry(100 + i, 0, "");
    Friends(8, List);
    EXPECT_EQ(Soc().FriendNum, 100);
    EXPECT_TRUE(Soc().IsMyFriend(199));
    EXPECT_FALSE(Soc().IsMyFriend(200));
    // The second entry lacks its last byte and the announced third is missing. The message is not
    // dropped as a whole: the one complete entry counts.
    const std::string Cut = FriendEntry(7, 0, "甲");
    Friends(8, std::string(1, char(3)) + FriendEntry(5, 0, "A") + Cut.substr(0, Cut.size() - 1));
    EXPECT_EQ(Soc().FriendNum, 1);
}

TEST_F(FriendsNet, ANewFriendWhoIsAnEnemyAndBlockedShowsThreeLines)
{
    AddOnline(3001, "李逍遙");
    Soc().EnemyNum = 1;
    // The role has a different name in each list, which shows where each line takes its name from:
    // the online data, the enemy list or the blacklist.
    Soc().EnemyList[0] = {3001, appBig5ToString("仇家"), 0, 0};
    Soc().BlackNum = 1;
    Soc().BlackList[0] = {3001, appBig5ToString("黑名")};
    Friends(4, Le(OWN_ID, 4) + Le(3001, 4));
    EXPECT_EQ(ChatTexts(), (std::vector<std::string>{
                               "李逍遙 成功加入好友。",
                               "您與仇家成為了好友，但該名玩家為您的仇人之一喔！",
                               "您與黑名成為了好友，但該名玩家已被您設為封鎖，欲交流前請記得移除封鎖！",
                           }));
    EXPECT_EQ(Net->CallsTo("Send_FriendAdded").size(), 1u);
}

TEST_F(FriendsNet, FriendsComeAndGoAndChangeState)
{
    Friends(8, std::string(1, char(1)) + FriendEntry(11, 0, "甲", 0));
    Friends(9, Le(11, 4) + char(1) + Le(3, 2));
    EXPECT_EQ(Soc().FriendList[0].StatusValue, 3);
    Friends(9, Le(11, 4) + char(2) + Le(3, 2));
    Friends(9, Le(99, 4) + char(1) + Le(3, 2)); // not a friend
    // The own ID comes second here, while the message for a new friend above carries it first.
    Friends(5, Le(11, 4) + Le(OWN_ID, 4));
    EXPECT_EQ(ChatTexts(),
              (std::vector<std::string>{"好友 甲  上線", "好友 甲  下線", "甲 成功由好友名單刪除"}));
    EXPECT_EQ(Soc().FriendList[0].Status, 0);
    // Five messages were sent and four refreshed the page, so one of them changed nothing worth
    // showing.
    EXPECT_EQ(GUI->Of("update ZKGUI.JQ_SOCIETY 900").size(), 4u);
    Friends(10, Le(OWN_ID, 4) + char(6) + Le(0, 2));
    // Messages for ID 11 still reach slot 0 after the deletion message; the own ID in the line
    // above goes to MyFriendStatus, not to a record.
    Friends(10, Le(11, 4) + char(5) + Le(8, 2));
    EXPECT_EQ(Data().MyFriendStatus, 6);
    EXPECT_EQ(Soc().FriendList[0].Status, 5);
    Friends(15, std::string(1, char(1)) + Le(11, 4) + Le(52, 2) + char(3));
    EXPECT_EQ(Soc().FriendList[0].Level, 52);
    EXPECT_EQ(Soc().FriendList[0].WeaponKind, 3);
}

TEST_F(FriendsNet, EnemiesAreListedCappedAndRemovedInPlace)
{
    // One entry more than the 50 that are kept. The first has no name, to show the text that
    // replaces it.
    std::string List(1, char(51));
    for (int i = 0; i < 51; i++)
        List += EnemyEntry(500 + i, i ? "仇" : "");
    Enemies(3, List);
    EXPECT_EQ(Soc().EnemyNum, 50);
    EXPECT_EQ(Big5(Soc().EnemyList[0].Name), "角色不存在");
    // A new list replaces the old one: the single removal that follows brings the count from 1 to
    // 0, not from 50 to 49.
    Enemies(3, std::string(1, char(1)) + EnemyEntry(77, "甲"));
    Enemies(2, Le(77, 4));
    EXPECT_EQ(Soc().EnemyNum, 0);
    EXPECT_EQ(Soc().EnemyList[0].RoleID, 0u);
    EXPECT_EQ(ChatTexts(), std::vector<std::string>{"甲由仇人名單刪除成功"});
    EXPECT_EQ(GUI->Of("update ZKGUI.JQ_SOCIETY 1200").size(), 3u);
}

TEST_F(FriendsNet, EnemyResultsGoToChatHudOrTheMessageBox)
{
    // The codes are spread over three places, and the exact chat and latest lists show that no
    // code is told in two of them.
    for (int Code : {1, 6, 8, 12, 20})
        Enemies(1, std::string(1, char(Code)));
    EXPECT_EQ(ChatTexts(), std::vector<std::string>{"無此角色"});
    EXPECT_EQ(GUI->Of("latest"), std::vector<std::string>{"latest 對方已下線 4"});
    EXPECT_TRUE(GUI->Saw("open ZKGUI.ZK_MessageBox 對方拒絕！ "));
}

TEST_F(FriendsNet, TheBlacklistNoticeShowsOnlyANameThatFits)
{
    Comu(6, 1, Named("阿飛"));
    // A name of 32 bytes does not fit, and the line is then shown without it, not dropped.
    Comu(6, 1, std::string(1, char(32)) + std::string(32, 'x'));
    EXPECT_EQ(ChatTexts(), (std::vector<std::string>{"阿飛拒聽您的訊息", "拒聽您的訊息"}));
}
} // namespace NetRcvFriendsTestLocal
