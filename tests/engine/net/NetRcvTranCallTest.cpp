// The teleport-call messages (151/1 kind 5): the texts of each family's
// steps and reasons, the two questions with their answers, the refusal at
// once when a box is open (carrying the new requester, while the open box
// keeps its own), the withdrawn request, the names cut to what the buffer
// holds, the return-to-town scroll's countdown, and short messages dropped.
#include "EventNetFixture.h"

#include "net/NetRcvTranCall.h"

#include <gtest/gtest.h>

namespace NetRcvTranCallTestLocal
{
using namespace Wire;

using FLines = std::vector<std::string>;
using FCalls = std::vector<FNetCall>;

class TranCallNet : public EventNetWorld
{
protected:
    void SetUp() override
    {
        EventNetWorld::SetUp();
        AddOnline(OTHER_ID, "小青");
        // A requester an earlier test left is forgotten.
        OnTeleportRequestRefuse();
        Clear();
    }
    FLines Asked() const { return GUI->Of("open ZKGUI.ZK_YNBox"); }
    static FNetCall Reply(BYTE Type, BYTE Answer, DWORD ID)
    {
        return {"Send_TranCallReply", {Type, Answer, ID}};
    }
};

TEST_F(TranCallNet, StepsAndReasonsShowTheirTextsInChatAndOnTheHud)
{
    const struct
    {
        BYTE Family, Step;
        std::string Rest;
        const char* Text; // null: nothing
    } Cases[] = {
        {1, 1, "", "已呼叫玩家，等待對方回答!"},
        {1, 3, "", "對方拒絕你的呼叫!"},
        {1, 4, B(1), "呼叫失敗:對方目前無法被呼叫!"},
        {1, 4, B(3), "呼叫失敗:目前無法使用呼叫功能!"},
        {1, 4, B(4), nullptr},
        {2, 1, "", "已要求傳送，等待對方回答!"},
        {2, 3, "", "對方拒絕你的傳送請求!"},
        {2, 4, B(2), "傳送失敗:要求傳送方已下線!"},
        {2, 4, B(4), "傳送失敗:對方並沒有要求傳送!"},
        {2, 4, B(0), nullptr},
        {2, 5, D(OTHER_ID), "小青已取消傳送要求!"},
        {2, 5, D(UNKNOWN_ID), "對方已取消傳送要求!"},
        {1, 9, "", nullptr},
        {7, 1, "", nullptr},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(std::to_string(C.Family) + "/" + std::to_string(C.Step));
        Clear();
        TranCall(C.Family, C.Step, C.Rest);
        const std::string Text = C.Text ? C.Text : "";
        const FLines Expected = C.Text ? FLines{"hud " + Text + " 3", "chat 0 " + Text} : FLines{};
        EXPECT_EQ(Shown(), Expected);
        if (C.Text)
        {
            EXPECT_EQ(GUI->HudColours, std::vector<FColor>{FColor(255, 255, 255, 255)});
        }
    }
    EXPECT_TRUE(Net->Calls.empty());
}

TEST_F(TranCallNet, ACallIsAskedAndAnswered)
{
    TranCall(1, 2, "小青");
    EXPECT_EQ(Asked(), FLines{"open ZKGUI.ZK_YNBox 小青呼叫你,你同意被傳送嗎?|10 "});
    Answer(true);
    TranCall(1, 2, "小青");
    Answer(false);
    EXPECT_EQ(Net->Calls, (FCalls{Reply(1, 1, 0), Reply(1, 2, 0)}));

    // With a box open the call is refused at once and nothing shows.
    Clear();
    BoxOpen();
    TranCall(1, 2, "小青");
    EXPECT_TRUE(GUI->Log.empty());
    EXPECT_EQ(Net->Calls, FCalls{Reply(1, 2, 0)});
}

TEST_F(TranCallNet, ARequestIsAnsweredForItsRequesterAndARefusalAtOnceCarriesTheNewOne)
{
    TranCall(2, 2, D(OTHER_ID) + "小青");
    EXPECT_EQ(Asked(), FLines{"open ZKGUI.ZK_YNBox 小青想要傳送到你身邊,同意嗎?|10 "});
    TranCall(2, 2, D(THIRD_ID) + "阿福");
    EXPECT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Net->Calls, FCalls{Reply(2, 2, THIRD_ID)});

    // A withdrawal only tells; the open box still answers for its requester.
    TranCall(2, 5, D(OTHER_ID));
    Answer(true);
    EXPECT_EQ(Net->Calls, (FCalls{Reply(2, 2, THIRD_ID), Reply(2, 1, OTHER_ID)}));

    // Once answered, no requester is kept: the answers send nothing.
    Clear();
    OnTeleportRequestAccept();
    OnTeleportRequestRefuse();
    EXPECT_TRUE(Net->Calls.empty());
}

TEST_F(TranCallNet, ANameIsCutToWhatTheBufferHolds)
{
    TranCall(1, 2, std::string(2000, 'a'));
    EXPECT_EQ(Asked(),
              FLines{"open ZKGUI.ZK_YNBox " + std::string(1023, 'a') + "呼叫你,你同意被傳送嗎?|10 "});
    TranCall(2, 2, D(OTHER_ID));
    EXPECT_EQ(Asked().size(), 1u) << "the box is open already";
}

TEST_F(TranCallNet, TheReturnScrollCountsDownOnlyForTheOwnPlayer)
{
    FZkGUIDataMgr& G = Data();
    G.ReturnScrollSlot = 4;
    G.ReturnScrollTime = 3.5f;
    TranCall(4, 1, D(OTHER_ID));
    TranCall(4, 2, D(OTHER_ID));
    EXPECT_EQ(G.ReturnScrollSlot, 4);
    EXPECT_EQ(G.ReturnScrollTime, 3.5f);
    EXPECT_TRUE(Shown().empty());

    TranCall(4, 2, D(OWN_ID));
    EXPECT_EQ(G.ReturnScrollTime, 8.f) << "a running countdown starts again";
    EXPECT_EQ(G.ReturnScrollSlot, 4);
    TranCall(4, 3, D(OWN_ID));
    TranCall(4, 1, D(OWN_ID));
    EXPECT_EQ(G.ReturnScrollSlot, 0);
    EXPECT_EQ(G.ReturnScrollTime, 0.f);
    EXPECT_EQ(Shown(), (FLines{"hud 回城卷軸使用中斷! 3", "chat 0 回城卷軸使用中斷!"}));
}

TEST_F(TranCallNet, AShortMessageIsDroppedBeforeAnythingIsApplied)
{
    Data().ReturnScrollTime = 2.f;
    TranCall(2, 2, W(1));
    TranCall(4, 2, W(OWN_ID));
    TranCall(1, 4, "");
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(Net->Calls.empty());
    EXPECT_EQ(Data().ReturnScrollTime, 2.f);
    EXPECT_EQ(Log.Lines, FLines{"FZKNetRcv::RCV_TranCall: message 151/1 of 5 bytes dropped"});
}
} // namespace NetRcvTranCallTestLocal
