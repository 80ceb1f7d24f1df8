// One frame of the effect manager's floating numbers: Tick and Draw with
// 1,000 live numbers of every kind (up to 10 digits) drawn on the recording
// canvas and rasterised into its pixels; a frame must stay under 2 ms and
// the game's part allocates nothing. The canvas keeps its record's room
// between frames, so every allocation counted in a frame is the game's. In
// turn, the frame's tiles through the literal raster (a pixel at a time),
// the raster it replaced.
#include "AllocationCount.h"
#include "BenchPair.h"
#include "BenchStage.h"
#include "Canvas.h"
#include "Client.h"
#include "Content.h"
#include "Controller.h"
#include "Engine.h"
#include "NumberTextures.h"
#include "Pawn.h"
#include "ReferenceRaster.h"
#include "TestEnv.h"
#include "combat/CI_ZkEffectMgr.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace EffectMgrBenchLocal
{
constexpr INT Numbers = 1000;

void BM_EffectMgrFrameWith1000Numbers(benchmark::State& State)
{
    ZkBench::StartCoreOnce();
    ZkTest::AddNumberTextures(32, 96, 64);
    // A camera 1000 units behind the own pawn on an 800 × 600 view.
    UClient* Client = ConstructObject<UClient>();
    Client->AddToRoot();
    UViewport* Viewport = ConstructObject<UViewport>(UViewport::StaticClass(), Client);
    Client->Viewports.AddItem(Viewport);
    APlayerController* Camera = ConstructObject<APlayerController>();
    Camera->Location = FVector(-1000, 0, 0);
    Viewport->Actor = Camera;
    UGameEngine* Engine = static_cast<UGameEngine*>(StaticConstructObject(UGameEngine::StaticClass()));
    Engine->AddToRoot();
    Engine->Client = Client;
    UGameEngine* SavedEngine = GGameEngine;
    GGameEngine = Engine;
    APawn* Own = ConstructObject<APawn>();

    FZkGameMgr* Mgr = new FZkGameMgr();
    GZkGameMgr = Mgr;
    Mgr->SetMyPawn(Own);
    CI_ZkEffectMgr& Effects = *Mgr->m_CI_ZkEffectMgr;
    // Every kind, values of 1 to 10 digits, ages spread over the lives (the
    // gains past their first second, so they are drawn).
    QWORD Value = 7;
    for (INT i = 0; i < Numbers; i++)
    {
        const INT Type = i % 26;
        Value = Value * 10 + 3;
        if (Value >= 10000000000ull)
            Value = 7;
        Effects.AddDamageValueEffect(
            Value, EDamageValueType(Type), i & 1,
            FVector(0, static_cast<FLOAT>((i % 41) * 10 - 200), static_cast<FLOAT>(i % 7)));
        DamageValueEffect& E = Effects.DamageValues.Last();
        E.Age = Type >= DVT_FirstGain ? 1.f + (i % 30) * 0.1f : E.Duration * (i % 10) * 0.05f;
    }
    UCanvas* Canvas = ConstructObject<UCanvas>();
    Canvas->AddToRoot();
    Canvas->Viewport = Viewport;
    Canvas->Update();
    Canvas->Drawn.Reserve(Numbers * 12);

    long Counted = 0;
    INT Drawn = 0;
    FCanvasPixels Literal;
    Literal.Resize(Canvas->Pixels.GetWidth(), Canvas->Pixels.GetHeight());
    ZkBench::FBenchPair Pair(State);
    // The canvas's picture of one frame of the numbers, the same in every run.
    Effects.Tick(0.f);
    Effects.Draw(Canvas);
    const double Picture = ZkBench::PictureHash(Canvas->Pixels.Bytes());
    for (auto _ : State)
        Pair.Run(
            [&]
            {
                Canvas->Drawn.Empty(Numbers * 12);
                AllocationCount::Start();
                Effects.Tick(0.f);
                Effects.Draw(Canvas);
                Counted += AllocationCount::Stop();
                Drawn = Canvas->Drawn.Num();
            },
            [&]
            {
                for (const FCanvasItem& Tile : Canvas->Drawn)
                    ZkTest::ReferenceDrawTile(Literal, FTexelSource(Tile.Material), Tile.X, Tile.Y, Tile.XL,
                                              Tile.YL, Tile.U, Tile.V, Tile.UL, Tile.VL, Tile.Color,
                                              Tile.Style, Literal.Whole());
            });
    Pair.ReportAimMs("frame", "literal_raster", 2.0);
    State.counters["tiles"] = Drawn;
    State.counters["picture_hash"] = Picture;
    double Covered = 0;
    for (const FCanvasItem& Tile : Canvas->Drawn)
        Covered += static_cast<double>(Tile.XL) * Tile.YL;
    State.counters["pixels"] = Covered;
    State.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(Counted), benchmark::Counter::kAvgIterations);
    if (Effects.DamageValues.Num() != Numbers)
        State.SkipWithError("numbers aged out during the run");
    else if (Counted)
        State.SkipWithError("the effect manager allocated during a frame");

    Mgr->SetMyPawn(nullptr);
    delete Mgr;
    GZkGameMgr = nullptr;
    GGameEngine = SavedEngine;
    Engine->Client = nullptr;
    Engine->RemoveFromRoot();
    Canvas->RemoveFromRoot();
    Client->RemoveFromRoot();
}
// The literal raster takes a tenth of a second a frame: few iterations.
BENCHMARK(BM_EffectMgrFrameWith1000Numbers)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);
} // namespace EffectMgrBenchLocal
