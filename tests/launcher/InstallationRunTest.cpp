// The program run as a player runs it, in an installation of its own.
#include "TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// Real seconds (the test clock does not move by itself); <chrono> does not
// build with the Big5 execution character set.
double RealSeconds()
{
    timespec Now;
    clock_gettime(CLOCK_MONOTONIC, &Now);
    return Now.tv_sec + Now.tv_nsec / 1e9;
}

// An installation with the built program and libraries, the version files
// of an accepted client, and nothing else.
class InstallationRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Root = ZkTest::NewScratchDir("install");
        System = Root + "/System";
        fs::create_directories(System);
        fs::create_directories(Root + "/Save");
        for (const fs::directory_entry& Entry : fs::directory_iterator(ZK_SYSTEM_DIR))
            if (Entry.path().filename() == "main" || Entry.path().extension() == ".so")
                fs::copy_file(Entry.path(), System / Entry.path().filename());
        AcceptClient(true);
    }

    void AcceptClient(bool bAccepted)
    {
        ZkTest::WriteFile(Root + "/Data/VersionInfo.ini", "[VersionInfo]\nVersion=1.0.7\n");
        ZkTest::WriteFile(Root + "/Data/OfficialSetting.ini",
                          std::string("[OfficialSetting]\nVersion=1.0.7\nAcceptVersion0=") +
                              (bAccepted ? "1.0.7" : "0.9") + "\n");
    }

    // Starts System/main with the arguments in the installation's System
    // folder.
    pid_t Start(const std::vector<std::string>& Args)
    {
        pid_t Child = fork();
        if (Child == 0)
        {
            if (chdir(System.c_str()) != 0)
                _exit(126);
            std::vector<char*> Argv{const_cast<char*>("./main")};
            for (const std::string& Arg : Args)
                Argv.push_back(const_cast<char*>(Arg.c_str()));
            Argv.push_back(nullptr);
            execv("./main", Argv.data());
            _exit(127);
        }
        return Child;
    }

    // The exit code, as the shell reports it (-1 is 255).
    static int Wait(pid_t Child)
    {
        int Status = 0;
        waitpid(Child, &Status, 0);
        return WIFEXITED(Status) ? WEXITSTATUS(Status) : 1000 + WTERMSIG(Status);
    }

    int Run(const std::vector<std::string>& Args) { return Wait(Start(Args)); }

    // The engine's start-up loads the network and GUI packages by class
    // name: a normal run needs them built.
    static bool HasRunTimePackages()
    {
        return fs::exists(fs::path(ZK_SYSTEM_DIR) / "libZKNethandle.so") &&
               fs::exists(fs::path(ZK_SYSTEM_DIR) / "libZKGUI.so");
    }

    // Starts a normal run and waits until its frames run: "Running.ini"
    // exists from the engine's start-up to the shut-down.
    pid_t StartAndWaitForTheEngine()
    {
        pid_t Child = Start({"NewWindow"});
        double Deadline = RealSeconds() + 20;
        while (!Exists("Running.ini") && RealSeconds() < Deadline)
            usleep(20000);
        EXPECT_TRUE(Exists("Running.ini")) << Read("main.log");
        usleep(300000);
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

    std::string Root, System;
};
} // namespace

TEST_F(InstallationRunTest, WithoutNewWindowItEndsAtOnceAndTouchesNothing)
{
    std::vector<std::string> Before = SystemFiles();
    EXPECT_EQ(Run({}), 255);
    EXPECT_EQ(Run({"TIMELOAD", "LOG"}), 255);
    EXPECT_EQ(SystemFiles(), Before);
}

TEST_F(InstallationRunTest, TimeLoadEndsAfterTheChecksBeforeTheEngine)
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

TEST_F(InstallationRunTest, ARefusedClientShowsTheGateMessageAndEndsCleanly)
{
    AcceptClient(false);
    EXPECT_EQ(Run({"NewWindow"}), 0);
    EXPECT_FALSE(Exists("Running.ini"));
    std::string Log = Read("main.log");
    // The log is UTF-8; narrow literals here are Big5.
    EXPECT_NE(Log.find(reinterpret_cast<const char*>(u8"最低需求版本：1.0.7")), std::string::npos) << Log;
    EXPECT_EQ(Log.find("Game engine initialized"), std::string::npos) << Log;
}

TEST_F(InstallationRunTest, ANormalRunMakesTheEngineRunsFramesAndCleansUp)
{
    if (!HasRunTimePackages())
        GTEST_SKIP() << "the network and GUI packages are not built";
    pid_t Child = StartAndWaitForTheEngine();
    kill(Child, SIGTERM); // the player closes the window
    EXPECT_EQ(Wait(Child), 0) << Read("main.log");

    EXPECT_FALSE(Exists("Running.ini"));
    EXPECT_NE(Read("main.log").find("Game engine initialized"), std::string::npos);
    std::string Ini = Read("main.ini");
    EXPECT_NE(Ini.find("FirstRun=3323"), std::string::npos) << Ini;
}

TEST_F(InstallationRunTest, AFatalErrorWritesTheDumpAndEndsWithOne)
{
    // A first run on a machine without Direct3D cannot choose its presets.
    ZkTest::WriteFile(System + "/main.ini", "[StandIn.Hardware]\nDirect3D=False\n");
    EXPECT_EQ(Run({"NewWindow"}), 1);
    EXPECT_TRUE(Exists("minidump-v3323.dmp"));
    EXPECT_FALSE(Exists("Running.ini"));
    std::string Log = Read("main.log");
    EXPECT_NE(Log.find("Please install DirectX 8.1b or later"), std::string::npos) << Log;
}

TEST_F(InstallationRunTest, ACrashWritesTheDumpAndEndsWithOne)
{
    if (!HasRunTimePackages())
        GTEST_SKIP() << "the network and GUI packages are not built";
    pid_t Child = StartAndWaitForTheEngine();
    kill(Child, SIGSEGV);
    EXPECT_EQ(Wait(Child), 1);
    std::string Dump = Read("minidump-v3323.dmp");
    EXPECT_NE(Dump.find("SIGSEGV"), std::string::npos) << Dump;
}
