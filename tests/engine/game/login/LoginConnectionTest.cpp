// The login request, the connection timers and the disconnect reasons.
#include "LoginFixture.h"
#include "combat/FZkSimulator.h"
#include "game/manager/FZkGameMgr.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/login/LoginConnection.h"

#include <cstring>

namespace LoginConnectionTestLocal
{
// Gives the bytes expected for a password: even positions are combined with the first key byte,
// odd ones with the second, so "se" (73 65 in hex) becomes 29 C0. A second pass would restore the
// text. The input must be lower case: a capital Z at an even position equals the key byte and
// would give a zero, which ends a C string early.
std::string Scrambled(const std::string& Lower)
{
    std::string S = Lower;
    const BYTE Key[2] = {0x5A, 0xA5};
    // The detour through BYTE keeps the operation on unsigned values, whether or not char is
    // signed.
    for (size_t i = 0; i < S.size(); ++i)
        S[i] = static_cast<char>(static_cast<BYTE>(S[i]) ^ Key[i % 2]);
    return S;
}

class LoginRequestTest : public LoginTest
{
protected:
    // The request takes the address as a writable buffer, so the literal is copied first. snprintf
    // cuts an address of more than 31 characters and still ends it with a zero.
    void Login(const TCHAR* ID, const TCHAR* Password, const char* Address = "127.0.0.1")
    {
        char Addr[32];
        snprintf(Addr, sizeof(Addr), "%s", Address);
        Engine->Send_Login_IDPW(FString(ID), FString(Password), Addr);
    }
};

TEST_F(LoginRequestTest, StoresLowerCaseAndConnectsWithTheWaitPage)
{
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_ServerSelect;
    Login(TEXT("TeSter"), TEXT("SeCret1"), "10.0.0.5");
    EXPECT_STREQ(GZK_GlobalData.AccountID, "tester");
    EXPECT_EQ(std::string(GZK_GlobalData.Password), Scrambled("secret1"));
    ASSERT_EQ(Net->CallsTo("Connect").size(), 1u);
    EXPECT_EQ(Net->CallsTo("Connect")[0], (FNetCall{"Connect", {std::string("10.0.0.5"), 6877}}));
    EXPECT_STREQ(Lobby->CurServerAddr, "10.0.0.5");
    EXPECT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_Connecting);
    EXPECT_FLOAT_EQ(Lobby->ConnectWaitTime, 20.0f);
    EXPECT_EQ(GUI->Of("open ZKGUI.XQ_WaitConnectMsg").size(), 1u);
    // Connecting and logging in are two steps: the request goes out when OnConnectZkServer reports
    // the connection, as a later test shows.
    EXPECT_TRUE(Net->CallsTo("Send_Login").empty());
}

TEST_F(LoginRequestTest, TheSameConnectedServerGetsTheRequestAtOnce)
{
    // The shortcut needs both an open connection and the same address. It sends the login without
    // a wait, so the stage stays where it was.
    std::strcpy(Lobby->CurServerAddr, "127.0.0.1");
    Net->ConnectState = UZKNet::CONNECT_Connected;
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_ServerSelect;
    Login(TEXT("tester"), TEXT("secret1"));
    EXPECT_EQ(Net->CallsTo("Send_Login"),
              (std::vector<FNetCall>{{"Send_Login", {std::string("tester"), Scrambled("secret1")}}}));
    EXPECT_TRUE(Net->CallsTo("Connect").empty());
    EXPECT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_ServerSelect);

    // Still connected, but to another address, so a new connection is made instead of sending the
    // login over the old one.
    Login(TEXT("tester"), TEXT("secret1"), "127.0.0.2");
    EXPECT_EQ(Net->CallsTo("Connect").size(), 1u);
}

TEST_F(LoginRequestTest, LengthChecksRefuseWithTheirTexts)
{
    // The rows sit at the limits. An ID of 4 passes while 3 and 13 are refused; a password of 12
    // passes while 13 and 3 are refused.
    struct FCase
    {
        const TCHAR* ID;
        const TCHAR* Password;
        const char* Hud; // null: accepted
    } Cases[] = {
        {TEXT("abc"), TEXT("secret"), "hud 不合法帳號! 3"},
        {TEXT("abcdefghijklm"), TEXT("secret"), "hud 不合法帳號! 3"},
        {TEXT("abcd"), TEXT("abcdefghijkl"), nullptr},
        {TEXT("abcd"), TEXT("abcdefghijklm"), "hud 輸入的密碼有誤,請重新輸入! 3"},
        {TEXT("abcd"), TEXT("abc"), "hud 輸入的密碼有誤,請重新輸入! 3"},
    };
    for (const FCase& Case : Cases)
    {
        GUI->Log.clear();
        Net->Calls.clear();
        // An accepted row stores its address. Emptying it here keeps the rows independent of their
        // order.
        Lobby->CurServerAddr[0] = 0;
        Login(Case.ID, Case.Password);
        if (Case.Hud)
        {
            EXPECT_EQ(GUI->Of("hud"), std::vector<std::string>{Case.Hud}) << appToUtf8(Case.ID);
            EXPECT_TRUE(Net->Calls.empty());
        }
        else
            EXPECT_EQ(Net->CallsTo("Connect").size(), 1u) << appToUtf8(Case.ID);
    }
}

TEST_F(LoginRequestTest, TheOfflineIDEntersWithoutAServer)
{
    // This one ID is let through with an empty password, which the length check would refuse for
    // another ID.
    Login(TEXT("583147"), TEXT(""));
    EXPECT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_Offline);
    EXPECT_EQ(Net->Names(), std::vector<std::string>{"Disconnect"});
    EXPECT_EQ(GUI->Of("close ZKGUI.ZKLoginPage").size(), 1u);
    EXPECT_STREQ(GZK_GlobalData.Password, "");
}

TEST_F(LoginRequestTest, TheConnectionSendsTheStoredScrambledBuffers)
{
    Login(TEXT("Tester"), TEXT("Secret1"));
    Engine->OnConnectZkServer();
    // If sending scrambled the stored buffer in place, this second call would undo the first and
    // send the plain password. Equal bytes both times show that the buffer is sent as it stands.
    Engine->OnConnectZkServer(); // a reconnect sends the same bytes again
    const FNetCall Expected{"Send_Login", {std::string("tester"), Scrambled("secret1")}};
    EXPECT_EQ(Net->CallsTo("Send_Login"), (std::vector<FNetCall>{Expected, Expected}));
    EXPECT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_Connecting);
}

TEST_F(LoginTest, TheConnectWaitTimesOutOnlyOnceStarted)
{
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_Connecting;
    // 0 means that no wait is running. Without that rule the first frame would count as a timeout
    // and cut the connection.
    Lobby->ConnectWaitTime = 0.f;
    Lobby->WaitConnectCoount(0.02f);
    EXPECT_TRUE(Net->Calls.empty());

    // One frame of 0.02 uses up the remaining 0.01. The network is closed and set up again, the
    // player returns to the server list without a message, and the timer goes back to its resting
    // 0.
    Lobby->ConnectWaitTime = 0.01f;
    Lobby->WaitConnectCoount(0.02f);
    EXPECT_EQ(Net->Names(), (std::vector<std::string>{"Disconnect", "Init"}));
    EXPECT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_ServerSelect);
    EXPECT_FLOAT_EQ(Lobby->ConnectWaitTime, 0.f);
    EXPECT_TRUE(GUI->Of("open ZKGUI.ZK_MessageBox").empty());
}

TEST_F(LoginTest, TheSignalServerIsAskedAtOnceAndThenEveryTwentySeconds)
{
    std::strcpy(Lobby->SignalServerAddr, "10.1.1.1");
    Lobby->CheckSignal(0.02f);
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Connect", {std::string("10.1.1.1"), 7716}}}));
    // 999 steps of 0.02 make 19.98 seconds, just short of the interval. The 0.05 that follows
    // brings 20.03, a margin wide enough for the rounding of added floats.
    for (INT i = 0; i < 999; ++i)
        Lobby->CheckSignal(0.02f);
    EXPECT_EQ(Net->CallsTo("Connect").size(), 1u);
    Lobby->CheckSignal(0.05f);
    EXPECT_EQ(Net->CallsTo("Connect").size(), 2u);
}

TEST_F(LoginTest, TheEchoConnectFormatsTheAddressAsANumber)
{
    Lobby->ConnectEchoServer(12345);
    // The number is written out as signed decimal text, not turned into a dotted address, so a
    // negative one keeps its sign.
    Lobby->ConnectEchoServer(-5);
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"Connect", {std::string("12345"), 6789}},
                                                 {"Connect", {std::string("-5"), 6789}}}));
}

class DisconnectTest : public LoginTest
{
protected:
    // The handler takes no arguments and reads the reason and the text from the manager, so both
    // must be in place before it is called. An empty text makes it choose its own wording.
    void Drop(BYTE Reason, const TCHAR* Text = TEXT(""))
    {
        Mgr->DisconnectReason = Reason;
        appStrncpy(Mgr->m_DisconnectText, Text, 128);
        Engine->OnDisConnectZkServer();
    }
};

TEST_F(DisconnectTest, AShiftAddressReconnectsThere)
{
    // A stored shift address turns the drop into a move to another server: it goes through
    // ConnectShiftIP, and no message or relogin comes up.
    std::strcpy(Lobby->ShiftIPAddr, "10.2.2.2");
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
    Drop(0);
    EXPECT_EQ(Net->Calls, (std::vector<FNetCall>{{"ConnectShiftIP", {std::string("10.2.2.2"), 6877}}}));
    EXPECT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_ShiftIP);
    EXPECT_EQ(GUI->Of("update ZKGUI.XQ_ChatRoomControl 999").size(), 1u);
}

TEST_F(DisconnectTest, AShiftAddressWithReasonTwentyTwoQuits)
{
    std::strcpy(Lobby->ShiftIPAddr, "10.2.2.2");
    // Reason 22 outranks the shift address: nothing is connected, and the text is shown on a page
    // that quits.
    Drop(22, TEXT("bye"));
    EXPECT_TRUE(Net->Calls.empty());
    EXPECT_EQ(GUI->Of("open"), std::vector<std::string>{"open ZKGUI.ZK_MessageBox bye Quit"});
    EXPECT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_Idle);
}

TEST_F(DisconnectTest, ReasonsShowTheirPagesAndReturnToTheServerList)
{
    // A given text is shown as it is, while an empty one is replaced by the wording for the
    // reason, as with 28 and 58. The last word of the entry is what the page does next: 2 and 28
    // lead back to the login, 25 and 58 end the game.
    struct FCase
    {
        BYTE Reason;
        const TCHAR* Text;
        const char* Page;
    } Cases[] = {
        {2, TEXT("dup"), "open ZKGUI.ZK_MessageBox dup OpenLoginUI"},
        {28, TEXT(""), "open ZKGUI.ZK_MessageBox 不合法帳號! OpenLoginUI"},
        {25, TEXT("over"), "open ZKGUI.ZK_MessageBox over Quit"},
        {58, TEXT(""), "open ZKGUI.ZK_MessageBox 遊戲結束!連線中斷! Quit"},
    };
    for (const FCase& Case : Cases)
    {
        GUI->Log.clear();
        // The drop moves the stage to the server list, so it is set again for each row.
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
        Drop(Case.Reason, Case.Text);
        EXPECT_EQ(GUI->Of("open ZKGUI.ZK_MessageBox ").back(), Case.Page) << int(Case.Reason);
        EXPECT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_ServerSelect) << int(Case.Reason);
    }
}

TEST_F(DisconnectTest, ALockedAccountInTheLobbyUpdatesItsPageWithTwo)
{
    // The stage matters here: a drop with this reason in the role lobby opens the page for locked
    // accounts and not the general message box.
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_RoleLobby;
    Drop(30);
    EXPECT_EQ(GUI->Of("open"), std::vector<std::string>{"open ZKGUI.ZK_AccountLocked  "});
    EXPECT_EQ(GUI->Of("update"), std::vector<std::string>{"update ZKGUI.ZK_AccountLocked 2"});
    EXPECT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_ServerSelect);
}

TEST_F(DisconnectTest, AnEmptyTextWithoutRelogingAsksToLogInAgain)
{
    // With the relogin ruled out and no text to show, the handler is left with the question.
    Mgr->UserSetting.bAutoReconnecting = 0;
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
    Drop(0);
    ASSERT_EQ(GUI->Of("open").size(), 1u);
    EXPECT_EQ(GUI->Of("open")[0].rfind("open ZKGUI.ZK_YNBox 連線中斷,需要重新登入?", 0), 0u);
    EXPECT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_ServerSelect);
}

// A loss while another question holds the box is asked once that one is
// answered, on the game's tick (also while a travel the loss cut short is
// pending); a login request drops it.
TEST_F(DisconnectTest, ALossWhileAnotherQuestionIsOpenIsAskedOnceTheBoxIsFree)
{
    Mgr->UserSetting.bAutoReconnecting = 0;
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
    // Takes the box for a question of its own. The rest of the test means nothing if this fails,
    // hence the ASSERT.
    ASSERT_TRUE(
        Mgr->m_FZkGUIDataMgr->OpenMessageBox(FString(TEXT("another")), nullptr, nullptr, 10, 0, false));
    Drop(0);
    EXPECT_EQ(GUI->Of("open ZKGUI.ZK_YNBox 連線中斷").size(), 0u);
    EXPECT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_ServerSelect);
    // A travel in progress must not keep the tick from looking after the waiting question.
    Mgr->bTravelling = 1;
    Mgr->Tick(0.1f);
    EXPECT_EQ(GUI->Of("open ZKGUI.ZK_YNBox 連線中斷").size(), 0u) << "the other question still holds the box";

    GUI->eventCloseZKMenu(FString(TEXT("ZKGUI.ZK_YNBox")));
    Mgr->Tick(0.1f);
    // The first tick after the box is free asks the question. The second must not repeat it, which
    // the count of 1 below confirms.
    Mgr->Tick(0.1f);
    ASSERT_EQ(GUI->Of("open ZKGUI.ZK_YNBox 連線中斷").size(), 1u);
    EXPECT_EQ(
        GUI->Of("open ZKGUI.ZK_YNBox 連線中斷")[0].rfind("open ZKGUI.ZK_YNBox 連線中斷,需要重新登入?", 0),
        0u);
    EXPECT_EQ(Mgr->m_FZkGUIDataMgr->MsgBoxYes, &BacktoServerSelectYes);

    // Once the player has logged in again, a later free box asks nothing.
    GUI->eventCloseZKMenu(FString(TEXT("ZKGUI.ZK_YNBox")));
    ASSERT_TRUE(
        Mgr->m_FZkGUIDataMgr->OpenMessageBox(FString(TEXT("another")), nullptr, nullptr, 10, 0, false));
    Drop(0);
    char Address[] = "127.0.0.1";
    // The login request comes while the loss is still waiting behind the other question, and it
    // discards that loss.
    Engine->Send_Login_IDPW(FString(TEXT("tester")), FString(TEXT("secret1")), Address);
    GUI->eventCloseZKMenu(FString(TEXT("ZKGUI.ZK_YNBox")));
    // The login has moved the stage on. Putting it back leaves the dropped question as the only
    // reason for silence. The log was not cleared, so the count of 1 is the question asked
    // earlier.
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_ServerSelect;
    Mgr->Tick(0.1f);
    EXPECT_EQ(GUI->Of("open ZKGUI.ZK_YNBox 連線中斷").size(), 1u);
}

TEST_F(DisconnectTest, AutomaticPlayTakesTheDropOverWhenItMay)
{
    // A relogin chosen by an exit waits ReloginDelay minutes, 3 x 60 = 180, while the reconnect
    // flag alone gives 60 seconds. Reason 22 and a special scene each overrule that flag, and
    // reason 25 does nothing without the pending relogin.
    const struct
    {
        const char* Name;
        BYTE Reason;
        BYTE bReconnectFlag, bSpecialScene, ReloginPending;
        INT Countdown; // -1: no relogin, the message page instead
    } Cases[] = {
        {"on with the model's reconnect flag", 0, 1, 0, 0, 60},
        {"reason 22", 22, 1, 0, 0, -1},
        {"in a special scene", 0, 1, 1, 0, -1},
        {"an exit chose the relogin: reason 25", 25, 0, 0, 1, 180},
        {"an exit chose the relogin: reason 34", 34, 0, 0, 1, 180},
        {"reason 25 without the relogin", 25, 0, 0, 0, -1},
    };
    FZkPlayer Player;
    Mgr->SetMyPlayer(&Player);
    // Turns off the player's own setting, so that automatic play alone decides whether a relogin
    // starts.
    Mgr->UserSetting.bAutoReconnecting = 0;
    FZkSimulator* Sim = Mgr->m_FZkSimulator;
    for (const auto& Case : Cases)
    {
        // A row that relogs changes the stage, the kind and the simulator, so they are all set
        // afresh before the next drop.
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
        Mgr->m_FZkGUIDataMgr->bAutoPlayReconnect = Case.bReconnectFlag;
        Lobby->bInSpecialScene = Case.bSpecialScene;
        Lobby->ReLoginKind = 0;
        Sim->bIsOn = 1;
        Sim->ReloginPending = Case.ReloginPending;
        Sim->ReloginDelay = 3;
        GUI->Log.clear();
        // The text is not empty, so a row without a relogin ends on the message page and not on
        // the question about logging in again.
        Drop(Case.Reason, TEXT("gone"));
        if (Case.Countdown < 0)
        {
            EXPECT_EQ(GUI->Of("open"), std::vector<std::string>{"open ZKGUI.ZK_MessageBox gone Quit"})
                << Case.Name;
            EXPECT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_ServerSelect) << Case.Name;
            continue;
        }
        EXPECT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_ReLogin) << Case.Name;
        EXPECT_EQ(Lobby->ReLoginKind, 3) << Case.Name;
        EXPECT_EQ(Lobby->ReLoginCountdown, Case.Countdown) << Case.Name;
    }
    // Player is local to this test and ends with it, before the fixture is torn down, so the
    // manager must let go of it here.
    Mgr->SetMyPlayer(nullptr);
}
} // namespace LoginConnectionTestLocal
