// The achievement messages: the counter block and single counters handed to
// the achievement manager, the answers to its reports, the announcements of
// others' achievements in the chat window, and short messages dropped.
#include "../society/achievements/AchieveFixture.h"
#include "RcvLogLines.h"
#include "WireBytes.h"

#include "data/ZKNetRcv.h"
#include "net/NetCodes.h"

namespace NetRcvAchievementTestLocal
{
using AchieveFiles::Achievement;
using AchieveFiles::Cond;
using Wire::B;
using Wire::D;
using Wire::W;

// Hands packets straight to the receive handler, without a connection, and keeps the log so that a
// dropped message can be told by its text.
class AchieveNet : public AchieveWorld
{
protected:
    void SetUp() override
    {
        AchieveWorld::SetUp();
        Log.Capture();
    }
    void TearDown() override
    {
        Log.Release();
        AchieveWorld::TearDown();
    }
    void Send(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket Packet = Wire::Packet(ZKMSG_VORN_AchieveMisc, Sub, Payload);
        FZKNetRcv().RCV_VORN_AchieveMisc(Packet);
    }
    // A counter block: kind 3's byte, kind 5's value and kind 45's.
    static std::string Block(BYTE Kind3, DWORD Kind5 = 0, WORD Kind45 = 0)
    {
        // The parts add up to 1 + 1 + 4 + 24 + 2 = 32 bytes. Kind 3 sits at offset 0, kind 5 at 2
        // and kind 45 at 30.
        return B(Kind3) + B(0) + D(Kind5) + std::string(24, '\0') + W(Kind45);
    }
    // One hit in the lines kept so far is enough, so a test that judges several messages has to
    // clear Log.Lines between them.
    bool Dropped() const
    {
        for (const std::string& Line : Log.Lines)
            if (Line.find("dropped") != std::string::npos)
                return true;
        return false;
    }
    FRcvLogLines Log;
};

TEST_F(AchieveNet, TheCounterBlockMeetsConditionsAndIsReported)
{
    // The block meets each condition exactly at its number. 70000 is past 65535, so kind 5 only
    // passes if all four bytes are read.
    Load({Achievement(1, {Cond(3, 0, 3, 10), Cond(5, 0, 1, 70000), Cond(45, 0, 1, 9)})});
    Login();
    Send(0, B(1) + Block(10, 70000, 9));
    EXPECT_EQ(std::memcmp(A->ExtraCondVal, Block(10, 70000, 9).data(), 32), 0);
    EXPECT_EQ(A->CondValue[5], 70000u);
    EXPECT_EQ(Entry(1).bDone, 1);
    Seconds(10.5f);
    EXPECT_EQ(Sent(), (std::vector<std::vector<WORD>>{{1}}));
}

TEST_F(AchieveNet, AnswersReleaseTheNextReport)
{
    Load({Achievement(1, {Cond(3, 0, 3, 1), Cond(4, 0, 3, 1)})});
    Login();
    Value(3, 1);
    Value(4, 1);
    // Sets up two outstanding answers, so that each answer below can be seen to take one off.
    A->bCanReport = 0;
    A->WaitReplyNum = 2;
    Send(0, B(2) + B(3));
    EXPECT_EQ(A->bCanReport, 1) << "nothing more, yet the flag and counter move";
    EXPECT_EQ(A->WaitReplyNum, 1);

    // Answer 2 names achievement 1 and slot 2. Slots count from 1 on the wire, so SlotDone[1] is
    // the one that must be clear.
    Send(0, B(2) + B(2) + W(1) + B(2));
    EXPECT_EQ(A->WaitReplyNum, 0);
    EXPECT_EQ(Entry(1).SlotDone[1], 0);
    EXPECT_EQ(Entry(1).bDone, 0);

    Send(0, B(2) + B(1) + W(1));
    EXPECT_EQ(Entry(1).bDone, 1);
    ASSERT_EQ(A->EffectList.Num(), 1);
    EXPECT_FLOAT_EQ(A->EffectList(0).SecondPhase, 3.f);
    Send(0, B(2) + B(1) + W(1));
    EXPECT_EQ(A->WaitReplyNum, 0) << "never below 0";
}

TEST_F(AchieveNet, AnnouncementsGoToTheirChannelsLine)
{
    AchievementDataType R = Achievement(1);
    R.ChannelID = 2;
    AchieveChannelType Channel{};
    Channel.ID = 2;
    std::strcpy(Channel.Template, "^R達成^N");
    Load({R}, {}, {Channel});
    struct
    {
        // The number in front of each expected line is the chat channel, not the wire's: 3 comes
        // out as 7, 4 as 6 and 6 as 12. Wire channels 0 and 7 show nothing.
        BYTE Channel;
        std::string Name;
        std::vector<std::string> Chat;
    } Cases[] = {
        {1, "小青", {"2 小青達成A1"}},
        {3, "小青", {"7 小青達成A1"}},
        {4, "小青", {"6 小青達成A1"}},
        {5, "", {"5 達成A1"}},
        {6, "小青", {"12 小青達成A1"}},
        {7, "小青", {}},
        {0, "小青", {}},
        {2, std::string(256, 'x'), {"2 達成A1"}}, // 256 bytes wrap to none
    };
    for (const auto& C : Cases)
    {
        GUI->Chat.clear();
        Send(0, B(3) + B(C.Channel) + W(1) + W(0) + C.Name);
        EXPECT_EQ(GUI->Chat, C.Chat) << int(C.Channel);
    }
}

TEST_F(AchieveNet, SingleCountersBySubID)
{
    Load({Achievement(1, {Cond(5, 0, 1, 0x01020304)})});
    Login();
    // Sub 3 feeds kind 5: the sub number is not the kind number.
    Send(3, D(0x01020304));
    EXPECT_EQ(Entry(1).bDone, 1);
    Send(17, "");
    EXPECT_FALSE(Dropped()) << "a type without a counter reads nothing";
}

TEST_F(AchieveNet, ShortMessagesChangeNothing)
{
    Load({Achievement(1, {Cond(3, 0, 3, 1)})});
    Login();
    struct
    {
        // Each payload lacks part of its last field. The first block, for example, stops at 31
        // bytes, inside kind 45's value.
        BYTE Sub;
        std::string Payload;
    } Cases[] = {
        {0, B(1) + Block(5).substr(0, 31)},
        {0, B(2) + B(1) + B(1)},
        {0, B(2) + B(2) + W(1)},
        {0, B(3) + B(1) + W(1) + B(0)},
        {1, ""},
        {3, W(1) + B(0)},
        {16, B(1)},
    };
    for (const auto& C : Cases)
    {
        Log.Lines.clear();
        // Lets the receiver log the same kind of drop again, so each row is judged by its own
        // line.
        ZkRcvForgetLoggedMessages();
        // Starting from 1 shows whether a cut answer was counted before its length was found
        // wanting.
        A->WaitReplyNum = 1;
        Send(C.Sub, C.Payload);
        EXPECT_TRUE(Dropped()) << int(C.Sub) << " of " << C.Payload.size();
        EXPECT_EQ(A->WaitReplyNum, 1);
        EXPECT_EQ(A->ExtraCondVal[0], 0);
        EXPECT_TRUE(GUI->Chat.empty());
    }
}
} // namespace NetRcvAchievementTestLocal
