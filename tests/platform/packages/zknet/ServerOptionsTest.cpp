// The local server's command line: what each switch takes, and the one-line
// error for what it does not.
#include "ServerOptions.h"
#include "ZkServer.h"
#include "ZkServerScenarios.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// The step groups of the scenario table as the usage and the errors list
// them: "scene, chat, ..." (the groups grow with the scenario).
std::string GroupList()
{
    std::string List;
    // The separator is put before each name but the first, so the list neither starts nor ends
    // with a comma.
    for (const std::string& Name : ZkScenarioGroupNames())
        List += (List.empty() ? "" : ", ") + Name;
    return List;
}
} // namespace

TEST(ServerOptions, SwitchesAndTheirErrors)
{
    struct FCase
    {
        // Port, Seconds and Config are compared only in rows with bOk set, Error only in the
        // others.
        std::vector<std::string> Args;
        bool bOk;
        int Port;
        int Seconds;
        std::string Config;
        std::string Error; // a part of the error
    };
    // The row with two ports shows both ends of the range being accepted and the later switch
    // winning. "80x", "-1" and the empty value show that the whole text must be a number in range,
    // and 99999999999 is more than a 32-bit int can hold. With no switches, port and seconds are
    // 0.
    const FCase Cases[] = {
        {{}, true, 0, 0, "", ""},
        {{"--port=6877", "--seconds=15", "--config=zkserver.ini"}, true, 6877, 15, "zkserver.ini", ""},
        {{"--port=0", "--port=65535"}, true, 65535, 0, "", ""},
        {{"--port=abc"}, false, 0, 0, "", "--port=abc: not a port number (0 to 65535)"},
        {{"--port=99999"}, false, 0, 0, "", "--port=99999: not a port number"},
        {{"--port=-1"}, false, 0, 0, "", "--port=-1: not a port number"},
        {{"--port=80x"}, false, 0, 0, "", "--port=80x: not a port number"},
        {{"--port="}, false, 0, 0, "", "--port=: not a port number"},
        {{"--port"}, false, 0, 0, "", "--port needs a value: --port=N"},
        {{"--seconds=abc"}, false, 0, 0, "", "--seconds=abc: not a number of seconds"},
        {{"--seconds=99999999999"}, false, 0, 0, "", "--seconds=99999999999: not a number of seconds"},
        {{"--config="}, false, 0, 0, "", "--config=: not a file name"},
        {{"--verbose"}, false, 0, 0, "", "unknown switch --verbose (see --help)"},
        {{"--colour=red"}, false, 0, 0, "", "unknown switch --colour=red"},
        {{"6877"}, false, 0, 0, "", "unknown switch 6877"},
    };
    for (const FCase& C : Cases)
    {
        // Only a label for failures: the first switch of the row, even where the row has several.
        const std::string Line = C.Args.empty() ? "(none)" : C.Args[0];
        FServerOptions Options;
        std::string Error;
        // Fatal, because after a wrong verdict neither the options nor the error would be worth
        // comparing.
        ASSERT_EQ(ParseServerOptions(C.Args, Options, Error), C.bOk) << Line << ": " << Error;
        if (C.bOk)
        {
            EXPECT_EQ(Options.Port, C.Port) << Line;
            EXPECT_EQ(Options.Seconds, C.Seconds) << Line;
            EXPECT_EQ(Options.ConfigFile, C.Config) << Line;
            EXPECT_FALSE(Options.bHelp) << Line;
        }
        else
        {
            // The expected text may stand anywhere in the error, so a row can leave out the
            // ending, such as the range after "not a port number".
            EXPECT_NE(Error.find(C.Error), std::string::npos) << Error;
            EXPECT_EQ(Error.find('\n'), std::string::npos) << Error;
        }
    }
}

// --steps names step groups of the scenario; the error names the groups.
TEST(ServerOptions, StepsNameStepGroups)
{
    // The groups are kept in the order given, so "walk,scene" is not sorted. Names are
    // case-sensitive, and one unknown or empty name, as after the comma in "scene,", refuses the
    // whole list. Without the switch, the default groups apply.
    struct FCase
    {
        std::vector<std::string> Args;
        bool bOk;
        std::vector<std::string> Steps;
    } Cases[] = {
        {{}, true, ZkDefaultScenarioGroupNames()},
        {{"--steps=scene"}, true, {"scene"}},
        {{"--steps=drop"}, true, {"drop"}},
        {{"--steps=walk,scene"}, true, {"walk", "scene"}},
        {{"--steps=fly"}, false, {}},
        {{"--steps=scene,fly"}, false, {}},
        {{"--steps=Scene"}, false, {}},
        {{"--steps=scene,"}, false, {}},
        {{"--steps="}, false, {}},
    };
    for (const FCase& C : Cases)
    {
        const std::string Line = C.Args.empty() ? "(none)" : C.Args[0];
        FServerOptions Options;
        std::string Error;
        ASSERT_EQ(ParseServerOptions(C.Args, Options, Error), C.bOk) << Line << ": " << Error;
        // The error is compared whole here. It quotes the complete switch, which Line supplies
        // because each refused row has a single argument.
        if (C.bOk)
            EXPECT_EQ(Options.Steps, C.Steps) << Line;
        else
            EXPECT_EQ(Error, Line + ": not a list of step groups (" + GroupList() + ")");
    }
    // The group that ends the link plays only when named.
    const std::vector<std::string> All = ZkScenarioGroupNames(), Default = ZkDefaultScenarioGroupNames();
    EXPECT_NE(std::find(All.begin(), All.end(), "drop"), All.end());
    EXPECT_EQ(std::find(Default.begin(), Default.end(), "drop"), Default.end());
    // Exactly one group may be missing from the defaults. A group added to the scenario must also
    // be added to the defaults, or this fails.
    EXPECT_EQ(Default.size() + 1, All.size());
}

// --hostile alone soaks for a minute; a value must be 1 or more seconds.
TEST(ServerOptions, HostileTakesSecondsAndSeedANumber)
{
    // Hostile at 0 means that no soak was asked for, which is why "--hostile=0" is refused and not
    // read as off. The seed is 1 unless given.
    const struct
    {
        std::vector<std::string> Args;
        bool bOk;
        int Hostile;
        unsigned Seed;
        std::string Error;
    } Cases[] = {
        {{}, true, 0, 1, ""},
        {{"--hostile"}, true, 60, 1, ""},
        {{"--hostile=20", "--seed=7"}, true, 20, 7, ""},
        {{"--hostile=0"}, false, 0, 0, "--hostile=0: not a number of seconds (1 or more)"},
        {{"--hostile=ten"}, false, 0, 0, "--hostile=ten: not a number of seconds"},
        {{"--seed=-3"}, false, 0, 0, "--seed=-3: not a number"},
    };
    for (const auto& C : Cases)
    {
        const std::string Line = C.Args.empty() ? "(none)" : C.Args[0];
        FServerOptions Options;
        std::string Error;
        ASSERT_EQ(ParseServerOptions(C.Args, Options, Error), C.bOk) << Line << ": " << Error;
        // In refused rows the error must begin with the expected text (found at position 0); what
        // follows it is left open.
        if (C.bOk)
        {
            EXPECT_EQ(Options.HostileSeconds, C.Hostile) << Line;
            EXPECT_EQ(Options.Seed, C.Seed) << Line;
        }
        else
            EXPECT_EQ(Error.find(C.Error), 0u) << Error;
    }
}

// --host takes an address of 127/8 or "free" (the first loopback address
// whose port nobody holds).
TEST(ServerOptions, HostIsALoopbackAddressOrFree)
{
    const struct
    {
        std::string Arg;
        bool bOk;
        unsigned Host;
        bool bFree;
    } Cases[] = {
        {"--host=127.0.0.1", true, 0x7F000001u, false},
        {"--host=127.3.2.1", true, 0x7F030201u, false},
        {"--host=free", true, 0x7F000001u, true},
        {"--host=10.0.0.1", false, 0, false},
        {"--host=127.0.0", false, 0, false},
        {"--host=127.0.0.1.5", false, 0, false},
        {"--host=127.0.0.256", false, 0, false},
        {"--host=127..0.1", false, 0, false},
        {"--host=localhost", false, 0, false},
    };
    for (const auto& C : Cases)
    {
        FServerOptions Options;
        std::string Error;
        ASSERT_EQ(ParseServerOptions({C.Arg}, Options, Error), C.bOk) << C.Arg << ": " << Error;
        if (C.bOk)
        {
            EXPECT_EQ(Options.Host, C.Host) << C.Arg;
            EXPECT_EQ(Options.bFreeHost, C.bFree) << C.Arg;
        }
        else
            EXPECT_EQ(Error, C.Arg + ": not a loopback address (127.x.x.x) or free");
    }
}

// A group plays with the groups it needs: a walk begins in the scene.
TEST(ServerOptions, AServerPlaysTheNamedStepGroupsAndThoseTheyNeed)
{
    // "walk" or "players" alone still yields the scene's one entry step, and naming scene and walk
    // together does not double it. An empty list plays nothing here, whereas an omitted --steps
    // fills in the defaults.
    const struct
    {
        std::vector<std::string> Steps;
        size_t WorldEntrySteps; // the scene's
    } Cases[] = {{{}, 0}, {{"scene"}, 1}, {{"walk"}, 1}, {{"scene", "walk"}, 1}, {{"players"}, 1}};
    // The server is a temporary that never listens; building it is enough to fill OnEnterWorld.
    for (const auto& C : Cases)
        EXPECT_EQ(FZkServer(FServerConfig(), C.Steps).OnEnterWorld.size(), C.WorldEntrySteps)
            << C.Steps.size();
}

TEST(ServerOptions, HelpAsksForTheUsageWhichListsTheCommands)
{
    // Asking for help counts as success, also after another switch, so the caller has to look at
    // bHelp and not at the result.
    for (const char* Help : {"--help", "-h"})
    {
        FServerOptions Options;
        std::string Error;
        ASSERT_TRUE(ParseServerOptions({"--port=5", Help}, Options, Error)) << Error;
        EXPECT_TRUE(Options.bHelp);
    }
    const std::string Usage = ZkServerUsage();
    // GroupList is built from the scenario's own names, so the usage must mention a newly added
    // group too.
    for (const std::string& Part :
         {std::string("--port=N"), std::string("--host=A|free"), std::string("--config=FILE"),
          std::string("--seconds=N"), std::string("--steps=A,B"), GroupList(),
          std::string("--hostile[=SECONDS]"), std::string("--seed=N"), std::string("--help"),
          std::string("drop [REASON]"), std::string("quit")})
        EXPECT_NE(Usage.find(Part), std::string::npos) << Part;
}
