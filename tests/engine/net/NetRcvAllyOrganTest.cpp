// The alliance's messages: the list of all alliances in batches, a founded
// alliance, the bulletin, the invitation, the result texts and the entry
// point of the NPC's alliance pages.
#include "GuildAllyFixture.h"

#include <string>
#include <vector>

namespace NetRcvAllyOrganTestLocal
{
// Feeds raw payloads to the receive handler and checks what reaches the society manager, the
// recorded GUI calls and the recorded network calls. The static helpers build the bytes: an
// alliance record, a counted list of such records, and a one-guild list sent first when a later
// message has to find a guild's name. Stored alliances, chat lines and calls pile up from one
// message to the next, so the order of sends and clears within a test matters.
class AllyOrgan : public GuildAllyTest
{
protected:
    // The fixed tail gives flag version 3, score 50 and ValueE 9, three different numbers, so the
    // batch test can tell a field read at the wrong offset.
    static std::string Ally(WORD ID, const std::string& Name, BYTE Force = 1)
    {
        return Le(ID, 2) + char(Force) + Named(Name) + Le(3, 4) + Le(50, 2) + "\x09";
    }
    static std::string List(const std::vector<std::string>& Allies)
    {
        std::string Out = Le(Allies.size(), 2);
        for (const std::string& A : Allies)
            Out += A;
        return Out;
    }
    static std::string GuildList(WORD ID, const std::string& Name)
    {
        return Le(1, 2) + Le(ID, 2) + Named(Name) + Le(0, 2) + Le(0, 2) + std::string(3, '\0');
    }
    std::string NameOf(WORD AllyID) { return Big5(FString(Society().GetAllyName(AllyID))); }
};

TEST_F(AllyOrgan, BatchesFillTheArrivalListAndAreEachAcknowledged)
{
    Send(51, List({Ally(4, "天盟"), Ally(8, "地盟")}));
    Send(51, List({}));
    Send(51, List({Ally(2, "人盟")}));
    // The batches carry two, no and one alliances, so the count is 3 and the IDs stay in arrival
    // order, not sorted. The empty batch adds nothing but is still answered, hence three
    // acknowledgements.
    EXPECT_EQ(Society().AllyIDListNum, 3);
    EXPECT_EQ((std::vector<DWORD>(Society().AllyIDList, Society().AllyIDList + 3)),
              (std::vector<DWORD>{4, 8, 2}));
    const FXQ_AllyBriefDatum* Brief = Society().GetAllyBriefDatum(8);
    ASSERT_NE(Brief, nullptr);
    EXPECT_EQ((std::vector<DWORD>{Brief->ForceID, Brief->FlagVer, Brief->Score, Brief->ValueE}),
              (std::vector<DWORD>{1, 3, 50, 9}));
    EXPECT_EQ(Net->CallsTo("Send_AllyListAck").size(), 3u);
    // A count of 1,001 with one record behind it is refused whole: alliance 5 gets no name and the
    // acknowledgements stay at three.
    Send(51, Le(1001, 2) + Ally(5, "和盟"));
    EXPECT_EQ(NameOf(5), "");
    EXPECT_EQ(Net->CallsTo("Send_AllyListAck").size(), 3u);
}

TEST_F(AllyOrgan, TheArrivalListEndsAtItsLastPlaceButTheAlliancesAreStored)
{
    // Starts the list at index 1000, so alliance 4 takes that place and 8 finds none left.
    // Alliance 8 is then looked up by its ID, which does not depend on this list.
    Society().AllyIDListNum = 1000;
    Send(51, List({Ally(4, "天盟"), Ally(8, "地盟")}));
    EXPECT_EQ(Society().AllyIDList[1000], 4u);
    EXPECT_EQ(NameOf(8), "地盟");
}

TEST_F(AllyOrgan, AFoundedAllianceIsToldOnlyWithItsFounderAndAKnownGuild)
{
    Send(1, GuildList(6, "青龍"));
    GUI->Chat.clear();
    Send(52, Ally(4, "天盟") + std::string(1, '\0') + Named(""));
    EXPECT_EQ(NameOf(4), "天盟");
    EXPECT_EQ(Society().AllyIDList[1], 4u); // at the count of stored alliances
    EXPECT_EQ(GUI->Of("update ZKGUI.JQ_Society"), std::vector<std::string>{"update ZKGUI.JQ_Society 1300"});
    // Guild 99 was never listed, so the sentence has no guild name and the chat stays empty; guild
    // 6, listed at the start, supplies 青龍 below.
    Send(52, Ally(7, "地盟") + std::string(1, '\0') + Named("李逍遙") + Le(99, 2));
    EXPECT_TRUE(GUI->Chat.empty());
    Send(52, Ally(9, "人盟") + std::string(1, '\0') + Named("李逍遙") + Le(6, 2));
    EXPECT_EQ(GUI->Chat, std::vector<std::string>{"0 恭喜英明的李逍遙帶領青龍幫會，成功升格為人盟聯盟"});
    // The founder's guild missing: nothing is stored.
    Send(52, Ally(10, "和盟") + std::string(1, '\0') + Named("李逍遙"));
    EXPECT_EQ(NameOf(10), "");
}

TEST_F(AllyOrgan, AnEmptyBulletinLeavesTheBulletin)
{
    Send(61, Named("同盟大會"));
    Send(61, Named(""));
    EXPECT_EQ(Big5(FString(Society().GetRoleAllyDatum().Bulletin)), "同盟大會");
}

TEST_F(AllyOrgan, TheInvitationNamesTheInvitersAlliance)
{
    Send(1, GuildList(6, "青龍"));
    Send(51, List({Ally(4, "天盟")}));
    // The message holds nothing but role ID 3001. The alliance's name is reached from there
    // through the role's guild 6 and this relation to alliance 4.
    Society().SetGuildAllyRelation(6, 4);
    AddOnline(3001, "李逍遙");
    (*Mgr->m_FZkRoleMgr->GetZkOnlinePlayerHash()->Find(3001))->GuildID = 6;
    Send(57, Le(3001, 4));
    EXPECT_TRUE(GUI->Saw("open ZKGUI.ZK_YNBox 李逍遙邀請你加入「天盟」聯盟|15 "));
    Net->Calls.clear();
    Data().MsgBoxNo();
    EXPECT_EQ(Net->CallsTo("Send_AllyInviteReply"),
              (std::vector<FNetCall>{{"Send_AllyInviteReply", {0, 3001}}}));
}

TEST_F(AllyOrgan, ResultCodesShowTheirTextInTheirColourOrNothing)
{
    const FColor Red(255, 64, 64, 255);
    const struct
    {
        BYTE Sub;
        BYTE Code;
        const char* Hud;
    } Cases[] = {
        {56, 11, "hud 加入聯盟成功 3"},
        {56, 9, nullptr},
        {54, 6, "hud 需組隊2-3人 3"},
        {54, 7, "hud 需組隊2-3人 3"},
        {65, 1, "hud 繼位者須為幫主且滿30級 3"},
        {62, 3, "hud 你無此執行此功能的權限 3"},
        {59, 3, nullptr},
    };
    for (const auto& C : Cases)
    {
        GUI->Log.clear();
        GUI->HudColours.clear();
        Send(C.Sub, std::string(1, char(C.Code)));
        EXPECT_EQ(GUI->Of("hud"), C.Hud ? std::vector<std::string>{C.Hud} : std::vector<std::string>{})
            << int(C.Sub) << " " << int(C.Code);
        if (C.Hud)
        {
            EXPECT_EQ(GUI->HudColours.back(), Red) << int(C.Sub);
        }
    }
    GUI->Log.clear();
    Send(54, std::string(1, '\0'));
    EXPECT_EQ(GUI->Of("hud"), std::vector<std::string>{"hud 創立聯盟成功 3"});
    EXPECT_TRUE(GUI->Saw("open ZKGUI.ZK_MessageBox 創立聯盟成功：已從隊長身上扣除10萬金幣 "));
}

TEST_F(AllyOrgan, ThePermissionPageRefusesAllButTheLeader)
{
    Rcv.Rcv_Ally_OpenUI(34);
    EXPECT_EQ(GUI->Of("hud"), std::vector<std::string>{"hud 你無執行此功能的權限 3"});
    GUI->Log.clear();
    Rcv.Rcv_Ally_OpenUI(31);
    EXPECT_TRUE(GUI->Log.empty());
    // Names() covers both pages, so the refused page 34 and the silent page 31 send one
    // Send_EventClose apiece and nothing else.
    EXPECT_EQ(Net->Names(), (std::vector<std::string>{"Send_EventClose", "Send_EventClose"}));
}

TEST_F(AllyOrgan, TheWarehouseNeedsAnAlliance)
{
    Rcv.Rcv_Ally_OpenUI(28);
    EXPECT_EQ(GUI->Of("hud"), std::vector<std::string>{"hud 尚未具有聯盟成員身份，無法開啟 3"});
    EXPECT_EQ(GUI->HudColours.back(), FColor(255, 255, 0, 255));
    EXPECT_TRUE(Net->CallsTo("Send_GoldKeyCommand").empty());
}
} // namespace NetRcvAllyOrganTestLocal
