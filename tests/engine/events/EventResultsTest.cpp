// The result rows of a touch: which lists the client finishes itself, which
// it hands to the server, the chain to another touch and its depth, the
// talk it opens itself and the messages it shows.
#include "EventScriptFixture.h"
#include "EventDataWriters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace
{

// A message row: kind 3 (the client's), display mode, string ID.
FScriptRow Message(INT Mode, INT Kind = 3, INT StringID = 77)
{
    return {223, {{1, Kind}, {3, Mode}, {6, StringID}}};
}
// A talk row: dialogue number, and a further parameter the server acts on.
FScriptRow Talk(INT DialogNo, std::vector<std::pair<std::uint8_t, std::int32_t>> More = {})
{
    More.insert(More.begin(), {1, DialogNo});
    return {201, More};
}
const FScriptRows Always = {{999}};

class EventResults : public EventScriptRig
{
protected:
    // The event strings (Str1.dat over StrAll.dat): 77 the message, 78 a
    // speaker's name; and talk 7 (Talk1.dat, Talk2.dat): a line of speaker
    // kind 3 (the talk row's first name) and a last choice sentence.
    void WriteTexts()
    {
        ZkEventFiles::FTextFiles Texts;
        Texts.AddString(77, "村口告示");
        Texts.AddString(78, "老村長");
        Texts.AddTalk(7, {{3, "年輕人，過來。"}, {1, "好~^不要~^"}});
        Texts.Write(Folder());
        Events->EventStr->Read_Str_File();
    }
};

// Each row list, judged with all conditions true (its pass rows) or one
// false (its fail rows): what ResultProcess answers and leaves, and what the
// player sees.
TEST_F(EventResults, EachRowListEndsOnTheClientOrGoesToTheServer)
{
    WriteTexts();
    struct FCase
    {
        const char* Name;
        FScriptRows Pass, Fail;
        DWORD CondState;
        bool bUsable;
        INT Outcome; // -1: left as it was
        std::vector<std::string> Seen;
    };
    const std::string Hud = "hud 村口告示 5";
    const std::vector<FCase> Cases = {
        {"message, then end", {Message(6), {1}}, {}, 0, true, 0, {Hud}},
        {"end first: the message is never shown", {{1}, Message(6)}, {}, 0, true, 0, {}},
        {"two messages", {Message(6), Message(6)}, {}, 0, true, 0, {Hud, Hud}},
        {"a message, an end, then a server result", {Message(6), {2}, {50}}, {}, 0, true, 2, {Hud}},
        {"a server result", {{50}}, {}, 0, true, 2, {}},
        {"codes 0, 202, 222 and 224 are the server's", {{0}}, {}, 0, true, 2, {}},
        {"", {{202}}, {}, 0, true, 2, {}},
        {"", {{222}}, {}, 0, true, 2, {}},
        {"", {{224}}, {}, 0, true, 2, {}},
        {"a message of kind 1 the server shows", {Message(6, 1), {1}}, {}, 0, true, 2, {}},
        {"a message without kind stops", {{223, {{3, 6}}}, {50}}, {}, 0, true, 0, {}},
        {"display mode 7 stops", {Message(7), {50}}, {}, 0, true, 0, {}},
        {"a talk of its own", {Talk(7)}, {}, 0, true, 0, {}},
        {"a talk with a server parameter", {Talk(7, {{2, 1}})}, {}, 0, true, 2, {}},
        {"a talk with column 6 alone is the client's", {Talk(7, {{6, 1}})}, {}, 0, true, 0, {}},
        {"a talk without its dialogue", {{201}}, {}, 0, true, 0, {}},
        {"a talk that is not the last row", {Talk(7), {1}}, {}, 0, true, 2, {}},
        {"the fail list when a condition is false", {{50}}, {Message(6), {1}}, 1, true, 0, {Hud}},
        {"no fail list: the event ends", {{50}}, {}, 1, true, 0, {}},
        {"condition error: no list", {Message(6)}, {}, 2, false, -1, {}},
        {"asking the server: no list", {Message(6)}, {}, 3, false, -1, {}},
    };
    FEventScript Script;
    for (const FCase& C : Cases)
        Script.Touch(Always, C.Pass, C.Fail);
    Load(Script);
    for (size_t i = 0; i < Cases.size(); i++)
    {
        const FCase& C = Cases[i];
        SCOPED_TRACE(std::string(C.Name) + " (case " + std::to_string(i) + ")");
        GUI->Log.clear();
        GUI->OpenPages.clear();
        Events->CurTouch = static_cast<INT>(i + 1);
        Events->CondState = C.CondState;
        Events->ResultOutcome = 77;
        EXPECT_EQ(Events->ResultProcess(), C.bUsable);
        EXPECT_EQ(Events->ResultOutcome, C.Outcome == -1 ? 77 : C.Outcome);
        EXPECT_EQ(GUI->Of("hud"), C.Seen);
    }
}

// Rows outside the row table, or a fail list with a first row of 0 and a
// count, are no list at all: the outcome stays.
TEST_F(EventResults, ListsOutsideTheRowTableAreRefused)
{
    FEventScript Script;
    Script.Touch(Always, {{50}});
    Load(Script);
    R_EventTouch& Touch = Events->Touches[1];
    Events->CurTouch = 1;
    const struct
    {
        INT First, Count;
    } Lists[] = {{0, 1}, {-3, 5}, {Events->RowCount, 1}, {Events->RowCount - 1, 2}, {2, 0}};
    for (const auto& L : Lists)
    {
        Touch.FirstPass = L.First;
        Touch.PassCount = static_cast<BYTE>(L.Count);
        Events->CondState = 0;
        Events->ResultOutcome = 77;
        EXPECT_FALSE(Events->ResultProcess()) << L.First << " + " << L.Count;
        EXPECT_EQ(Events->ResultOutcome, 77);
    }
    Touch.FailCount = 2; // first fail row 0
    Events->CondState = 1;
    EXPECT_FALSE(Events->ResultProcess());
    EXPECT_EQ(Events->ResultOutcome, 77);
}

TEST_F(EventResults, StoringAValueKeepsItsLowSixteenBitsAndLeavesTheRestToTheServer)
{
    FEventScript Script;
    Script.Touch(Always, {{221, {{8, 0x1FFFE}}}, Message(6)});
    Load(Script);
    Events->CurTouch = 1;
    Events->CondState = 0;
    ASSERT_TRUE(Events->ResultProcess());
    EXPECT_EQ(Events->ResultOutcome, 2);
    EXPECT_EQ(Events->StoredValue, -2);
    EXPECT_TRUE(GUI->Of("hud").empty());
}

// The display modes of a message of kind 3: four chat kinds, the message
// box and a yellow HUD line of five seconds; each writes sentence 101.
TEST_F(EventResults, AMessageShowsItsStringWhereItsModeSays)
{
    WriteTexts();
    FEventScript Script;
    for (INT Mode = 1; Mode <= 6; Mode++)
        Script.Touch(Always, {Message(Mode)});
    Load(Script);
    for (INT Mode = 1; Mode <= 6; Mode++)
    {
        Events->CurTouch = Mode;
        Events->CondState = 0;
        ASSERT_TRUE(Events->ResultProcess());
        EXPECT_EQ(Events->ResultOutcome, 0);
    }
    EXPECT_EQ(GUI->Chat, (std::vector<std::string>{"2 村口告示", "3 村口告示", "1 村口告示", "0 村口告示"}));
    EXPECT_EQ(GUI->Of("open"), std::vector<std::string>{"open ZKGUI.ZK_MessageBox 村口告示 "});
    EXPECT_EQ(GUI->Of("hud"), std::vector<std::string>{"hud 村口告示 5"});
    ASSERT_EQ(GUI->HudColours.size(), 1u);
    EXPECT_EQ(GUI->HudColours[0], FColor(255, 255, 0, 255));
    EXPECT_EQ(TraceLines(), std::vector<std::string>(6, "效果 223: 顯示訊息"));
}

// A talk the client opens itself: the quest talk page with its first line
// (the speaker's name coloured) and the sentence count; the talk is open.
TEST_F(EventResults, ATalkWithoutChoicesOpensTheQuestTalkPage)
{
    WriteTexts();
    FEventScript Script;
    Script.Touch(Always, {{201, {{1, 7}, {11, 78}}}});
    Load(Script);
    GUI->OpenPages.push_back("ZKGUI.XQ_QuestTalk"); // an older talk still open
    Run();
    EXPECT_EQ(Events->ResultOutcome, 0);
    EXPECT_EQ(Events->TalkMarker, 255);
    EXPECT_EQ(Events->bEventRunning, 1) << "the talk is open";
    EXPECT_EQ(GUI->Of("close"), std::vector<std::string>{"close ZKGUI.XQ_QuestTalk"});
    // The speaker's name coloured (ESC and three colour characters, which
    // the recorder's Big5 shows as "??" and 1), its colon and bar, the text,
    // and the sentence count.
    EXPECT_EQ(GUI->Of("open"),
              std::vector<std::string>{"open ZKGUI.XQ_QuestTalk \x1B??\x01老村長：|年輕人，過來。 2"});
    EXPECT_EQ(Sent(), 0u);
    EXPECT_EQ(TraceLines(), (std::vector<std::string>{"-----觸發事件ID = 9001-----", "效果 201: 無選項對話",
                                                      "-----結束事件ID = 9001-----", std::string(83, '/')}));
}

// Result 3 enters another touch of the event: only a chain target, not the
// touch itself, and the trigger is sent once at most.
TEST_F(EventResults, AChainRunsItsTargetTouchWhole)
{
    const int Target = -34;
    FEventScript Script;
    Script.Touch(Always, {{3, {{1, 2}}}});               // 1: to a touch that cannot be entered
    Script.Touch(Always, {{50}});                        // 2: flag 0
    Script.Touch(Always, {{3, {{1, 3}}}});               // 3: to itself
    Script.Touch(Always, {{3, {{1, 5}}}, Message(6)});   // 4: a chain, then a message
    Script.Touch(Always, {{50}}, {}, Target);            // 5: the server's
    Script.Touch({{145}}, {{50}}, {{3, {{1, 7}}}});      // 6: its fail list chains
    Script.Touch(Always, {Message(6), {1}}, {}, Target); // 7: a message
    Script.Touch(Always, {{3, {{1, INT_MAX}}}});         // 8: an unset target
    Script.Touch(Always, {{3, {{1, 0}}}});               // 9: before the first touch
    Load(Script);

    for (INT Touch : {1, 3, 8, 9})
    {
        Events->CurTouch = Touch;
        Events->CondState = 0;
        Events->ChainDepth = 0;
        ASSERT_TRUE(Events->ResultProcess());
        EXPECT_EQ(Events->ResultOutcome, 0) << "touch " << Touch << " is refused";
        EXPECT_EQ(Events->ChainDepth, 0);
    }
    EXPECT_EQ(Sent(), 0u);
    EXPECT_TRUE(TraceLines().empty());

    // The target sends the trigger; the chain's row carries no verdict, so
    // the outer list ends on the client without the message or a second send.
    Events->CurTouch = 4;
    Events->CondState = 0;
    ASSERT_TRUE(Events->ResultProcess());
    EXPECT_EQ(Events->ResultOutcome, 0);
    EXPECT_EQ(Sent(), 1u);
    EXPECT_TRUE(GUI->Of("hud").empty());
    EXPECT_EQ(Events->ChainDepth, 0) << "back out of the chain";
    EXPECT_EQ(TraceLines().front(), "正效果鏈結 5,目前鏈結次數 1");

    Events->CurTouch = 6;
    Events->CondState = 1;
    ASSERT_TRUE(Events->ResultProcess());
    EXPECT_EQ(Events->ResultOutcome, 0);
    EXPECT_EQ(GUI->Of("hud").size(), 1u);
    EXPECT_EQ(TraceLines()[TraceLines().size() - 2], "反效果鏈結 7,目前鏈結次數 1");
}

// Touch k chains to touch k + 1: the chain nests 61 touches deep at most.
TEST_F(EventResults, AChainStopsAfterSixtyOneLevels)
{
    for (const int Touches : {62, 63})
    {
        SCOPED_TRACE(Touches);
        FEventScript Script;
        for (int k = 1; k < Touches; k++)
            Script.Touch(Always, {{3, {{1, k + 1}}}}, {}, k == 1 ? 0 : -34);
        Script.Touch(Always, {{50}}, {}, -34); // the last one sends the trigger
        Load(Script);
        Net->Calls.clear();
        Events->TraceText.Empty();
        Events->TraceLines = 0;
        Run();
        EXPECT_EQ(Events->ChainDepth, 0);
        const std::vector<std::string> Lines = TraceLines();
        // The 62nd touch, 61 levels deep, is the deepest that runs.
        EXPECT_NE(std::find(Lines.begin(), Lines.end(), "正效果鏈結 62,目前鏈結次數 61"), Lines.end());
        EXPECT_EQ(std::find(Lines.begin(), Lines.end(), "正效果鏈結 63,目前鏈結次數 62"), Lines.end());
        EXPECT_EQ(Sent(), Touches == 62 ? 1u : 0u) << "the 63rd touch is never entered";
    }
}
} // namespace
