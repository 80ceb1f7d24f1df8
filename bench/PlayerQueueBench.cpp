// The player's action queue while an action plays: each attack queued
// behind it (and the catch-up it asks for) costs one allocation, its own
// record, and nothing else.
#include "AllocationCount.h"
#include "SceneRolesWorld.h"

#include <benchmark/benchmark.h>

namespace PlayerQueueBenchLocal
{
const INT ActionsPerRound = 3;

void QueueRound(FZkPlayer& P)
{
    P.AttackTarget(9, 0, 50, 0, 2000, 0xFFFFFFFF);
    P.KungfuAttackTarget(9, 0, 50, 0, 2, 0, 0, 2000, 0xFFFFFFFF);
    P.AttackMissTarget(9, 1, 2000);
}

// Ends the playing action and every queued one (a body-less player cannot
// animate them: each ends at once).
void Drain(FZkPlayer& P)
{
    P.AnimEndNotify(0);
}

void BM_PlayerQueuesBehindAPlayingAction(benchmark::State& State)
{
    ZkBench::FNpcWorld World;
    FZkPlayer& P = *World.Own;
    // One round first: the queue's own storage is grown once and kept.
    P.bPlayingAnim = 1;
    QueueRound(P);
    Drain(P);
    long Counted = 0;
    for (auto _ : State)
    {
        P.bPlayingAnim = 1;
        AllocationCount::Start();
        QueueRound(P);
        Counted += AllocationCount::Stop();
        State.PauseTiming();
        Drain(P);
        State.ResumeTiming();
    }
    const double PerAction = static_cast<double>(Counted) / (State.iterations() * ActionsPerRound);
    State.counters["allocs_per_action"] = PerAction;
    if (PerAction != 1.0)
        State.SkipWithError("the queue allocated more than one record an action");
}
BENCHMARK(BM_PlayerQueuesBehindAPlayingAction)->Unit(benchmark::kMicrosecond);
} // namespace PlayerQueueBenchLocal
