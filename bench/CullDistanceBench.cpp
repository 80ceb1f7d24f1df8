// The cull-distance test of a crowded view: 5,000 static meshes and scene
// objects with cull distances, spread ahead of the viewer, at sight range 3
// (so every actor is measured and faded). One pass over all must stay under
// 0.1 ms.
#include "BenchStage.h"
#include "SceneNode.h"
#include "WorldActors.h"
#include "roles/pawns/AZkSceneObjPawn.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace CullDistanceBenchLocal
{
using namespace ZkBench;

constexpr int ActorCount = 5000;

struct FCullStage : FBenchStage
{
    FCullStage()
    {
        StartCoreOnce();
        Open();
        Mgr->SightRange = 3;
        Mgr->SetSightRange(3);
        for (int i = 0; i < ActorCount; i++)
        {
            const FVector Where(100.f + (i % 100) * 40.f, (i / 100) * 40.f - 1000.f, 0.f);
            UClass* Class = i % 2 ? AZkSceneObjPawn::StaticClass() : AStaticMeshActor::StaticClass();
            AActor* A = Level->SpawnActor(Class, NAME_None, Where, FRotator(), nullptr, 1);
            A->DrawType = i % 2 ? DT_Mesh : DT_StaticMesh;
            A->CullDistance = 2000.f;
            Actors.push_back(A);
        }
    }
    ~FCullStage() { Close(); }
    std::vector<AActor*> Actors;
};
} // namespace CullDistanceBenchLocal

static void BM_CullDistance5000Actors(benchmark::State& State)
{
    CullDistanceBenchLocal::FCullStage Stage;
    UViewport* Viewport = ConstructObject<UViewport>(UViewport::StaticClass());
    FLevelSceneNode Node(Viewport, Stage.Level, nullptr, FVector(), FRotator(), 90.f);
    INT Drawn = 0;
    for (auto _ : State)
    {
        Drawn = 0;
        for (AActor* A : Stage.Actors)
            Drawn += Node.WithinCullDistance(A);
        benchmark::DoNotOptimize(Drawn);
    }
    State.counters["drawn"] = Drawn;
}
BENCHMARK(BM_CullDistance5000Actors)->Unit(benchmark::kMicrosecond);
