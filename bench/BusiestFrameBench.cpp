// A whole frame of the busiest moment of `make play` (the fight): the
// canvas cleared, 100 weapon trails filled into the scene's pixels, the
// name plates of 30 players, the fight HUD, 60 floating numbers, a HUD of
// 40 icons and bars and 12 chat lines, all rasterised into the 800 x 600
// picture. Under 5 ms a frame; its game part allocates nothing once warm
// (the count is shown).
#include "AllocationCount.h"
#include "BenchPair.h"
#include "BenchStage.h"
#include "BenchTrails.h"
#include "Canvas.h"
#include "Client.h"
#include "Controller.h"
#include "Emitter.h"
#include "Material.h"
#include "NumberTextures.h"
#include "SceneNode.h"
#include "combat/CI_ZkEffectMgr.h"
#include "combat/FZkFightMgr.h"
#include "render/URibbonEmitterEx.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/pawns/AZkBasePawn.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace BusiestFrameBenchLocal
{
constexpr INT Trails = 100;
constexpr INT Points = ZkBench::TrailPoints;
constexpr INT PlatePlayers = 30;
constexpr INT Numbers = 60;
constexpr INT Icons = 40;
constexpr INT ChatLines = 12;

struct FBusiestFrame : ZkBench::FBenchStage
{
    FBusiestFrame()
    {
        ZkBench::StartCoreOnce();
        ZkTest::AddNumberTextures(32, 96, 64);
        Open();
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_InWorld;
        // An 800 x 600 view from 1000 units behind the own pawn.
        Client = ConstructObject<UClient>();
        Client->AddToRoot();
        Viewport = ConstructObject<UViewport>(UViewport::StaticClass(), Client);
        Client->Viewports.AddItem(Viewport);
        Camera = ConstructObject<APlayerController>();
        Camera->Location = FVector(-1000, 0, 0);
        Viewport->Actor = Camera;
        Engine->Client = Client;
        Own = SpawnPawn(FVector(0, 0, 0));
        Mgr->SetMyPawn(Own);
        Canvas = ConstructObject<UCanvas>();
        Canvas->AddToRoot();
        Canvas->Init(Viewport);
        Canvas->Update();
        Node.SizeX = 800, Node.SizeY = 600;
        RI.ScenePixels = &Canvas->Pixels;
        RI.SceneNode = &Node;
        AddTrails();
        AddPlates();
        AddNumbers();
        AddIcons();
        for (INT i = 0; i < ChatLines; i++)
            Chat.push_back(FString::Printf(TEXT("[附近] 俠客%d: 打木人囉, 一起來 %d"), i, i * 37));
    }
    ~FBusiestFrame()
    {
        for (AEmitter* Actor : TrailActors)
            Actor->RemoveFromRoot();
        for (UTexture* Icon : IconTextures)
            Icon->RemoveFromRoot();
        Mgr->SetMyPawn(nullptr);
        Canvas->RemoveFromRoot();
        Engine->Client = nullptr;
        Client->RemoveFromRoot();
        Close();
    }

    // Half A, half B, as the trails bench draws them, in front of the
    // camera.
    void AddTrails()
    {
        for (INT i = 0; i < Trails; i++)
        {
            AEmitter* Actor = ConstructObject<AEmitter>();
            Actor->AddToRoot();
            URibbonEmitterEx_Base* Ribbon = ZkBench::AddTrail(Actor, i >= Trails / 2);
            Ribbon->RibbonWidth = 4.f;
            TrailActors.push_back(Actor);
            TrailRibbons.push_back(Ribbon);
        }
        for (INT f = 0; f < Points + 1; f++)
            MoveTrails();
        RI.Drawn.Empty();
    }
    void MoveTrails()
    {
        Angle += 0.05f;
        for (size_t i = 0; i < TrailActors.size(); i++)
        {
            const FLOAT A = Angle + i;
            TrailActors[i]->Location = FVector(0.f, 300.f * std::cos(A) + (i % 10) * 20.f - 100.f,
                                               150.f * std::sin(A) + (i / 10) * 10.f - 50.f);
            TrailRibbons[i]->UpdateParticles(1.f / 60);
            TrailRibbons[i]->RenderParticles(nullptr, nullptr, nullptr, &RI);
        }
    }

    // Players in a crowd around the own pawn, each with a name and a guild.
    void AddPlates()
    {
        for (INT i = 0; i < PlatePlayers; i++)
        {
            FZkPlayer* Player = new FZkPlayer();
            Player->RoleID = 2000 + i;
            std::snprintf(Player->Name, sizeof(Player->Name), "Role%02u", static_cast<unsigned>(i) % 100u);
            Player->CurHP = 50 + i;
            Player->MaxHP = 100;
            auto* Pawn = Cast<AZkBasePawn>(Level->SpawnActor(
                AZkBasePawn::StaticClass(), NAME_None, FVector(0, (i % 6) * 120.f - 300.f, (i / 6) * 80.f),
                FRotator(), nullptr, 1));
            if (!Pawn)
            {
                delete Player;
                continue;
            }
            Pawn->OwnerRole = Player;
            Pawn->ViewDistance = 900.f;
            Pawn->LabelScreenPos = FVector(80.f + (i % 6) * 120.f, 60.f + (i / 6) * 100.f, 1.f);
            Player->Pawn = Pawn;
            Mgr->m_FZkRoleMgr->AddPlayer(Player);
            PlatePawns.push_back(Pawn);
        }
    }
    // The fight's numbers: the dummy's damage and the own gains, of every
    // kind, at ages over their lives.
    void AddNumbers()
    {
        CI_ZkEffectMgr& Effects = *Mgr->m_CI_ZkEffectMgr;
        for (INT i = 0; i < Numbers; i++)
        {
            const INT Type = i % 26;
            Effects.AddDamageValueEffect(137 + i * 71, EDamageValueType(Type), i & 1,
                                         FVector(0, static_cast<FLOAT>((i % 12) * 30 - 180), 20.f));
            DamageValueEffect& E = Effects.DamageValues.Last();
            E.Age = Type >= DVT_FirstGain ? 1.f + (i % 10) * 0.05f : E.Duration * (i % 10) * 0.05f;
            E.Duration = 1000.f;
        }
    }
    // The skill bar's icons and the bars, textures with texels of their
    // own (alpha edges).
    void AddIcons()
    {
        for (INT i = 0; i < Icons; i++)
        {
            UTexture* Icon = static_cast<UTexture*>(StaticConstructObject(UTexture::StaticClass()));
            Icon->AddToRoot();
            Icon->Init(32, 32);
            TArray<BYTE>& T = Icon->Mips(0).DataArray;
            for (INT p = 0; p < 32 * 32; p++)
            {
                const INT X = p % 32, Y = p / 32;
                T(4 * p) = BYTE(X * 8), T(4 * p + 1) = BYTE(Y * 8), T(4 * p + 2) = BYTE(i * 6);
                T(4 * p + 3) = X < 2 || Y < 2 || X > 29 || Y > 29 ? 0 : 255;
            }
            IconTextures.push_back(Icon);
        }
    }

    // What a frame of the client draws, in its order.
    void Frame()
    {
        Canvas->Update();
        RI.Drawn.Empty(RI.Drawn.Num());
        MoveTrails();
        AllocationCount::Start();
        for (APawn* Pawn : PlatePawns)
            Mgr->AddShowedPawn(Pawn);
        Mgr->ShowedPawnInfo(Canvas);
        Mgr->m_FZkFightMgr->Draw(Canvas);
        Mgr->m_CI_ZkEffectMgr->Tick(0.f);
        Mgr->m_CI_ZkEffectMgr->Draw(Canvas);
        GameAllocations += AllocationCount::Stop();
        // The HUD: the skill bar's icons along the bottom, two rows of the
        // bag, the HP and MP bars stretched, and the chat lines over them.
        Canvas->Style = STY_Alpha;
        Canvas->SetDrawColor(255, 255, 255, 255);
        for (INT i = 0; i < Icons; i++)
            Canvas->DrawTile(IconTextures[i], 20.f + (i % 20) * 36.f, 500.f + (i / 20) * 36.f, 32, 32, 0, 0,
                             32, 32, Canvas->Z, ColorPlane(Canvas->DrawColor), FPlane());
        Canvas->SetDrawColor(255, 255, 255, 200);
        Canvas->DrawTile(IconTextures[0], 20.f, 20.f, 200, 12, 0, 0, 32, 32, Canvas->Z,
                         ColorPlane(Canvas->DrawColor), FPlane());
        Canvas->DrawTile(IconTextures[1], 20.f, 36.f, 200, 12, 0, 0, 32, 32, Canvas->Z,
                         ColorPlane(Canvas->DrawColor), FPlane());
        Canvas->SetDrawColor(255, 255, 255, 255);
        Canvas->Style = STY_Normal;
        for (INT i = 0; i < ChatLines; i++)
        {
            Canvas->SetPos(20.f, 300.f + i * 16.f);
            Canvas->DrawText(*Chat[i], 0);
        }
    }

    UClient* Client{};
    UViewport* Viewport{};
    APlayerController* Camera{};
    APawn* Own{};
    UCanvas* Canvas{};
    FSceneNode Node{nullptr, nullptr, FVector(-1000, 0, 0), FRotator(), 90.f};
    FRenderInterface RI;
    FLOAT Angle = 0.f;
    std::vector<AEmitter*> TrailActors;
    std::vector<URibbonEmitterEx_Base*> TrailRibbons;
    std::vector<APawn*> PlatePawns;
    std::vector<UTexture*> IconTextures;
    std::vector<FString> Chat;
    long GameAllocations = 0;
};

void BM_BusiestFrame(benchmark::State& State)
{
    FBusiestFrame World;
    for (INT Warm = 0; Warm < 3; Warm++)
        World.Frame();
    // The third frame's picture, the same in every run.
    const double Picture = ZkBench::PictureHash(World.Canvas->Pixels.Bytes());
    World.GameAllocations = 0;
    double Total = 0;
    for (auto _ : State)
    {
        const double Start = ZkBench::Seconds();
        World.Frame();
        Total += ZkBench::Seconds() - Start;
    }
    ZkBench::ReportAgainstAim(State, Total, 5.0);
    State.counters["tiles"] = World.Canvas->CountDrawn(FCanvasItem::Tile);
    State.counters["texts"] = World.Canvas->CountDrawn(FCanvasItem::Text);
    State.counters["scene_primitives"] = World.RI.Drawn.Num();
    State.counters["picture_hash"] = Picture;
    State.counters["lit_pixels"] = World.Canvas->Pixels.CountLit(0, 0, 800, 600, 1);
    State.counters["game_allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(World.GameAllocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BusiestFrame)->Unit(benchmark::kMillisecond);
} // namespace BusiestFrameBenchLocal
