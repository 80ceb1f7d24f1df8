// The login road against the real network package and the local server on
// loopback: connect, login, role list, role creation, role choice, a dropped
// connection with its reason, and the automatic relogin after a drop.
#include "LoopbackFixture.h"
#include "data/ZKNetRcv.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "net/SendTable.h"
#include "roles/player/FZkPlayer.h"

#include <cstring>
#include <unistd.h>

namespace LoginLoopbackTestLocal
{
// The role line gives slot 1, name Hero and, as its last number, level 12; the tests read these
// back from the client's role list.
const char* const Scenario = "[Server]\nCommLock=0\n"
                             "[Account]\nID=tester\nPassword=Secret1\nRole=1,Hero,2,0,12\n";

class LoginLoopbackIntegrationTest : public LoopbackTest
{
protected:
    void SetUp() override
    {
        // LoginTest's set-up runs directly, before the server starts; a fatal failure inside
        // StartLoopback ends SetUp here, and gtest then skips the test body.
        LoginTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartLoopback(Scenario, 7));
    }
    void TearDown() override
    {
        StopLoopback();
        // The manager lets go of the player before it is deleted, so the base tear-down cannot
        // meet a dangling pointer; in tests that made no player the delete does nothing.
        Mgr->SetMyPlayer(nullptr);
        delete Player;
        LoopbackTest::TearDown();
    }
    // Server and client share this thread, so each turn polls one and ticks the other before
    // asking Done. The default 2000 turns sleep 1 ms each, at least two seconds in all, and pass
    // 40 seconds of tick time to the client; running out returns false.
    bool Pump(const std::function<bool()>& Done, int Limit = 2000)
    {
        for (int i = 0; i < Limit; ++i)
        {
            Server->Poll();
            Package->Tick(0.02f);
            if (Done())
                return true;
            usleep(1000);
        }
        return false;
    }
    void LogIn()
    {
        Engine->Send_Login_IDPW(FString(TEXT("Tester")), FString(TEXT("Secret1")), Address);
        // Waits for the stage and for a filled first record, since the tests read the role list
        // right afterwards.
        ASSERT_TRUE(Pump(
            [&] { return Mgr->m_eZkGameStage == FZkGameMgr::STAGE_RoleLobby && Lobby->ListRoles[0][0]; }));
    }
    void EnterWorld()
    {
        // The choice is sent through the package directly, so the lobby's slot is set by hand.
        // Slots count from 1: slot 1 is ListRoles[0].
        Lobby->SelectedSlot = 1;
        Package->Send_SelectRole(1);
        ASSERT_TRUE(Pump([&] { return Mgr->m_eZkGameStage == FZkGameMgr::STAGE_InWorld; }));
    }

    // Null unless a test creates one; the fixture owns it.
    FZkPlayer* Player = nullptr;
};

TEST_F(LoginLoopbackIntegrationTest, LoginShowsTheRolesTheServerSent)
{
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_ServerSelect;
    LogIn();
    EXPECT_TRUE(Logged("login of account tester accepted"));
    EXPECT_EQ(Lobby->ListRoles[0][0], 1);
    // In a role record byte 0 is the slot number, 0 when empty, and the name starts at byte 5.
    EXPECT_STREQ(reinterpret_cast<const char*>(Lobby->ListRoles[0] + 5), "Hero");
    EXPECT_EQ(Lobby->ListRoles[0][41], 12); // the level
    EXPECT_EQ(Lobby->ListRoles[1][0], 0);
    for (const std::string& Line : ServerLog)
        EXPECT_EQ(Line.find("Secret1"), std::string::npos) << Line;
}

TEST_F(LoginLoopbackIntegrationTest, AWrongPasswordReturnsToTheServerList)
{
    Engine->Send_Login_IDPW(FString(TEXT("tester")), FString(TEXT("wrong12")), Address);
    ASSERT_TRUE(Pump([&] { return !GUI->Of("open ZKGUI.ZK_MessageBox ").empty(); }));
    EXPECT_EQ(GUI->Of("open ZKGUI.ZK_MessageBox ")[0],
              "open ZKGUI.ZK_MessageBox 帳號或密碼錯誤! OpenLoginUI");
    EXPECT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_ServerSelect);
}

TEST_F(LoginLoopbackIntegrationTest, ACreatedRoleAppearsInTheNextRoleList)
{
    LogIn();
    FCreateRoleParms Parms{};
    Parms.Slot = 2;
    std::strcpy(Parms.Name, "Newbie");
    Parms.Faction = 3;
    Package->ProcessEvent(FName(TEXT("Send_CreateRole")), &Parms);
    // The second record turns to 2 only when a list with the new role has come in.
    ASSERT_TRUE(Pump([&] { return Lobby->ListRoles[1][0] == 2; }));
    EXPECT_STREQ(reinterpret_cast<const char*>(Lobby->ListRoles[1] + 5), "Newbie");
    EXPECT_EQ(Lobby->ListRoles[0][0], 1);

    // Slot 3 is still free, so the name already taken is what the server refuses.
    std::strcpy(Parms.Name, "Hero");
    Parms.Slot = 3;
    Package->ProcessEvent(FName(TEXT("Send_CreateRole")), &Parms);
    ASSERT_TRUE(Pump([&] { return !GUI->Of("open ZKGUI.ZK_MessageBox ").empty(); }));
    EXPECT_EQ(GUI->Of("open ZKGUI.ZK_MessageBox ")[0], "open ZKGUI.ZK_MessageBox 名字重覆! ");
}

TEST_F(LoginLoopbackIntegrationTest, ChoosingTheRoleEntersTheWorld)
{
    LogIn();
    EnterWorld();
    EXPECT_TRUE(Logged("role in slot 1 of account tester enters the world"));
    // The lobby record of the chosen role leads the own role record.
    EXPECT_STREQ(reinterpret_cast<const char*>(Mgr->GetMyRoleData()->Bytes + 5), "Hero");
    EXPECT_EQ(Mgr->GetMyRoleData()->Bytes[955], 36); // the bag size
}

TEST_F(LoginLoopbackIntegrationTest, ADropWithAReasonShowsItsText)
{
    LogIn();
    EnterWorld();
    Server->DropAll(44);
    ASSERT_TRUE(Pump([&] { return Mgr->m_eZkGameStage == FZkGameMgr::STAGE_ServerSelect; }));
    EXPECT_EQ(GUI->Of("open ZKGUI.ZK_MessageBox ").back(),
              "open ZKGUI.ZK_MessageBox 被同一帳號強制登入斷線! Quit");
}

TEST_F(LoginLoopbackIntegrationTest, ADroppedMeditationLogsInAgainAndReselectsTheRole)
{
    LogIn();
    EnterWorld();
    Player = new FZkPlayer();
    // This state and the auto-reconnect setting below lead the drop to the relogin stage, where
    // the test before, with neither, ended at the server list.
    Player->RoleState = 256; // meditating
    Mgr->SetMyPlayer(Player);
    Mgr->UserSetting.bAutoReconnecting = 1;

    Server->DropAll();
    ASSERT_TRUE(Pump([&] { return Mgr->m_eZkGameStage == FZkGameMgr::STAGE_ReLogin; }));
    EXPECT_EQ(Lobby->ReLoginKind, 1);
    EXPECT_GE(Lobby->ReLoginCountdown, 300);
    EXPECT_LT(Lobby->ReLoginCountdown, 600);

    // The retry waits out its count-down, one step per second.
    Lobby->ReLoginCountdown = 1;
    // Each turn moves the test clock one second, lets the lobby count, and gives the connection up
    // to 50 pump turns to reach the server.
    for (INT i = 0; i < 3 && Server->ConnectionCount() == 0; ++i)
    {
        appAdvanceTestClock(1.0);
        Lobby->CheckRelogin(0.02f);
        Pump([&] { return Server->ConnectionCount() > 0; }, 50);
    }
    EXPECT_EQ(GUI->Of("hud 自動連線中").size(), 1u);
    ASSERT_TRUE(Pump([&] { return Lobby->bRoleListArrived && Lobby->CommLockState == 0; }));
    // With the list in and no lock pending, this further check makes the lobby choose the role
    // again.
    Lobby->CheckRelogin(0.02f);
    ASSERT_TRUE(Pump([&] { return Mgr->m_eZkGameStage == FZkGameMgr::STAGE_InWorld; }));
    // One entry comes from EnterWorld, the other from the relogin.
    EXPECT_EQ(
        std::count(ServerLog.begin(), ServerLog.end(), "role in slot 1 of account tester enters the world"),
        2);
}
} // namespace LoginLoopbackTestLocal
