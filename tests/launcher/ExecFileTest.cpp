// A scripted run as a user starts it: System/main NewWindow EXEC=<file> in
// the sample installation runs the file's commands through the console.
#include "TestEnv.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
const std::string BuiltSystem = ZK_SYSTEM_DIR;

class ExecFileTest : public ::testing::Test
{
protected:
    // One installation for the suite; it plays long enough that only the
    // script can end a run in time.
    static void SetUpTestSuite()
    {
        Root = ZkTest::NewScratchDir("execinstall");
        const std::string Command = BuiltSystem + "/../tools/mkinstall '" + Root + "' '" + BuiltSystem +
                                    "' --play-seconds=60 >/dev/null";
        Status = std::system(Command.c_str());
    }
    void SetUp() override { ASSERT_EQ(Status, 0) << "mkinstall failed"; }

    // Runs System/main with the arguments; killed after Seconds of real time
    // (then the result is 1000 + the signal).
    static int Run(const std::vector<std::string>& Args, int Seconds)
    {
        const std::string System = Root + "/System";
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
        int Status = 0;
        for (int Tenth = 0; Tenth < Seconds * 10; Tenth++)
        {
            if (waitpid(Child, &Status, WNOHANG) == Child)
                return WIFEXITED(Status) ? WEXITSTATUS(Status) : 1000 + WTERMSIG(Status);
            usleep(100000);
        }
        kill(Child, SIGKILL);
        waitpid(Child, &Status, 0);
        return 1000 + SIGKILL;
    }
    static std::string Log() { return ZkTest::ReadFile(Root + "/System/main.log"); }

    static inline std::string Root;
    static inline int Status = -1;
};

TEST_F(ExecFileTest, TheFilesCommandsRunInOrderAndQuitEndsTheRun)
{
    ZkTest::WriteFile(Root + "/System/script.txt", "SAY first line\n\n  SAY second line  \r\nQUIT\n");
    EXPECT_EQ(Run({"NewWindow", "EXEC=script.txt"}, 30), 0) << Log();
    const std::string Text = Log();
    const size_t First = Text.find("first line");
    const size_t Second = Text.find("second line");
    const size_t Closing = Text.find("Closing by request");
    ASSERT_NE(First, std::string::npos) << Text;
    ASSERT_NE(Second, std::string::npos) << Text;
    ASSERT_NE(Closing, std::string::npos) << Text;
    EXPECT_LT(First, Second);
    EXPECT_LT(Second, Closing);
}

TEST_F(ExecFileTest, AMissingFileIsLoggedAndTheRunGoesOn)
{
    EXPECT_EQ(Run({"NewWindow", "EXEC=nothere.txt"}, 3), 1000 + SIGKILL);
    EXPECT_NE(Log().find("Can't find file 'nothere.txt'"), std::string::npos) << Log();
}
} // namespace
