// The NPC manager's costs in a scene full of NPCs: the lookup by ID of
// built NPCs while 300 announced ones wait in the load queue, against the
// plain scan of the queue before the map lookup (the lookup must be at least
// five times faster, with the same answers), and one frame of the manager
// with 200 NPCs, half of them walking (under 1 ms; the level's actors are
// not ticked).
#include "Content.h"
#include "Engine.h"
#include "Pawn.h"
#include "TestEnv.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/player/FZkPlayer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
const INT Built = 200;
const INT Queued = 300;
const DWORD FirstQueuedID = 100000;

// A level, the NPC types (type 1: a mesh with one skin and its variant),
// the game manager and an own player.
struct FNpcWorld
{
    FNpcWorld()
    {
        if (ZkTest::InstallRoot().empty())
        {
            ZkTest::StartCore();
            std::atexit(ZkTest::StopCore);
        }
        _ZK_NpcClientDataType Types[2]{};
        for (_ZK_NpcClientDataType& T : Types)
        {
            std::memcpy(T.MeshName, "bnc001", 6);
            std::memcpy(T.PackageName, "BenchNpc", 8);
            T.SkinLetter = 'b';
        }
        std::string File("\0\0\2\0", 4);
        File.append(reinterpret_cast<const char*>(Types), sizeof(Types));
        ZkTest::WriteFile(ZkTest::InstallRoot() + "/Data/NPC_CLIENT.DAT", File);
        GContent.Empty();
        GContent.AddLine(
            TEXT("SkeletalMesh BenchNpc.bnc001 Materials=BenchNpc.skin_a Anims=idle01:30:30,walk01:30:30"));
        GContent.AddLine(TEXT("Texture BenchNpc.skin_a"));
        GContent.AddLine(TEXT("Texture BenchNpc.skin_b"));
        Engine = static_cast<UGameEngine*>(StaticConstructObject(UGameEngine::StaticClass()));
        Engine->AddToRoot();
        Engine->GLevel = ULevel::Create(nullptr, FURL(TEXT("BenchMap")), GetTransientPackage());
        GGameEngine = Engine;
        Mgr = new FZkGameMgr();
        GZkGameMgr = Mgr;
        Own = new FZkPlayer();
        Mgr->SetMyPlayer(Own);
        Npcs = Mgr->m_FZkNpcMgr;
    }
    ~FNpcWorld()
    {
        Mgr->SetMyPlayer(nullptr);
        delete Own;
        delete Mgr;
        GZkGameMgr = nullptr;
        GGameEngine = nullptr;
        Engine->GLevel = nullptr;
        Engine->RemoveFromRoot();
        Engine->ConditionalDestroy();
        UObject::CollectGarbage(RF_Native);
        GContent.Empty();
    }
    void Announce(DWORD ID, WORD X)
    {
        _ZK_NpcAttribData R{};
        R.NpcID = ID;
        R.LayoutIndex = 1;
        R.LayoutMember = 255;
        R.GridX = X;
        R.GridY = 10;
        R.AttackMode = 3;
        Npcs->PutNpctoQue(&R);
    }
    void BuildNpcs()
    {
        for (INT i = 1; i <= Built; i++)
        {
            Announce(static_cast<DWORD>(i), static_cast<WORD>(i));
            Npcs->GetNpcbyID(static_cast<DWORD>(i));
        }
    }

    UGameEngine* Engine{};
    FZkGameMgr* Mgr{};
    FZkPlayer* Own{};
    FZkNpcMgr* Npcs{};
};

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
} // namespace
