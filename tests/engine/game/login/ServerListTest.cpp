// The server list read from "..\Data\Server.ini": the fields of a line, the
// malformed lines that stop the reading, the ping list, the look-ups and the
// page the selection opens with.
#include "../GameStandIns.h"
#include "game/hooks/BaseGUIController.h"
#include "game/login/FZkRoleLobby.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace ServerListTestLocal
{
using GameStandIn::UZK_GUIController;

// The lobby opens the file by a path relative to its working folder; this is the same place seen
// from the install root.
std::string ServerIniPath()
{
    return ZkTest::InstallRoot() + "/Data/Server.ini";
}

// A well-formed line of the file.
std::string Line(const char* Number, const char* World, const char* Server, const char* Address,
                 const char* Group = "0-無")
{
    return std::string(Number) + ".1.Line(" + Group + "-" + World + "-" + Server + "-10.0.0." + Number +
           ")skip*" + Address + "\n";
}

// The lobby reads the file in its constructor, so each test describes its list as text and gets a
// lobby built from it.
class ServerListTest : public ::testing::Test
{
protected:
    void TearDown() override { std::filesystem::remove(ServerIniPath()); }

    // The file is written and the old messages are cleared before the lobby is built, because
    // reading and reporting happen in the constructor. A second call destroys the lobby of the
    // first, so a reference from an earlier call must not be used after it.
    FZkRoleLobby& Read(const std::string& Text)
    {
        ZkTest::WriteFile(ServerIniPath(), Text);
        appClearShownMessages();
        Lobby = std::make_unique<FZkRoleLobby>();
        return *Lobby;
    }
    // Looks for a part of the text in the messages shown since the last clearing, so a test need
    // not know the full wording.
    static bool Shown(const char* Text)
    {
        for (INT i = 0; i < appShownMessages().Num(); i++)
            if (GameTest::Utf8(appShownMessages()(i)).find(Text) != std::string::npos)
                return true;
        return false;
    }

    std::unique_ptr<FZkRoleLobby> Lobby;
};

// The carriage return is cut off along with the line feed. Left in, it would make the address
// unusable for a connection.
TEST_F(ServerListTest, AWindowsLineEndIsNotPartOfTheAddress)
{
    FZkRoleLobby& L = Read("101.1.x(0-a-b-c-d)*127.0.0.1\r\n");
    ASSERT_EQ(L.ServerList.Num(), 1);
    EXPECT_STREQ(L.ServerList(0)->Address, "127.0.0.1");
}

TEST_F(ServerListTest, ALineGivesOneRecordWithItsFields)
{
    // The fields in turn: number 101, mark 1, then in brackets the provider number and name,
    // world, server and ping address, and after the star the address. The texts "abc" and "xyz"
    // belong to no field.
    FZkRoleLobby& L = Read("101.1.abc(1-電信-天下<新>-青龍線-10.1.2.3)xyz*127.0.0.1\n");
    ASSERT_EQ(L.ServerList.Num(), 1);
    const _ZK_ServerItem& S = *L.ServerList(0);
    EXPECT_EQ(S.SrvNo, 101);
    EXPECT_EQ(S.Mark, 1);
    EXPECT_EQ(S.ISPGroup, 1);
    EXPECT_EQ(S.WorldName, appBig5ToString("天下<新>"));
    EXPECT_EQ(S.ServerName, appBig5ToString("青龍線"));
    EXPECT_STREQ(S.PingAddr, "10.1.2.3");
    // The address stops before the line end, so that it can be connected to.
    EXPECT_STREQ(S.Address, "127.0.0.1");
    // Provider numbers start at 1 and the names at index 0, so provider 1 is the first and only
    // name.
    ASSERT_EQ(L.ISPGroupNames.Num(), 1);
    EXPECT_EQ(L.ISPGroupNames(0), appBig5ToString("電信"));
    EXPECT_FALSE(Shown("Incorrect"));
}

// Each separator counts only where it is expected. The dot in the world name and the brackets in
// the server name stay in their fields, and after the fourth dash further dashes belong to the
// ping address.
TEST_F(ServerListTest, SeparatorsOutOfTurnBelongToTheirField)
{
    FZkRoleLobby& L = Read("102.2.x(0-a-World.One-Line(2)-10-0-0-1)*1.2.3.4");
    ASSERT_EQ(L.ServerList.Num(), 1);
    EXPECT_EQ(L.ServerList(0)->WorldName, FString(TEXT("World.One")));
    EXPECT_EQ(L.ServerList(0)->ServerName, FString(TEXT("Line(2)")));
    EXPECT_STREQ(L.ServerList(0)->PingAddr, "10-0-0-1");
    EXPECT_STREQ(L.ServerList(0)->Address, "1.2.3.4"); // the last line has no line end
}

TEST_F(ServerListTest, TheSignalLineOnlyGivesTheSignalAddress)
{
    FZkRoleLobby& L =
        Read("0.0.Signal(0-無-信號-信號-127.0.0.1)*192.168.0.9\n" + Line("101", "A", "B", "1.1.1.1"));
    ASSERT_EQ(L.ServerList.Num(), 1);
    EXPECT_EQ(L.ServerList(0)->SrvNo, 101);
    EXPECT_STREQ(L.SignalServerAddr, "192.168.0.9");
}

TEST_F(ServerListTest, AMalformedLineStopsTheReadingAndNamesItsLine)
{
    struct FCase
    {
        const char* Name;
        std::string Second; // the line that follows one good line
        // Counted from 1, as the message does; the bad line follows one good line, so it is 2 in
        // each case.
        INT BadLine;
    };
    const FCase Cases[] = {
        {"no closing bracket", "102.1.Line(0-a-b-c-d*1.1.1.1\n", 2},
        {"blank line", "\n", 2},
        {"too few dashes", "102.1.Line(0-a-b-c)*1.1.1.1\n", 2},
        {"no star", "102.1.Line(0-a-b-c-d)\n", 2},
        {"no dots", "102 Line(0-a-b-c-d)*1.1.1.1\n", 2},
    };
    for (const FCase& C : Cases)
    {
        // Names the case in the output when a check inside the loop fails.
        SCOPED_TRACE(C.Name);
        FZkRoleLobby& L =
            Read(Line("101", "A", "B", "1.1.1.1") + C.Second + Line("103", "A", "C", "1.1.1.1"));
        EXPECT_TRUE(Shown(("Incorrect server.ini format! Line[" + std::to_string(C.BadLine) + "]").c_str()));
        ASSERT_EQ(L.ServerList.Num(), 1); // the lines above stay, none below is read
        EXPECT_EQ(L.ServerList(0)->SrvNo, 101);
        // The ping list is made after the whole file has been read, so it stays empty although one
        // server was accepted.
        EXPECT_EQ(L.PingIPNum, 0); // the ping list is not rebuilt
    }
}

// Read would write the file, so this lobby is built directly after the file has been removed.
TEST_F(ServerListTest, AMissingFileLeavesAnEmptyList)
{
    std::filesystem::remove(ServerIniPath());
    appClearShownMessages();
    FZkRoleLobby L;
    EXPECT_TRUE(Shown("Open Server.ini error!"));
    EXPECT_EQ(L.ServerList.Num(), 0);
    EXPECT_EQ(L.GetServerItemBySrvNo(101), nullptr);
}

// Only neighbouring lines are compared. A, A, B gives two addresses, the first taken from server
// 101 and not 102; A, B, A gives three, because the second A starts a new run.
TEST_F(ServerListTest, EachRunOfOneWorldGivesOnePingAddress)
{
    FZkRoleLobby& A =
        Read(Line("101", "A", "x", "1") + Line("102", "A", "y", "1") + Line("201", "B", "z", "1"));
    ASSERT_EQ(A.PingIPNum, 2);
    EXPECT_STREQ(A.PingIPs[0], "10.0.0.101");
    EXPECT_STREQ(A.PingIPs[1], "10.0.0.201");
    // A ping time starts at 0.1 and not at 0.
    EXPECT_FLOAT_EQ(A.PingTimes[1], 0.1f);

    FZkRoleLobby& B =
        Read(Line("101", "A", "x", "1") + Line("201", "B", "z", "1") + Line("102", "A", "y", "1"));
    EXPECT_EQ(B.PingIPNum, 3);
}

TEST_F(ServerListTest, LookUpsSkipClosedServers)
{
    FZkRoleLobby& L = Read(Line("102", "A", "Closed", "0.0.0.0") + Line("102", "A", "Open", "1.2.3.4"));
    ASSERT_NE(L.GetServerItemBySrvNo(102), nullptr);
    EXPECT_EQ(L.GetServerItemBySrvNo(102)->ServerName, FString(TEXT("Open")));
    EXPECT_EQ(L.GetServerItemBySrvNo(0), nullptr);
    EXPECT_EQ(L.GetServerItemBySrvNo(103), nullptr);
    // The name does not ask whether the server is open.
    EXPECT_EQ(FString(L.GetServerName(102)), FString(TEXT("Closed")));
    // An unknown number gives a null pointer, so callers must check the result before using it as
    // text.
    EXPECT_EQ(L.GetServerName(103), nullptr);
    // Number 300 is not in the list and still has a name, a fixed one for special scenes.
    EXPECT_EQ(FString(L.GetServerName(300)), appBig5ToString("特殊場景"));
}

// The limit only leads to a message. The names grow to 101 - 1 = 100 as the last index, the
// entries before it are filled with empty names, and the server itself is kept.
TEST_F(ServerListTest, TooLargeAnISPGroupIsReportedAndStillNamed)
{
    FZkRoleLobby& L = Read(Line("101", "A", "x", "1", "101-Big"));
    EXPECT_TRUE(Shown("ISPGroup>100, too much ISPGroup"));
    ASSERT_EQ(L.ISPGroupNames.Num(), 101);
    EXPECT_EQ(L.ISPGroupNames(100), FString(TEXT("Big")));
    EXPECT_EQ(L.ISPGroupNames(0), FString());
    EXPECT_EQ(L.ServerList.Num(), 1);
}

// The page the selection opens with, by the remembered server and the
// providers of the list.
class ServerSelectPageTest : public ServerListTest
{
protected:
    // The page is only chosen once the client version is accepted, so both version files are
    // written with the same number. The cached copies are dropped last, so that the new files are
    // read.
    void SetUp() override
    {
        GUI = ConstructObject<UZK_GUIController>();
        // Keeps Unreal's garbage collection from destroying the controller, which nothing but
        // plain pointers holds.
        GUI->AddToRoot();
        GGUIController = GUI;
        // A client version that passes the gate.
        ZkTest::WriteFile(DataPath("VersionInfo.ini"), "[VersionInfo]\r\nVersion=2.0.1\r\n");
        ZkTest::WriteFile(DataPath("OfficialSetting.ini"), "[OfficialSetting]\r\nAcceptVersion0=2.0.1\r\n");
        ForgetVersions();
    }
    // The global pointer is cleared before the controller loses its root, and the cached versions
    // are dropped after their files are gone, so that nothing carries over into the next test.
    void TearDown() override
    {
        GGUIController = nullptr;
        GUI->RemoveFromRoot();
        std::filesystem::remove(DataPath("VersionInfo.ini"));
        std::filesystem::remove(DataPath("OfficialSetting.ini"));
        ForgetVersions();
        ServerListTest::TearDown();
    }
    static std::string DataPath(const char* Name) { return ZkTest::InstallRoot() + "/Data/" + Name; }
    // GConfig keeps a file in memory once it has read it. Without unloading, a rewritten or
    // removed file would go unnoticed.
    static void ForgetVersions()
    {
        GConfig->UnloadFile(TEXT("..//DATA//VersionInfo.ini"));
        GConfig->UnloadFile(TEXT("..//DATA//OfficialSetting.ini"));
    }
    static void Remember(INT SrvNo)
    {
        GConfig->SetInt(TEXT("ZKGameSetting"), TEXT("SelectServer"), SrvNo, TEXT("Main"));
    }

    UZK_GUIController* GUI = nullptr;
};

TEST_F(ServerSelectPageTest, ProvidersWithoutARememberedServerOpenTheProviderPage)
{
    FZkRoleLobby& L = Read(Line("101", "A", "x", "1.1.1.1", "2-Net"));
    // 999 is not in the list, so no provider can be derived from it and the player has to choose
    // one.
    Remember(999);
    L.GoToServerSelectGUI();
    EXPECT_EQ(GUI->OpenPages, std::vector<std::string>{"ZKGUI.XQ_ServerSelect_ISPGroup"});
}

TEST_F(ServerSelectPageTest, ARememberedServerGivesItsProvider)
{
    FZkRoleLobby& L = Read(Line("101", "A", "x", "1.1.1.1", "2-Net"));
    // Server 101 belongs to provider 2, so the provider page is skipped and both numbers are
    // handed to the server page.
    Remember(101);
    L.GoToServerSelectGUI();
    EXPECT_EQ(GUI->OpenPages, std::vector<std::string>{"ZKGUI.XQ_ServerSelectGUI"});
    EXPECT_EQ(GUI->SelectServerNo, 101);
    EXPECT_EQ(GUI->SelectISPGroup, 2);
}

// The default group of Line is number 0, which counts as no provider. There is then nothing to
// choose between, even though the remembered server 555 is unknown.
TEST_F(ServerSelectPageTest, WithoutProvidersTheServerListOpens)
{
    FZkRoleLobby& L = Read(Line("101", "A", "x", "1.1.1.1"));
    Remember(555);
    L.GoToServerSelectGUI();
    EXPECT_EQ(GUI->OpenPages, std::vector<std::string>{"ZKGUI.XQ_ServerSelectGUI"});
    EXPECT_EQ(GUI->SelectISPGroup, 0);
}
} // namespace ServerListTestLocal
