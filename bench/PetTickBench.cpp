// One frame of the pet manager in a crowded scene: 200 pets and 50 follow
// NPCs in view, half of the pets walking, fading, pulsing and attacking in
// turn, and the own pet's AI fighting. A frame must stay under 0.5 ms and
// allocate nothing but the emitters it spawns. The messages that keep the
// pets busy are sent between the measured frames, as the server's come
// between the game's ticks.
#include "AllocationCount.h"
#include "BenchStage.h"
#include "Content.h"
#include "items/ItemDataType.h"
#include "pets/FTzPet.h"
#include "pets/FTzPetMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/pawns/AZkBasePawn.h"
#include "roles/pawns/AZkPetPawn.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace PetTickBenchLocal
{
using namespace ZkBench;

const INT PetCount = 200;
const INT FollowNpcCount = 50;
const DWORD OwnID = 1;
const DWORD FirstMasterID = 1000;
const WORD LookItem = 500;
// Every so many frames the busy pets get their next messages.
const INT FramesPerRound = 50;

template <class R> void WriteRecords(const char* File, const std::vector<R>& Records)
{
    std::string Bytes(4, '\0');
    const WORD N = static_cast<WORD>(Records.size());
    std::memcpy(&Bytes[2], &N, sizeof(N));
    for (const R& Record : Records)
        Bytes.append(reinterpret_cast<const char*>(&Record), sizeof(Record));
    ZkTest::WriteFile(ZkTest::InstallRoot() + "/Data/" + File, Bytes);
}

void WritePetTables()
{
    _ZK_ItemDataType Item{};
    Item.ItemID = LookItem;
    Item.ItemType = 88;
    Item.AtkRankID = 1;
    WriteRecords<_ZK_ItemDataType>("Object.dat", {Item});
    VORN_Pet_Look_Table Look{};
    Look.ID = 1;
    std::memcpy(Look.TypeName, "Bench", 5);
    std::memcpy(Look.MeshName, "bnc001", 6);
    Look.SkinLetter = 'b';
    std::memcpy(Look.MeshPackage, "BenchNpc", 8);
    Look.SizePercent = Look.SizePercent100 = Look.SizePercent200 = Look.SizePercent400 = 100;
    Look.CollisionHeight = 40;
    Look.CollisionRadius = 20;
    for (auto& Effect : Look.EnchantEffect)
        Effect[0] = '0';
    WriteRecords<VORN_Pet_Look_Table>("Pets_Ext.dat", {Look});
    VORN_Pet_Val_Table Kind{};
    Kind.ID = 1;
    WriteRecords<VORN_Pet_Val_Table>("Pets_Val.dat", {Kind});
}

struct FPetWorld : FBenchStage
{
    FPetWorld()
    {
        StartCoreOnce();
        WriteNpcTypes('b');
        WritePetTables();
        GContent.Empty();
        GContent.AddLine(TEXT("SkeletalMesh BenchNpc.bnc001 Materials=BenchNpc.skin_a ")
                             TEXT("Anims=idle01:30:30,walk01:30:30,run01:30:30,ready01:30:30,atk01:30:30,")
                                 TEXT("atk02:30:30,atk03:30:30,rest01:30:30"));
        GContent.AddLine(TEXT("Texture BenchNpc.skin_a"));
        GContent.AddLine(TEXT("Texture BenchNpc.skin_b"));
        Open();
        Pets = Mgr->m_FTzPetMgr;
        Mgr->GetMyRoleData()->Lobby.RoleID = OwnID;
        Mgr->GetMyRoleData()->Lobby.Level = 100;
        Own = AddPlayer(OwnID, FVector(0, 0, 0));
        Mgr->SetMyPlayer(Own);
        Mgr->SetMyPawn(Own->Pawn);
        for (INT i = 0; i < FollowNpcCount; i++)
            Masters.push_back(AddPlayer(FirstMasterID + i, FVector(100.f * i, 400, 0)));
    }
    ~FPetWorld()
    {
        Mgr->SetMyPlayer(nullptr);
        Close();
    }
    FZkPlayer* AddPlayer(DWORD ID, FVector Location)
    {
        auto* Player = new FZkPlayer();
        Player->RoleID = ID;
        Player->Pawn = SpawnPawnOf<AZkBasePawn>(Location);
        Cast<AZkBasePawn>(Player->Pawn)->OwnerRole = Player;
        Mgr->m_FZkRoleMgr->AddPlayer(Player);
        return Player;
    }
    template <class T> T* SpawnPawnOf(FVector Location)
    {
        return Cast<T>(Level->SpawnActor(T::StaticClass(), NAME_None, Location, FRotator(), nullptr, 1));
    }
    // The own pet and 199 others (the first 50 with a master in the scene),
    // and a follow NPC for each of the 50 masters; false when one failed.
    bool Fill()
    {
        Pets->PetSlots[0].PetKind = 1;
        Pets->PetSlots[0].LookItemID = LookItem;
        Pets->SummonSlot = 1;
        char Name[] = "";
        if (!Pets->InsertPet(OwnID, 1, LookItem, Name, 0, 0, 20, 20, 0))
            return false;
        for (INT i = 1; i < PetCount; i++)
            if (!Pets->InsertPet(FirstMasterID + i - 1, 1, LookItem, Name, 0, 0, static_cast<WORD>(5 * i),
                                 static_cast<WORD>(10 + i % 40), 0))
                return false;
        for (INT i = 0; i < FollowNpcCount; i++)
            if (!Pets->InsertNpc(FirstMasterID + i, 1))
                return false;
        // The engine makes a pawn's mesh instance and its animation channel
        // when they are first asked for, and a name when it is first named:
        // once each, at the first rest animation a pet plays.
        for (TArray<FTzPet*>* List : {&Pets->GetPetList(), &Pets->SummonNpcList})
            for (FTzPet* Pet : *List)
                Pet->Pawn->PlayAnim(FName(TEXT("idle01")), 1.f, 0.f, 0);
        for (const TCHAR* Rest : {TEXT("rest01"), TEXT("rest02")})
            FName Named(Rest);
        return Pets->GetPetList().Num() == PetCount && Pets->SummonNpcList.Num() == FollowNpcCount;
    }
    // The own pet's AI picks a fight with the first master's pawn.
    bool StartOwnFight()
    {
        Pets->Tick(0.02f); // the AI takes the own pet and player
        Mgr->LClickActor = Masters[0]->Pawn;
        Pets->UsePetCommand(PETCMD_Attack);
        return Pets->AIState == 2;
    }
    // The next round of the server's messages for the busy half: a quarter
    // each walks, fades in again, pulses a colour and attacks its master.
    void NextRound(INT Round)
    {
        TArray<FTzPet*>& List = Pets->GetPetList();
        for (INT i = 1; i < List.Num(); i += 2)
        {
            FTzPet* Pet = List(i);
            switch ((i / 2 + Round) % 4)
            {
            case 0:
                Pet->Move.SetMove(300, Pet->Pawn->Location + FVector(Round % 2 ? 200.f : -200.f, 0, 0));
                break;
            case 1:
                Pet->SetFade(FADE_In, 2.f);
                break;
            case 2:
                Pet->AddColorEffect(1, 100, static_cast<BYTE>(1 + Round % 3));
                break;
            default:
                Pet->AttackTarget(Masters[i % FollowNpcCount]->RoleID, 1, 10, 0, 500, 1000);
                break;
            }
        }
    }

    FTzPetMgr* Pets{};
    FZkPlayer* Own{};
    std::vector<FZkPlayer*> Masters;
};

void BM_PetMgrTickCrowd(benchmark::State& State)
{
    FPetWorld World;
    if (!World.Fill())
        return State.SkipWithError("the pets were not built");
    if (!World.StartOwnFight())
        return State.SkipWithError("the own pet's AI did not start fighting");
    long Counted = 0, Spawned = 0, AllocatedWithoutSpawn = 0;
    INT Frame = 0;
    for (auto _ : State)
    {
        if (Frame % FramesPerRound == 0)
        {
            State.PauseTiming();
            World.NextRound(Frame / FramesPerRound);
            State.ResumeTiming();
        }
        const INT ActorsBefore = World.Level->Actors.Num();
        AllocationCount::Start();
        World.Pets->Tick(0.02f);
        const long Allocations = AllocationCount::Stop();
        const INT NewActors = World.Level->Actors.Num() - ActorsBefore;
        Counted += Allocations;
        Spawned += NewActors > 0 ? NewActors : 0;
        if (Allocations && NewActors <= 0)
            AllocatedWithoutSpawn++;
        Frame++;
    }
    State.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(Counted), benchmark::Counter::kAvgIterations);
    State.counters["spawns_per_frame"] =
        benchmark::Counter(static_cast<double>(Spawned), benchmark::Counter::kAvgIterations);
    State.counters["frames_allocating_without_spawn"] = static_cast<double>(AllocatedWithoutSpawn);
    if (World.Pets->GetPetList().Num() != PetCount || World.Pets->SummonNpcList.Num() != FollowNpcCount)
        State.SkipWithError("pets left the scene during the run");
    else if (World.Pets->AIState != 2)
        State.SkipWithError("the own pet stopped fighting");
    else if (AllocatedWithoutSpawn)
        State.SkipWithError("the pet manager allocated in a frame that spawned nothing");
}
BENCHMARK(BM_PetMgrTickCrowd)->Unit(benchmark::kMicrosecond);
} // namespace PetTickBenchLocal
