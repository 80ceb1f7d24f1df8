// The guild and alliance applications and brief pages: the pages and their
// values, the results of applying with the question that replaces an
// earlier application, the lists of applications, and the answers to
// agreeing or rejecting one; each with the packets cut short.
#include "GuildAllyFixture.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace NetRcvGuildApplyTestLocal
{
// The colours of the texts below: red for refusals, yellow for an application that was sent, white
// for a changed introduction.
const FColor Red(255, 64, 64, 255);
const FColor White(255, 255, 255, 255);
const FColor Yellow(255, 255, 0, 255);

class GuildApply : public GuildAllyTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the records are put into the society manager. The
        // result texts look up these names by ID, so 9 has to read 白虎 and alliance 4 Tigers.
        GuildAllyTest::SetUp();
        AddGuild(5, TEXT("青龍"));
        AddGuild(9, TEXT("白虎"));
        AddAlly(3, TEXT("Lions"));
        AddAlly(4, TEXT("Tigers"));
    }
    void AddGuild(WORD ID, const TCHAR* Name)
    {
        FXQ_GuildBriefDatum Datum{};
        // The 15 includes the terminator, which leaves 14 characters, the length that over-long
        // names are cut to in the tests below.
        appStrncpy(Datum.Name, Name, 15);
        Datum.bValid = 1;
        // A score the brief page never sends; the first test checks that it survives when the
        // page's values are stored in the same record.
        Datum.Score = 77;
        Society().SetGuildBriefDatum(ID, Datum);
    }
    void AddAlly(WORD ID, const TCHAR* Name)
    {
        FXQ_AllyBriefDatum Datum{};
        appStrncpy(Datum.Name, Name, 15);
        Datum.bValid = 1;
        Society().SetAllyBriefDatum(ID, Datum);
    }
    void Clear()
    {
        GUI->Log.clear();
        // Has to go together with the log: the tests read the first colour, which would otherwise
        // belong to an earlier text.
        GUI->HudColours.clear();
        Net->Calls.clear();
    }
    // The guild brief page: ID, page value 1, record value 1, introduction,
    // name, page values 3 and 2, record value 3, page value 4.
    static std::string GuildBrief(WORD ID, const std::string& Intro, const std::string& Name)
    {
        // Every value differs from the others, so two swapped fields are noticed. Page value 3 is
        // two bytes and comes before the four-byte page value 2, and the single bytes alternate
        // between the page and the guild's record.
        return Le(ID, 2) + "\x0B\x0C" + Named(Intro) + Named(Name) + Le(0x3333, 2) + Le(0x22222222, 4) +
               "\x0D\x0E";
    }
    // The alliance brief page: ID, values 1, 4, 3, 2, the guilds, the name
    // and value 5.
    static std::string AllyBrief(WORD ID, int Guilds, const std::string& Name = "Lions")
    {
        // The values are sent in the order 1, 4, 3, 2, and the number of guilds is the 14th byte:
        // 2 + 1 + 2 + 4 + 4 bytes come before it. The cut lengths used further down depend on
        // this.
        std::string Out =
            Le(ID, 2) + "\x01" + Le(0x4444, 2) + Le(0x33333333, 4) + Le(0x22222222, 4) + char(Guilds);
        for (int i = 0; i < Guilds; i++)
            Out += Le(100 + i, 2);
        return Out + Named(Name) + "\x05";
    }
    // An applicant of the guild list: role ID, name, A, B, C.
    static std::string Applicant(DWORD RoleID, const std::string& Name)
    {
        return Le(RoleID, 4) + Named(Name) + Le(0x0A0A, 2) + Le(0x0B0B, 2) + "\x0C";
    }
    // An applying guild of the alliance list: guild ID, C1-C3, name.
    static std::string ApplyingGuild(WORD GuildID, const std::string& Name)
    {
        return Le(GuildID, 2) + "\x01\x02\x03" + Named(Name);
    }
    // The count is a single byte. It is built by length because a literal "\0" would turn into an
    // empty string and send no count at all.
    static std::string Count(size_t N) { return std::string(1, char(N)); }
    std::string Text(const TCHAR* Field) { return Big5(FString(Field)); }
    // A result code of applying: what shows, and the requested and applied
    // IDs after it.
    struct FApplyCase
    {
        BYTE Code;
        std::vector<std::string> Log;
        // Read only when Log is not empty; for a code that shows nothing it is a filler.
        FColor Colour;
        WORD Requested, Applied;
    };
    // Sends each code with Asked requested and nothing applied to yet.
    void ExpectApplyResults(BYTE Sub, WORD FXqSocietyMgr::*Requested, WORD FXqSocietyMgr::*Applied,
                            WORD Asked, std::initializer_list<FApplyCase> Cases)
    {
        for (const FApplyCase& C : Cases)
        {
            Clear();
            // Both IDs are set anew for every code, because a result may clear or move them and
            // the next case must not start from that. Member pointers let the guild and the
            // alliance share this check.
            Society().*Requested = Asked;
            Society().*Applied = 0;
            Send(Sub, std::string(1, char(C.Code)));
            EXPECT_EQ(GUI->Log, C.Log) << int(C.Code);
            if (!C.Log.empty())
            {
                EXPECT_EQ(GUI->HudColours.front(), C.Colour) << int(C.Code);
            }
            EXPECT_EQ(Society().*Requested, C.Requested) << int(C.Code);
            EXPECT_EQ(Society().*Applied, C.Applied) << int(C.Code);
        }
    }
    // Runs Body with the society manager gone.
    template <class F> void WithoutSociety(F Body)
    {
        // The manager is only unhooked, not deleted, and is put back after Body, so the rest of
        // the test and the tear-down find it again. If Body threw, it would stay unhooked.
        FXqSocietyMgr* Kept = Mgr->m_FXqSocietyMgr;
        Mgr->m_FXqSocietyMgr = nullptr;
        Body();
        Mgr->m_FXqSocietyMgr = Kept;
    }
};

TEST_F(GuildApply, TheGuildBriefPageStoresItsValuesAndOpensModalOverTheSocietyPage)
{
    // One message feeds two places: the page's own fields and the record of guild 5. The name
    // sent, Azure, goes to the page alone.
    Send(31, GuildBrief(5, "We ride at dawn", "Azure"));
    FXqSocietyMgr& S = Society();
    EXPECT_EQ(Text(S.GuildBriefText), "We ride at dawn");
    EXPECT_EQ(Text(S.GuildBriefName), "Azure");
    EXPECT_EQ((std::vector<unsigned>{S.GuildBriefValue1, S.GuildBriefValue2, S.GuildBriefValue3,
                                     S.GuildBriefValue4}),
              (std::vector<unsigned>{0x0B, 0x22222222, 0x3333, 0x0E}));
    // The guild's own record keeps its name and score and takes its values.
    const FXQ_GuildBriefDatum* Record = S.GetGuildBriefDatum(5);
    // Stops here if the record is missing, since the lines below read through the pointer.
    ASSERT_NE(Record, nullptr);
    EXPECT_EQ(Text(Record->Name), "青龍");
    EXPECT_EQ(Record->Score, 77);
    EXPECT_EQ(Record->Value1, 0x0C);
    EXPECT_EQ(Record->Value3, 0x0D);
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{
                            "close ZKGUI.JQ_Guild_Brief", "open ZKGUI.JQ_Guild_Brief 5 ",
                            "modal ZKGUI.JQ_Society ZKGUI.JQ_Guild_Brief", "update ZKGUI.JQ_Guild_Brief 0"}));
}

TEST_F(GuildApply, TheGuildBriefClearsTheIntroductionKeepsAnUnsentNameAndCutsLongTexts)
{
    // Gives both texts a value first. The empty introduction then overwrites the old one, while an
    // empty name means that none was sent and the old one stays.
    Send(31, GuildBrief(5, "Old words", "Azure"));
    Send(31, GuildBrief(5, "", ""));
    EXPECT_EQ(Text(Society().GuildBriefText), "");
    EXPECT_EQ(Text(Society().GuildBriefName), "Azure");
    // 120 characters of introduction and a 20-byte name: the fields keep
    // 100 and 14, and the values after them are still read in place.
    Send(31, GuildBrief(9, std::string(120, 'x'), "ABCDEFGHIJKLMNOPQRST"));
    // Values 2 and 4 are sent after both texts. They come out right only if the 20 and 6 bytes
    // that were cut off are skipped as well.
    EXPECT_EQ(Text(Society().GuildBriefText), std::string(100, 'x'));
    EXPECT_EQ(Text(Society().GuildBriefName), "ABCDEFGHIJKLMN");
    EXPECT_EQ(Society().GuildBriefValue2, 0x22222222u);
    EXPECT_EQ(Society().GuildBriefValue4, 0x0E);
}

TEST_F(GuildApply, WhileEditingTheIntroductionOnlyTheEditPageIsRefreshed)
{
    // With this flag set the message is still stored in full, but the brief page is neither opened
    // nor made modal.
    Society().bGuildBriefModify = 1;
    Send(31, GuildBrief(5, "New words", "Azure"));
    EXPECT_EQ(GUI->Log, std::vector<std::string>{"update ZKGUI.JQ_Guild_ModifyBrief 0"});
    EXPECT_EQ(Text(Society().GuildBriefText), "New words");
}

TEST_F(GuildApply, AGuildBriefPastTheLastGuildOrCutShortChangesNothing)
{
    Send(31, GuildBrief(5, "Kept", "Azure"));
    Clear();
    const std::string Whole = GuildBrief(5, "Other", "Other");
    // Two guild IDs past the last one, a page without its last byte, and one of five bytes, which
    // ends before the introduction is complete. None may leave even its first value behind.
    for (const std::string& Payload :
         {GuildBrief(7001, "Other", "Other"), GuildBrief(65535, "Other", "Other"),
          Whole.substr(0, Whole.size() - 1), Whole.substr(0, 5)})
    {
        Send(31, Payload);
        EXPECT_EQ(Text(Society().GuildBriefText), "Kept") << Payload.size();
        EXPECT_EQ(Society().GuildBriefValue1, 0x0B);
        EXPECT_TRUE(GUI->Log.empty()) << GUI->Log.front();
    }
    // The number is the highest ID stored plus one, 9 + 1. An ID of 7001 that was let through
    // would have raised it.
    EXPECT_EQ(Society().GuildBriefNum, 10); // no record stored past guild 9
}

TEST_F(GuildApply, TheAllianceBriefListsItsGuildsOrKeepsOnlyItsFiguresForACountItCannotList)
{
    Send(38, AllyBrief(3, 2, "Pride"));
    FXqSocietyMgr& S = Society();
    EXPECT_EQ(S.AllyBriefGuildNum, 2);
    EXPECT_EQ(S.AllyBriefGuildID[0], 100);
    EXPECT_EQ(S.AllyBriefGuildID[1], 101);
    EXPECT_EQ(Text(S.AllyBriefName), "Pride");
    EXPECT_EQ(S.AllyBriefValue5, 5);
    EXPECT_EQ(GUI->Log, std::vector<std::string>{"open ZKGUI.JQ_Ally_Brief 3 "});

    // One guild more than the list can hold, and none at all. In both cases the figures before the
    // count are stored and so is the count, but the list and the name stay those of the earlier
    // page, and no page opens.
    for (int Guilds : {11, 0})
    {
        Clear();
        // Set to 0 first, because the earlier page left the same figures there and a missing store
        // would not be noticed.
        S.AllyBriefValue1 = S.AllyBriefValue2 = S.AllyBriefValue3 = S.AllyBriefValue4 = 0;
        Send(38, AllyBrief(4, Guilds, "Other"));
        EXPECT_EQ((std::vector<unsigned>{S.AllyBriefValue1, S.AllyBriefValue2, S.AllyBriefValue3,
                                         S.AllyBriefValue4, S.AllyBriefGuildNum}),
                  (std::vector<unsigned>{1, 0x22222222, 0x33333333, 0x4444, unsigned(Guilds)}));
        EXPECT_EQ(Text(S.AllyBriefName), "Pride") << Guilds;
        EXPECT_EQ(S.AllyBriefGuildID[0], 100);
        EXPECT_TRUE(GUI->Log.empty()) << Guilds;
    }
}

TEST_F(GuildApply, AnAllianceBriefWhoseGuildsDoNotFitChangesNothing)
{
    const std::string Whole = AllyBrief(3, 4);
    // 13 bytes end just before the count, 16 after the first of the four guild IDs, and the last
    // cut lacks only value 5. Unlike a count that cannot be listed, a short packet leaves even the
    // figures before the count unstored.
    for (size_t Cut : {size_t(13), size_t(16), Whole.size() - 1})
    {
        Send(38, Whole.substr(0, Cut));
        EXPECT_EQ(Society().AllyBriefGuildNum, 0) << Cut;
        EXPECT_EQ(Society().AllyBriefValue1, 0) << Cut;
    }
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(GuildApply, TheGuildApplicationResultMovesOrDropsTheRequest)
{
    // Code 0 moves the requested ID into the applied one; codes 1 and 2 drop the request; the
    // unknown code 7 changes nothing and shows nothing. Code 3 carries another guild's ID and has
    // its own tests below.
    ExpectApplyResults(
        32, &FXqSocietyMgr::RequestedGuildID, &FXqSocietyMgr::AppliedGuildID, 9,
        {
            {0, {"hud 成功申請加入白虎幫會，等候對方審核 3", "close ZKGUI.JQ_Guild_Brief"}, Yellow, 0, 9},
            {1, {"hud 已有幫會無法申請 3"}, Red, 0, 0},
            {2, {"hud 申請名額已滿 3"}, Red, 0, 0},
            {7, {}, Red, 9, 0},
        });
}

TEST_F(GuildApply, AnEarlierGuildApplicationIsReplacedThroughTheQuestionAndItsConfirmation)
{
    // Guild 9 is being asked for while an application to guild 5 is still open. The question names
    // both: the earlier guild by the ID in the message, the new one by the request.
    Society().RequestedGuildID = 9;
    Society().AppliedGuildID = 5;
    Send(32, "\x03" + Le(5, 2));
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{
                            "open ZKGUI.ZK_YNBox 已申請加入青龍幫會|若申請白虎幫會將取消先前申請 ",
                            "modal ZKGUI.JQ_Society ZKGUI.ZK_YNBox"}));
    // Yes sends only the cancellation. The new application has to wait for the server's answer, so
    // the requested ID must stay in place until then.
    Data().MsgBoxYes();
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Send_CancelApplyJoinGuild", {}}}));
    // The server confirms the cancellation: the application goes again.
    Clear();
    // Code 0 clears the applied guild and sends the application again with the requested ID, 9.
    // With code 1 nothing is sent.
    Send(34, std::string(1, '\0'));
    EXPECT_EQ(Society().AppliedGuildID, 0);
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Send_ApplyJoinGuild", {9}}}));
    Clear();
    Send(34, "\x01");
    EXPECT_TRUE(Net->Calls.empty());
}

TEST_F(GuildApply, AnEarlierApplicationToTheSameGuildAsksNothingButStillMakesTheBoxModal)
{
    // The earlier guild and the requested one are both 5, so there is nothing to replace and no
    // box opens, though the modal call is still made.
    Society().RequestedGuildID = 5;
    Send(32, "\x03" + Le(5, 2));
    EXPECT_EQ(GUI->Log, std::vector<std::string>{"modal ZKGUI.JQ_Society ZKGUI.ZK_YNBox"});
    // Without the earlier guild's ID nothing happens.
    Clear();
    Society().RequestedGuildID = 9;
    // Only one of the ID's two bytes is there, so not even the modal call is made.
    Send(32, "\x03\x05");
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(GuildApply, TheGuildApplicationListReplacesEveryRecordOrIsDroppedWhole)
{
    // Occupies the last of the 30 records, far past the two that are sent; the list must still
    // count 2 afterwards.
    Society().SetApplyListData(29, FJQ_ApplyMember{77, {}, 1, 1, 1});
    Send(33, Count(2) + Applicant(3001, "李逍遙") + Applicant(3002, "ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(Society().GetApplyListNum(), 2);
    const FJQ_ApplyMember First = Society().GetGuildApplyDatum(0);
    const FJQ_ApplyMember Second = Society().GetGuildApplyDatum(1);
    EXPECT_EQ(First.RoleID, 3001u);
    EXPECT_EQ(Text(First.Name), "李逍遙");
    EXPECT_EQ((std::vector<unsigned>{First.ValueA, First.ValueB, First.ValueC}),
              (std::vector<unsigned>{0x0A0A, 0x0B0B, 0x0C}));
    // The name is cut to 14 but all its 20 bytes are skipped, as the right ValueC after it shows.
    EXPECT_EQ(Text(Second.Name), "ABCDEFGHIJKLMN");
    EXPECT_EQ(Second.ValueC, 0x0C);
    EXPECT_EQ(GUI->Log, std::vector<std::string>{"update ZKGUI.JQ_Society 300"});

    // More than 30, or a list cut short, changes nothing.
    Clear();
    const std::string Cut = Count(2) + Applicant(3003, "A") + Applicant(3004, "B");
    // In both payloads the applicant 3003 is complete, yet record 0 keeps 3001: the count and the
    // whole length are checked before any record is replaced.
    for (const std::string& Payload : {Count(31) + Applicant(3003, "A"), Cut.substr(0, Cut.size() - 1)})
        Send(33, Payload);
    EXPECT_EQ(Society().GetGuildApplyDatum(0).RoleID, 3001u);
    EXPECT_TRUE(GUI->Log.empty());
    // An empty list clears every record and refreshes the page.
    Send(33, Count(0));
    EXPECT_EQ(Society().GetApplyListNum(), 0);
    EXPECT_EQ(GUI->Log, std::vector<std::string>{"update ZKGUI.JQ_Society 300"});
}

TEST_F(GuildApply, TheAllianceApplicationListReplacesEveryEntryOrIsDroppedWhole)
{
    Society().AllyApplyList[9].GuildID = 77;
    Send(39, Count(2) + ApplyingGuild(5, "青龍") + ApplyingGuild(9, "ABCDEFGHIJKLMNOPQRST"));
    // Points into the manager's own array and is not a copy, so the checks after the refused lists
    // see its present contents.
    const FXQ_AllyApplyDatum* List = Society().AllyApplyList;
    EXPECT_EQ(List[0].GuildID, 5);
    EXPECT_EQ(Text(List[0].GuildName), "青龍");
    EXPECT_EQ((std::vector<int>{List[0].Value[0], List[0].Value[1], List[0].Value[2]}),
              (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Text(List[1].GuildName), "ABCDEFGHIJKLMN");
    EXPECT_EQ(List[9].GuildID, 0);
    EXPECT_EQ(GUI->Log, std::vector<std::string>{"update ZKGUI.JQ_Society 1301"});

    Clear();
    const std::string Cut = Count(1) + ApplyingGuild(12, "Cut");
    // A count of 11 is one more than the ten entries; the other list lacks the last byte of its
    // only name.
    for (const std::string& Payload : {Count(11) + ApplyingGuild(12, "A"), Cut.substr(0, Cut.size() - 1)})
        Send(39, Payload);
    EXPECT_EQ(List[0].GuildID, 5);
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(GuildApply, TheAllianceApplicationResultMovesOrDropsTheRequest)
{
    // Code 0 moves the ID and codes 1 and 2 drop it, as for guilds, but 3 and 4 keep the request
    // while telling why it failed. The question about an earlier application is code 5 here, not
    // 3.
    ExpectApplyResults(
        40, &FXqSocietyMgr::RequestedAllyID, &FXqSocietyMgr::AppliedAllyID, 4,
        {
            {0, {"hud 成功申請加入Tigers聯盟，等候對方審核 3", "close ZKGUI.JQ_Ally_Brief"}, Yellow, 0, 4},
            {1, {"hud 已有聯盟無法申請 3"}, Red, 0, 0},
            {2, {"hud 申請名額已滿 3"}, Red, 0, 0},
            {3, {"hud 幫主或副幫主方可申請 3"}, Red, 4, 0},
            {4, {"hud 沒有幫會 3"}, Red, 4, 0},
            {6, {}, Red, 4, 0},
        });
}

TEST_F(GuildApply, AnEarlierAllianceApplicationIsReplacedThroughTheQuestionAndItsConfirmation)
{
    Society().RequestedAllyID = 4;
    Society().AppliedAllyID = 3;
    Send(40, "\x05" + Le(3, 2));
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{
                            "open ZKGUI.ZK_YNBox 已申請加入Lions聯盟|若申請Tigers聯盟將取消先前申請 ",
                            "modal ZKGUI.JQ_Society ZKGUI.ZK_YNBox"}));
    // No sends nothing and also leaves the question's action in place: the Yes after it still
    // sends the cancellation.
    Data().MsgBoxNo();
    EXPECT_TRUE(Net->Calls.empty());
    Data().MsgBoxYes();
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Send_CancelApplyJoinAlly", {}}}));
    Clear();
    Send(41, std::string(1, '\0'));
    EXPECT_EQ(Society().AppliedAllyID, 0);
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Send_ApplyJoinAlly", {4}}}));
}

TEST_F(GuildApply, AgreeAndRejectAnswersNameTheSelectedApplicationAndNoneWithoutASelection)
{
    Society().SetApplyListData(2, FJQ_ApplyMember{3001, {}, 0, 0, 0});
    appStrncpy(Society().RoleGuild.Apply[2].Name, TEXT("李逍遙"), 15);
    appStrncpy(Society().AllyApplyList[1].GuildName, TEXT("白虎"), 15);
    const struct
    {
        // 255 stands for no selection, and 10 is just past the last alliance entry and is treated
        // the same: the text then leaves out the name. A code's meaning depends on the sub id: 3
        // is "already in an alliance" for 42 but "not in the list" for 43.
        BYTE Sub, Code, GuildSelect, AllySelect;
        std::string Hud; // empty: nothing shown
    } Cases[] = {
        {35, 1, 2, 1, "hud 權限不足 3"},
        {35, 2, 2, 1, "hud 幫會人數已滿 3"},
        {35, 3, 2, 1, "hud 李逍遙已有幫會 3"},
        {35, 4, 2, 1, "hud 李逍遙不在申請名單內 3"},
        {35, 4, 255, 1, "hud 不在申請名單內 3"},
        {35, 0, 2, 1, ""},
        {36, 1, 2, 1, "hud 權限不足 3"},
        {42, 2, 2, 1, "hud 聯盟幫會數已滿 3"},
        {42, 3, 2, 1, "hud 白虎已有聯盟 3"},
        {42, 3, 2, 255, "hud 已有聯盟 3"},
        {42, 4, 2, 10, "hud 不在申請名單內 3"},
        {43, 1, 2, 1, "hud 權限不足 3"},
        {43, 2, 2, 1, ""},
        {43, 3, 2, 1, "hud 白虎不在申請名單內 3"},
        {43, 3, 2, 255, "hud 不在申請名單內 3"},
    };
    for (const auto& C : Cases)
    {
        Clear();
        Society().GuildApplySelect = C.GuildSelect;
        Society().AllyApplySelect = C.AllySelect;
        Send(C.Sub, std::string(1, char(C.Code)));
        EXPECT_EQ(GUI->Log, C.Hud.empty() ? std::vector<std::string>{} : std::vector<std::string>{C.Hud})
            << int(C.Sub) << " " << int(C.Code) << " " << int(C.GuildSelect) << " " << int(C.AllySelect);
        if (!C.Hud.empty())
        {
            EXPECT_EQ(GUI->HudColours.front(), Red) << int(C.Sub);
        }
        // None of these answers touches the selection, not even code 0 of sub 35. Only a completed
        // rejection clears it, which the next test covers.
        EXPECT_EQ(Society().GuildApplySelect, C.GuildSelect);
        EXPECT_EQ(Society().AllyApplySelect, C.AllySelect);
    }
}

TEST_F(GuildApply, ARejectionDoneClearsTheSelectionSilently)
{
    Society().GuildApplySelect = 2;
    Society().AllyApplySelect = 1;
    // Code 0 of sub 36 resets the guild selection and that of sub 43 the alliance one; both go to
    // 255.
    Send(36, std::string(1, '\0'));
    Send(43, std::string(1, '\0'));
    EXPECT_EQ(Society().GuildApplySelect, 255);
    EXPECT_EQ(Society().AllyApplySelect, 255);
    EXPECT_TRUE(GUI->Log.empty());
}

TEST_F(GuildApply, TheIntroductionChangeIsToldAndClosesItsPage)
{
    Send(37, std::string(1, '\0'));
    EXPECT_EQ(GUI->Log, (std::vector<std::string>{"hud 修改成功 3", "close ZKGUI.JQ_Guild_ModifyBrief"}));
    EXPECT_EQ(GUI->HudColours.front(), White);
    Clear();
    // A refused change is told but closes nothing, so the page stays open for another try.
    Send(37, "\x02");
    EXPECT_EQ(GUI->Log, std::vector<std::string>{"hud 簡介長度不符 3"});
    // It does not need the society manager.
    Clear();
    WithoutSociety([&] { Send(37, std::string(1, '\0')); });
    // The two lines are the text and the closing of the page, the same as with the manager
    // present.
    EXPECT_EQ(GUI->Log.size(), 2u);
}

TEST_F(GuildApply, WithoutTheSocietyManagerOrWithoutACodeNothingHappens)
{
    WithoutSociety(
        [&]
        {
            // Sub 37 is skipped because it works without the manager. The others get code 0 and an
            // ID, a payload on which several of them would act if the manager were there.
            for (BYTE Sub = 31; Sub <= 43; Sub++)
                if (Sub != 37)
                    Send(Sub, std::string(1, '\0') + Le(5, 2));
        });
    // Now the manager is back and it is the missing code that stops them, this time including sub
    // 37.
    for (BYTE Sub = 31; Sub <= 43; Sub++)
        Send(Sub, "");
    EXPECT_TRUE(GUI->Log.empty()) << GUI->Log.front();
    EXPECT_TRUE(Net->Calls.empty());
}
} // namespace NetRcvGuildApplyTestLocal
