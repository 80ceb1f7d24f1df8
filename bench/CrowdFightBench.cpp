// A crowd fight on the stand-in engine: 200 players and 500 NPCs in view,
// each with an attack playing and two queued; 100 hit frames land a frame
// (the hit split, the targets found by ID, their BeAttacked and hit points),
// those attacks end and the attackers queue their next; 300 chases fly (fifty of each
// of the six paths, half of them following an NPC) and 50 after-images of
// players carrying a weapon fade. The whole frame must stay under 2 ms, the
// frame with empty action queues under 0.1 ms; the level's actors are not
// ticked.
#include "BenchStage.h"
#include "roles/FZkChaseMgr.h"
#include "roles/FZkPhantomMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/npc/FZkNpc.h"

#include <benchmark/benchmark.h>

#include <string>

namespace CrowdFightBenchLocal
{
const INT Players = 200;
const INT Npcs = 500;
const INT ChasesPerPath = 50;
const INT PathKinds = 6;
const INT PhantomCount = 50;
const FLOAT Frame = 1.f / 60.f;
const FLOAT ChaseSeconds = 2.f;
const FLOAT PhantomSeconds = 1.5f;
const DWORD FirstNpcID = 100000;
const INT HitsPerFrame = 100;
const INT QueuedPerRole = 3; // one playing, two waiting
const INT LotsOfHP = 1 << 30;
const WORD Budget = 60000; // ms: the attacks are never hurried
// The target codes of the attack entries.
const BYTE CodeNpc = 0;
const BYTE CodePlayer = 1;

// The flying effect of the chases: an emitter with one sprite emitter.
class ABenchChaseEffect : public AEmitter
{
public:
    static UObject* Make() { return new ABenchChaseEffect(); }
    void PostBeginPlay() override { AddEmitter(); }
};

struct FCrowdWorld : ZkBench::FBenchStage
{
    FCrowdWorld()
    {
        ZkBench::StartCoreOnce();
        GContent.Empty();
        GContent.AddLine(TEXT("SkeletalMesh BenchBody.Body Materials=BenchBody.Skin ") TEXT(
            "\"Bones=Bip01:0:0:0,Bip01 Spine1:0:0:20,wr01:0:-16:7\" Anims=Unarmed_Atk_001:30:30,Hit:15:30"));
        GContent.AddLine(TEXT("SkeletalMesh BenchBody.Sword Materials=BenchBody.Skin Bones=Blade:0:0:10"));
        GContent.AddLine(TEXT("Texture BenchBody.Skin"));
        GContent.AddLine(TEXT("Texture DOVEzidazoro.BLUESKIN"));
        GContent.AddLine(TEXT("SkeletalMesh BenchNpc.bnc001 Materials=BenchNpc.skin_a ")
                             TEXT("Anims=idle01:30:30,ready01:30:30,atk01:30:30,atk02:30:30,Hit01:15:30"));
        GContent.AddLine(TEXT("Texture BenchNpc.skin_a"));
        ZkBench::WriteNpcTypes('a');
        appRegisterClass(TEXT("ZkEffect"), TEXT("BenchChase"), AEmitter::StaticClass(),
                         &ABenchChaseEffect::Make, sizeof(ABenchChaseEffect));
        Open();
        Body = LoadObject<USkeletalMesh>(nullptr, TEXT("BenchBody.Body"), nullptr, LOAD_NoWarn);
        Sword = LoadObject<USkeletalMesh>(nullptr, TEXT("BenchBody.Sword"), nullptr, LOAD_NoWarn);
        for (INT i = 0; i < Players; i++)
            AddPlayer(static_cast<DWORD>(i + 1), FVector(i * 40.f, 0, 0));
        Own = new FZkPlayer();
        Mgr->SetMyPlayer(Own);
        for (INT i = 0; i < Npcs; i++)
            AddNpc(FirstNpcID + i, static_cast<WORD>(i % 200 + 10));
        Mgr->SetMyPlayer(nullptr);
    }
    ~FCrowdWorld() { Close(Own); }
    void AddPlayer(DWORD ID, FVector Location)
    {
        FZkPlayer* Player = new FZkPlayer();
        Player->RoleID = ID;
        Player->Pawn = SpawnPawn(Location);
        Player->Pawn->SetMesh(Body);
        AActor* Weapon =
            Level->SpawnActor(AActor::StaticClass(), NAME_None, Location, FRotator(), nullptr, 1);
        Weapon->SetMesh(Sword);
        Player->Pawn->AttachToBone(Weapon, FName(TEXT("wr01")));
        Player->Pawn->PlayAnim(FName(TEXT("Unarmed_Atk_001")));
        Player->CurHP = Player->MaxHP = LotsOfHP;
        Mgr->m_FZkRoleMgr->AddPlayer(Player);
        PlayerRoles.AddItem(Player);
        PlayerPawns.AddItem(Player->Pawn);
    }
    // An NPC announced by the server and built at once.
    void AddNpc(DWORD ID, WORD X)
    {
        ZkBench::AnnounceNpc(*Mgr->m_FZkNpcMgr, ID, X);
        FZkNpc* Npc = Mgr->m_FZkNpcMgr->GetNpcbyID(ID);
        if (!Npc || !Npc->Pawn)
            return;
        Npc->CurHP = Npc->MaxHP = LotsOfHP;
        NpcRoles.AddItem(Npc);
        NpcPawns.AddItem(Npc->Pawn);
    }
    // Player i attacks NPC i, NPC n attacks player n.
    void QueueAttack(INT Role)
    {
        if (Role < Players)
            PlayerRoles(Role)->AttackTarget(NpcRoles(Role)->NpcID, CodeNpc, 10, 0, Budget, 0xFFFFFFFF);
        else
        {
            FZkNpc* Npc = NpcRoles(Role - Players);
            Npc->AttackTarget(PlayerRoles((Role - Players) % Players)->RoleID, CodePlayer, 10, 0, Budget);
        }
    }
    INT QueueLength(INT Role) const
    {
        return Role < Players ? PlayerRoles(Role)->FightQueue.Num()
                              : NpcRoles(Role - Players)->FightQueue.Num();
    }
    // The hit frame of the attack playing at the head, then its end (as the
    // engine tells it): the next attack starts.
    void LandHit(INT Role)
    {
        if (Role < Players)
        {
            PlayerRoles(Role)->HitEffectSoundNotify(1, true, true, nullptr, nullptr, 1.f, 100);
            PlayerRoles(Role)->AnimEndNotify(0);
            return;
        }
        NpcRoles(Role - Players)->HitEffectSoundNotify(1, true, true, nullptr, nullptr, 1.f, 100);
        NpcRoles(Role - Players)->AnimEndNotify(0);
    }
    void FillQueues()
    {
        for (INT Role = 0; Role < Players + Npcs; Role++)
            for (INT n = 0; n < QueuedPerRole; n++)
                QueueAttack(Role);
    }
    // One frame of the fight: the roles tick, 100 hit frames land (the
    // next attackers in turn) and each of those attackers queues its next
    // attack; then the effects fly and fade.
    void FightFrame()
    {
        Mgr->m_FZkRoleMgr->Tick(Frame);
        Mgr->m_FZkNpcMgr->Tick(Frame);
        for (INT i = 0; i < HitsPerFrame; i++)
        {
            LandHit(NextHitter);
            QueueAttack(NextHitter);
            NextHitter = (NextHitter + 1) % (Players + Npcs);
        }
        Mgr->m_FZkChaseMgr->Tick(Frame);
        Mgr->m_FZkPhantomMgr->Tick(Frame);
        Rewind();
    }
    // Fifty chases of each path, from the players to the NPCs (followed)
    // or to fixed points, spread over their flight.
    void LaunchChases()
    {
        FZkChaseMgr& Chases = *Mgr->m_FZkChaseMgr;
        for (INT i = 0; i < ChasesPerPath * PathKinds; i++)
        {
            APawn* From = PlayerPawns(i % Players);
            AActor* Target = i % 2 ? NpcPawns(i % Npcs) : nullptr;
            Chases.AddChase(TEXT("BenchChase"), From->Location, Target, ChaseSeconds,
                            ChaseType(i % PathKinds), 1.f, From->Location + FVector(300, 300, 0),
                            static_cast<WORD>(i * 1000));
            Chases.Chases.Last()->Elapsed = ChaseSeconds * (i % 10) / 10.f;
        }
    }
    void LeavePhantoms()
    {
        FZkPhantomMgr& Phantoms = *Mgr->m_FZkPhantomMgr;
        for (INT i = 0; i < PhantomCount; i++)
        {
            Phantoms.AddPhantom(PlayerPawns(i), PhantomSeconds, PhantomType(i % 2));
            Phantoms.Phantoms.Last()->Elapsed = PhantomSeconds * (i % 10) / 10.f;
        }
    }
    // Keeps the counts steady: a flight or fade near its end starts again.
    void Rewind()
    {
        for (FZkChase* Chase : Mgr->m_FZkChaseMgr->Chases)
            if (Chase->Elapsed >= ChaseSeconds - 2 * Frame)
                Chase->Elapsed = 0.f;
        for (FZkPhantom* Phantom : Mgr->m_FZkPhantomMgr->Phantoms)
            if (Phantom->Elapsed >= PhantomSeconds - 2 * Frame)
                Phantom->Elapsed = 0.f;
    }
    bool Ready() const
    {
        return Mgr->m_FZkChaseMgr->Chases.Num() == ChasesPerPath * PathKinds &&
               Mgr->m_FZkPhantomMgr->Phantoms.Num() == PhantomCount &&
               Mgr->m_FZkPhantomMgr->Phantoms(0)->PhantomActor;
    }

    FZkPlayer* Own{};
    TArray<FZkPlayer*> PlayerRoles;
    TArray<FZkNpc*> NpcRoles;
    INT NextHitter = 0;
    USkeletalMesh* Body{};
    USkeletalMesh* Sword{};
    TArray<APawn*> PlayerPawns;
    TArray<APawn*> NpcPawns;
};

// The flying effects of the fight: every chase moved and turned, every
// after-image faded.
void BM_CrowdFightEffects(benchmark::State& State)
{
    FCrowdWorld World;
    World.LaunchChases();
    World.LeavePhantoms();
    if (!World.Ready())
        return State.SkipWithError("the chases or phantoms were not made");
    for (auto _ : State)
    {
        World.Mgr->m_FZkChaseMgr->Tick(Frame);
        World.Mgr->m_FZkPhantomMgr->Tick(Frame);
        World.Rewind();
    }
}
BENCHMARK(BM_CrowdFightEffects)->Unit(benchmark::kMicrosecond);

// The whole frame of the fight.
void BM_CrowdFightFrame(benchmark::State& State)
{
    FCrowdWorld World;
    if (World.NpcRoles.Num() != Npcs)
        return State.SkipWithError("the NPCs were not built");
    World.FillQueues();
    World.LaunchChases();
    World.LeavePhantoms();
    if (!World.Ready())
        return State.SkipWithError("the chases or phantoms were not made");
    for (INT Role = 0; Role < Players + Npcs; Role++)
        if (World.QueueLength(Role) != QueuedPerRole)
        {
            const std::string Why = "role " + std::to_string(Role) + " holds " +
                                    std::to_string(World.QueueLength(Role)) + " entries, not " +
                                    std::to_string(QueuedPerRole);
            return State.SkipWithError(Why.c_str());
        }
    const INT HPBefore = World.NpcRoles(0)->CurHP;
    for (auto _ : State)
        World.FightFrame();
    State.counters["Queued"] = World.QueueLength(0);
    if (World.NpcRoles(0)->CurHP >= HPBefore)
        State.SkipWithError("the hits did not lower the hit points");
}
BENCHMARK(BM_CrowdFightFrame)->Unit(benchmark::kMicrosecond);

// The same crowd with nothing queued, flying or fading: the roles' and
// managers' frame alone.
void BM_CrowdFightFrameEmptyQueues(benchmark::State& State)
{
    FCrowdWorld World;
    if (World.NpcRoles.Num() != Npcs)
        return State.SkipWithError("the NPCs were not built");
    for (auto _ : State)
    {
        World.Mgr->m_FZkRoleMgr->Tick(Frame);
        World.Mgr->m_FZkNpcMgr->Tick(Frame);
        World.Mgr->m_FZkChaseMgr->Tick(Frame);
        World.Mgr->m_FZkPhantomMgr->Tick(Frame);
    }
}
BENCHMARK(BM_CrowdFightFrameEmptyQueues)->Unit(benchmark::kMicrosecond);
} // namespace CrowdFightBenchLocal
