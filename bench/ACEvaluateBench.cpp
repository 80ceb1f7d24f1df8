// The alliance challenge's ranking: 660 records with many equal values
// sorted three times into the three top-ten lists and the own places. The
// society manager's sort against the literal bubble sorts (at least 5 times
// faster), and the whole ranking message through the receive dispatcher
// (under 1 ms).
#include "BenchStage.h"

#include "ReferenceACEvaluate.h"
#include "data/ZKNetRcv.h"
#include "net/NetCodes.h"
#include "society/FXqSocietyMgr.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

namespace ACEvaluateBenchLocal
{
using namespace ZkBench;

constexpr INT Records = FXqSocietyMgr::AC_EVALUATE_RECORDS;
constexpr DWORD OwnRoleID = 1200;

std::vector<AllyCha_Evaluate> Participants()
{
    std::mt19937 Random(11);
    std::vector<AllyCha_Evaluate> All(Records);
    for (INT i = 0; i < Records; i++)
        All[i] =
            AllyCha_Evaluate{DWORD(1000 + i), WORD(Random() % 60), WORD(Random() % 8), WORD(Random() % 3000)};
    return All;
}

struct FRankingWorld : FBenchStage
{
    FRankingWorld()
    {
        StartCoreOnce();
        Open();
        Mgr->GetMyRoleLobbyData()->RoleID = OwnRoleID;
    }
    ~FRankingWorld() { Close(); }
};

void BM_ACEvaluateSort(benchmark::State& State)
{
    FRankingWorld World;
    const std::vector<AllyCha_Evaluate> Source = Participants();
    std::vector<AllyCha_Evaluate> Work(Records);
    for (auto _ : State)
    {
        std::memcpy(Work.data(), Source.data(), Records * sizeof(AllyCha_Evaluate));
        World.Mgr->m_FXqSocietyMgr->SortACEvaluateData(Work.data());
        benchmark::DoNotOptimize(Work.data());
    }
}
BENCHMARK(BM_ACEvaluateSort)->Unit(benchmark::kMicrosecond);

// The literal form: three bubble sorts, each pass ending at the last swap.
void BM_ACEvaluateSortLiteral(benchmark::State& State)
{
    const std::vector<AllyCha_Evaluate> Source = Participants();
    std::vector<AllyCha_Evaluate> Work(Records);
    ZkTest::FReferenceACEvaluate Out;
    for (auto _ : State)
    {
        std::memcpy(Work.data(), Source.data(), Records * sizeof(AllyCha_Evaluate));
        ZkTest::ReferenceSortACEvaluate(Work.data(), OwnRoleID, Out);
        benchmark::DoNotOptimize(Work.data());
    }
}
BENCHMARK(BM_ACEvaluateSortLiteral)->Unit(benchmark::kMicrosecond);

// The ranking message (main 51, sub 159): open flag 0, the count, then the
// 660 wire records.
void BM_ACEvaluateMessage(benchmark::State& State)
{
    FRankingWorld World;
    FSMessagePacket Packet{};
    Packet.MainID = ZKMSG_GuildAlly;
    Packet.SubID = 159;
    std::string Payload(1, '\0');
    const WORD Count = Records;
    Payload.append(reinterpret_cast<const char*>(&Count), sizeof(Count));
    for (const AllyCha_Evaluate& Record : Participants())
        Payload.append(reinterpret_cast<const char*>(&Record), sizeof(Record));
    Packet.Length = static_cast<WORD>(Payload.size());
    std::memcpy(Packet.Payload, Payload.data(), Payload.size());
    FZKNetRcv Rcv;
    for (auto _ : State)
        Rcv.Rcv_GuildAlly(Packet);
    benchmark::DoNotOptimize(World.Mgr->m_FXqSocietyMgr->MyACEvaRank[0]);
}
BENCHMARK(BM_ACEvaluateMessage)->Unit(benchmark::kMicrosecond);
} // namespace ACEvaluateBenchLocal
