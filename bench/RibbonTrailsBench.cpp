// One frame of weapon trails: 100 ribbons of 64 samples each, half A
// (IPM_Fixed 4) and half B (Hermite, IPM_Fixed 4, three sheets, cut to a
// length of about 64 drawn points), every one moved, ticked and drawn on
// the recording render interface. The frame must stay under 2 ms.
#include "BenchPair.h"
#include "BenchStage.h"
#include "BenchTrails.h"
#include "Emitter.h"
#include "SceneNode.h"
#include "render/URibbonEmitterEx.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace RibbonTrailsBenchLocal
{
constexpr INT TrailsEach = 50;
constexpr INT Points = ZkBench::TrailPoints;

void BM_RibbonFrameOf100Trails(benchmark::State& State)
{
    ZkBench::StartCoreOnce();
    std::vector<URibbonEmitterEx_Base*> Ribbons;
    std::vector<AEmitter*> Actors;
    for (INT i = 0; i < 2 * TrailsEach; i++)
    {
        AEmitter* Actor = ConstructObject<AEmitter>();
        Actor->AddToRoot();
        Actors.push_back(Actor);
        Ribbons.push_back(ZkBench::AddTrail(Actor, i >= TrailsEach));
    }
    FRenderInterface RI;
    FLOAT Angle = 0.f;
    auto Frame = [&]
    {
        Angle += 0.05f;
        for (size_t i = 0; i < Actors.size(); i++)
        {
            Actors[i]->Location = FVector(100.f * std::cos(Angle + i), 100.f * std::sin(Angle + i), 0.f);
            Ribbons[i]->UpdateParticles(1.f / 60);
            Ribbons[i]->RenderParticles(nullptr, nullptr, nullptr, &RI);
        }
        RI.Drawn.Empty();
    };
    for (INT f = 0; f < Points + 1; f++)
        Frame();
    double Total = 0;
    for (auto _ : State)
    {
        const double Start = ZkBench::Seconds();
        Frame();
        Total += ZkBench::Seconds() - Start;
    }
    ZkBench::ReportAgainstAim(State, Total, 2.0);
    INT Drawn = 0;
    for (size_t i = TrailsEach; i < Ribbons.size(); i++)
        Drawn += static_cast<URibbonEmitterEx_B*>(Ribbons[i])->DrawPoints.Num();
    State.counters["B drawn points"] = static_cast<double>(Drawn) / TrailsEach;
    for (AEmitter* Actor : Actors)
        Actor->RemoveFromRoot();
}
BENCHMARK(BM_RibbonFrameOf100Trails)->Unit(benchmark::kMillisecond);
} // namespace RibbonTrailsBenchLocal
