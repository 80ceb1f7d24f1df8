// The layer check of CI, run on small trees it is given: a clean tree passes,
// and each planted violation is reported at its line.
#include "ChildProcess.h"
#include "TestEnv.h"
#include "game/manager/FZkGameMgr.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// The check lives in .ci/ of the checkout this file is part of. A compiler
// cache may give this file's name relative to the build folder the tests
// start in, so it is made absolute before the checks change folders.
const fs::path Script =
    fs::absolute(fs::path(__FILE__)).parent_path().parent_path().parent_path() / ".ci" / "check-layers";

// Status starts at -1, a value neither test expects, so a result that was never filled in cannot
// pass.
struct FCheckRun
{
    int Status = -1;
    std::string Output;
};

// Runs the script on Root through bash by name, so its executable bit does not matter. The output
// goes to a file inside the tree, read back afterwards and removed with the tree by TearDown.
FCheckRun RunCheck(const fs::path& Root)
{
    FCheckRun Run;
    const std::string Output = (Root / "check-output.txt").string();
    Run.Status = ZkTest::RunProcess("", "/bin/bash", {Script.string(), Root.string()}, 60.0, Output);
    Run.Output = ZkTest::ReadFile(Output);
    return Run;
}

// Each test starts from a fresh copy of the same clean tree. Many of its files are near misses of
// the planted violations, so the tree shows what the check must let through as well as giving the
// violations a quiet background.
class LayerCheckIntegrationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and test name keep tests that run side by side out of each other's trees.
        Root = fs::temp_directory_path() / ("zk-layers-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A leftover folder of the same name could hold planted files, which would then be
        // reported in a clean run.
        fs::remove_all(Root);
        // A tree whose includes all keep the layers.
        Write("platform/engine/Actor.h", "#include \"widen/ActorFields.h\"\n#include \"Core.h\"\n");
        // A package may include the GUI controller and data/ headers; the planted Auto.cpp and
        // Map.cpp reach into game/login/ and world/ instead.
        Write("platform/packages/ZKGUI/Gui.cpp", "#include \"game/hooks/BaseGUIController.h\"\n"
                                                 "#include \"data/ZKNet.h\"\n");
        Write("engine/widen/ActorFields.h", "#include \"Core.h\"\n");
        // The ZkGame.h header is open to engine files, whereas Pet.cpp below is reported for
        // FZkGameMgr.h from the same folder.
        Write("engine/roles/Role.cpp", "#include \"game/manager/ZkGame.h\"\n#include \"world/Map.h\"\n");
        // The listed files may still include the root manager, and the receive
        // handlers the GUI controller.
        Write("engine/net/NetRcvRole.cpp",
              "#include \"game/manager/FZkGameMgr.h\"\n#include \"net/NetRcvFamily.h\"\n"
              "switch (Kind)\n{\ncase EKind::Whole:\n    break;\n}\n");
        Write("engine/net/NetRcvShow.cpp", "#include \"game/hooks/BaseGUIController.h\"\n");
        // This numeric label must pass, although the same form is reported in the folders of the
        // planted cases.
        Write("engine/roles/RoleKinds.cpp", "switch (Kind)\n{\ncase 3:\n    break;\n}\n");
        // A label with a named constant passes; EventCodes.h in the same folder has 999 and is
        // reported.
        Write("engine/events/EventTouch.cpp",
              "switch (CondState)\n{\ncase CONDSTATE_Error:\n    return;\n}\n");
        // The checksum's step is a byte's place, listed as a real number.
        Write("engine/game/manager/DataChecksum.cpp", "switch ((i + 1) % 3)\n{\ncase 1:\n    break;\n}\n");
        // Passes only through its entry in the list written next: engine/ui/Page.cpp has the same
        // include, no entry, and is reported.
        Write("engine/items/ItemOld.cpp", "#include \"game/hooks/BaseGUIController.h\"\n");
        // Each entry is a path followed by its reason after a hash sign; a line that is all
        // comment is allowed too. NetRcvShop.cpp is not listed, so its include of the root manager
        // is reported.
        Write(".ci/root-includes", "# reasons\nengine/items/ItemOld.cpp  # GUI: PlateFont\n"
                                   "engine/net/NetRcvRole.cpp  # m_eZkGameStage\n");
        // A record may include its neighbours in data/; the planted Catalog.h includes an items/
        // header and is reported.
        Write("engine/data/Record.h", "#include \"data/MessagePacket.h\"\n");
        // Net() and the manager getter are accepted in this file. Path.cpp and Npc.cpp plant the
        // same forms elsewhere, where they are reported.
        Write("engine/game/manager/ZkGame.cpp",
              "UZKNet* ZkGame::Net()\n{\n    return GGameEngine ? GGameEngine->GetZKNet() : nullptr;\n}\n"
              "    return GZkGameMgr ? GZkGameMgr->m_FZkFightMgr : nullptr;\n");
        Write("engine/game/clicks/Click.cpp", "#include \"game/clicks/ClickRoute.h\"\n");
        Write("tests/engine/game/ClickTest.cpp", "#include \"../GameRig.h\"\n");
    }

    // GoogleTest calls this after a failed test as well, so no tree is left behind by a failing
    // check.
    void TearDown() override { fs::remove_all(Root); }

    void Write(const std::string& Path, const std::string& Text)
    {
        ZkTest::WriteFile((Root / Path).string(), Text);
    }

    fs::path Root;
};

// Success must be silent as well as return 0, so a stray warning fails the test; the output is
// printed to show which rule misfired.
TEST_F(LayerCheckIntegrationTest, CleanTreePasses)
{
    const FCheckRun Run = RunCheck(Root);
    EXPECT_EQ(Run.Status, 0) << Run.Output;
    EXPECT_EQ(Run.Output, "");
}

// All the cases are planted in one tree and checked by one run, so the script must carry on after
// its first finding. A case must have a path of its own, since Write replaces a file that exists.
TEST_F(LayerCheckIntegrationTest, EachViolationIsReportedAtItsLine)
{
    struct FCase
    {
        const char* File;
        const char* Text;
        const char* Expected;
    };
    // Several texts vary the spelling to show that the match is not tied to one layout: spaces
    // around the hash of an include, an indented label, a negative number, a space before the
    // colon, and Net() as a static member declaration or a qualified definition.
    const FCase Cases[] = {
        {"platform/engine/Pawn.h", "#pragma once\n#include \"game/manager/FZkGameMgr.h\"\n",
         "platform/engine/Pawn.h:2: the stand-ins include the game"},
        {"platform/packages/ZKGUI/Auto.cpp", "#include \"game/login/FZkRoleLobby.h\"\n",
         "platform/packages/ZKGUI/Auto.cpp:1: a package reaches into the game"},
        {"platform/packages/ZKGUI/Map.cpp", "#include \"world/CI_ZKGameMapDataManager.h\"\n",
         "platform/packages/ZKGUI/Map.cpp:1: a package reaches into the game"},
        {"engine/widen/PawnFields.h", "#include \"roles/player/FZkPlayer.h\"\n",
         "engine/widen/PawnFields.h:1: the widened fields include the game"},
        {"engine/world/Route.cpp", "#include \"game/clicks/ClickRoute.h\"\n",
         "engine/world/Route.cpp:1: reaches into the game core's internals"},
        {"engine/items/Item.cpp", "  #  include \"items/ItemParts.cpp\"\n",
         "engine/items/Item.cpp:1: includes a source file"},
        {"tests/engine/net/NetTest.cpp", "#include \"../../../platform/packages/ZKGUI/Gui.h\"\n",
         "tests/engine/net/NetTest.cpp:1: \"../../../platform/packages/ZKGUI/Gui.h\" leaves tests/"},
        {"engine/pets/Pet.cpp", "#include \"pets/FTzPet.h\"\n#include \"game/manager/FZkGameMgr.h\"\n",
         "engine/pets/Pet.cpp:2: includes game/manager/FZkGameMgr.h"},
        {"engine/net/NetRcvShop.cpp",
         "#include \"net/NetRcvFamily.h\"\n#include \"game/manager/FZkGameMgr.h\"\n",
         "engine/net/NetRcvShop.cpp:2: includes game/manager/FZkGameMgr.h"},
        {"engine/ui/Page.cpp", "#include \"game/hooks/BaseGUIController.h\"\n",
         "engine/ui/Page.cpp:1: includes game/hooks/BaseGUIController.h"},
        {"engine/society/Guild.cpp", "#include \"net/NetRcvFamily.h\"\n",
         "engine/society/Guild.cpp:1: includes the receive handlers"},
        {"engine/data/Catalog.h", "#pragma once\n#include \"items/ItemTables.h\"\n",
         "engine/data/Catalog.h:2: a shared record includes an owner"},
        {"engine/combat/Fight.cpp", "namespace\n{\nUZKNet* Net()\n{\n",
         "engine/combat/Fight.cpp:3: defines its own Net()"},
        {"engine/world/Path.h", "class FPath\n{\n    static class UZKNet* Net();\n};\n",
         "engine/world/Path.h:3: defines its own Net()"},
        {"engine/world/Path.cpp", "UZKNet* FPath::Net()\n{\n",
         "engine/world/Path.cpp:1: defines its own Net()"},
        {"engine/roles/Npc.cpp",
         "FZkFightMgr* Fight()\n{\n    return GZkGameMgr ? GZkGameMgr->m_FZkFightMgr : nullptr;\n}\n",
         "engine/roles/Npc.cpp:3: a private manager getter"},
        {"engine/net/NetRcvPet.cpp", "switch (Code)\n{\n    case 12:\n    break;\n}\n",
         "engine/net/NetRcvPet.cpp:3: a numeric case label"},
        {"engine/items/ItemKinds.cpp", "switch (Type)\n{\ncase -1:\n    break;\n}\n",
         "engine/items/ItemKinds.cpp:3: a numeric case label"},
        {"engine/society/GuildKinds.cpp", "switch (Sub)\n{\n  case 17 :\n    break;\n}\n",
         "engine/society/GuildKinds.cpp:3: a numeric case label"},
        {"engine/events/EventCodes.h", "switch (Code)\n{\ncase 999:\n    return 1;\n}\n",
         "engine/events/EventCodes.h:3: a numeric case label"},
        {"engine/ui/ChatKinds.cpp", "switch (Type)\n{\ncase 20:\n    break;\n}\n",
         "engine/ui/ChatKinds.cpp:3: a numeric case label"},
        {"engine/combat/FormulaKinds.cpp", "switch (Kind)\n{\n  case 24:\n    break;\n}\n",
         "engine/combat/FormulaKinds.cpp:3: a numeric case label"},
        {"engine/pets/PetKinds.h", "switch (Class)\n{\ncase 14 :\n    break;\n}\n",
         "engine/pets/PetKinds.h:3: a numeric case label"},
        {"engine/render/Tangents.cpp", "switch (Source)\n{\ncase 0:\n    break;\n}\n",
         "engine/render/Tangents.cpp:3: a numeric case label"},
        {"engine/game/login/Reasons.cpp", "switch (Reason)\n{\ncase 58:\n    break;\n}\n",
         "engine/game/login/Reasons.cpp:3: a numeric case label"},
    };
    for (const FCase& Case : Cases)
        Write(Case.File, Case.Text);

    const FCheckRun Run = RunCheck(Root);
    // Violations give exactly 1, which tells them apart from the unset -1 and from other failure
    // codes.
    EXPECT_EQ(Run.Status, 1);
    // Searching for the text leaves the order of the reports free. The newline count that follows
    // then demands one line for each case, so a file reported twice or a clean file reported at
    // all also fails.
    for (const FCase& Case : Cases)
        EXPECT_NE(Run.Output.find(Case.Expected), std::string::npos) << Case.Expected << "\n" << Run.Output;
    // Only the planted ones: the clean files stay quiet.
    EXPECT_EQ(std::count(Run.Output.begin(), Run.Output.end(), '\n'), static_cast<long>(std::size(Cases)));
}
} // namespace
