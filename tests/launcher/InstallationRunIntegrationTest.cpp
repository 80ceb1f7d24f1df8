// The program run as a player runs it, in an installation of its own.
#include "ChildProcess.h"
#include "TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace InstallationRunIntegrationTestLocal
{
namespace fs = std::filesystem;

// The longest a run may take; the runs that end by themselves take well
// under a second.
constexpr double RunSeconds = 60.0;

// The log and the console are UTF-8, while this file's narrow literals are
// Big5.
const char* Utf8(const char8_t* Text)
{
    return reinterpret_cast<const char*>(Text);
}

// An installation with the built program and libraries, the version files
// of an accepted client, the level of the opening map its URL defaults
// choose, and nothing else.
class InstallationRunIntegrationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Root = ZkTest::NewScratchDir("install");
        System = Root + "/System";
        Console = Root + "/console.txt";
        fs::create_directories(System);
        fs::create_directories(Root + "/Save");
        for (const fs::directory_entry& Entry : fs::directory_iterator(ZK_SYSTEM_DIR))
            if (Entry.path().filename() == "main" || Entry.path().extension() == ".so")
                fs::copy_file(Entry.path(), System / Entry.path().filename());
        AcceptClient(true);
        ZkTest::WriteFile(System + "/Content.txt", "Level Tiwen_Open.MyLevel\n");
    }

    void AcceptClient(bool bAccepted)
    {
        ZkTest::WriteFile(Root + "/Data/VersionInfo.ini", "[VersionInfo]\nVersion=1.0.7\n");
        ZkTest::WriteFile(Root + "/Data/OfficialSetting.ini",
                          std::string("[OfficialSetting]\nVersion=1.0.7\nAcceptVersion0=") +
                              (bAccepted ? "1.0.7" : "0.9") + "\n");
    }

    // Starts System/main with the arguments in the installation's System
    // folder; what it writes to the console goes to Console.
    std::unique_ptr<ZkTest::FChildProcess> Start(const std::vector<std::string>& Args)
    {
        return std::make_unique<ZkTest::FChildProcess>(System, "./main", Args, RunSeconds, Console);
    }

    // The exit code, as the shell reports it (-1 is 255).
    int Run(const std::vector<std::string>& Args) { return Start(Args)->Wait(); }

    // The engine's start-up loads the network and GUI packages by class
    // name: a normal run needs them built.
    static bool HasRunTimePackages()
    {
        return fs::exists(fs::path(ZK_SYSTEM_DIR) / "libZKNethandle.so") &&
               fs::exists(fs::path(ZK_SYSTEM_DIR) / "libZKGUI.so");
    }

    // Starts a normal run and waits until its frames run: the first frame
    // draws the level with its precaching. "Running.ini" exists from the
    // engine's start-up to the shut-down.
    std::unique_ptr<ZkTest::FChildProcess> StartAndWaitForTheEngine()
    {
        std::unique_ptr<ZkTest::FChildProcess> Child = Start({"NewWindow"});
        EXPECT_TRUE(Child->WaitForText(System + "/main.log", "Log: Precaching: ")) << Read("main.log");
        EXPECT_TRUE(Exists("Running.ini"));
        return Child;
    }

    bool Exists(const std::string& File) const { return fs::exists(System + "/" + File); }
    std::string Read(const std::string& File) const { return ZkTest::ReadFile(System + "/" + File); }

    std::vector<std::string> SystemFiles() const
    {
        std::vector<std::string> Names;
        for (const fs::directory_entry& Entry : fs::directory_iterator(System))
            Names.push_back(Entry.path().filename());
        std::sort(Names.begin(), Names.end());
        return Names;
    }

    std::string Root, System, Console;
};

TEST_F(InstallationRunIntegrationTest, WithoutNewWindowItEndsAtOnceAndTouchesNothing)
{
    std::vector<std::string> Before = SystemFiles();
    EXPECT_EQ(Run({}), 255);
    EXPECT_EQ(Run({"TIMELOAD", "LOG"}), 255);
    EXPECT_EQ(SystemFiles(), Before);
}

TEST_F(InstallationRunIntegrationTest, TimeLoadEndsAfterTheChecksBeforeTheEngine)
{
    EXPECT_EQ(Run({"NewWindow", "TIMELOAD"}), 0);
    EXPECT_FALSE(Exists("Running.ini"));
    std::string Log = Read("main.log");
    EXPECT_EQ(Log.find("Game engine initialized"), std::string::npos) << Log;
    // The first run's detection wrote its presets, and no engine raised the mark.
    std::string Ini = Read("main.ini");
    EXPECT_NE(Ini.find("DetectedVideoMemory="), std::string::npos) << Ini;
    EXPECT_EQ(Ini.find("FirstRun=3323"), std::string::npos) << Ini;
}

// A main ini that is missing, cannot be read or holds no section is named on
// the console and in the log with what the client does; a readable one is not.
TEST_F(InstallationRunIntegrationTest, AMainIniItCannotUseIsNamedWithWhatTheClientDoes)
{
    const std::string Defaults = ": the client starts with the default settings";
    const struct
    {
        const char* Kind;
        std::function<void()> Make;
        std::string Said; // empty: nothing is said
    } Cases[] = {
        {"missing", [] {}, "main.ini is missing" + Defaults + " and writes them to a new main.ini"},
        {"a folder", [&] { fs::create_directories(System + "/main.ini/x"); },
         "main.ini cannot be read (it is a folder)" + Defaults},
        {"no section",
         [&] { ZkTest::WriteFile(System + "/main.ini", std::string("\x01\x02\xFE\0junk\n", 9)); },
         "main.ini holds no section the client can read (9 bytes)" + Defaults +
             " and adds the ones it writes at the end of the file"},
        {"readable", [&] { ZkTest::WriteFile(System + "/main.ini", "[FirstRun]\nFirstRun=0\n"); }, ""},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Kind);
        fs::remove_all(System + "/main.ini");
        fs::remove(System + "/main.log");
        Case.Make();
        EXPECT_EQ(Run({"NewWindow", "TIMELOAD"}), 0);
        const std::string Shown = ZkTest::ReadFile(Console), Log = Read("main.log");
        if (Case.Said.empty())
        {
            EXPECT_EQ(Shown.find("main.ini"), std::string::npos) << Shown;
            continue;
        }
        EXPECT_NE(Shown.find(Case.Said + "\n"), std::string::npos) << Shown;
        EXPECT_NE(Log.find(Case.Said), std::string::npos) << Log;
    }
}

TEST_F(InstallationRunIntegrationTest, ARefusedClientShowsTheGateMessageAndEndsCleanly)
{
    AcceptClient(false);
    EXPECT_EQ(Run({"NewWindow"}), 0);
    EXPECT_FALSE(Exists("Running.ini"));
    std::string Log = Read("main.log");
    EXPECT_NE(Log.find(Utf8(u8"最低需求版本：1.0.7")), std::string::npos) << Log;
    EXPECT_EQ(Log.find("Game engine initialized"), std::string::npos) << Log;
    // A person at the console sees the box too.
    EXPECT_NE(ZkTest::ReadFile(Console).find(Utf8(u8"最低需求版本：1.0.7")), std::string::npos)
        << ZkTest::ReadFile(Console);
}

// Started outside an installation the client says so beside the gate's
// message, and its status tells a script that it did not run.
TEST_F(InstallationRunIntegrationTest, WithoutItsDataFolderTheConsoleSaysWhyItStops)
{
    fs::remove_all(Root + "/Data");
    EXPECT_EQ(Run({"NewWindow"}), 3);
    EXPECT_FALSE(Exists("Running.ini"));
    const std::string Shown = ZkTest::ReadFile(Console);
    EXPECT_NE(Shown.find("main: no installation here: the data folder ..\\Data is missing beside "),
              std::string::npos)
        << Shown;
    EXPECT_NE(Shown.find(Utf8(u8"您目前的版本：無法識別\n")), std::string::npos) << Shown;
}

// The opening map cannot be loaded: the box that says so is on the console.
TEST_F(InstallationRunIntegrationTest, WithoutAContentCatalogueTheConsoleSaysWhyItStops)
{
    fs::remove(System + "/Content.txt");
    EXPECT_EQ(Run({"NewWindow"}), 1);
    EXPECT_TRUE(Exists("minidump-v3323.dmp"));
    const std::string Shown = ZkTest::ReadFile(Console);
    EXPECT_NE(Shown.find("Load JQ Map Tiwen_Open.lvl Fail !\n"), std::string::npos) << Shown;
}

TEST_F(InstallationRunIntegrationTest, ANormalRunMakesTheEngineRunsFramesAndCleansUp)
{
    if (!HasRunTimePackages())
        GTEST_SKIP() << "the network and GUI packages are not built";
    std::unique_ptr<ZkTest::FChildProcess> Child = StartAndWaitForTheEngine();
    Child->Signal(SIGTERM); // the player closes the window
    EXPECT_EQ(Child->Wait(), 0) << Read("main.log");

    EXPECT_FALSE(Exists("Running.ini"));
    EXPECT_NE(Read("main.log").find("Game engine initialized"), std::string::npos);
    std::string Ini = Read("main.ini");
    EXPECT_NE(Ini.find("FirstRun=3323"), std::string::npos) << Ini;
}

TEST_F(InstallationRunIntegrationTest, AFatalErrorWritesTheDumpAndEndsWithOne)
{
    // A first run on a machine without Direct3D cannot choose its presets.
    ZkTest::WriteFile(System + "/main.ini", "[StandIn.Hardware]\nDirect3D=False\n");
    EXPECT_EQ(Run({"NewWindow"}), 1);
    EXPECT_TRUE(Exists("minidump-v3323.dmp"));
    EXPECT_FALSE(Exists("Running.ini"));
    std::string Log = Read("main.log");
    EXPECT_NE(Log.find("Please install DirectX 8.1b or later"), std::string::npos) << Log;
}

TEST_F(InstallationRunIntegrationTest, ACrashWritesTheDumpAndEndsWithOne)
{
    if (!HasRunTimePackages())
        GTEST_SKIP() << "the network and GUI packages are not built";
    std::unique_ptr<ZkTest::FChildProcess> Child = StartAndWaitForTheEngine();
    Child->Signal(SIGSEGV);
    EXPECT_EQ(Child->Wait(), 1);
    std::string Dump = Read("minidump-v3323.dmp");
    EXPECT_NE(Dump.find("SIGSEGV"), std::string::npos) << Dump;
}
} // namespace InstallationRunIntegrationTestLocal
