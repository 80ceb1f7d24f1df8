// One frame of weapon trails: 50 A ribbons (IPM_Fixed 4) of 64 samples
// each, every one moved, ticked and drawn on the recording render
// interface. The frame of 100 trails (with the B half) must stay under 2 ms.
#include "BenchStage.h"
#include "Emitter.h"
#include "SceneNode.h"
#include "render/URibbonEmitterEx.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr INT Trails = 50;
constexpr INT Points = 64;

void BM_RibbonFrameOf50TrailsA(benchmark::State& State)
{
    ZkBench::StartCoreOnce();
    std::vector<URibbonEmitterEx_A*> Ribbons;
    std::vector<AEmitter*> Actors;
    for (INT i = 0; i < Trails; i++)
    {
        AEmitter* Actor = ConstructObject<AEmitter>();
        Actor->AddToRoot();
        auto* Ribbon = static_cast<URibbonEmitterEx_A*>(Actor->AddEmitter(URibbonEmitterEx_A::StaticClass()));
        Ribbon->LifetimeRange.Min = Ribbon->LifetimeRange.Max = 1000.f;
        Ribbon->MaxPoints = Points;
        Ribbon->SampleInterval = 0.f;
        Ribbon->InterPointMode = IPM_Fixed;
        Ribbon->InterPointNum = 4;
        Ribbon->PointAxisSource = PAXIS_OwnerZ;
        Actors.push_back(Actor);
        Ribbons.push_back(Ribbon);
    }
    FRenderInterface RI;
    FLOAT Angle = 0.f;
    auto Frame = [&]
    {
        Angle += 0.05f;
        for (INT i = 0; i < Trails; i++)
        {
            Actors[i]->Location = FVector(100.f * std::cos(Angle + i), 100.f * std::sin(Angle + i), 0.f);
            Ribbons[i]->UpdateParticles(1.f / 60);
            Ribbons[i]->RenderParticles(nullptr, nullptr, nullptr, &RI);
        }
        RI.Drawn.Empty();
    };
    for (INT f = 0; f < Points + 1; f++)
        Frame();
    for (auto _ : State)
        Frame();
    for (AEmitter* Actor : Actors)
        Actor->RemoveFromRoot();
}
BENCHMARK(BM_RibbonFrameOf50TrailsA)->Unit(benchmark::kMillisecond);
} // namespace
