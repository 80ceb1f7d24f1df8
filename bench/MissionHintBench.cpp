// The NPC manager's mission-hint refresh with 200 hinted NPCs in view, each
// NPC's event a chain of 61 touches of ten condition rows that hold (under
// 2 ms a refresh, allocating nothing: the allocations are a counter, and a
// refresh that allocates is an error).
#include "AllocationCount.h"
#include "EventFileWriters.h"
#include "SceneRolesWorld.h"

#include "events/FZkEventMgr.h"
#include "events/FZkEventNPC.h"

#include <benchmark/benchmark.h>

namespace MissionHintBenchLocal
{
using namespace ZkBench;
using namespace ZkEventFiles;

const INT ChainTouches = 61;
const INT CondRows = 10;
// A mode that carries mission hints.
const BYTE HintedMode = 4;

// Event e (from 0) has touches e * 61 + 1 on, the first an initial touch,
// the others chain targets; every touch judges rows 1 to 10 (bool marks
// 9 to 18 not set) and passes to the next through its chain row, the last
// ends. Touch t's hint byte is t's place in its chain.
FEventScripts HintScripts()
{
    FEventScripts S;
    for (INT r = 1; r <= CondRows; r++)
        S.Rows.push_back({r, 110, {{2, 2}, {6, 8 + r}, {11, 1}}});
    for (INT n = 1; n <= ChainTouches; n++)
        S.Rows.push_back({CondRows + n, static_cast<std::uint16_t>(n < ChainTouches ? 3 : 1), {{1, n + 1}}});
    for (INT e = 0; e < Built; e++)
    {
        S.Events.push_back({static_cast<std::uint32_t>(9000 + e), 5, e * ChainTouches + 1, ChainTouches});
        for (INT n = 1; n <= ChainTouches; n++)
        {
            FTouch T;
            T.Flag = n == 1 ? 0 : -34;
            T.FirstCond = 1;
            T.CondCount = CondRows;
            T.FirstPass = CondRows + n;
            T.PassCount = 1;
            T.MissionHint = static_cast<std::uint8_t>(n);
            S.Touches.push_back(T);
        }
    }
    return S;
}

// NPC i (from 1) stands on layout i, whose event is i - 1.
void PlaceLayouts(FZkEventNPC& Npcs)
{
    Npcs.Layouts.Empty();
    Npcs.Layouts.AddZeroed(Built + 1);
    for (INT i = 1; i <= Built; i++)
        Npcs.Layouts(i).EventIndex = i - 1;
    Npcs.LayoutCount = Built;
}

void BM_CheckMissionHint200Npcs(benchmark::State& State)
{
    FNpcWorld World;
    World.BuildNpcs();
    FZkEventMgr* Events = World.Mgr->m_FZkEventMgr;
    WriteEventFiles(ZkTest::InstallRoot() + "/Data/EventData/", HintScripts());
    if (World.Npcs->NpcMap.Num() != Built || !Events->ReadEventData(FString(TEXT("..\\Data\\EventData\\"))))
        return State.SkipWithError("the NPCs or the event files were not made");
    PlaceLayouts(*Events->EventNPC);
    for (auto& Pair : World.Npcs->NpcMap)
    {
        Pair.Value->NpcMode = HintedMode;
        Pair.Value->LayoutIndex = static_cast<WORD>(Pair.Key);
    }

    World.Npcs->CheckMissionHint(); // the hints' first change places their sprites
    long Counted = 0;
    for (auto _ : State)
    {
        AllocationCount::Start();
        World.Npcs->CheckMissionHint();
        Counted += AllocationCount::Stop();
    }
    State.counters["allocs_per_refresh"] =
        benchmark::Counter(static_cast<double>(Counted), benchmark::Counter::kAvgIterations);
    for (auto& Pair : World.Npcs->NpcMap)
        if (Pair.Value->MissionHint != ChainTouches)
            return State.SkipWithError("an NPC's hint is not its chain's last touch");
    if (Counted)
        State.SkipWithError("the refresh allocated");
}
BENCHMARK(BM_CheckMissionHint200Npcs)->Unit(benchmark::kMicrosecond);
} // namespace MissionHintBenchLocal
