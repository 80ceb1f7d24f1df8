// The README check of CI: the checkout's README names every step group and
// make target the tree has and no other; on a small tree a README that
// leaves a group out and names one that is not there fails on both.
#include "ChildProcess.h"
#include "TestEnv.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace ReadmeCheckIntegrationTestLocal
{
namespace fs = std::filesystem;

// The checkout this file is part of, made absolute (a compiler cache may
// give the name relative to the build folder).
const fs::path Checkout = fs::absolute(fs::path(__FILE__)).parent_path().parent_path().parent_path();

struct FCheckRun
{
    int Status = -1;
    std::string Output;
};

FCheckRun RunCheck(const fs::path& Root, const fs::path& OutputFolder)
{
    FCheckRun Run;
    const std::string Output = (OutputFolder / "check-output.txt").string();
    Run.Status = ZkTest::RunProcess(
        "", "/bin/bash", {(Checkout / ".ci" / "check-readme").string(), Root.string()}, 60.0, Output);
    Run.Output = ZkTest::ReadFile(Output);
    return Run;
}

class ReadmeCheckIntegrationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Root = fs::temp_directory_path() / ("zk-readme-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Root);
        Write("platform/packages/ZKGUI/Autopilot.cpp",
              "const std::vector<FAutopilot::FStepGroup>& FAutopilot::StepGroups()\n{\n"
              "    static const std::vector<FStepGroup> Groups = {\n"
              "        {TEXT(\"scene\"), nullptr, &FAutopilot::BeginScene},\n"
              "        {TEXT(\"walk\"), TEXT(\"scene\"), &FAutopilot::BeginWalk}, // a walk\n"
              "        {TEXT(\"drop\"), TEXT(\"scene\"), &FAutopilot::BeginDrop, true},\n"
              "    };\n    return Groups;\n}\n");
        Write("tools/zkserver/ZkServerScenarios.cpp",
              "const std::vector<FScenarioGroup>& ZkScenarioGroups()\n{\n"
              "    static const std::vector<FScenarioGroup> Groups = {\n"
              "        {\"scene\", nullptr, &ZkInstallSceneScenario},\n"
              "        {\"team\", \"scene\", &ZkInstallTeamScenario}, // the server's alone\n"
              "    };\n    return Groups;\n}\n");
        Write("Makefile", ".PHONY: all test play\n\nall: test\n");
    }

    void TearDown() override { fs::remove_all(Root); }

    void Write(const std::string& Path, const std::string& Text)
    {
        ZkTest::WriteFile((Root / Path).string(), Text);
    }

    void WriteReadme(const std::string& GroupRows)
    {
        Write("README.md", "# ZkClient\n\n## Step groups\n\n| Group | Shows | Needs |\n|---|---|---|\n" +
                               GroupRows +
                               "\n## Make targets\n\n| Target | Does |\n|---|---|\n"
                               "| `make all` | builds |\n| `make test` | tests |\n| `make play` | plays |\n"
                               "\n## Other\n\n| `walk` | a table of another section is not read |\n");
    }

    fs::path Root;
};

TEST_F(ReadmeCheckIntegrationTest, CheckoutReadmeNamesEveryGroupAndTarget)
{
    const FCheckRun Run = RunCheck(Checkout, Root);
    EXPECT_EQ(Run.Status, 0) << Run.Output;
    EXPECT_EQ(Run.Output, "");
}

TEST_F(ReadmeCheckIntegrationTest, PlantedReadmesAgreeOrAreReported)
{
    fs::create_directories(Root);
    // Both tables complete: the groups of either side, the targets of .PHONY.
    WriteReadme("| `scene` | arrival | |\n| `walk` | clicks | `scene` |\n| `team` | a team | `scene` |\n"
                "| `drop` | the link ends | `scene` |\n");
    FCheckRun Run = RunCheck(Root, Root);
    EXPECT_EQ(Run.Status, 0) << Run.Output;

    // walk left out, and a group neither side has.
    WriteReadme(
        "| `scene` | arrival | |\n| `team` | a team | `scene` |\n| `drop` | the link ends | `scene` |\n"
        "| `dance` | a dance | `scene` |\n");
    Run = RunCheck(Root, Root);
    EXPECT_EQ(Run.Status, 1);
    EXPECT_NE(Run.Output.find("README: no row for the step group walk\n"), std::string::npos) << Run.Output;
    EXPECT_NE(Run.Output.find("README: a row for an unknown step group dance\n"), std::string::npos)
        << Run.Output;
    EXPECT_EQ(Run.Output.find("make target"), std::string::npos) << Run.Output;

    // A target the Makefile does not have.
    Write("Makefile", ".PHONY: all test\n");
    Run = RunCheck(Root, Root);
    EXPECT_EQ(Run.Status, 1);
    EXPECT_NE(Run.Output.find("README: a row for an unknown make target play\n"), std::string::npos)
        << Run.Output;
}
} // namespace ReadmeCheckIntegrationTestLocal
