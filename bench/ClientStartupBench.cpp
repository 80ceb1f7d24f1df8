// The client's start-up as the player waits for it: System/main NewWindow
// in the sample installation, one process timed as a whole from its start
// to its end, its play bounded to a few frames, so that it ends just after
// the server list has given way to the login page (no server is waited
// for). In turn, a process that does nothing, started in the same folder:
// the floor of starting a process at all.
#include "BenchPair.h"
#include "BenchStage.h"
#include "ChildProcess.h"
#include "TestEnv.h"

#include <benchmark/benchmark.h>

#include <string>

namespace ClientStartupBenchLocal
{
const std::string BuiltSystem = ZK_SYSTEM_DIR;
constexpr double LongestRun = 60.0;
// The exit status of a client whose autopilot did not play its road to the
// end: what the bound on the play gives here, so it is not a failure.
constexpr int RoadCutShort = 2;

// The installation, written once; empty when mkinstall failed.
const std::string& Installation()
{
    static const std::string Root = []
    {
        ZkBench::StartCoreOnce();
        const std::string Dir = ZkTest::NewScratchDir("startup");
        // The play ends at the first frame after 0.05 s of frames.
        const int Status = ZkTest::RunProcess("", BuiltSystem + "/../tools/mkinstall",
                                              {Dir, BuiltSystem, "--play-seconds=0.05"}, LongestRun);
        return Status == 0 ? Dir : std::string();
    }();
    return Root;
}

void BM_ClientStartupToLoginPage(benchmark::State& State)
{
    const std::string& Root = Installation();
    if (Root.empty())
    {
        State.SkipWithError("mkinstall failed");
        return;
    }
    const std::string System = Root + "/System";
    ZkBench::FBenchPair Pair(State);
    int Status = 0, Floor = 0;
    bool bLoginPage = true;
    for (auto _ : State)
        Pair.Run(
            [&]
            {
                const int Ended = ZkTest::RunProcess(System, "./main", {"NewWindow"}, LongestRun);
                Status |= Ended == RoadCutShort ? 0 : Ended;
                bLoginPage = bLoginPage &&
                             ZkTest::ReadFile(System + "/play.log").find("page opened: ZKGUI.ZKLoginPage") !=
                                 std::string::npos;
            },
            [&] { Floor |= ZkTest::RunProcess(System, "/bin/true", {}, LongestRun); });
    if (Status != 0)
        State.SkipWithError("the client failed (an exit status other than 0 or 2)");
    else if (!bLoginPage)
        State.SkipWithError("the login page did not open");
    else if (Floor != 0)
        State.SkipWithError("the bare process failed");
    Pair.Report("startup", "bare_process");
    // The processor time counted is this thread's, not the client's.
    State.counters.erase("startup_cpu_ms");
}
BENCHMARK(BM_ClientStartupToLoginPage)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
} // namespace ClientStartupBenchLocal
