// The nickname change's result and the profile notices of the chat family.
#include "../ui/ChatFixture.h"

#include "data/ZKNetRcv.h"
#include "net/NetCodes.h"

#include <gtest/gtest.h>

namespace NetRcvSysSetupTestLocal
{
// Both helpers wrap a sub code and raw bytes in a packet and call the matching handler directly.
// The tests then read the lobby name and the chat calls and HUD lines that the GUI recorded.
class SysSetup : public ChatTest
{
protected:
    void Setup(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Packet(ZKMSG_SysSetup, Sub, Payload);
        Rcv_.RCV012_SysSetup(P);
    }
    void Profile(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Packet(ZKMSG_CHAT_CARD, Sub, Payload);
        Rcv_.RCV_CHAT_CARD(P);
    }
    std::string Nick() const { return Mgr->GetMyRoleLobbyData()->SubName; }
    FZKNetRcv Rcv_;
};

TEST_F(SysSetup, ANicknameChangeStoresTheTextCutToItsField)
{
    // The first payload byte is the result and the rest is the name, ended by a zero byte or by
    // the end of the payload.
    Setup(1, std::string(1, 1) + "小白龍" + '\0');
    EXPECT_EQ(Nick(), "小白龍");
    EXPECT_EQ(GUI->Of("hud"), std::vector<std::string>{"hud 暱稱修改成功。 3"});
    Setup(1, std::string(1, 1) + std::string(30, 'n'));
    EXPECT_EQ(Nick(), std::string(20, 'n'));
    Setup(1, std::string(1, 1));
    EXPECT_EQ(Nick(), "") << "an empty text empties it";
    // Results 2 and 3, and sub 2, also carry a text, but the name stays empty.
    Setup(1, std::string(1, 2) + "x");
    Setup(1, std::string(1, 3) + "y");
    Setup(2, std::string(1, 1) + "z");
    EXPECT_EQ(Nick(), "");
    EXPECT_EQ(GUI->Of("hud").back(), "hud 暱稱不合法 3");
}

TEST_F(SysSetup, AMuteNamesItsChannelWhenItHasOne)
{
    // Byte 6 puts a channel name before the text and byte 8 does not. Both reach the chat, but
    // only the first also gives a HUD line.
    Profile(83, std::string(1, 6));
    Profile(83, std::string(1, 8));
    ASSERT_EQ(GUI->ChatCalls.size(), 2u);
    EXPECT_EQ(GUI->ChatCalls[0].Text, "[幫會]系統禁言中，請稍後再發話。");
    EXPECT_EQ(GUI->ChatCalls[1].Text, "系統禁言中，請稍後再發話。");
    EXPECT_EQ(GUI->Of("hud"), std::vector<std::string>{"hud [幫會]系統禁言中，請稍後再發話。 3"});
    // A zero byte under sub 82 still makes a chat call, with an empty text.
    Profile(82, std::string(1, 0));
    ASSERT_EQ(GUI->ChatCalls.size(), 3u);
    EXPECT_EQ(GUI->ChatCalls[2].Text, "");
}
} // namespace NetRcvSysSetupTestLocal
