// The server-selection page that the lobby opens: the server list when the
// client version passes the gate, the refusal page when it does not, and
// nothing before the GUI controller exists.
#include "../GameStandIns.h"
#include "game/hooks/BaseGUIController.h"
#include "game/login/FZkRoleLobby.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace RoleLobbyPagesTestLocal
{
using GameStandIn::UZK_GUIController;

// These are the names under which the configuration cache knows the two files. They must lead to
// the same files that DataPath names on disk, or the tests would write one file and the gate read
// another.
const TCHAR* const VersionFile = TEXT("..//DATA//VersionInfo.ini");
const TCHAR* const OfficialFile = TEXT("..//DATA//OfficialSetting.ini");

std::string DataPath(const char* Name)
{
    return ZkTest::InstallRoot() + "/Data/" + Name;
}

class RoleLobbyPagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GUI = ConstructObject<UZK_GUIController>();
        GUI->AddToRoot();
        GGUIController = GUI;
    }
    void TearDown() override
    {
        GGUIController = nullptr;
        GUI->RemoveFromRoot();
        // Removing a file that does not exist is no error, so this also holds for a test that
        // wrote none.
        std::filesystem::remove(DataPath("VersionInfo.ini"));
        std::filesystem::remove(DataPath("OfficialSetting.ini"));
        Forget();
    }
    // The cache would go on answering from a file it has already read. Unloading makes the next
    // read go to the disk.
    static void Forget()
    {
        GConfig->UnloadFile(VersionFile);
        GConfig->UnloadFile(OfficialFile);
    }
    static void InstallVersions(const char* Local, const char* Accepted)
    {
        ZkTest::WriteFile(DataPath("VersionInfo.ini"),
                          std::string("[VersionInfo]\r\nVersion=") + Local + "\r\n");
        ZkTest::WriteFile(DataPath("OfficialSetting.ini"),
                          std::string("[OfficialSetting]\r\nAcceptVersion0=") + Accepted + "\r\n");
        // Comes after both files are written, so that values left from an earlier test are not
        // used for the version check.
        Forget();
    }

    UZK_GUIController* GUI = nullptr;
    FZkRoleLobby Lobby;
};

TEST_F(RoleLobbyPagesTest, AnAcceptedVersionOpensTheServerList)
{
    InstallVersions("2.0.1", "2.0.1");
    Lobby.GoToServerSelectGUI();
    EXPECT_EQ(GUI->OpenPages, std::vector<std::string>{"ZKGUI.XQ_ServerSelectGUI"});
}

TEST_F(RoleLobbyPagesTest, ARefusedVersionOpensTheRefusalPage)
{
    InstallVersions("1.9.0", "2.0.1");
    Lobby.GoToServerSelectGUI();
    EXPECT_EQ(GUI->OpenPages, std::vector<std::string>{"ZKGUI.XQ_ServerSelect_INIVersionCheckFail"});
}

TEST_F(RoleLobbyPagesTest, NothingOpensBeforeTheController)
{
    // The version would pass, which leaves the missing controller as the reason that no page
    // opens.
    InstallVersions("2.0.1", "2.0.1");
    GGUIController = nullptr;
    Lobby.GoToServerSelectGUI();
    // Only the global pointer was emptied. The object is still rooted, so its list of pages can be
    // read.
    EXPECT_TRUE(GUI->OpenPages.empty());
}
} // namespace RoleLobbyPagesTestLocal
