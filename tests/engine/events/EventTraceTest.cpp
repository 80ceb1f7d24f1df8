// The event trace: the sentence of each trace code, the 600-sentence
// limit, and "EvtFlow.txt" as an event that ends on the client writes it.
#include "EventScriptFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace EventTraceTestLocal
{
using EventTrace = EventScriptRig;

TEST_F(EventTrace, EachCodeWritesItsSentence)
{
    struct FCase
    {
        WORD Code;
        INT A, B, C, Passed;
        const char* Sentence; // null: none, the sentence before is written again
    };
    const FCase Cases[] = {
        // The event flow.
        {1, 12, 0, 0, 0, "-----觸發事件ID = 12-----"},
        {2, 12, 0, 0, 0, "**結束事件,觸發npc,client無法判斷,直接送server判斷**"},
        {3, 12, 0, 0, 0, "**結束事件,觸發地板,直接送server觸發**"},
        {4, 2, 5, 0, 0, "正效果鏈結 2,目前鏈結次數 5"},
        {5, 3, 1, 0, 0, "反效果鏈結 3,目前鏈結次數 1"},
        {100, 0, 0, 0, 0, "效果 201: 無選項對話"},
        {101, 0, 0, 0, 0, "效果 223: 顯示訊息"},
        {44444, 12, 0, 0, 0, "-----結束事件ID = 12-----"},
        // Comparisons: the operator is the code's place in its group.
        {6, 30, 2, 1, 1, "狀況109_OK: 檢查動標ID=30,身上步驟2 >= 檢查步驟1"},
        {7, 30, 2, 1, 0, "狀況109: 檢查動標ID=30,身上步驟2 != 檢查步驟1"},
        {17, 30, 9, 3, 1, "狀況109_OK: 檢查動標ID=30,身上時間9 > 檢查時間3"},
        {26, 501, 3, 3, 0, "狀況111: 檢查物品ID=501,身上數量3 == 檢查數量3"},
        {28, 501, 1, 3, 0, "狀況111: 檢查物品ID=501,身上數量1 <= 檢查數量3"},
        {54, 40, 2, 2, 1, "狀況107_OK: 判斷外功ID=40,現在等級2 = 檢查2"},
        {85, 3, 1, 2, 0, "狀況112:判斷陣法編號3,現在等級1 <= 檢查等級2"},
        // Column groups: the column names the value.
        {34, 7, 4, 9, 1, "狀況104_OK: 判斷剩餘物品欄位4 <= 檢查9"},
        {32, 3, 4, 9, 1, nullptr},
        {39, 11, 500, 100, 1, "狀況104_OK: 判斷身上金錢500 >= 檢查金錢100"},
        {43, 12, 5, 9, 0, "狀況104: 判斷聲譽5 >= 檢查聲譽9"},
        {39, 20, 1, 1, 1, nullptr},
        {51, 6, 30, 30, 0, "狀況105: 判斷玩家等級30 <= 檢查30"},
        {46, 15, 8, 3, 1, "狀況105_OK: 判斷精神8 >= 檢查3"},
        {60, 14, 2, 1, 1, "狀況108_OK: 判斷披風合成等級=2 >= 檢查1"},
        {65, 15, 2, 1, 1, nullptr},
        // Malformed rows and operator 7 without a match.
        {18, 30, 0, 0, 0, "狀況109: 判斷動標的條件錯誤,動標ID=30"},
        {29, 501, 0, 0, 0, "狀況111: 檢查物品ID=501,判斷數量條件設錯"},
        {31, 8, 0, 0, 0, "狀況104: 判斷個人動標空間,結果小於0,異樣!!"},
        {31, 9, 0, 0, 0, nullptr},
        {45, 0, 0, 0, 0, "狀況104:判斷其一符合,結果沒有一個符合"},
        {86, 0, 0, 0, 0, "狀況112:判斷其一符合,結果沒有一個符合"},
        // Bool marks: c is the verdict.
        {21, 8, 1, 1, 0, "狀況110_OK: 檢查等於有永標ID=8,結果身上有永標"},
        {21, 8, 0, 0, 1, "狀況110: 檢查等於沒有永標ID=8,結果身上有永標"},
        {22, 8, 0, 0, 0, "狀況110: 檢查不等於沒有永標ID=8,結果身上沒有永標"},
        {22, 8, 1, 1, 0, "狀況110_OK: 檢查不等於有永標ID=8,結果身上沒有永標"},
        {21, 8, 2, 1, 1, nullptr},
        // Game time.
        {105, 0, 0, 0, 1, "狀況102_OK: 檢查遊戲時間單日--通過"},
        {106, 0, 0, 0, 0, "狀況102: 檢查遊戲時間雙日--不過"},
        {107, 12, 3, 5, 1, "狀況102_OK: 檢查遊戲時間起始日3,目前是5日"},
        {108, 13, 4, 6, 0, "狀況102: 檢查遊戲時間終止時辰4,目前是6時辰"},
        {107, 11, 1, 2, 0, "狀況102: 檢查遊戲時間起始月1,目前是2月"},
        // Sex and inner arts.
        {72, 2, 1, 0, 1, "狀況103_OK:判斷性別是女生,但玩家是女生"},
        {73, 1, 0, 0, 0, "狀況103:判斷性別要不是男生,但玩家是男生"},
        {74, 2, 2, 0, 1, "狀況103_OK:判斷一階內功是要正道,玩家是正道"},
        {74, 3, 3, 0, 1, "狀況103:判斷一階內功是要武道,玩家是武道"},
        {74, 2, 0, 0, 0, "狀況103:判斷一階內功是要正道,但玩家什麼都不是"},
        {74, 1, 3, 0, 0, "狀況103:判斷一階內功是要魔道,但玩家是武道"},
        {76, 4, 4, 0, 1, "狀況103_OK:判斷三階內功是要青陽子,玩家是青陽子,代號4"},
        {76, 4, 2, 0, 0, "狀況103:判斷三階內功是要青陽子,但玩家是代號2"},
        {77, 2, 2, 0, 0, "狀況103:判斷不要有一階內功正道,但玩家卻有正道"},
        {77, 2, 0, 0, 1, nullptr},
        {79, 7, 0, 0, 1, "狀況103_OK:判斷不要有任何三階內功,玩家沒有三階內功"},
        {79, 6, 6, 0, 0, "狀況103:判斷不要有三階內功滄浪君,但玩家卻有三階內功滄浪君"},
        // Codes without sentences.
        {75, 1, 1, 0, 1, nullptr},
        {999, 0, 0, 0, 0, nullptr},
    };
    std::string Before;
    for (const FCase& C : Cases)
    {
        Events->CondResult(C.Code, C.A, false, C.B, C.C, C.Passed);
        const std::vector<std::string> Lines = TraceLines();
        ASSERT_FALSE(Lines.empty());
        const std::string Expected = C.Sentence ? C.Sentence : Before;
        EXPECT_EQ(Lines.back(), Expected) << "code " << C.Code << ", a " << C.A;
        Before = Expected;
    }
    EXPECT_EQ(Events->TraceLines, std::size(Cases));
}

TEST_F(EventTrace, TheSixHundredAndFirstSentenceEmptiesTheTraceAndIsLost)
{
    for (int i = 1; i <= 600; i++)
        Events->IlvoEvtFlowRecord(FString(std::to_string(i).c_str()), false);
    EXPECT_EQ(Events->TraceLines, 600);
    EXPECT_EQ(TraceLines().back(), "600");

    Events->IlvoEvtFlowRecord(FString(TEXT("601")), false);
    EXPECT_TRUE(Events->TraceText.IsEmpty());
    EXPECT_EQ(Events->TraceLines, 0);

    Events->IlvoEvtFlowRecord(FString(TEXT("602")), false);
    EXPECT_EQ(TraceLines(), std::vector<std::string>{"602"});
    EXPECT_EQ(Events->TraceLines, 1);
}

// An event sent to the server writes no file; the next one that ends on the
// client writes the whole trace, both events, closed by a line of slashes.
TEST_F(EventTrace, AnEventEndingOnTheClientWritesEvtFlow)
{
    std::remove("EvtFlow.txt");
    FEventScript ToServer;
    ToServer.Touch({{999}}, {{50}});
    Load(ToServer);
    Run();
    EXPECT_EQ(Sent(), 1u);
    EXPECT_TRUE(ZkTest::ReadFile("EvtFlow.txt").empty());

    FEventScript OnClient;
    OnClient.Touch({{999}}, {{223, {{1, 3}, {3, 6}, {6, 1}}}, {1}});
    Load(OnClient);
    Run();
    const std::string Slashes(83, '/');
    const std::string Expected = "-----觸發事件ID = 9001-----\r\n"
                                 "**結束事件,觸發npc,client無法判斷,直接送server判斷**\r\n"
                                 "-----觸發事件ID = 9001-----\r\n"
                                 "效果 223: 顯示訊息\r\n"
                                 "-----結束事件ID = 9001-----\r\n" +
                                 Slashes + "\r\n";
    EXPECT_EQ(ZkTest::ReadFile("EvtFlow.txt"), Expected);

    // The text is not emptied by saving: the next event adds to it.
    Run();
    EXPECT_EQ(ZkTest::ReadFile("EvtFlow.txt").substr(0, Expected.size()), Expected);
    EXPECT_EQ(Events->TraceLines, 8);
    std::remove("EvtFlow.txt");
}
// A touch whose conditions the server judges ends nothing on the client,
// whatever the event before it left as its outcome: no end sentence, no
// file written.
TEST_F(EventTrace, AnEventTheServerJudgesAfterOneThatEndedHereTracesNoEnd)
{
    std::remove("EvtFlow.txt");
    FEventScript OnClient;
    OnClient.Touch({{999}}, {{223, {{1, 3}, {3, 6}, {6, 1}}}, {1}});
    Load(OnClient);
    Run();
    const std::string Written = ZkTest::ReadFile("EvtFlow.txt");
    ASSERT_FALSE(Written.empty());
    const INT Lines = Events->TraceLines;

    FEventScript ServerJudged;
    ServerJudged.Touch({{180}}, {{1}});
    Load(ServerJudged);
    Run();
    EXPECT_EQ(Sent(), 1u);
    EXPECT_EQ(Events->TraceLines, Lines + 1); // its start alone
    EXPECT_EQ(ZkTest::ReadFile("EvtFlow.txt"), Written);
    std::remove("EvtFlow.txt");
}
} // namespace EventTraceTestLocal
