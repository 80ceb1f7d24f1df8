// The fate messages of the communication family.
#include "ComuFixture.h"

#include "roles/player/FZkPlayer.h"

#include <gtest/gtest.h>

namespace NetRcvFatesTestLocal
{
// Fate messages are built byte by byte and sent as sub 21 of the communication family, with the
// kind choosing the case. The tests then read the social data, the role card, the GUI log and the
// calls to the server. Several tests rely on state left by an earlier message, such as the
// requester's ID or the number of presents to go, so the order of their sends matters.
class FatesNet : public ComuTest
{
protected:
    void Fate(BYTE Kind, const std::string& Data) { Comu(21, Kind, Data); }
    // The layout is the ID in four bytes, the name, the points and a zero word of two bytes each,
    // a zero byte and the online byte. Le cuts a value to the given number of bytes, so these
    // widths must match what the receiver reads.
    static std::string Entry(DWORD ID, const std::string& Name, WORD Points, BYTE bOnline)
    {
        return Le(ID, 4) + Named(Name) + Le(Points, 2) + Le(0, 2) + char(0) + char(bOnline);
    }
    // Count is given apart from the entries so that a test can announce a number the payload does
    // not hold.
    void List(const std::vector<std::string>& Entries, BYTE Count)
    {
        std::string Data = std::string(1, char(9)) + char(Count);
        for (const std::string& E : Entries)
            Data += E;
        Fate(1, Data);
    }
    // Five entries are all the list takes. The IDs run from 10 to 14 and the points from 0 to 40,
    // so the last entry holds the highest points.
    void FullList()
    {
        std::vector<std::string> Five;
        for (int i = 0; i < 5; i++)
            Five.push_back(Entry(10 + i, "F" + std::to_string(i), 10 * i, 0));
        List(Five, 5);
    }
};

TEST_F(FatesNet, AListOfSixClearsAsAnEmptyOneDoes)
{
    FullList();
    EXPECT_EQ(Soc().FateNum, 5);
    EXPECT_EQ(Soc().GetMaxFate(), 40);
    // Six is more than the list can hold, so the count is refused and the list ends up empty; the
    // page is still refreshed, which makes the second update.
    List({}, 6);
    EXPECT_EQ(Soc().FateNum, 0);
    EXPECT_EQ(Soc().FateList[0].RoleID, 0u);
    EXPECT_EQ(GUI->Of("update ZKGUI.JQ_Society 1000").size(), 2u);
}

TEST_F(FatesNet, TheComboAsksOnlyWhenAFatedOneIsOnline)
{
    Soc().bFateComboPending = 1;
    List({Entry(10, "", 1, 0), Entry(11, "B", 1, 0)}, 2);
    EXPECT_EQ(ChatTexts(), std::vector<std::string>{"有緣人皆離線"});
    EXPECT_EQ(Big5(Soc().FateList[0].Name), "角色不存在");
    EXPECT_EQ(Soc().bFateComboPending, 0);
    // The first list used up the pending flag although nobody was online, so it has to be set
    // again.
    Soc().bFateComboPending = 1;
    List({Entry(10, "A", 1, 1)}, 1);
    EXPECT_EQ(Net->CallsTo("Send_FateCombo").size(), 1u);
    EXPECT_EQ(Soc().bFateComboPending, 0);
}

TEST_F(FatesNet, UpdatesAddRemoveAndSetPoints)
{
    FullList();
    Fate(2, std::string(1, char(1)) + Entry(99, "X", 1, 0)); // a full list takes no add
    EXPECT_EQ(Soc().FateNum, 5);
    Fate(2, std::string(1, char(2)) + Le(10, 4));
    EXPECT_EQ(Soc().FateNum, 4);
    EXPECT_EQ(Soc().FateList[0].RoleID, 11u);
    // The entries behind the removed one move up by one place and the last slot is cleared, so the
    // next add lands in slot 4.
    EXPECT_EQ(Soc().FateList[4].RoleID, 0u);
    Fate(2, std::string(1, char(1)) + Entry(99, "X", 1, 0));
    EXPECT_EQ(Soc().FateList[4].RoleID, 99u);
    Fate(2, std::string(1, char(3)) + Le(99, 4) + Le(500, 2));
    EXPECT_EQ(Soc().GetMaxFate(), 500);
    Fate(2, std::string(1, char(2)) + Le(12345, 4)); // not listed: only the refresh
    EXPECT_EQ(Soc().FateNum, 5);
    // FullList and the five updates each refresh the page, even the add that a full list refuses
    // and the removal of an unlisted ID.
    EXPECT_EQ(GUI->Of("update ZKGUI.JQ_Society 1000").size(), 6u);
}

TEST_F(FatesNet, AProposalFillsTheCardAndReopensThePage)
{
    AddOnline(3001, "阿朱");
    // The first two words are stored crosswise: 2 goes to Values[1] and 1 to Values[0]. The six
    // letters fill Looks, and the last word, 113, ends in LookItemIDs[13].
    const std::string Looks = Le(2, 2) + Le(1, 2) + Le(5, 2) + "abcdef" + Le(102, 2) + Le(104, 2) +
                              Le(105, 2) + Le(110, 2) + Le(113, 2);
    Fate(3, Le(3001, 4) + Looks);
    GUI->OpenPages.push_back("ZKGUI.JQ_FateInvite");
    // With the page already open, the same proposal must close it and open it afresh, so two equal
    // open lines are expected.
    Fate(3, Le(3001, 4) + Looks);
    const std::string Open = "open ZKGUI.JQ_FateInvite 阿朱有意願與你結緣|您是否要把握機會與他結緣?|15 1";
    EXPECT_EQ(GUI->Of("open"), (std::vector<std::string>{Open, Open}));
    EXPECT_TRUE(GUI->Saw("close ZKGUI.JQ_FateInvite"));
    const FZkRoleCard& Card = Mgr->m_FZkChatMgr->ShownCard;
    EXPECT_EQ(Card.Values[0], 1);
    EXPECT_EQ(Card.Values[1], 2);
    EXPECT_EQ(Card.Values[4], 5);
    EXPECT_EQ(Card.Looks[5], 'f');
    EXPECT_EQ(Card.LookItemIDs[13], 113);
    // The proposer's ID is kept in the same field as that of a role asking to cut a fate.
    EXPECT_EQ(Soc().FateCutRequesterID, 3001u);
}

TEST_F(FatesNet, TheGamesProposalNeedsTheRolesNameAndItsRefusalIsTold)
{
    const std::string Looks(26, '\0');
    AddOnline(3002, "阿朱"); // 3001 is not online: no name
    Fate(5, Le(3001, 4) + Le(7, 2) + Looks);
    EXPECT_TRUE(GUI->Of("open").empty());
    Fate(5, Le(3002, 4) + Le(7, 2) + Looks);
    ASSERT_EQ(GUI->Of("open").size(), 1u);
    // The last argument sets the two proposals apart: 0 for the game's, 1 for a role's.
    EXPECT_EQ(GUI->Of("open")[0].substr(GUI->Of("open")[0].size() - 2), " 0");
    EXPECT_EQ(std::string(Data().TransName), "阿朱");
    EXPECT_EQ(Soc().SystemFateEventID, 7);
    Fate(6, std::string(1, char(0)));
    EXPECT_EQ(Soc().SystemFateAnswered, 1);
    Fate(6, std::string(1, char(1)));
    EXPECT_EQ(GUI->Of("hud"), std::vector<std::string>{"hud 您與阿朱錯失了一次奇緣 3"});
    EXPECT_EQ(Soc().SystemFateRoleID, 0u);
}

TEST_F(FatesNet, CuttingAFateIsAskedAndAnsweredForTheRequester)
{
    AddOnline(3001, "阿朱");
    Fate(8, Le(3001, 4));
    EXPECT_EQ(GUI->Of("open").size(), 1u);
    Data().MsgBoxNo();
    EXPECT_EQ(Net->CallsTo("Send_DeleteFateReply"),
              (std::vector<FNetCall>{{"Send_DeleteFateReply", {1, 3001}}}));
    EXPECT_EQ(Soc().FateCutRequesterID, 0u);
    // Answering the box cleared the ID, and the refusal below needs it to find the name it shows.
    Soc().FateCutRequesterID = 3001;
    Fate(9, std::string(1, char(1)));
    Fate(10, Le(3001, 4) + Named("阿朱"));
    // An empty name gives no line, so three messages leave two chat lines.
    Fate(10, Le(3001, 4) + Named(""));
    EXPECT_EQ(ChatTexts(),
              (std::vector<std::string>{"阿朱拒絕與您切斷緣分", "您與阿朱的緣分已切斷，從此分道揚鑣!"}));
}

TEST_F(FatesNet, AContinuousPresentStopsWithoutAPresentInTheBag)
{
    AddOnline(3001, "阿朱");
    // A new player carries no items, so the search for another present must fail.
    FZkPlayer* Own = new FZkPlayer();
    Own->RoleID = OWN_ID;
    Mgr->m_FZkRoleMgr->AddPlayer(Own);
    Mgr->SetMyPlayer(Own);
    Soc().FatePresentCount = 3;
    Soc().FatePresentTarget = 3001;
    Fate(16, Le(3001, 4));
    // The count goes down for the present just taken, from 3 to 2, before the missing item ends
    // the run.
    EXPECT_EQ(Soc().FatePresentCount, 2);
    EXPECT_EQ(GUI->Of("hud"), std::vector<std::string>{"hud 物品不足，終止連續使用緣分小禮物 3"});
    EXPECT_TRUE(Net->CallsTo("Send_GiveFatePresent").empty());
    Soc().FatePresentCount = 0; // a single present: nothing continues
    Fate(16, Le(3001, 4));
    EXPECT_EQ(Soc().FatePresentCount, 0);
    EXPECT_EQ(GUI->Of("hud").size(), 1u);
    ASSERT_FALSE(GUI->ChatCalls.empty());
    EXPECT_EQ(GUI->ChatCalls[0].Text, "阿朱欣然接受您送的小禮物，彼此間的緣分因此而上升了");
}

TEST_F(FatesNet, MessagesAndSales)
{
    // Just one of these two codes puts a line in chat; the other expected line comes from the
    // sale.
    Fate(11, std::string(1, char(5)));
    Fate(11, std::string(1, char(7)));
    Fate(17, Le(1200, 4));
    EXPECT_EQ(ChatTexts(),
              (std::vector<std::string>{"打招呼的間隔時間要1小時", "成功販賣物品，獲得金幣1200"}));
}
} // namespace NetRcvFatesTestLocal
