// The guild list at login: 7,000 guild brief records in 14 batches with
// 300 players in view from 50 of the guilds, each store refreshing the name
// plates of its guild's players. The society manager's store (a batch at
// a time, the players walked once a batch) against the literal form that
// walks every player and re-reads its guild's name from the table for each
// record, in one run; the store at least twice as fast.
#include "BenchPair.h"
#include "BenchStage.h"

#include "roles/managers/FZkRoleMgr.h"
#include "society/FXqSocietyMgr.h"
#include "society/GuildBriefBatch.h"

#include <benchmark/benchmark.h>

namespace GuildListBenchLocal
{
using namespace ZkBench;

constexpr INT Guilds = 7000;
constexpr INT Batches = 14;
constexpr INT Players = 300;
constexpr INT GuildsInView = 50;

struct FGuildListWorld : FBenchStage
{
    FGuildListWorld()
    {
        StartCoreOnce();
        Open();
        Society = Mgr->m_FXqSocietyMgr;
        for (INT i = 0; i < Players; i++)
        {
            FZkPlayer* Player = new FZkPlayer();
            Player->RoleID = static_cast<DWORD>(1000 + i);
            Player->GuildID = static_cast<WORD>(1 + (i % GuildsInView) * (Guilds / GuildsInView));
            Mgr->m_FZkRoleMgr->PlayerHash.Set(Player->RoleID, Player);
        }
    }
    ~FGuildListWorld() { Close(); }

    static FXQ_GuildBriefDatum Brief(INT ID)
    {
        FXQ_GuildBriefDatum B{};
        B.Name[0] = static_cast<TCHAR>('A' + ID % 26);
        B.bValid = 1;
        return B;
    }

    // The store as a batch of the list stores it.
    void Store()
    {
        for (INT B = 0; B < Batches; B++)
        {
            FGuildBriefBatch Batch(*Society);
            for (INT i = 0; i < Guilds / Batches; i++)
            {
                const INT ID = 1 + B * (Guilds / Batches) + i;
                Batch.Store(static_cast<WORD>(ID), Brief(ID));
            }
            Batch.RefreshPlates();
        }
    }
    // The literal form: the record stored, then every player of the role
    // manager walked and the players of that guild given its name again.
    void StoreLiterally()
    {
        FXqSocietyMgr& S = *Society;
        for (INT ID = 1; ID <= Guilds; ID++)
        {
            S.GuildBrief[ID] = Brief(ID);
            S.GuildBriefNum = ID + 1;
            for (auto& Pair : Mgr->m_FZkRoleMgr->PlayerHash)
                if (Pair.Value->GuildID == ID)
                    Pair.Value->SetGuildID(static_cast<WORD>(ID));
        }
    }

    FXqSocietyMgr* Society{};
};

// Both forms in turn each iteration; the time reported is the store's.
void BM_GuildListAtLogin(benchmark::State& State)
{
    FGuildListWorld World;
    FBenchPair Pair(State);
    for (auto _ : State)
        Pair.Run([&] { World.Store(); }, [&] { World.StoreLiterally(); });
    Pair.Report("store", "literal", 0.5);
    benchmark::DoNotOptimize(World.Society->GuildBriefNum);
}
BENCHMARK(BM_GuildListAtLogin)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace GuildListBenchLocal
