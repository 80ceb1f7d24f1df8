// The client's path finder against the literal one on the same queries, in
// the same run, over generated 1024 x 1024 grids: long queries (ends at least
// 256 cells apart) and ends shut in by walls. The benchmark's time is the
// client's; the counters give both finders' time a query and the speed-up.
#include "ReferencePathFinding.h"

#include "world/CI_PathFinding.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <random>
#include <vector>

using ZkTest::EPathGridKind;
using ZkTest::FPathGrid;

namespace PathFindingBenchLocal
{
struct FQuery
{
    INT StartX, StartY, EndX, EndY;
};

enum class EQueryKind
{
    Long,
    Unreachable,
};

double Seconds()
{
    timespec Now;
    clock_gettime(CLOCK_MONOTONIC, &Now);
    return double(Now.tv_sec) + double(Now.tv_nsec) * 1e-9;
}

// A free cell at random.
void FreeCell(const FPathGrid& Grid, std::mt19937& Rng, INT& X, INT& Y)
{
    do
    {
        X = INT(Rng() % unsigned(Grid.Width));
        Y = INT(Rng() % unsigned(Grid.Height));
    } while (Grid.Blocked(X, Y));
}

std::vector<FQuery> MakeQueries(FPathGrid& Grid, EQueryKind Kind, INT Count)
{
    constexpr INT MinApart = 256;
    std::mt19937 Rng(2024);
    std::vector<FQuery> Queries;
    while (INT(Queries.size()) < Count)
    {
        FQuery Q;
        FreeCell(Grid, Rng, Q.StartX, Q.StartY);
        FreeCell(Grid, Rng, Q.EndX, Q.EndY);
        if (std::max(std::abs(Q.EndX - Q.StartX), std::abs(Q.EndY - Q.StartY)) < MinApart)
            continue;
        if (Kind == EQueryKind::Unreachable)
            Grid.Enclose(Q.EndX, Q.EndY, 2);
        Queries.push_back(Q);
    }
    return Queries;
}

template <class TFinder> double RunAll(TFinder& Finder, const std::vector<FQuery>& Queries)
{
    const double Start = Seconds();
    for (const FQuery& Q : Queries)
        benchmark::DoNotOptimize(Finder.PathFinding(Q.StartX, Q.StartY, Q.EndX, Q.EndY, false));
    return Seconds() - Start;
}

void BM_PathFinding(benchmark::State& State)
{
    const auto GridKind = EPathGridKind(State.range(0));
    const auto QueryKind = EQueryKind(State.range(1));
    FPathGrid Grid = ZkTest::MakePathGrid(GridKind, 11);
    const std::vector<FQuery> Queries = MakeQueries(Grid, QueryKind, QueryKind == EQueryKind::Long ? 16 : 2);

    auto Client = std::make_unique<CI_PathFinding>();
    auto Reference = std::make_unique<ZkTest::FReferencePathFinding>();
    Client->SetObstacleData(Grid.Bits.data(), Grid.Width, Grid.Height, true, Grid.Stride);
    Reference->SetObstacleData(Grid.Bits.data(), Grid.Width, Grid.Height, true, Grid.Stride);

    double ClientTotal = 0, ReferenceTotal = 0;
    for (auto _ : State)
    {
        const double ClientTime = RunAll(*Client, Queries);
        ReferenceTotal += RunAll(*Reference, Queries);
        ClientTotal += ClientTime;
        State.SetIterationTime(ClientTime / double(Queries.size()));
    }
    const double Runs = double(State.iterations()) * double(Queries.size());
    State.counters["client_ms"] = ClientTotal / Runs * 1e3;
    State.counters["reference_ms"] = ReferenceTotal / Runs * 1e3;
    State.counters["speedup"] = ReferenceTotal / ClientTotal;
    State.SetLabel(std::string(ZkTest::PathGridName(GridKind)) +
                   (QueryKind == EQueryKind::Long ? " long" : " unreachable"));
}

// The reported time is the client's for one query. Long queries are quick:
// many passes, so that first touches of the lists hardly count. Shut-in ends
// fill the closed list: two passes.
BENCHMARK(BM_PathFinding)
    ->ArgsProduct({{0, 1, 2, 3}, {INT(EQueryKind::Long)}})
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PathFinding)
    ->ArgsProduct({{0, 1, 2, 3}, {INT(EQueryKind::Unreachable)}})
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
} // namespace PathFindingBenchLocal
