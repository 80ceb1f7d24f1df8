// The anti-addiction arithmetic, the child clock driven by frame times, and
// the request to leave the game with its refusals and its answer.
#include "../GameStandIns.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"

#include <gtest/gtest.h>

#include <functional>

using GameStandIn::UZK_GUIController;
using GameStandIn::UZKNetwork;
using GameTest::Journal;
using GameTest::JournalOf;

namespace
{
// The journal is UTF-8; narrow literals here are Big5.
std::string Utf8Text(const char8_t* Text)
{
    // u8 literals have the type char8_t in C++20 and do not convert to std::string. The cast only
    // changes the pointer type, so the bytes reach the comparison as UTF-8.
    return reinterpret_cast<const char*>(Text);
}

class AntiAddictionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine = static_cast<UGameEngine*>(StaticConstructObject(UGameEngine::StaticClass()));
        Engine->AddToRoot();
        Net = ConstructObject<UZKNetwork>();
        Engine->ZKNet = Net;
        GGameEngine = Engine;
        GUI = ConstructObject<UZK_GUIController>();
        GUI->AddToRoot();
        GGUIController = GUI;
        Mgr = new FZkGameMgr();
        GZkGameMgr = Mgr;
        // The player is a member of the fixture and does not belong to the manager, so TearDown
        // takes the pointer back before the manager is deleted.
        Mgr->SetMyPlayer(&Player);
        // Cleared last, so that entries written while the objects were being built do not count in
        // a test.
        Journal().clear();
    }
    // The globals are emptied before the objects behind them go, and the rooted objects are
    // released before the collection, which would otherwise keep them.
    void TearDown() override
    {
        Mgr->SetMyPlayer(nullptr);
        delete Mgr;
        GZkGameMgr = nullptr;
        GGUIController = nullptr;
        GUI->RemoveFromRoot();
        GGameEngine = nullptr;
        Engine->ZKNet = nullptr;
        Engine->RemoveFromRoot();
        Engine->ConditionalDestroy();
        UObject::CollectGarbage(RF_Native);
        // The test that answers yes sets this flag. Left standing, it would make the next test in
        // the same process start with an exit already requested.
        GIsRequestingExit = 0;
    }

    UGameEngine* Engine = nullptr;
    UZKNetwork* Net = nullptr;
    UZK_GUIController* GUI = nullptr;
    FZkGameMgr* Mgr = nullptr;
    FZkPlayer Player;
};

// 10800 is the full bar. The percentage is cut down to a whole number, and the width follows from
// it: 10799 gives 99, and 153 x 0.99 = 151.47. The look is 0 up to 50 percent, 1 from 51 to 99 and
// 2 at 100.
TEST_F(AntiAddictionTest, WearinessGivesPercentWidthAndLook)
{
    struct Case
    {
        DWORD Value;
        INT Percent;
        FLOAT Width;
        INT Mat;
    };
    const Case Cases[] = {
        {0, 0, 0.f, 0},
        {5400, 50, 76.5f, 0},
        {5508, 51, 78.03f, 1},
        {10799, 99, 151.47f, 1},
        {10800, 100, 153.f, 2},
        {30000, 100, 153.f, 2},
        // Value x 100 wraps round in 32 bits: it must still be a full bar.
        {50000000, 100, 153.f, 2},
        {0xFFFFFFFFu, 100, 153.f, 2},
    };
    for (const Case& C : Cases)
    {
        Mgr->SetAntiAddictionWearyValue(C.Value);
        EXPECT_EQ(Mgr->GetAntiAddictionWearyValue(), C.Value);
        EXPECT_EQ(Mgr->GetAntiAddictionWearyPercent(), C.Percent) << C.Value;
        EXPECT_NEAR(Mgr->GetAntiAddictionWearyWidth(), C.Width, 1e-3) << C.Value;
        EXPECT_EQ(Mgr->GetAntiAddictionWearyMat(), C.Mat) << C.Value;
    }
    // Clearing differs from setting 0: the value reads 0 in both cases, but the first row gives 0
    // percent and this gives 100.
    Mgr->ClearAntiAddictionWearyValue();
    EXPECT_EQ(Mgr->GetAntiAddictionWearyValue(), 0u);
    EXPECT_EQ(Mgr->GetAntiAddictionWearyPercent(), 100);
}

TEST_F(AntiAddictionTest, ChildClockCountsMinutesAndHoursIntoTheState)
{
    Mgr->SetChildAAOnTime(2, 59);
    EXPECT_EQ(Mgr->GetChildAntiAddictionState(), 0);
    Mgr->ChildAAUpdateTimeCountDown(60.f); // not above 60 yet
    EXPECT_EQ(Mgr->GetChildAAOnTime().Minutes, 59);
    // The sum is now 60.5, so one minute passes: 2:59 becomes 3:00 and the state rises to 1 in the
    // same call. The half second left over is dropped, not carried into the next minute.
    Mgr->ChildAAUpdateTimeCountDown(0.5f);
    EXPECT_EQ(Mgr->GetChildAAOnTime().Hours, 3);
    EXPECT_EQ(Mgr->GetChildAAOnTime().Minutes, 0);
    EXPECT_EQ(Mgr->GetChildAntiAddictionState(), 1);
    EXPECT_FLOAT_EQ(Mgr->GetChildAAUpdateTimeCDSecond(), 0.f);

    // State 1 covers hours 3 and 4, and state 2 starts at 5. The closing 0 shows that the state
    // also falls back.
    const std::pair<DWORD, BYTE> States[] = {{4, 1}, {5, 2}, {40, 2}, {0, 0}};
    for (auto [Hours, State] : States)
    {
        Mgr->SetChildAAOnTime(Hours, 0);
        Mgr->UpdateChildAntiAddictionState();
        EXPECT_EQ(Mgr->GetChildAntiAddictionState(), State) << Hours;
    }
}

TEST_F(AntiAddictionTest, ChildClockAsksTheServerAfterTenMinutes)
{
    // 600 steps reach 600 exactly, which is not yet above the limit. Step 601 passes it and sets
    // the sum to 0; a reset at 600 would leave 1 here.
    for (int i = 0; i < 601; i++)
        Mgr->ChildAAAskServerCountDown(1.f);
    EXPECT_FLOAT_EQ(Mgr->GetChildAAAskServerCDSecond(), 0.f);
    Mgr->ChildAAAskServerCountDown(2.f);
    EXPECT_FLOAT_EQ(Mgr->GetChildAAAskServerCDSecond(), 2.f);
    Mgr->ResetChildAAAskServerCDSecond();
    EXPECT_FLOAT_EQ(Mgr->GetChildAAAskServerCDSecond(), 0.f);
}

TEST_F(AntiAddictionTest, LeavingIsRefusedInStatesThatMustNotBeBrokenOff)
{
    const std::function<void(FZkPlayer&)> States[] = {
        [](FZkPlayer& P) { P.bFighting = true; },
        [](FZkPlayer& P) { P.RoleState = FZkPlayer::STATE_CollectA; },
        [](FZkPlayer& P) { P.RoleState = FZkPlayer::STATE_CollectC; },
        [](FZkPlayer& P) { P.RobotID = 7; },
    };
    for (const auto& Set : States)
    {
        // A fresh player for each row, so that the state set by one row cannot be the reason for
        // the refusal in the next.
        FZkPlayer Busy;
        Set(Busy);
        Mgr->SetMyPlayer(&Busy);
        Journal().clear();
        Mgr->ProcesstoExit();
        EXPECT_EQ(JournalOf("gui.HUD "),
                  (std::vector<std::string>{Utf8Text(u8"gui.HUD 目前狀態,無法離開遊戲! 3.000000")}));
        EXPECT_TRUE(JournalOf("gui.OpenMenu").empty());
    }
    // The last Busy has been destroyed by now, so the manager gets the fixture's player back.
    Mgr->SetMyPlayer(&Player);
}

TEST_F(AntiAddictionTest, YesWhileDisconnectedEndsTheProgram)
{
    Net->ConnectState = 0;
    Mgr->ProcesstoExit();
    ASSERT_EQ(JournalOf("gui.OpenMenu"),
              (std::vector<std::string>{Utf8Text(u8"gui.OpenMenu ZKGUI.ZK_YNBox 確定要離開遊戲?")}));
    // Asking to leave opens the question and nothing more; the exit flag waits for the answer.
    EXPECT_FALSE(GIsRequestingExit);
    // The box page answers with the stored operation.
    ASSERT_NE(Mgr->m_FZkGUIDataMgr->MsgBoxYes, nullptr);
    Mgr->m_FZkGUIDataMgr->MsgBoxYes();
    EXPECT_TRUE(GIsRequestingExit);
}
} // namespace
