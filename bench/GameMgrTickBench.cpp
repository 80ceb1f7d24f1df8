// The cost of one frame of the game manager in the world, with every manager
// present and the own player set: it must stay far below the 20 ms frame.
// The core runs on its test clock, so the frame limiter's sleep costs
// nothing here and only the frame's work is measured.
#include "TestEnv.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameManagers.h"
#include "roles/player/FZkPlayer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace GameMgrTickBenchLocal
{
void BM_GameMgrTickInWorld(benchmark::State& State)
{
    if (ZkTest::InstallRoot().empty())
    {
        ZkTest::StartCore();
        std::atexit(ZkTest::StopCore);
    }
    FZkGameMgr* Mgr = new FZkGameMgr();
    GZkGameMgr = Mgr;
    FZkPlayer* Player = new FZkPlayer();
    Mgr->SetMyPlayer(Player);
    Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
    for (auto _ : State)
        benchmark::DoNotOptimize(Mgr->Tick(0.02f));
    Mgr->SetMyPlayer(nullptr);
    delete Player;
    delete Mgr;
    GZkGameMgr = nullptr;
}
BENCHMARK(BM_GameMgrTickInWorld)->Unit(benchmark::kMicrosecond);
} // namespace GameMgrTickBenchLocal
