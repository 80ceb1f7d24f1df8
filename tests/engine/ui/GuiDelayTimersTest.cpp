// The model's other delay timers on the test clock: the chat flood guard
// with its texts in the chat window, the power-up cast, an event's music
// and the PK cooldown with its text.
#include "GameRig.h"
#include "GuiRecorder.h"

#include "game/login/FZkRoleLobby.h"

#include "ui/FZkGUIDataMgr.h"

#include <gtest/gtest.h>

#include <cstring>

namespace GuiDelayTimersTestLocal
{
// Since C++20 a u8 literal is made of char8_t and does not convert to std::string; the bytes are
// taken over unchanged.
std::string U8(const char8_t* Text)
{
    return reinterpret_cast<const char*>(Text);
}

class GuiDelayTimersTest : public ::testing::Test
{
protected:
    // Data is a member, so it is constructed before the recorder is published and destroyed after
    // it is taken down. Only calls made inside a test reach the recorder.
    void SetUp() override { GUI = UGuiRecorder::Start(); }
    void TearDown() override { UGuiRecorder::Stop(GUI); }
    void Pass(FLOAT Seconds)
    {
        appAdvanceTestClock(Seconds);
        Data.DelayTimeSet(Seconds);
    }

    UGuiRecorder* GUI = nullptr;
    FZkGUIDataMgr Data;
};

TEST_F(GuiDelayTimersTest, ChatGuardWarnsThenBansForAMinute)
{
    const std::string Warned = U8(u8"使用頻道過於頻繁，警告一次。");
    const std::string Banned = U8(u8"使用頻道過於頻繁，禁用1分鐘。");
    // Times add up from row to row. The ban falls at 1.4 s; the refused lines come 0.5 s and 58.5
    // s after it, and the next one at 0.5 + 58 + 1.6 = 60.1 s is sent. Refused lines therefore do
    // not prolong the ban.
    const struct
    {
        FLOAT Before; // seconds passed before the line
        bool bSent;
        std::string Text; // what the chat window shows, if anything
        const char* Why;
    } Lines[] = {
        {0.f, true, "", "the first line of a second is free"},
        {0.4f, true, Warned, "the second in that second is warned and still sent"},
        {1.f, true, "", "a new second is free again"},
        {0.f, false, Banned, "a second offence bans"},
        {0.5f, false, Banned, "banned lines are refused"},
        {58.f, false, Banned, "still banned before the minute"},
        {1.6f, true, "", "allowed again after 60 s"},
        {0.f, true, Warned, "with the warnings forgotten"},
    };
    for (const auto& L : Lines)
    {
        Pass(L.Before);
        // Emptied before each line, so the comparison sees only what this TalkSend wrote.
        GUI->ChatLines.clear();
        EXPECT_EQ(Data.TalkSend(), L.bSent) << L.Why;
        EXPECT_EQ(GUI->ChatLines, L.Text.empty() ? std::vector<std::string>{} : std::vector{L.Text}) << L.Why;
    }
}

TEST_F(GuiDelayTimersTest, PowerUpClockRunsItsLengthThenClears)
{
    Data.SetPowerUpTotalTime(2000);
    EXPECT_FLOAT_EQ(Data.PowerUpTotal, 2.f);
    Pass(0.5f);
    EXPECT_EQ(Data.PowerUpTexIndex, 14) << "59 - trunc(1.5 / 2 * 60)";
    // Elapsed now equals the 2 s total, which does not end the cast; only going past it does.
    // Event music, in contrast, ends on reaching its time.
    Pass(1.5f);
    EXPECT_EQ(Data.PowerUpTexIndex, 59);
    EXPECT_EQ(Data.bPowerUpDelay, 1) << "the last moment still counts";
    Pass(0.1f);
    EXPECT_EQ(Data.bPowerUpDelay, 0);
    EXPECT_EQ(Data.PowerUpTotal, 0.f);
    EXPECT_EQ(Data.PowerUpElapsed, 0.f);
    EXPECT_EQ(Data.PowerUpTexIndex, 0);
}

// The cast length depends on the equipment in the role data, so this test needs a manager, which
// the fixture above lacks.
class PowerUpItemTest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        AddMgr();
    }
};

TEST_F(PowerUpItemTest, TheQuickeningItemAtPosition7ShortensTheCast)
{
    // Item 29816 at position 7 takes a fifth off: 2000 ms becomes 1.6 s. Another item there, the
    // same item at position 6, or an empty place leaves 2 s.
    const struct
    {
        INT Position;
        WORD Item;
        FLOAT Seconds;
    } Cases[] = {{7, 29816, 1.6f}, {7, 29815, 2.f}, {6, 29816, 2.f}, {7, 0, 2.f}};
    FZkGUIDataMgr& Data = *Mgr->m_FZkGUIDataMgr;
    for (const auto& C : Cases)
    {
        _ZK_RoleLobbyData* Role = Mgr->GetMyRoleLobbyData();
        std::memset(Role->EquipIDs, 0, sizeof(Role->EquipIDs));
        Role->EquipIDs[C.Position] = C.Item;
        Data.SetPowerUpTotalTime(2000);
        EXPECT_FLOAT_EQ(Data.PowerUpTotal, C.Seconds) << C.Position << " " << C.Item;
    }
}

TEST_F(GuiDelayTimersTest, EventMusicEndsAfterItsSeconds)
{
    Data.SetPlayEventMusic(3);
    EXPECT_EQ(Data.bEventMusic, 1);
    Pass(2.f);
    EXPECT_EQ(Data.bEventMusic, 1);
    Pass(1.f);
    EXPECT_EQ(Data.bEventMusic, 0);
    EXPECT_EQ(Data.EventMusicTime, 0.f);
    // A start with 0 seconds stops running music at once, without a pump call.
    Data.SetPlayEventMusic(5);
    Data.SetPlayEventMusic(0);
    EXPECT_EQ(Data.bEventMusic, 0);
}

TEST_F(GuiDelayTimersTest, PkCooldownText)
{
    // Parts that are zero are left out: 1500 = 1440 + 60 shows a day and an hour but no minutes,
    // and 2941 = 2 * 1440 + 60 + 1 shows all three. The 0 after 1500 also proves that an old text
    // is replaced by an empty one.
    const struct
    {
        WORD Minutes;
        const char8_t* Text;
    } Cases[] = {{1500, u8"1天1小時"}, {0, u8""},       {59, u8"59分鐘"},
                 {61, u8"1小時1分鐘"}, {1440, u8"1天"}, {2941, u8"2天1小時1分鐘"}};
    for (const auto& C : Cases)
    {
        Data.PkCDMinutes = C.Minutes;
        Data.SetPkCDStr();
        EXPECT_EQ(appToUtf8(*Data.PkCDStr), U8(C.Text)) << C.Minutes;
    }
}

TEST_F(GuiDelayTimersTest, PkCooldownCountsMinutesAndEndsWithTheLast)
{
    Data.PkCDMinutes = 2;
    Data.SetPkCDStr();
    // Seconds gather up to 60 before a minute is taken and the text is made anew, so 59 s change
    // nothing yet.
    Pass(59.f);
    EXPECT_EQ(Data.PkCDMinutes, 2);
    Pass(1.f);
    EXPECT_EQ(Data.PkCDMinutes, 1);
    EXPECT_EQ(appToUtf8(*Data.PkCDStr), U8(u8"1分鐘"));
    Pass(60.f);
    EXPECT_EQ(Data.PkCDMinutes, 0);
    EXPECT_TRUE(Data.PkCDStr.IsEmpty());
    EXPECT_EQ(Data.PkCDSecond, 0.f);
    // With no minutes left the seconds must stand still, or a later cooldown would start with part
    // of its first minute used up.
    Pass(60.f);
    EXPECT_EQ(Data.PkCDSecond, 0.f) << "not counted once over";
}
} // namespace GuiDelayTimersTestLocal
