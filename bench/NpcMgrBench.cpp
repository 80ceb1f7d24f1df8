// The NPC manager's costs in a scene full of NPCs: the lookup by ID of
// built NPCs while 300 announced ones wait in the load queue, against the
// plain scan of the queue before the map lookup (the lookup must be at least
// five times faster, with the same answers), and one frame of the manager
// with 200 NPCs, half of them walking (under 1 ms; the level's actors are
// not ticked).
#include "SceneRolesWorld.h"

#include <benchmark/benchmark.h>

namespace NpcMgrBenchLocal
{
using namespace ZkBench;

// The lookup as a plain scan of the queue for the ID, then the map.
FZkNpc* ScanLookup(FZkNpcMgr& Npcs, DWORD NpcID)
{
    for (_ZK_NpcAttribData* Data : Npcs.LoadQueue)
        if (Data->NpcID == NpcID)
            return nullptr; // it would be built first; the benchmark asks for built ones only
    return Npcs.NpcMap.FindRef(NpcID);
}

_ZK_NpcAttribData* ScanFirstQueued(FZkNpcMgr& Npcs, DWORD NpcID)
{
    for (_ZK_NpcAttribData* Data : Npcs.LoadQueue)
        if (Data->NpcID == NpcID)
            return Data;
    return nullptr;
}

// The world with 200 built NPCs and 300 waiting; false (the run reports an
// error) when the two lookups disagree.
bool Prepare(FNpcWorld& World, benchmark::State& State)
{
    World.BuildNpcs();
    World.Mgr->SetMyPlayer(nullptr); // the queue stays as it is
    for (INT i = 0; i < Queued; i++)
        World.Announce(FirstQueuedID + i, static_cast<WORD>(i));
    World.Mgr->SetMyPlayer(World.Own);
    if (World.Npcs->NpcMap.Num() != Built || World.Npcs->LoadQueue.Num() != Queued)
    {
        State.SkipWithError("the NPCs were not built");
        return false;
    }
    for (DWORD ID = 1; ID <= Built; ID++)
        if (World.Npcs->GetNpcbyID(ID) != ScanLookup(*World.Npcs, ID) || !World.Npcs->GetNpcbyID(ID))
        {
            State.SkipWithError("the lookups disagree");
            return false;
        }
    for (INT i = 0; i < Queued; i++)
        if (World.Npcs->FindQueued(FirstQueuedID + i) != ScanFirstQueued(*World.Npcs, FirstQueuedID + i))
        {
            State.SkipWithError("the first queued records disagree");
            return false;
        }
    return true;
}

void BM_GetNpcbyIDWithQueue(benchmark::State& State)
{
    FNpcWorld World;
    if (!Prepare(World, State))
        return;
    DWORD ID = 1;
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(World.Npcs->GetNpcbyID(ID));
        ID = ID % Built + 1;
    }
}
BENCHMARK(BM_GetNpcbyIDWithQueue);

void BM_QueueScanLookup(benchmark::State& State)
{
    FNpcWorld World;
    if (!Prepare(World, State))
        return;
    DWORD ID = 1;
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(ScanLookup(*World.Npcs, ID));
        ID = ID % Built + 1;
    }
}
BENCHMARK(BM_QueueScanLookup);

void BM_NpcMgrTickHalfWalking(benchmark::State& State)
{
    FNpcWorld World;
    World.BuildNpcs();
    if (World.Npcs->NpcMap.Num() != Built)
        return State.SkipWithError("the NPCs were not built");
    INT i = 0;
    for (auto& Pair : World.Npcs->NpcMap)
        if (i++ % 2 == 0)
            World.Npcs->NpcSetMove(Pair.Key, 10, 60000, 60000, 0, 0, 0);
    for (auto _ : State)
        World.Npcs->Tick(0.02f);
}
BENCHMARK(BM_NpcMgrTickHalfWalking)->Unit(benchmark::kMicrosecond);
} // namespace NpcMgrBenchLocal
