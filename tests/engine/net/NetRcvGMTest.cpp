// The game-master family: command results as message boxes, the role
// look-up's name length, and the page shown without a tool.
#include "../ui/ChatFixture.h"

#include "data/ZKNetRcv.h"
#include "game/console/GMToolInterface.h"
#include "net/NetCodes.h"

#include <gtest/gtest.h>

namespace NetRcvGMTestLocal
{
// A tool as the GUI package would make it: it notes the look-ups.
class UMemoTool : public UZkGMManagerBase
{
    DECLARE_CLASS(UMemoTool, UZkGMManagerBase, ZKGUI)
public:
    // Look-ups in the order they came, each with the name converted to Big5 bytes so that it
    // compares with a plain string.
    std::vector<std::pair<std::string, DWORD>> Asked;
    void SetmemoAskPlayerID(const TCHAR* Text, DWORD RoleID) override
    {
        Asked.push_back({ZkTest::Big5(FString(Text)), RoleID});
    }
};
// Defines the class data that DECLARE_CLASS only declares; ConstructObject in AddTool needs it.
IMPLEMENT_CLASS(UMemoTool)

class GMReplies : public ChatTest
{
protected:
    // The shown messages are held outside the fixture, so boxes from an earlier test would
    // otherwise count in this one.
    void SetUp() override
    {
        ChatTest::SetUp();
        appClearShownMessages();
    }
    // The tool is detached while the GUI still exists, before the base fixture takes it down.
    void TearDown() override
    {
        SetGMTool(GUI, nullptr);
        ChatTest::TearDown();
    }
    void Rcv(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Packet(ZKMSG_GM, Sub, Payload);
        Rcv_.RCV_GM(P);
    }
    static std::vector<std::string> Boxes()
    {
        std::vector<std::string> Texts;
        for (const FString& Text : appShownMessages())
            Texts.push_back(ZkTest::Big5(Text));
        return Texts;
    }
    // A test that never calls this runs without a tool, which is a case of its own for the
    // receiver.
    UMemoTool& AddTool()
    {
        UMemoTool& Tool = *ConstructObject<UMemoTool>();
        SetGMTool(GUI, &Tool);
        return Tool;
    }
    FZKNetRcv Rcv_;
};

TEST_F(GMReplies, ResultsAreBoxesOfTheirCodes)
{
    Rcv(1, Le(77, 4) + char(1));
    // Code 0 is not silent everywhere: sub 4 reports its success with it, while sub 11 shows
    // nothing.
    Rcv(4, Le(78, 4) + char(0));
    Rcv(9, std::string(1, 1));
    Rcv(11, std::string(1, 0)); // nothing for 0
    Rcv(13, std::string(1, 3));
    Rcv(13, std::string(1, 9)); // nothing past the texts
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"77 已被禁過言", "更改 78 的名字成功", "不在線上",
                                                 "鎖帳號總人數已滿(500人)"}));
}

TEST_F(GMReplies, AMuteDoneIsToldByTheToolsFunction)
{
    Rcv(1, Le(77, 4) + char(0));
    UMemoTool& Tool = AddTool();
    Rcv(1, Le(77, 4) + char(0)); // function 0: nothing
    // The tool's current function decides the text. Of the three equal messages, the one without a
    // tool and the one at function 0 show nothing, so a single box is left.
    Tool.SetInUsingFunctionType(static_cast<EZK_GMFUNCTION_INUSING_TYPE>(2));
    Rcv(1, Le(77, 4) + char(0));
    EXPECT_EQ(Boxes(), std::vector<std::string>{"對 77 特殊禁言成功"});
}

TEST_F(GMReplies, TheLookUpReadsAtLeastFourNameBytes)
{
    UMemoTool& Tool = AddTool();
    // The length says 2, yet four name bytes are taken. Had only two been read, the ID would start
    // at the letters cd and not give 4242.
    Rcv(7, std::string(1, 2) + "abcd" + Le(4242, 4) + char(0));
    // From five bytes on, the length is followed as sent. The closing 1 means no such player, so a
    // box appears and the tool is not asked.
    Rcv(7, std::string(1, 5) + "abcde" + Le(1, 4) + char(1));
    ASSERT_EQ(Tool.Asked.size(), 1u);
    EXPECT_EQ(Tool.Asked[0], (std::pair<std::string, DWORD>{"abcd", 4242}));
    EXPECT_EQ(Boxes(), std::vector<std::string>{"無此玩家"});
}

TEST_F(GMReplies, TheNotOnlinePageOpensWithoutATool)
{
    Rcv(12, "");
    EXPECT_EQ(GUI->Of("open ZKGUI.ZK_GMNotOnline").size(), 1u);
    Rcv(9, ""); // too short: nothing
    EXPECT_TRUE(Boxes().empty());
}
} // namespace NetRcvGMTestLocal
