// The events the server runs: the quest talk opened with its first sentence
// (the speaker coloured by who speaks, the count raised for a talk that asks
// for it), the pages an event asks for, the guild-creation answer, and the
// start and end of a server's event.
#include "EventDataWriters.h"
#include "EventScriptFixture.h"

#include "ui/FZkGUIDataMgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace ServerEventsTestLocal
{
const char QuestTalk[] = "ZKGUI.XQ_QuestTalk";
const char OwnName[] = "阿明";
constexpr DWORD TalkNo = 7;

// The colour code before a coloured line: ESC and the three characters.
FString Code(TCHAR R, TCHAR G, TCHAR B)
{
    // A colour part of 0 would be the character that ends a string, so the lowest value the cases
    // use is 1.
    return FString::Chr(27) + FString::Chr(R) + FString::Chr(G) + FString::Chr(B);
}
FString Wide(const char* Big5Text)
{
    return appBig5ToString(Big5Text);
}

// Calls the manager's RCV_ handlers directly, as if the server's message had just come in, and
// reads the outcome from the recorded pages, the net calls and the manager's fields.
class ServerEvents : public EventScriptRig
{
protected:
    void SetUp() override
    {
        EventScriptRig::SetUp();
        // sizeof counts the array with its closing zero, so the name arrives terminated. Were
        // OwnName a pointer, this would copy only as many bytes as a pointer has.
        std::memcpy(Mgr->GetMyRoleData()->Lobby.Name, OwnName, sizeof(OwnName));
    }
    // Talk 7 of the given sentences, opened by the event's talk row; the
    // row names the speakers of its parameters 11 to 15 by strings 81 to 85
    // (each given text), and sets parameter 6 when asked.
    void WriteTalk(const std::vector<std::pair<std::uint8_t, std::string>>& Lines,
                   const std::vector<std::string>& Speakers, bool bParam6 = false)
    {
        FScriptRow Talk{201, {{1, static_cast<INT>(TalkNo)}}};
        if (bParam6)
            Talk.Params.push_back({6, 2});
        ZkEventFiles::FTextFiles Texts;
        for (size_t i = 0; i < Speakers.size(); i++)
        {
            // The second speaker becomes parameter 12 with string 82. The parameters end at 15, so
            // Speakers may hold at most five names.
            Talk.Params.push_back({static_cast<INT>(11 + i), static_cast<INT>(81 + i)});
            Texts.AddString(static_cast<std::int32_t>(81 + i), Speakers[i]);
        }
        FEventScript Script;
        Script.Touch({{999}}, {Talk});
        Load(Script);
        Texts.AddTalk(TalkNo, Lines);
        Texts.Write(Folder());
        // The read must come after the write, so that the manager holds this talk's sentences and
        // speaker names when Start() opens it.
        Events->EventStr->Read_Str_File();
    }
    void Start(bool bByServer = true)
    {
        Events->RCV_Event_StartTalking(FEventScript::EventID, TalkNo, bByServer);
    }
    // The quest talk page's openings: (first parameter, second parameter).
    std::vector<std::string> TalkOpenings() const { return GUI->Of(std::string("open ") + QuestTalk); }
    // back() on an empty vector is undefined, so without an opening the answer is an empty string.
    FString FirstLine() const { return GUI->OpenedFirst.empty() ? FString() : GUI->OpenedFirst.back(); }
};

TEST_F(ServerEvents, TheFirstSentenceIsColouredByItsSpeaker)
{
    const char* Text = "年輕人，過來。";
    const FString Colon = FString::Chr(0xFF1A), Bar = TEXT("|");
    struct FCase
    {
        const char* What;
        std::uint8_t Kind;
        std::vector<std::string> Speakers;
        FString Expected;
    };
    // Kinds 3 to 7 stand for the row's speakers 1 to 5, the kind minus 2. Kind 4 is thus entry 2,
    // but when both entries carry the same name it takes the colour of entry 1: the colour goes by
    // the name, not by the kind.
    const FCase Cases[] = {
        {"the player (kind 0) in white",
         0,
         {},
         Code(255, 255, 255) + Wide(OwnName) + Colon + Bar + Wide(Text)},
        {"nobody named (kind 8) in red without the label", 8, {}, Code(255, 1, 1) + Bar + Wide(Text)},
        {"the row's first speaker (kind 3, entry 1)",
         3,
         {"老村長"},
         Code(255, 255, 1) + Wide("老村長") + Colon + Bar + Wide(Text)},
        {"a name twice: the first entry's colour",
         4,
         {"老村長", "老村長"},
         Code(255, 255, 1) + Wide("老村長") + Colon + Bar + Wide(Text)},
        {"the fifth speaker (kind 7, entry 5)",
         7,
         {"甲", "乙", "丙", "丁", "戊"},
         Code(255, 128, 192) + Wide("戊") + Colon + Bar + Wide(Text)},
        {"a choice sentence (kind 1) stays plain", 1, {}, Wide(Text)},
    };
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(C.What);
        // The recorder lives through all the cases; without the clearing, the check for exactly
        // one opening would fail from the second case on.
        GUI->Log.clear();
        GUI->OpenedFirst.clear();
        WriteTalk({{C.Kind, Text}, {2, "好。"}}, C.Speakers);
        Start();
        ASSERT_EQ(TalkOpenings().size(), 1u);
        EXPECT_EQ(FirstLine().GetCharArray(), C.Expected.GetCharArray());
        const std::string Open = TalkOpenings()[0];
        EXPECT_EQ(Open.substr(Open.size() - 2), " 2") << "the talk's two sentences";
    }
}

TEST_F(ServerEvents, ATalkWhoseRowAsksForItShowsItsCountRaisedBy1000)
{
    WriteTalk({{3, "一"}, {3, "二"}, {3, "三"}, {3, "四"}}, {"老村長"}, true);
    Start();
    ASSERT_EQ(TalkOpenings().size(), 1u);
    const std::string Open = TalkOpenings()[0];
    // Four sentences plus 1000 make 1004. The space in front is compared too, which rules out a
    // longer number that merely ends in these digits.
    EXPECT_EQ(Open.substr(Open.size() - 5), " 1004") << Open;
}

TEST_F(ServerEvents, ATalkNotFoundStillOpensThePageEmptyAndAnOpenPageIsClosedFirst)
{
    WriteTalk({{3, "一"}}, {"老村長"});
    // Plants the page as already open, which is what makes the close come before the open in the
    // log. The talk asked for next is number 8, while the file holds only 7.
    GUI->OpenPages.push_back(QuestTalk);
    Events->RCV_Event_StartTalking(FEventScript::EventID, TalkNo + 1, true);
    // The two spaces before the 0 enclose an empty first parameter: there is no first sentence,
    // and the count is 0.
    const std::vector<std::string> Expected = {std::string("close ") + QuestTalk,
                                               std::string("open ") + QuestTalk + "  0"};
    EXPECT_EQ(GUI->Log, Expected);
    EXPECT_EQ(Events->DialogEventID, FEventScript::EventID);
}

TEST_F(ServerEvents, TheTalkKeepsWhetherTheServerStartedIt)
{
    WriteTalk({{3, "一"}}, {"老村長"});
    Start(false);
    EXPECT_EQ(Mgr->m_FZkGUIDataMgr->bServerEventTalk, 0);
    // The same talk is started again on the same manager, so the flag must follow the latest
    // start.
    Start(true);
    EXPECT_EQ(Mgr->m_FZkGUIDataMgr->bServerEventTalk, 1);
}

TEST_F(ServerEvents, AnEventsPagesOpenByTypeAndKind)
{
    struct FCase
    {
        BYTE Type;
        WORD Kind;
        std::vector<std::string> Pages; // the GUI's log
        const char* Sent;               // the send slot asked, or null
        long long SentKind;
    };
    // For type 3 the kinds 4000, 4001 and 4004 open the map page on the client, each with its own
    // pair of parameters. 3999 and 4005 lie just outside that range and are asked of the server.
    const FCase Cases[] = {
        {1, 9, {}, "Send_TradeCommand", 0},
        {2, 17, {"open ZKGUI.XQ_SkillShop 17 "}, nullptr, 0},
        {3, 4000, {"open ZKGUI.VORN_SendMapGUI 0 0"}, nullptr, 0},
        {3, 4001, {"open ZKGUI.VORN_SendMapGUI 1 0"}, nullptr, 0},
        {3, 4004, {"open ZKGUI.VORN_SendMapGUI 0 3"}, nullptr, 0},
        {3, 4005, {}, "Send_EventOpenUI", 4005},
        {3, 3999, {}, "Send_EventOpenUI", 3999},
        {4, 4000, {}, nullptr, 0},
        {0, 1, {}, nullptr, 0},
    };
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(std::to_string(C.Type) + "/" + std::to_string(C.Kind));
        GUI->Log.clear();
        Net->Calls.clear();
        Mgr->m_FZkGUIDataMgr->PendingEventPageKind = 0;
        Events->RCV_Event_OpenUI(C.Type, C.Kind);
        EXPECT_EQ(GUI->Log, C.Pages);
        if (!C.Sent)
        {
            // Counts the calls of any name, so a case without a send slot must leave the net
            // untouched.
            EXPECT_EQ(Net->Calls.size(), 0u);
            continue;
        }
        const std::vector<FNetCall> Sent = Net->CallsTo(C.Sent);
        ASSERT_EQ(Sent.size(), 1u);
        if (C.Type == 1)
        {
            // Args[3] is read below; ASSERT leaves the test before an index past the end could be
            // used.
            ASSERT_GE(Sent[0].Args.size(), 4u);
            EXPECT_EQ(Sent[0].Args[0], FNetArg(2)) << "the bank's family";
            EXPECT_EQ(Sent[0].Args[1], FNetArg(1)) << "open";
            EXPECT_EQ(Sent[0].Args[3], FNetArg(0));
            continue;
        }
        EXPECT_EQ(Sent[0].Args[0], FNetArg(C.SentKind));
        // The kind is kept on the client as well as sent. It was set to 0 before the call, so a
        // value left by an earlier case cannot pass here.
        EXPECT_EQ(Mgr->m_FZkGUIDataMgr->PendingEventPageKind, static_cast<DWORD>(C.SentKind));
    }
}

TEST_F(ServerEvents, TheGuildCreationAnswerOpensItsPageOrAFailureBox)
{
    // A logged opening is the page followed by two parameters, and empty ones leave their spaces:
    // two at the end for the creation page, one after Failure. The answers 0 and 3 open nothing.
    const std::pair<BYTE, std::vector<std::string>> Cases[] = {
        {1, {"open ZKGUI.ZK_CreateOrganization  "}},
        {2, {"open ZKGUI.ZK_MessageBox Failure "}},
        {0, {}},
        {3, {}},
    };
    for (const auto& [Result, Pages] : Cases)
    {
        GUI->Log.clear();
        Events->RCV_Event_CanCreateOrg(Result);
        EXPECT_EQ(GUI->Log, Pages) << int(Result);
    }
}

TEST_F(ServerEvents, TheServersEndLeavesTheManagerIdle)
{
    Events->RCV_Event_EvtSetting();
    EXPECT_EQ(Events->bEventRunning, 1);
    // The fields get values other than 0 first, so that the zeros checked below can come only from
    // the ending. bEventRunning needs no planting, as RCV_Event_EvtSetting() has just set it.
    Events->bClientRunning = 1;
    Events->CurTouch = 3;
    Events->CurEventIndex = 2;
    Events->TalkMarker = 255;
    Events->ChainDepth = 4;
    Events->DialogEventID = 9;
    Events->RCV_Event_EvtEnding(2);
    EXPECT_EQ(Events->bEventRunning, 0);
    EXPECT_EQ(Events->bClientRunning, 0);
    EXPECT_EQ(Events->CurTouch, 0);
    EXPECT_EQ(Events->CurEventIndex, 0);
    EXPECT_EQ(Events->TalkMarker, 0);
    EXPECT_EQ(Events->ChainDepth, 0);
    EXPECT_EQ(Events->DialogEventID, 0u);
}
} // namespace ServerEventsTestLocal
