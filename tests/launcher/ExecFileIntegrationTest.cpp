// A scripted run as a user starts it: System/main NewWindow EXEC=<file> in
// the sample installation runs the file's commands through the console.
#include "ChildProcess.h"
#include "TestEnv.h"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <string>
#include <vector>

namespace
{
const std::string BuiltSystem = ZK_SYSTEM_DIR;
// The sample's autopilot finds no server here, so its road never ends, and
// the run's status says so.
constexpr int RoadNotDone = 2;
// The longest a run may take.
constexpr double RunSeconds = 30.0;

class ExecFileIntegrationTest : public ::testing::Test
{
protected:
    // One installation for the suite; it plays long enough that only the
    // script or the test can end a run in time.
    static void SetUpTestSuite()
    {
        Root = ZkTest::NewScratchDir("execinstall");
        Status = ZkTest::RunProcess("", BuiltSystem + "/../tools/mkinstall",
                                    {Root, BuiltSystem, "--play-seconds=60"}, RunSeconds);
    }
    void SetUp() override { ASSERT_EQ(Status, 0) << "mkinstall failed"; }

    static std::unique_ptr<ZkTest::FChildProcess> Start(const std::vector<std::string>& Args)
    {
        return std::make_unique<ZkTest::FChildProcess>(Root + "/System", "./main", Args, RunSeconds);
    }
    static std::string LogFile() { return Root + "/System/main.log"; }
    static std::string Log() { return ZkTest::ReadFile(LogFile()); }

    static inline std::string Root;
    static inline int Status = -1;
};

TEST_F(ExecFileIntegrationTest, TheFilesCommandsRunInOrderAndQuitEndsTheRun)
{
    ZkTest::WriteFile(Root + "/System/script.txt", "SAY first line\n\n  SAY second line  \r\nQUIT\n");
    EXPECT_EQ(Start({"NewWindow", "EXEC=script.txt"})->Wait(), RoadNotDone) << Log();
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

// The file is looked for before the first frame; the frames that follow it
// show the run going on, until the player closes the window.
TEST_F(ExecFileIntegrationTest, AMissingFileIsLoggedAndTheRunGoesOn)
{
    std::unique_ptr<ZkTest::FChildProcess> Child = Start({"NewWindow", "EXEC=nothere.txt"});
    ASSERT_TRUE(Child->WaitForText(LogFile(), "Can't find file 'nothere.txt'")) << Log();
    EXPECT_TRUE(Child->WaitForText(LogFile(), "Log: Precaching: ")) << Log();
    Child->Signal(SIGTERM);
    EXPECT_EQ(Child->Wait(), RoadNotDone) << Log();
    EXPECT_LT(Log().find("Can't find file"), Log().find("Log: Precaching: "));
}
} // namespace
