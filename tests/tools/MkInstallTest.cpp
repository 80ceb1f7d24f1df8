// The sample installation: the generator writes every file, the client's
// own readers load them, and the program started in it runs the road into
// the first scene and ends by itself.
#include "TestEnv.h"

#include "data/TableCatalog.h"
#include "game/manager/FZkGameMgr.h"

#include "ServerConfig.h"
#include "ZkServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string_view>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
const std::string BuiltSystem = ZK_SYSTEM_DIR;

// The play log is UTF-8, while this file's narrow literals are Big5.
const char* Utf8(const char8_t* Text)
{
    return reinterpret_cast<const char*>(Text);
}

class MkInstallTest : public ::testing::Test
{
protected:
    // One installation for the whole suite: writing it copies the program.
    static void SetUpTestSuite()
    {
        Target = ZkTest::NewScratchDir("install");
        const std::string Command = BuiltSystem + "/../tools/mkinstall '" + Target + "' '" + BuiltSystem +
                                    "' --play-seconds=15 >/dev/null";
        Status = std::system(Command.c_str());
    }

    void SetUp() override
    {
        ASSERT_EQ(Status, 0) << "mkinstall failed";
        appClearShownMessages();
    }

    static std::string Path(const std::string& Relative) { return Target + "/" + Relative; }

    static inline std::string Target;
    static inline int Status = -1;
};

TEST_F(MkInstallTest, WritesEveryFileOfTheInstallation)
{
    std::vector<std::string> Files = {
        "System/main",         "System/libCore.so",        "System/libEngine.so",  "System/libZKGUI.so",
        "System/libZkGame.so", "System/main.ini",          "System/User.ini",      "System/UserSetting.ini",
        "System/Content.txt",  "Data/Server.ini",          "Data/VersionInfo.ini", "Data/OfficialSetting.ini",
        "Data/Pim_Title.dat",  "Data/Pim_TitleEffect.dat", "Data/DirtyWords.dws",  "Data/CDirtyNames.dws",
    };
#define ZK_TABLE_FILE(File, Record, Key, Bytes, Class, Index, Source, Owner)                                 \
    if (std::string_view(Owner) != "none")                                                                   \
        Files.push_back(std::string("Data/") + File);
    ZK_DATA_TABLES(ZK_TABLE_FILE)
#undef ZK_TABLE_FILE
    for (const std::string& File : Files)
        EXPECT_TRUE(fs::is_regular_file(Path(File))) << File;
    EXPECT_TRUE(fs::is_directory(Path("Save")));
}

// Every table but the scene records (the sample scenes' own, checked with
// the scenes) holds the three sample records.
TEST_F(MkInstallTest, EveryDataTableLoadsWithItsRecords)
{
    const std::string Folder = Path("Data/");
#define ZK_LOAD_TABLE(File, Record, Key, Bytes, Class, Index, Source, Owner)                                 \
    if (std::string_view(Owner) != "none" && std::string_view(File) != "SceneAttr.dat")                      \
    {                                                                                                        \
        SCOPED_TRACE(File);                                                                                  \
        CExternalTable<Record, Key> Table(File, Folder.c_str(), Index, Source, 0);                           \
        EXPECT_EQ(Table.GetRecordAmount(), 3);                                                               \
        if (Index == ETI_Index)                                                                              \
        {                                                                                                    \
            EXPECT_NE(Table.GetRecordByID(3), nullptr);                                                      \
        }                                                                                                    \
        EXPECT_NE(Table.GetRecordByIndex(2), nullptr);                                                       \
    }
    ZK_DATA_TABLES(ZK_LOAD_TABLE)
#undef ZK_LOAD_TABLE
    EXPECT_EQ(appShownMessages().Num(), 0);
}

// The list files as the name filters read them: a count, then records whose
// bytes are reversed.
TEST_F(MkInstallTest, ForbiddenWordAndNameListsHoldTheirEntries)
{
    struct FList
    {
        const char* File;
        INT RecordSize;
        const TCHAR* First;
    } Lists[] = {
        {"Data/DirtyWords.dws", FZkGameMgr::DIRTY_WORD_LEN, TEXT("外掛")},
        {"Data/CDirtyNames.dws", FZkGameMgr::DIRTY_NAME_LEN, TEXT("GM")},
    };
    for (const FList& List : Lists)
    {
        SCOPED_TRACE(List.File);
        std::string Bytes = ZkTest::ReadFile(Path(List.File));
        ASSERT_GE(Bytes.size(), 4u);
        INT Count = 0;
        memcpy(&Count, Bytes.data(), 4);
        ASSERT_GT(Count, 0);
        ASSERT_EQ(Bytes.size(), 4u + static_cast<size_t>(Count) * List.RecordSize);
        BYTE* First = reinterpret_cast<BYTE*>(Bytes.data() + 4);
        FZkGameMgr::DataEnDeCode(First, List.RecordSize);
        EXPECT_EQ(appBig5ToString(reinterpret_cast<const ANSICHAR*>(First), List.RecordSize), List.First);
    }
}

// As a player starts it: the gate lets the version in, the server list, the
// titles and the tables load without a message, the server selection opens,
// and the run ends by itself with the main ini's missing keys written back.
// The program started there, with the local server of the installation's
// scenario on a loopback address of this test's own (the server list is
// pointed at it), runs the autopilot's road from the server selection into
// the first scene, where a click into the closed ring finds no route and a
// click across the wall walks the own role there, and ends by itself.
TEST_F(MkInstallTest, TheProgramStartedThereRunsTheRoadIntoTheFirstScene)
{
    char Host[32];
    const unsigned Low = static_cast<unsigned>(getpid()) & 0xFFFF;
    std::snprintf(Host, sizeof(Host), "127.%u.%u.11", Low >> 8, Low & 0xFF);
    std::string ServerList = ZkTest::ReadFile(Path("Data/Server.ini"));
    for (size_t At; (At = ServerList.find("127.0.0.1")) != std::string::npos;)
        ServerList.replace(At, 9, Host);
    ZkTest::WriteFile(Path("Data/Server.ini"), ServerList);

    FServerConfig Config;
    std::string Error;
    ASSERT_TRUE(ParseServerConfig(ZkTest::ReadFile(Path("zkserver.ini")), Config, Error)) << Error;
    FZkServer Server(std::move(Config));
    std::vector<std::string> ServerLog;
    Server.Log = [&](const std::string& Line) { ServerLog.push_back(Line); };
    ASSERT_TRUE(Server.Listen(6877, ntohl(inet_addr(Host))));
    std::atomic<bool> bDone{false};
    std::thread Serving(
        [&]
        {
            while (!bDone)
            {
                Server.Poll();
                usleep(2000);
            }
        });
    const std::string System = Path("System");
    const std::string Command = "cd '" + System + "' && timeout 120 ./main NewWindow >/dev/null 2>&1";
    const int Status = std::system(Command.c_str());
    bDone = true;
    Serving.join();
    ASSERT_EQ(Status, 0) << ZkTest::ReadFile(System + "/main.log");

    const std::string PlayLog = ZkTest::ReadFile(System + "/play.log");
    for (const char* Step :
         {"page opened: ZKGUI.XQ_ServerSelectGUI \"\" \"\"\n", "autopilot: logs in as tester",
          "autopilot: lobby role 1: ", "autopilot: enters the world with role 1",
          "autopilot: arrived in scene 1201", Utf8(u8"HUD #FFFF00 3.0s: \"未成功搜尋到移動路徑\""),
          "autopilot: the own role stands at (4776, 4104)", "autopilot: done", "play ends after "})
        EXPECT_NE(PlayLog.find(Step), std::string::npos) << Step << "\n" << PlayLog;
    EXPECT_EQ(PlayLog.find("message box"), std::string::npos) << PlayLog;
    EXPECT_EQ(PlayLog.find("tester1"), std::string::npos) << "the password is never shown";

    // The route across the wall went to the server from the start.
    EXPECT_TRUE(std::any_of(ServerLog.begin(), ServerLog.end(),
                            [](const std::string& Line)
                            { return Line.rfind("move request kind 1 points (1032,4104)", 0) == 0; }))
        << "no route from the start among the server's lines";

    const std::string MainIni = ZkTest::ReadFile(System + "/main.ini");
    EXPECT_NE(MainIni.find("SpeechCullDist=500"), std::string::npos) << MainIni;
    EXPECT_NE(MainIni.find("UseDayNightEffect=1"), std::string::npos) << MainIni;
}
} // namespace
