// The page-exports check of CI, run on small trees it is given: a listed
// member called by a page's native passes; one whose only callers are its
// own files, a comment or a test is reported by name.
#include "ChildProcess.h"
#include "TestEnv.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace PageExportsCheckIntegrationTestLocal
{
namespace fs = std::filesystem;

// As in the layer check's test: the script beside this checkout's tests.
const fs::path Script =
    fs::absolute(fs::path(__FILE__)).parent_path().parent_path().parent_path() / ".ci" / "check-page-exports";

class PageExportsCheckIntegrationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Root = fs::temp_directory_path() / ("zk-exports-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Root);
        // The owner: one member defined in its source, one inline, a third
        // pasted by a macro, and a class of its own.
        Write("engine/ui/FPageMgr.h", "class ENGINE_API FPageMgr\n{\npublic:\n    int GetTip(int ID);\n"
                                      "    int GetPlace() const { return Place; }\n    int GetOrgDTitle();\n"
                                      "    int Place = 0;\n};\nclass UTipEffect\n{\n};\n");
        Write("engine/ui/FPageMgr.cpp", "int FPageMgr::GetTip(int ID)\n{\n    return ID + GetPlace();\n}\n"
                                        "int FPageMgr::GetOrgDTitle()\n{\n    return 0;\n}\n");
        // The page's native calls them.
        Write("engine/game/hooks/TipNatives.cpp",
              "#define TITLE(Infix) P.Get##Infix##DTitle()\nint Tip(FPageMgr& P)\n{\n"
              "    UTipEffect* E = nullptr;\n    return P.GetTip(1) + P.GetPlace() + TITLE(Org);\n}\n");
        List("FPageMgr::GetTip GetPlace GetOrgDTitle  GetTip  tip page\nUTipEffect  GetTip  tip page\n");
    }

    void TearDown() override { fs::remove_all(Root); }

    void Write(const std::string& Path, const std::string& Text)
    {
        ZkTest::WriteFile((Root / Path).string(), Text);
    }

    void List(const std::string& Lines)
    {
        Write("engine/game/hooks/PageExports.txt", "# The tip page (TipNatives.cpp).\n" + Lines);
    }

    int Run(std::string& Output)
    {
        const std::string Out = (Root / "check-output.txt").string();
        const int Status = ZkTest::RunProcess("", "/bin/bash", {Script.string(), Root.string()}, 120.0, Out);
        Output = ZkTest::ReadFile(Out);
        return Status;
    }

    fs::path Root;
};

TEST_F(PageExportsCheckIntegrationTest, MembersCalledByAPageNativePass)
{
    std::string Output;
    EXPECT_EQ(Run(Output), 0) << Output;
    EXPECT_EQ(Output, "");
}

// The planted member: declared and defined, named in a comment of the page
// and called by a test and a tool, which do not count.
TEST_F(PageExportsCheckIntegrationTest, AMemberWithNoCallerOutsideItsFilesAndTheTestsIsReported)
{
    Write("engine/ui/FPageMgr.h",
          "class ENGINE_API FPageMgr\n{\npublic:\n    int GetTip(int ID);\n"
          "    int GetPlace() const { return Place; }\n    int GetOrgDTitle();\n"
          "    int GetHint(int ID);\n    int Place = 0;\n};\nclass UTipEffect\n{\n};\n");
    Write("engine/ui/FPageHints.cpp", "int FPageMgr::GetHint(int ID)\n{\n    return ID;\n}\n");
    Write("platform/packages/ZKGUI/TipPage.cpp",
          "// The hint (GetHint) comes later.\nint Page()\n{\n    return 0;\n}\n");
    Write("tests/engine/ui/PageHintTest.cpp", "int T(FPageMgr& M)\n{\n    return M.GetHint(1);\n}\n");
    Write("tools/mkinstall/Hints.cpp", "int H(FPageMgr& M)\n{\n    return M.GetHint(2);\n}\n");
    List("FPageMgr::GetTip GetPlace GetOrgDTitle GetHint  GetTip  tip page\nUTipEffect  GetTip  tip page\n");
    std::string Output;
    EXPECT_EQ(Run(Output), 1);
    EXPECT_EQ(Output,
              "FPageMgr::GetHint  <- no caller outside engine/ui/FPageHints.cpp engine/ui/FPageMgr.h\n");
}

TEST_F(PageExportsCheckIntegrationTest, AListedNameTheClientDoesNotHaveIsReported)
{
    List("FPageMgr::GetTip GetTipp  GetTip  tip page\nUTipEffects  GetTip  tip page\n");
    std::string Output;
    EXPECT_EQ(Run(Output), 1);
    EXPECT_EQ(Output, "FPageMgr::GetTipp  <- not found in the client's sources\n"
                      "UTipEffects  <- not found in the client's sources\n");
}
} // namespace PageExportsCheckIntegrationTestLocal
