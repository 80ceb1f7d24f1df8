// `make play` (tools/play/run-play) as a newcomer sees it: the autopilot's
// lines on the console as the road goes, then the summary of its steps and
// the exit status; a road without "leave" ends when its groups are done, a
// group the autopilot does not know is refused at once with the list of
// groups, and a server that stops half way fails the road at the group that
// was playing.
#include "ChildProcess.h"
#include "TestEnv.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex.h>
#include <string>
#include <unistd.h>

namespace RunPlayIntegrationTestLocal
{
namespace fs = std::filesystem;

// The script lives in tools/play/ of the checkout this file is part of (made
// absolute: a compiler cache may give this file's name relative to the
// build folder).
const fs::path Script = fs::absolute(fs::path(__FILE__)).parent_path().parent_path().parent_path() / "tools" /
                        "play" / "run-play";
const std::string Build = fs::path(ZK_SYSTEM_DIR).parent_path().string();

class RunPlayIntegrationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string Name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        Install = ZkTest::NewScratchDir(("play-" + Name).c_str());
        fs::remove_all(Install); // written by the script, as build/play is
        Output = Install + ".out";
    }

    // A loopback address of this test's own, at the client's fixed port.
    static std::string Host(unsigned Octet)
    {
        const unsigned Low = static_cast<unsigned>(getpid()) & 0xFFFF;
        char Text[32];
        std::snprintf(Text, sizeof(Text), "127.%u.%u.%u", Low >> 8, Low & 0xFF, Octet);
        return Text;
    }

    std::vector<std::string> Args(const std::string& Steps, int PlaySeconds, unsigned Octet) const
    {
        return {Script.string(), Build, Install, std::to_string(PlaySeconds), Steps, Host(Octet)};
    }

    int Run(const std::string& Steps, int PlaySeconds, unsigned Octet)
    {
        const int Status =
            ZkTest::RunProcess("", "/bin/bash", Args(Steps, PlaySeconds, Octet), PlaySeconds + 60.0, Output);
        Console = ZkTest::ReadFile(Output);
        return Status;
    }

    // An extended regular expression whose ^ and $ match at each line (the
    // C library's, which g++ 12's sanitizer build takes without warnings).
    bool Shows(const std::string& Pattern) const
    {
        regex_t Expression;
        if (regcomp(&Expression, Pattern.c_str(), REG_EXTENDED | REG_NEWLINE | REG_NOSUB) != 0)
            return false;
        const bool bFound = regexec(&Expression, Console.c_str(), 0, nullptr, 0) == 0;
        regfree(&Expression);
        return bFound;
    }

    std::string Install, Output, Console;
};

// A list without "leave" ends once its last group is done, long before the
// play time; each autopilot line comes with its second, each step passed.
TEST_F(RunPlayIntegrationTest, AListWithoutLeaveEndsWhenItsGroupsAreDone)
{
    const double Started = ZkTest::RealSeconds();
    EXPECT_EQ(Run("scene,chat", 300, 1), 0) << Console;
    EXPECT_LT(ZkTest::RealSeconds() - Started, 120.0) << "the road waited out its play time";
    EXPECT_TRUE(Shows("^ +[0-9]+s  chooses server 101 ")) << Console;
    EXPECT_TRUE(Shows("^ +[0-9]+s  plays chat \\(2 of 2\\)$")) << Console;
    EXPECT_TRUE(Shows("^ +[0-9]+s  the road is over; the game closes$")) << Console;
    for (const char* Step : {"start-up", "server list", "login", "lobby", "world entry", "scene", "chat"})
        EXPECT_TRUE(Shows(std::string("^  ") + Step + " +passed$")) << Step << "\n" << Console;
    EXPECT_TRUE(Shows("^  the play log: +" + Install + "/System/play.log$")) << Console;
    EXPECT_TRUE(Shows("^  the server's log: +" + Install + "/zkserver.log$")) << Console;
    EXPECT_TRUE(Shows("^--- make play passed \\(exit status 0\\)$")) << Console;
}

// A group the autopilot does not know (the server's "team") is refused
// before the login, with the groups it knows, and the run fails at once.
TEST_F(RunPlayIntegrationTest, AGroupTheAutopilotDoesNotKnowIsRefusedWithTheList)
{
    const double Started = ZkTest::RealSeconds();
    EXPECT_EQ(Run("team", 300, 2), 2) << Console;
    EXPECT_LT(ZkTest::RealSeconds() - Started, 60.0) << "the refusal waited out the play time";
    EXPECT_TRUE(
        Shows("names no step group team; the step groups are scene, chat, walk, .*, leave; the game closes"))
        << Console;
    EXPECT_TRUE(Shows("^  start-up +FAILED")) << Console;
    EXPECT_TRUE(Shows("^  login +not reached$")) << Console;
    EXPECT_TRUE(Shows("^--- make play FAILED \\(exit status 2\\)")) << Console;
}

// The server stopped while the fight plays: the client's relogins fail, the
// road ends early with status 2, and the summary names the fight.
TEST_F(RunPlayIntegrationTest, AServerStoppedHalfWayFailsTheGroupThatWasPlaying)
{
    ZkTest::FChildProcess Play("", "/bin/bash", Args("main", 120, 3), 180.0, Output);
    ASSERT_TRUE(Play.WaitForText(Install + "/System/play.log", "autopilot: plays fight"));
    const pid_t Server = static_cast<pid_t>(std::stol(ZkTest::ReadFile(Install + "/zkserver.pid")));
    ASSERT_GT(Server, 0);
    ASSERT_EQ(kill(Server, SIGTERM), 0);
    EXPECT_EQ(Play.Wait(), 2);
    Console = ZkTest::ReadFile(Output);
    EXPECT_TRUE(Shows("^  arts +passed$")) << Console;
    EXPECT_TRUE(Shows("^  fight +FAILED \\(the connection was lost")) << Console;
    EXPECT_TRUE(Shows("^  leave +not reached$")) << Console;
    EXPECT_TRUE(Shows("it failed at \"fight\"")) << Console;
}
} // namespace RunPlayIntegrationTestLocal
