// The event family's questions between players (subs 20, 21, 27, 35, 36)
// and the quest's gains (22 to 30, 33, 39): each question's box and the
// answers its buttons send to the player it named; a question that comes
// while a box is open is not shown and leaves the open box's player; a
// shared quest that cannot be named is refused at once; the gains' lines.
#include "EventNetFixture.h"

#include "events/EventPlotRecords.h"
#include "events/FZkEventPlot.h"
#include "game/hooks/BaseGUIController.h"
#include "society/FXqSocietyMgr.h"

#include <gtest/gtest.h>

namespace NetRcvEventCallsTestLocal
{
using namespace Wire;

using FLines = std::vector<std::string>;

class EventCalls : public EventNetWorld
{
protected:
    enum : BYTE
    {
        SHARE_INDEX = 4,
    };
    enum : WORD
    {
        SHARED_QUEST = 120,
    };
    void SetUp() override
    {
        EventNetWorld::SetUp();
        AddOnline(OTHER_ID, "小青");
        AddOnline(THIRD_ID, "阿福");
        FZkEventPlot& Books = Plot();
        delete[] Books.ShareQuests;
        Books.ShareQuests = new R_ShareQuest[1]{{SHARE_INDEX, SHARED_QUEST}};
        Books.ShareNum = 1;
    }
    FZkEventPlot& Plot() { return *Mgr->m_FZkEventMgr->m_FZkEventPlot; }
    FXqSocietyMgr& Society() { return *Mgr->m_FXqSocietyMgr; }
    // The yes/no box's question as the page gets it.
    FLines Asked() const { return GUI->Of("open ZKGUI.ZK_YNBox"); }
};

TEST_F(EventCalls, ATeleportAskIsAnsweredForTheAskerOfTheShownBox)
{
    Event(20, D(OTHER_ID));
    EXPECT_EQ(Asked(), FLines{"open ZKGUI.ZK_YNBox 小青詢問是否同意讓他傳送至你身邊?|10 "});
    Answer(true);
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Send_TeleportToRole", {12, OTHER_ID, 0}}}));

    // A second asker while the box shows is not shown and not kept.
    Clear();
    Event(20, D(OTHER_ID));
    Event(20, D(THIRD_ID));
    EXPECT_EQ(Asked().size(), 1u);
    Answer(false);
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Send_TeleportToRole", {12, OTHER_ID, 1}}}));
}

TEST_F(EventCalls, ACallToSideIsAnsweredForTheCallerOfTheShownBoxWhoIsThenForgotten)
{
    Event(35, D(OTHER_ID) + W(1234) + W(56) + W(78));
    EXPECT_EQ(Asked(), FLines{"open ZKGUI.ZK_YNBox 小青呼叫您到他身邊，是否前往?| (56,78)|15 "});
    Event(35, D(THIRD_ID) + W(1234) + W(1) + W(2));
    EXPECT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Society().CallerRoleID, OTHER_ID);
    Answer(true);
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Send_CallToSideReply", {OTHER_ID, 0}}}));
    EXPECT_EQ(Society().CallerRoleID, 0u);

    Clear();
    Event(35, D(THIRD_ID) + W(1234) + W(1) + W(2));
    Answer(false);
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Send_CallToSideReply", {THIRD_ID, 1}}}));
}

TEST_F(EventCalls, ASharedQuestIsAskedOrRefusedAtOnce)
{
    // An unknown share index or an unknown sharer: refused, no box.
    Event(27, B(1) + D(OTHER_ID) + B(SHARE_INDEX + 1));
    Event(27, B(1) + D(UNKNOWN_ID) + B(SHARE_INDEX));
    EXPECT_TRUE(Asked().empty());
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Send_ShareQuestReply", {2, 1, OTHER_ID}},
                                                 {"Send_ShareQuestReply", {2, 1, UNKNOWN_ID}}}));
    EXPECT_EQ(Plot().SharerRoleID, 0u);

    Clear();
    Event(27, B(1) + D(OTHER_ID) + B(SHARE_INDEX));
    const std::string Title = ZkTest::Big5(Plot().GetDTitle(INT(SHARED_QUEST)));
    EXPECT_EQ(Asked(), FLines{"open ZKGUI.ZK_YNBox 小青 分享任務：" + Title + " 給您，是否接受?|10 "});
    Event(27, B(1) + D(THIRD_ID) + B(SHARE_INDEX));
    EXPECT_EQ(Plot().SharerRoleID, OTHER_ID) << "the shown offer keeps its sharer";
    EXPECT_TRUE(Net->Calls.empty()) << "an offer that is not shown gets no answer";
    Answer(true);
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Send_ShareQuestReply", {2, 0, OTHER_ID}}}));
}

TEST_F(EventCalls, AnswersAndNoticesOfOthersAreChatLines)
{
    SetText(77, "完成了分享的任務");
    GUI->TraceArea.Name.Target = OTHER_ID;
    GUI->TraceArea.Name.ItemID = 30003;
    Event(27, B(2) + B(0) + D(OTHER_ID) + B(0));
    Event(27, B(2) + B(1) + D(OTHER_ID) + B(0));
    Event(27, B(2) + B(2) + D(OTHER_ID) + B(0));
    Event(27, B(2) + B(0) + D(UNKNOWN_ID) + B(0));
    Event(27, B(3) + D(THIRD_ID) + B(0) + W(77));
    Event(27, B(3) + D(UNKNOWN_ID) + B(0) + W(77));
    Event(21, D(0) + B(1));
    Event(36, D(OTHER_ID) + B(1));
    EXPECT_EQ(ChatTexts(), (FLines{"0 小青 接受了您的分享。", "0 小青 拒絕了您的分享。", "0 ",
                                   "0 阿福 完成了分享的任務", "0 對方拒絕你的傳送", "0 小青拒絕您的傳呼"}));

    Event(21, D(0) + B(0));
    const auto Sent = Net->CallsTo("Send_TraceTeleportConfirmed");
    ASSERT_EQ(Sent.size(), 1u);
    const std::string Block(reinterpret_cast<const char*>(&GUI->TraceArea.Name), 10);
    EXPECT_EQ(Sent[0].Args, std::vector<FNetArg>{FNetArg(Block)});

    Event(36, D(OTHER_ID) + B(0));
    EXPECT_EQ(Society().bTraceAnswered, 1) << "the call was accepted";
}

TEST_F(EventCalls, GainsAreChatLinesOfTheirNumbers)
{
    const auto Money = [this](DWORD Amount)
    { return ZkTest::Big5(FString(Mgr->f_FormatMoneyStr(Amount, true))); };
    const struct
    {
        BYTE Sub;
        std::string Payload;
        std::string Line;
    } Cases[] = {
        {22, D(4000000000u), "任務獲得經驗值4000000000。"},
        {23, D(12), "任務獲得武點12。"},
        {24, D(1234567), "任務獲得金錢" + Money(1234567) + "。"},
        {25, D(5), "任務扣除金錢" + Money(5) + "。"},
        {26, W(300), "任務獲得門派聲望300。"},
        {28, B(9), "師父獲得師道值9。"},
        {29, D(70), "幫會聲望提升70。"},
        {30, W(65535), "聲望貢獻增加65535。"},
        {39, D(800) + B(1), "補單獲得" + Money(800) + "。"},
        {39, D(800) + B(0), "獲得 " + Money(800)},
        {33, W(15) + D(20), "取得倍率:1.5倍"},
        {33, W(0) + D(20), "取得倍率:0.0倍"},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(int(C.Sub));
        Clear();
        Event(C.Sub, C.Payload);
        EXPECT_EQ(ChatTexts(), FLines{"0 " + C.Line});
    }
    // The rate and its money also go to the HUD in the reward colour.
    EXPECT_EQ(GUI->Of("hud"), (FLines{"hud 取得倍率:0.0倍 5", "hud 獲得 " + Money(20) + " 5"}));
    EXPECT_EQ(GUI->HudColours, (std::vector<FColor>{FColor(255, 240, 0, 255), FColor(255, 240, 0, 255)}));
}

TEST_F(EventCalls, AShortQuestionIsDroppedAndAsksNothing)
{
    Event(20, W(1));
    Event(35, D(OTHER_ID) + W(1));
    Event(27, B(1) + D(OTHER_ID));
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_TRUE(Net->Calls.empty());
    EXPECT_EQ(Log.Lines.size(), 3u);
}

// A quest an item gave (item use kind 10) is told by its title and opens
// the quest book; one without its quest ID changes nothing.
TEST_F(EventCalls, AQuestFromAnItemIsToldAndOpensTheQuestBook)
{
    const auto ItemUse = [&](const std::string& Payload)
    {
        FSMessagePacket P = Wire::Packet(ZKMSG_ItemMisc, 1, Payload);
        Rcv.RCV_ItemMisc(P);
    };
    Clear();
    ItemUse(B(10) + W(SHARED_QUEST));
    const std::string Title = ZkTest::Big5(Plot().GetDTitle(INT(SHARED_QUEST)));
    ASSERT_FALSE(Title.empty());
    EXPECT_EQ(GUI->Chat, std::vector<std::string>{"0 已接任務：" + Title});
    EXPECT_EQ(GUI->Of("open ZKGUI.VORN_QuestBook").size(), 1u);
    Clear();
    ItemUse(B(10) + B(1));
    EXPECT_TRUE(GUI->Chat.empty());
    EXPECT_TRUE(GUI->Of("open ZKGUI.VORN_QuestBook").empty());
}
} // namespace NetRcvEventCallsTestLocal
