// Automatic play on a 1024 x 1024-cell scene with 20 % of its cells blocked:
// 500 monsters, 300 of them inside the hunting square, known in random
// order, and 60 arts in the rotation. One full scan (its routes searched on
// the real map) plus one pass of the art rotation must stay under 2 ms; a
// tick with nothing due under 20 us.
#include "BenchStage.h"
#include "MapPackBuilder.h"
#include "ReferencePathFinding.h"

#include "combat/FZkSimulator.h"
#include "roles/npc/FZkNpc.h"
#include "roles/pawns/AZkNpcPawn.h"
#include "world/CI_ZKGameMapDataManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace SimulatorBenchLocal
{
// Builds a hunting scene on disk and in memory, then times the simulator's two entry points
// against it. Both benchmarks construct an FHuntWorld, whose constructor writes the map, places
// the own player and the monsters and fills the simulator's condition. One benchmark forces a scan
// and a rotation pass in each iteration; the other holds the timers off and calls Tick. The same
// obstacle grid goes into the map pack and decides where roles may stand, so no monster starts on
// a blocked cell.
constexpr int Cells = 1024;
constexpr FLOAT StartX = 4096.f, StartY = 8192.f;
constexpr int SceneNo = 9950;
constexpr INT Monsters = 500, InSquare = 300;
// Used for both the placement and the simulator's condition, so the 300 inner monsters stay inside
// the square if it changes.
constexpr FLOAT HalfWidth = 400.f;
constexpr DWORD FirstID = 200000;

// Cells are 16 units wide and the added 8 is half a cell: cell (512, 512) gives X = 4096 + 8192 +
// 8 = 12296 and Y = 16392.
FVector CellCentre(int X, int Y)
{
    return FVector(StartX + 16.f * X + 8.f, StartY + 16.f * Y + 8.f, 0.f);
}

struct FHuntWorld : ZkBench::FBenchStage
{
    FHuntWorld()
    {
        ZkBench::StartCoreOnce();
        const std::string System = ZkTest::InstallRoot() + "/System/";
        appSetBaseDir(std::u16string(System.begin(), System.end()).c_str());
        Ground = ZkTest::MakePathGrid(ZkTest::EPathGridKind::Blocks20, 7, Cells);
        ZkTest::FMapSceneSpec Scene =
            ZkTest::FMapSceneSpec::Grid(StartX, StartY, Cells, Cells, [](int, int) { return 0; });
        Scene.Obstacles.Bytes = Ground.Bits;
        // The entry is named by the scene number, and the pack must be on disk before
        // Load(SceneNo) below asks for it.
        ZkTest::WritePack("CLI_ZKMAP07.cli",
                          ZkTest::BuildPack({{std::to_string(SceneNo), ZkTest::BuildSceneEntry(Scene)}}));
        Open();
        Engine->MapDataManager = new CI_ZKGameMapDataManager();
        bLoaded = Engine->MapDataManager->Load(SceneNo);
        Mgr->m_SceneNo = SceneNo;
        // Starting from the middle leaves room for the outer monsters, up to 200 cells away on
        // each side. A blocked start moves right, cell by cell, to the first free one.
        const int Mid = Cells / 2;
        int OwnX = Mid, OwnY = Mid;
        while (Ground.Blocked(OwnX, OwnY))
            OwnX++;
        Own = new FZkPlayer();
        Own->Pawn = SpawnPawn(CellCentre(OwnX, OwnY));
        Own->PathMove.SetPawn(Own->Pawn);
        Mgr->SetMyPlayer(Own);
        Mgr->SetMyPawn(Own->Pawn);
        PlaceMonsters(OwnX, OwnY);
        Sim = Mgr->m_FZkSimulator;
        SetUpSimulator();
    }
    ~FHuntWorld()
    {
        // The simulator drops its lists and its own player before the NPCs and the player are
        // taken down.
        Sim->ClearAttackers();
        Sim->ClearUnreachables();
        Sim->OwnPlayer = nullptr;
        Mgr->m_FZkNpcMgr->RemoveAllNpc();
        delete Engine->MapDataManager;
        Engine->MapDataManager = nullptr;
        Close(Own);
    }
    // 300 monsters on free cells of the square, 200 outside, in random order.
    void PlaceMonsters(int OwnX, int OwnY)
    {
        std::mt19937 Rng(2026);
        // 400 / 16 - 1 = 24 cells, so the farthest inner monster is 384 units from the own player
        // on either axis, short of the 400 edge.
        const int Reach = static_cast<int>(HalfWidth / 16.f) - 1;
        std::vector<std::pair<int, int>> Places;
        while (static_cast<INT>(Places.size()) < Monsters)
        {
            const bool bInside = static_cast<INT>(Places.size()) < InSquare;
            const int Span = bInside ? Reach : 200;
            // With Span 24 the remainder runs from 0 to 48, so the offset runs from -24 to 24,
            // both ends included.
            const int X = OwnX + static_cast<int>(Rng() % (2 * Span + 1)) - Span;
            const int Y = OwnY + static_cast<int>(Rng() % (2 * Span + 1)) - Span;
            const bool bIn = std::abs(X - OwnX) <= Reach && std::abs(Y - OwnY) <= Reach;
            // The first 300 places must fall inside the square and the rest outside, so an outer
            // draw that lands in the square is thrown away. Two monsters may share a cell.
            if (Ground.Blocked(X, Y) || bIn != bInside)
                continue;
            Places.emplace_back(X, Y);
        }
        // Without the shuffle the inner monsters would hold the first 300 IDs and enter the map
        // first.
        std::shuffle(Places.begin(), Places.end(), Rng);
        for (INT i = 0; i < Monsters; i++)
        {
            FZkNpc* Npc = new FZkNpc();
            Npc->NpcID = FirstID + static_cast<DWORD>(i);
            // Every fourth monster gets mode 4, which makes 125 of the 500.
            Npc->AttackMode = static_cast<BYTE>(i % 4 == 0 ? 4 : 3);
            auto* Pawn = Cast<AZkNpcPawn>(Level->SpawnActor(AZkNpcPawn::StaticClass(), NAME_None,
                                                            CellCentre(Places[i].first, Places[i].second),
                                                            FRotator(), nullptr, 1));
            Pawn->OwnerRole = Npc;
            Npc->Pawn = Npc->NpcPawn = Pawn;
            Mgr->m_FZkNpcMgr->NpcMap.Set(Npc->NpcID, Npc);
        }
    }
    // The square round the own player, 60 arts in the rotation's lists.
    void SetUpSimulator()
    {
        SimulatorCondition C{};
        C.Center[0] = Own->Pawn->Location.X;
        C.Center[1] = Own->Pawn->Location.Y;
        C.HalfWidth = HalfWidth;
        C.bPreferKind4 = 1;
        C.bAttack = C.bSecond = C.bSelfBuff = C.bHPSkills = C.bMPSkills = 1;
        C.HPSkillsPercent = C.MPSkillsPercent = 100;
        WORD Art = 1000;
        // Art is captured by reference and runs on from call to call, so the lists get 60
        // different IDs, 1000 to 1059: Attack1_8 takes 1000 to 1007, Attack9_10 takes 1008 and
        // 1009. Count must not exceed the field's WORDs, or the copy runs into the next field.
        auto Put = [&](size_t Offset, INT Count)
        {
            for (INT i = 0; i < Count; i++, Art++)
                std::memcpy(C.Bytes() + Offset + 2 * i, &Art, 2);
        };
        Put(offsetof(SimulatorCondition, Attack1_8), 8);
        Put(offsetof(SimulatorCondition, Attack9_10), 2);
        Put(offsetof(SimulatorCondition, Attack11_20), 10);
        Put(offsetof(SimulatorCondition, Second1_8), 8);
        Put(offsetof(SimulatorCondition, Second9_10), 2);
        Put(offsetof(SimulatorCondition, SelfBuff1_8), 8);
        Put(offsetof(SimulatorCondition, SelfBuff9_10), 2);
        Put(offsetof(SimulatorCondition, SelfBuff11_20), 10);
        Put(offsetof(SimulatorCondition, HPSkills1_3), 3);
        Put(offsetof(SimulatorCondition, HPSkills45), 2);
        Put(offsetof(SimulatorCondition, MPSkills1_3), 3);
        Put(offsetof(SimulatorCondition, MPSkills45), 2);
        Sim->SetCondition(&C);
        Sim->bIsOn = 1;
        Sim->OwnPlayer = Own;
        Sim->NpcMap = &Mgr->m_FZkNpcMgr->NpcMap;
    }

    // A placeholder size; the constructor replaces it with the full grid.
    ZkTest::FPathGrid Ground{1, 1};
    bool bLoaded = false;
    FZkPlayer* Own{};
    FZkSimulator* Sim{};
};

void BM_SimulatorScanAndRotation(benchmark::State& State)
{
    FHuntWorld World;
    if (!World.bLoaded)
    {
        State.SkipWithError("the scene did not load");
        return;
    }
    FZkSimulator& Sim = *World.Sim;
    INT Found = 0, Unreachable = 0;
    // Monsters in pockets the blocks close off are listed as unreachable by
    // the first scans and stay listed (no tick ages the list here): the
    // scans measured are those that find their target.
    for (auto _ : State)
    {
        // Each iteration puts back what the last one left, so that a target already found or a
        // timer still running does not spare the next scan its work.
        Sim.State = SIM_Rescan;
        Sim.CurrentTarget = nullptr;
        Sim.FullScanTimer = 0.f;
        Sim.KungfuTimer = 0.f;
        Sim.ScanTarget(0.016f);
        Sim.CheckFightKungfu(0.016f);
        Found += Sim.CurrentTarget != nullptr;
        // Sums the list's whole length after each scan, so the counter is the average length, not
        // the number of new entries.
        Unreachable += Sim.UnreachableList.Num();
    }
    State.counters["found"] = double(Found) / double(State.iterations());
    State.counters["unreachable"] = double(Unreachable) / double(State.iterations());
}

// Hunting, approaching a monster, every interval timer still running.
void BM_SimulatorTickNothingDue(benchmark::State& State)
{
    FHuntWorld World;
    FZkSimulator& Sim = *World.Sim;
    Sim.State = SIM_Hunt;
    Sim.CurrentTarget = World.Mgr->m_FZkNpcMgr->GetNpcbyID(FirstID);
    // At 1.0e9 neighbouring floats lie 64 apart, so taking off 0.001 leaves the value unchanged:
    // the timers cannot run out, however many iterations run.
    const FLOAT Long = 1.0e9f;
    for (FLOAT* Timer :
         {&Sim.HandleCountdown, &Sim.FightStartTimer, &Sim.FullScanTimer, &Sim.KungfuTimer,
          &Sim.FightDrugTimer, &Sim.PetTimer, &Sim.BuffTimer, &Sim.PeriodicTimer, &Sim.FoodTimer})
        *Timer = Long;
    for (auto _ : State)
    {
        Sim.Tick(0.001f);
        benchmark::DoNotOptimize(Sim.State);
    }
}

BENCHMARK(BM_SimulatorScanAndRotation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimulatorTickNothingDue)->Unit(benchmark::kMicrosecond);
} // namespace SimulatorBenchLocal
