// A full click route on a 1024 x 1024-cell scene: the ends' check, the prime
// turns, the grid search, the thinning and the splitting, as the click
// handler asks for it, between free cells at least 256 cells apart, over the
// same kinds of ground as the path finder's benchmark.
#include "world/CI_ZKGameMapDataManager.h"

#include "MapPackBuilder.h"
#include "ReferencePathFinding.h"
#include "TestEnv.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace RoutePlanningBenchLocal
{
using FTurn = CI_ZKGameMapDataManager::FI_PathTurn;
constexpr int Cells = 1024;
constexpr FLOAT StartX = 4096.f, StartY = 8192.f;

// The scene of a ground kind, in a pack of its own so that the other map
// benchmarks keep theirs.
int WriteScene(ZkTest::EPathGridKind Kind)
{
    if (ZkTest::InstallRoot().empty())
    {
        ZkTest::StartCore();
        std::atexit(ZkTest::StopCore);
    }
    const std::string System = ZkTest::InstallRoot() + "/System/";
    appSetBaseDir(std::u16string(System.begin(), System.end()).c_str());
    const ZkTest::FPathGrid Ground = ZkTest::MakePathGrid(Kind, 11, Cells);
    ZkTest::FMapSceneSpec Scene =
        ZkTest::FMapSceneSpec::Grid(StartX, StartY, Cells, Cells, [](int, int) { return 0; });
    Scene.Obstacles.Bytes = Ground.Bits;
    const int SceneNo = 9900 + static_cast<int>(Kind);
    ZkTest::WritePack("CLI_ZKMAP08.cli",
                      ZkTest::BuildPack({{std::to_string(SceneNo), ZkTest::BuildSceneEntry(Scene)}}));
    return SceneNo;
}

double Seconds()
{
    timespec Now;
    clock_gettime(CLOCK_MONOTONIC, &Now);
    return double(Now.tv_sec) + double(Now.tv_nsec) * 1e-9;
}

FTurn TurnAt(CI_ZKGameMapDataManager& Map, int X, int Y)
{
    FTurn Turn;
    Map.GetTerrainPathTurn(FVector(StartX + 16.f * X + 8.f, StartY + 16.f * Y + 8.f, 0.f), Turn);
    return Turn;
}

void BM_ClickRoute(benchmark::State& State)
{
    const auto Kind = ZkTest::EPathGridKind(State.range(0));
    const int SceneNo = WriteScene(Kind);
    auto Map = std::make_unique<CI_ZKGameMapDataManager>();
    if (!Map->Load(SceneNo))
    {
        State.SkipWithError("the scene did not load");
        return;
    }
    std::mt19937 Rng(2024);
    std::vector<std::pair<FTurn, FTurn>> Clicks;
    while (Clicks.size() < 16)
    {
        const int X0 = int(Rng() % Cells), Y0 = int(Rng() % Cells), X1 = int(Rng() % Cells),
                  Y1 = int(Rng() % Cells);
        if (Map->IsObstacle(X0, Y0) || Map->IsObstacle(X1, Y1) ||
            std::max(std::abs(X1 - X0), std::abs(Y1 - Y0)) < 256)
            continue;
        Clicks.emplace_back(TurnAt(*Map, X0, Y0), TurnAt(*Map, X1, Y1));
    }
    FTurn Route[100];
    int Routes = 0, Planned = 0;
    const double Began = Seconds();
    for (auto _ : State)
    {
        for (const auto& [From, To] : Clicks)
        {
            int Count = 0;
            Planned += Map->PathFinding(From, To, Route, 100, Count);
            benchmark::DoNotOptimize(Route[0]);
            Routes++;
        }
    }
    State.counters["ms_per_route"] = (Seconds() - Began) / double(Routes) * 1e3;
    State.counters["planned"] = double(Planned) / double(Routes);
    State.SetLabel(ZkTest::PathGridName(Kind));
}
BENCHMARK(BM_ClickRoute)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
} // namespace RoutePlanningBenchLocal
