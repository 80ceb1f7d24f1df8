// The automatic relogin machine: the question, the decision after a drop,
// the retries, the reselection and the resumed activity.
#include "LoginFixture.h"
#include "combat/FZkSimulator.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "ui/FZkGUIDataMgr.h"
#include "roles/player/FZkPlayer.h"

#include <cstring>
#include <tuple>

namespace AutoReloginTestLocal
{
// Adds a player to the login fixture. Tests that need none leave the pointer null, which the
// delete in TearDown accepts. The manager lets go of the player before it is deleted, and the base
// class is torn down last because Mgr is still used here.
class AutoReloginTest : public LoginTest
{
protected:
    void TearDown() override
    {
        Mgr->SetMyPlayer(nullptr);
        delete Player;
        LoginTest::TearDown();
    }
    // Call this once per test: TearDown deletes the one player that the pointer holds at the end.
    void InWorld(INT RoleState)
    {
        Player = new FZkPlayer();
        Player->RoleState = RoleState;
        Mgr->SetMyPlayer(Player);
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
    }
    // Seconds of the clock passed with one relogin clock step each.
    void Seconds(INT Count)
    {
        for (INT i = 0; i < Count; ++i)
        {
            // The count-down follows this clock and not the frame time passed below: four steps of
            // 0.02 amount to 0.08 seconds, yet they are enough to run down a count of 2.
            appAdvanceTestClock(1.0);
            Lobby->CheckRelogin(0.02f);
        }
    }
    FZkPlayer* Player = nullptr;
};

TEST_F(AutoReloginTest, TheQuestionIsAskedOncePerLogin)
{
    Lobby->AskReLogin(1);
    // The flag set by the first question silences this one, although it comes with another
    // argument.
    Lobby->AskReLogin(2);
    ASSERT_EQ(GUI->Of("open").size(), 1u);
    // A search from the end that may start no later than position 0 matches only at the front, so
    // this compares the beginning of the entry and ignores what follows the question.
    EXPECT_EQ(GUI->Of("open")[0].rfind("open ZKGUI.ZK_YNBox 若連線中斷,是否要自動重新登入啟動調息?", 0), 0u);
    EXPECT_EQ(Lobby->bReLoginAsked, 1);
}

TEST_F(AutoReloginTest, ADropStartsTheReloginOnlyWhenAllowedAndBusy)
{
    InWorld(256);
    // One condition is missing at a time: first the setting, then a role state that counts as
    // busy. 256 is such a state and 0 is not.
    Mgr->UserSetting.bAutoReconnecting = 0;
    EXPECT_FALSE(Lobby->SetReLogin(1));
    Mgr->UserSetting.bAutoReconnecting = 1;
    Player->RoleState = 0;
    EXPECT_FALSE(Lobby->SetReLogin(1));
    Player->RoleState = 256;
    EXPECT_TRUE(Lobby->SetReLogin(1));
    EXPECT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_ReLogin);
    EXPECT_EQ(Lobby->ReLoginKind, 1);
    EXPECT_EQ(GUI->Of("open"), std::vector<std::string>{"open ZKGUI.ZK_MessageShow  "});
    EXPECT_TRUE(Lobby->SetReLogin(1)); // already relogging
}

TEST_F(AutoReloginTest, RetriesConnectAfterTheCountDownAndThenEverySixtyToOneHundredNineteenSeconds)
{
    std::strcpy(Lobby->CurServerAddr, "10.3.3.3");
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_ReLogin;
    Lobby->ReLoginCountdown = 2;
    Seconds(2);
    EXPECT_TRUE(Net->Calls.empty());
    // The remembered second starts at the first call, so one more second may
    // pass before the count-down drops below zero.
    Seconds(2);
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Connect", {std::string("10.3.3.3"), 6877}}}));
    EXPECT_EQ(GUI->Of("hud"), std::vector<std::string>{"hud 自動連線中 3"});
    EXPECT_EQ(Lobby->CommLockState, 255);
    // The attempt winds the count-down up again at once, so a connection that does not come about
    // is followed by another try. The value varies, hence a range instead of a number.
    EXPECT_GE(Lobby->ReLoginCountdown, 60);
    EXPECT_LT(Lobby->ReLoginCountdown, 120);
}

TEST_F(AutoReloginTest, TheRoleListReselectsTheRoleUnlessTheAccountIsLocked)
{
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_ReLogin;
    Lobby->SelectedSlot = 2;
    Lobby->CommLockState = 1;
    // Far from running out, so that a timed reconnect cannot add a Connect to the calls checked
    // below.
    Lobby->ReLoginCountdown = 500;
    // The notice's once-a-second clock starts at its first look, which comes
    // before the role list.
    Seconds(1);
    // With lock state 1 the arrived list brings the notice and no selection. The flag stays set,
    // so the next step can still act on it.
    Lobby->bRoleListArrived = 1;
    Seconds(1);
    EXPECT_TRUE(Net->Calls.empty());
    ASSERT_EQ(GUI->Of("open").size(), 1u);
    EXPECT_NE(GUI->Of("open")[0].find("（可由伺服選單返回登入畫面）"), std::string::npos);

    // The same waiting list is now answered with the remembered slot 2. The flag is then cleared,
    // which keeps the following steps from selecting again.
    Lobby->CommLockState = 2;
    Seconds(1);
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Send_SelectRole", {2}}}));
    EXPECT_EQ(Lobby->bRoleListArrived, 0);
}

TEST_F(AutoReloginTest, MeditationResumesOnceTheRoleIsBackInTheWorld)
{
    InWorld(0);
    // Kind 1 stands for meditation, kind 3 in the tests below for automatic play. Argument 3 winds
    // up the delay that belongs to the kind: 15 seconds here, 5 there.
    Lobby->ReLoginKind = 1;
    Lobby->SetReLogin(3);
    EXPECT_EQ(Lobby->ReLoginCountdown, 15);
    // At most this brings the count to 0, and the emotion is sent once it falls below that.
    Seconds(15);
    EXPECT_TRUE(Net->Calls.empty());
    Seconds(2);
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Send_Emotion", {7, 3, 0}}}));
    EXPECT_EQ(Lobby->ReLoginKind, 0);
    EXPECT_GE(Lobby->ReLoginCountdown, 300);
}

TEST_F(AutoReloginTest, AutomaticPlayIsNeverAskedAboutTheRelogin)
{
    Mgr->m_FZkSimulator->bIsOn = 1;
    Lobby->AskReLogin(1);
    EXPECT_TRUE(GUI->Of("open").empty());
    // The skipped question must not count as asked, or the player would not get it after automatic
    // play has ended.
    EXPECT_EQ(Lobby->bReLoginAsked, 0);
    Mgr->m_FZkSimulator->bIsOn = 0;
    Lobby->AskReLogin(1);
    EXPECT_EQ(GUI->Of("open").size(), 1u);
}

TEST_F(AutoReloginTest, AnExitOfAutomaticPlayRelogsOnReasonsTwentyFiveAndThirtyFourAfterItsDelay)
{
    // The reason and the pending flag must both fit: 26 fails although the flag is set, and 25
    // fails without it.
    const struct
    {
        BYTE Reason;
        BYTE Pending;
        bool bStarts;
    } Cases[] = {{26, 1, false}, {25, 0, false}, {25, 1, true}, {34, 1, true}};
    InWorld(0);
    FZkSimulator* Sim = Mgr->m_FZkSimulator;
    // With the player's own setting off, a relogin that starts can come only from automatic play.
    Mgr->UserSetting.bAutoReconnecting = 0;
    for (const auto& Case : Cases)
    {
        // A row that starts the relogin leaves the stage at STAGE_ReLogin and the simulator off,
        // so both are put back before the next one.
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
        Mgr->DisconnectReason = Case.Reason;
        Sim->bIsOn = 1;
        Sim->ReloginPending = Case.Pending;
        Sim->ReloginDelay = 2;
        Lobby->ReLoginKind = 0;
        EXPECT_EQ(Lobby->SetReLogin(1), Case.bStarts) << int(Case.Reason);
        if (!Case.bStarts)
            continue;
        EXPECT_EQ(Lobby->ReLoginKind, 3);
        EXPECT_EQ(Lobby->ReLoginCountdown, 120) << "2 minutes";
        EXPECT_FALSE(Sim->IsOn());
    }
    // The last row, reason 34, has left a relogin running with its count at 120, and the rest of
    // the test lets it run out.
    std::strcpy(Lobby->CurServerAddr, "10.1.1.1");
    Net->Calls.clear();
    Seconds(120);
    EXPECT_TRUE(Net->Calls.empty()) << "the count-down still at 0 or above";
    Seconds(2);
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Connect", {std::string("10.1.1.1"), 6877}}}));
}

TEST_F(AutoReloginTest, AutomaticPlayResumesFiveSecondsAfterTheRoleIsBack)
{
    InWorld(0);
    FZkSimulator* Sim = Mgr->m_FZkSimulator;
    Lobby->ReLoginKind = 3;
    Lobby->SetReLogin(3);
    EXPECT_EQ(Lobby->ReLoginCountdown, 5);
    Seconds(5);
    EXPECT_FALSE(Sim->IsOn());
    Seconds(2);
    EXPECT_TRUE(Sim->IsOn());
    EXPECT_EQ(Sim->State, SIM_Hunt);
    EXPECT_EQ(Lobby->ReLoginKind, 0);
    EXPECT_EQ(Net->CallsTo("Send_SimulatorOn").size(), 1u);
}

// A server switch asked from outside: the drop leads to the login scene and
// the list entry of the switch's position; once its role list has come the
// server is the selected one, remembered in the main ini.
TEST_F(AutoReloginTest, AServerSwitchConnectsToTheListedServerAndSelectsIt)
{
    // Both servers share one world, so the position in the list has to tell them apart.
    for (const auto& [SrvNo, World, Name, Address] :
         {std::tuple{101, TEXT("東方<新>"), TEXT("青龍"), "10.0.0.1"},
          {102, TEXT("東方<新>"), TEXT("白虎"), "10.0.0.2"}})
    {
        auto* Item = new _ZK_ServerItem();
        Item->SrvNo = static_cast<WORD>(SrvNo);
        Item->WorldName = World;
        Item->ServerName = Name;
        snprintf(Item->Address, sizeof(Item->Address), "%s", Address);
        Lobby->AddServerLine(Item, FString());
    }
    InWorld(0);
    Mgr->UserSetting.bAutoReconnecting = 0; // a switch goes whatever the setting
    GGUIController->SelectServerName = TEXT("東方 青龍");
    Lobby->SwitchServerIndex = 2;
    EXPECT_TRUE(Lobby->SetReLogin(1));
    EXPECT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_ReLogin);
    EXPECT_STREQ(Lobby->CurServerAddr, "10.0.0.2");
    EXPECT_EQ(Lobby->ReLoginCountdown, 7);
    EXPECT_EQ(Mgr->bTravelling, 0);

    Lobby->SelectedSlot = 3;
    Net->Calls.clear();
    // The answer is false even though the role is selected, so the return value does not tell
    // whether the step did its work.
    EXPECT_FALSE(Lobby->SetReLogin(2));
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Send_SelectRole", {3}}}));
    // 0 means that no switch is waiting. Without this reset a later drop would be taken for
    // another switch.
    EXPECT_EQ(Lobby->SwitchServerIndex, 0);
    EXPECT_EQ(GGUIController->SelectServerNo, 102);
    EXPECT_EQ(ZkTest::Big5(GGUIController->SelectServerName), "東方 白虎");
    // The short world name has lost the tag in angle brackets that the list entry carries.
    EXPECT_EQ(ZkTest::Big5(Mgr->m_FZkGUIDataMgr->WorldTextShort), "東方");
    INT Remembered = 0;
    GConfig->GetInt(TEXT("ZKGameSetting"), TEXT("SelectServer"), Remembered, TEXT("Main"));
    EXPECT_EQ(Remembered, 102);
}
} // namespace AutoReloginTestLocal
