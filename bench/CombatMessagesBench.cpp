// The combat messages of a crowd fight, decoded and relayed with 200 players
// and 500 NPCs known: a batch of 1,000 messages through the receive binding
// (400 martial-art hits and 200 misses of players on NPCs, 50 attack casts
// of 20 NPC targets each, 350 status ticks on players and NPCs) must take
// under 2 ms. The attackers' queues keep what they are given (an animation
// plays) and are emptied between batches, outside the measurement.
#include "BenchStage.h"
#include "combat/FZkFightMgr.h"
#include "data/ZKNetRcv.h"
#include "net/NetCodes.h"
#include "net/NetDispatch.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/player/FZkPlayer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace CombatMessagesBenchLocal
{
const INT Players = 200;
const INT Npcs = 500;
// Player IDs run from 1 to 200 and NPC IDs from 100000 to 100499, so no ID stands for both.
const DWORD FirstNpcID = 100000;
const DWORD OwnID = 1;
// Batch uses only the sum and picks each kind by its place in a round of 20, so the counts must
// keep the ratio 8 : 4 : 1 : 7 and a sum divisible by 20. Here 1,000 / 20 = 50 rounds, and 50 x 8
// = 400 hits.
const INT Hits = 400, Misses = 200, Casts = 50, Ticks = 350;
const INT CastTargets = 20;
const WORD Art = 201;
const WORD Status = 100;

struct FMessage
{
    BYTE Main, Sub;
    std::string Payload;
};

// A payload under construction. Each call appends and returns the same object, so the order of a
// chain is the order of the fields in the message.
struct FBytes
{
    std::string S;
    FBytes& U8(DWORD V) { return Put(V, 1); }
    FBytes& U16(DWORD V) { return Put(V, 2); }
    FBytes& U32(DWORD V) { return Put(V, 4); }
    // Low byte first, whatever the host's byte order; bits above Width are dropped. U16(800)
    // appends 0x20, then 0x03. Width may be at most 4, the size of V.
    FBytes& Put(DWORD V, int Width)
    {
        for (int i = 0; i < Width; i++)
            S += static_cast<char>((V >> (8 * i)) & 0xFF);
        return *this;
    }
};

DWORD PlayerID(INT i)
{
    return static_cast<DWORD>(i % Players + 1);
}
DWORD NpcID(INT i)
{
    return FirstNpcID + static_cast<DWORD>(i % Npcs);
}

// The batch, interleaved as a fight delivers it.
std::vector<FMessage> Batch()
{
    std::vector<FMessage> Out;
    for (INT i = 0; i < Hits + Misses + Casts + Ticks; i++)
    {
        FBytes P;
        const INT k = i % 20;
        // Steps of 7 pass through all 200 players, as 7 and 200 share no factor. Where i is a
        // multiple of 200 the result would be the own player, so player 2 attacks instead.
        const DWORD Attacker = PlayerID(i * 7) == OwnID ? 2 : PlayerID(i * 7);
        if (k < 8)
        {
            P.U32(Attacker).U32(NpcID(i)).U16(Art).U8(1).U32(120).U8(0).U8(1).U16(800);
            Out.push_back({ZKMSG_KungfuAttack, static_cast<BYTE>(EKungfuAttackSub::HitNpc), P.S});
        }
        else if (k < 12)
        {
            P.U32(Attacker).U8(2).U32(NpcID(i)).U16(Art).U8(1).U16(600).U8(0);
            Out.push_back({ZKMSG_KungfuAttack, static_cast<BYTE>(EKungfuAttackSub::Miss), P.S});
        }
        else if (k == 12)
        {
            P.U8(1).U32(Attacker).U16(Art).U8(2).U8(CastTargets).U8(0).U8(0).U8(0).U8(0).U16(256);
            // The number of 9-byte target records must equal the count byte written above. The IDs
            // wrap: at i = 492 the targets are 100492 to 100499, then 100000 to 100011.
            for (INT t = 0; t < CastTargets; t++)
                P.U32(NpcID(i + t)).U32(90).U8(0);
            Out.push_back({ZKMSG_InnerKungfuAttack, static_cast<BYTE>(EInnerKungfuSub::AttackCast), P.S});
        }
        else
        {
            // k is 13 to 19 here: four odd values for NPCs and three even ones for players, so 200
            // and 150 ticks a batch.
            const bool bOnNpc = k % 2;
            P.U32(bOnNpc ? NpcID(i) : PlayerID(i)).U16(Status).U8(11).U16(30).U8(1).U32(Attacker);
            Out.push_back({ZKMSG_Status,
                           static_cast<BYTE>(bOnNpc ? EStatusSub::NpcTick : EStatusSub::PlayerTick), P.S});
        }
    }
    return Out;
}

struct FFightWorld : ZkBench::FBenchStage
{
    FFightWorld()
    {
        ZkBench::StartCoreOnce();
        Open();
        std::memcpy(Mgr->GetMyRoleData()->Bytes + 1, &OwnID, sizeof(OwnID));
        for (INT i = 0; i < Players; i++)
        {
            FZkPlayer* Player = new FZkPlayer();
            Player->RoleID = static_cast<DWORD>(i + 1);
            Player->Pawn = SpawnPawn(FVector(i * 40.f, 0, 0));
            Player->bPlayingAnim = 1;
            Player->CurHP = Player->MaxHP = 100000;
            Mgr->m_FZkRoleMgr->AddPlayer(Player);
            PlayerList.push_back(Player);
        }
        // This player's RoleID is 1, which must equal the OwnID written into the role data above.
        Mgr->SetMyPlayer(PlayerList[0]);
        for (INT i = 0; i < Npcs; i++)
        {
            FZkNpc* Npc = new FZkNpc();
            Npc->RoleID = Npc->NpcID = FirstNpcID + i;
            Npc->Pawn = SpawnPawn(FVector(i * 10.f, 600, 0));
            Npc->CurHP = Npc->MaxHP = 100000;
            Mgr->m_FZkNpcMgr->AddNpc(Npc);
            NpcList.push_back(Npc);
        }
    }
    ~FFightWorld()
    {
        // The queue entries are reached through the players, so they are freed before Close
        // deletes the manager. Close gets no own player, because that one was handed to the role
        // manager like the others.
        ClearQueues();
        Close();
    }
    void ClearQueues()
    {
        for (FZkPlayer* Player : PlayerList)
        {
            // The queue holds plain pointers; emptying it alone would leak the entries.
            for (ZkFightQueueData* Entry : Player->FightQueue)
                ZkFreeFightQueueData(Entry);
            Player->FightQueue.Empty();
        }
        for (FZkNpc* Npc : NpcList)
            Npc->BeHitCount = 0;
    }

    std::vector<FZkPlayer*> PlayerList;
    std::vector<FZkNpc*> NpcList;
};

void BM_CombatMessages(benchmark::State& State)
{
    FFightWorld World;
    const std::vector<FMessage> Messages = Batch();
    auto Packet = std::make_unique<FSMessagePacket>();
    FZKNetRcv Receiver;
    for (auto _ : State)
    {
        for (const FMessage& M : Messages)
        {
            Packet->MainID = M.Main;
            Packet->SubID = M.Sub;
            Packet->Length = static_cast<WORD>(M.Payload.size());
            // Only Length bytes are replaced; behind them the packet keeps bytes of earlier
            // messages. The longest payload is a cast's, 15 + 20 x 9 = 195 bytes.
            std::memcpy(Packet->Payload, M.Payload.data(), M.Payload.size());
            ZkNetDispatch(Receiver, *Packet);
        }
        State.PauseTiming();
        INT Queued = 0;
        for (FZkPlayer* Player : World.PlayerList)
            Queued += Player->FightQueue.Num();
        // A hit, a miss and a cast each queue one entry, a cast just one for its 20 targets, and
        // ticks none: 400 + 200 + 50 = 650. A message dropped on the way would otherwise pass as a
        // faster run.
        if (Queued != Hits + Misses + Casts)
            return State.SkipWithError("the attacks were not all queued");
        World.ClearQueues();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * static_cast<int64_t>(Messages.size()));
}
BENCHMARK(BM_CombatMessages)->Unit(benchmark::kMicrosecond);
} // namespace CombatMessagesBenchLocal
