// The achievement conditions: the full pass of every role-information
// message over 5,000 armed achievements of ten conditions each (under
// 1 ms), against one changed value evaluating only its kind (at least 20
// times faster). Marks are read through the event manager's own look-up.
#include "BenchStage.h"

#include "society/achievements/FVORN_AchievementMgr.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace AchievementBenchLocal
{
using namespace ZkBench;

constexpr INT Achievements = 5000;
constexpr WORD PrerequisiteMark = 700;
// The kind nothing sets: its condition keeps every achievement open.
constexpr BYTE Blocker = 14;

AchieveCondition Cond(BYTE Kind, WORD Param, BYTE Compare, DWORD Target)
{
    return AchieveCondition{Kind, Param, Compare, Target};
}

// Each achievement behind a held prerequisite mark: a bool mark, every tenth
// a dynamic mark, seven counter or attribute values (goals "at least" 0 to
// 999 against values of 50: mostly not reached yet) and the blocker.
std::string AchieveFile()
{
    std::mt19937 Random(5);
    std::string Bytes(4, '\0');
    const WORD N = Achievements;
    std::memcpy(&Bytes[2], &N, sizeof(N));
    const BYTE ValueKinds[] = {3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 19, 20, 21, 22, 23, 24, 25, 26,
                               27, 28, 29, 30, 31, 33, 34, 35, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46};
    for (INT i = 0; i < Achievements; i++)
    {
        AchievementDataType R{};
        R.ID = static_cast<WORD>(i + 1);
        R.Category = static_cast<BYTE>(1 + i % 10);
        R.SubCategory = static_cast<BYTE>(1 + i % 30);
        R.PrerequisiteType = AchievementDataType::PREREQUISITE_Mark;
        R.PrerequisiteMark = PrerequisiteMark;
        R.Conditions[0] = Cond(1, static_cast<WORD>(1 + i % 600), 0, 0);
        R.Conditions[1] = i % 10 ? Cond(ValueKinds[Random() % std::size(ValueKinds)], 0, 3, Random() % 1000)
                                 : Cond(2, static_cast<WORD>(500 + i % 50), 3, 1);
        // Goals mostly not reached yet: "at least" a target of 0 to 999.
        for (INT s = 2; s < 9; s++)
            R.Conditions[s] = Cond(ValueKinds[Random() % std::size(ValueKinds)], 0, 3, Random() % 1000);
        R.Conditions[9] = Cond(Blocker, 0, 3, 1);
        Bytes.append(reinterpret_cast<const char*>(&R), sizeof(R));
    }
    return Bytes;
}

struct FAchieveWorld : FBenchStage
{
    FAchieveWorld()
    {
        StartCoreOnce();
        ZkTest::WriteFile(ZkTest::InstallRoot() + "/Data/Achieve.dat", AchieveFile());
        Open();
        _ZK_RoleDataType& Role = *Mgr->GetMyRoleData();
        for (WORD Mark = 1; Mark <= 600; Mark += 2)
            Role.EventFlags[Mark / 8] |= BYTE(1 << (Mark % 8));
        Role.EventFlags[PrerequisiteMark / 8] |= BYTE(1 << (PrerequisiteMark % 8));
        for (INT k = 1; k <= 20; k++)
            Role.DynaMarks[k] = _ZK_RoleEventDynaMark{WORD(500 + 2 * k), 3, 0};
        Role.Lobby.Level = 40;
        A = Mgr->m_FVORN_AchievementMgr;
        A->Reset();
        A->SetCompleteAchieveWhileLogin();
        for (BYTE Kind = 3; Kind <= 46; Kind++)
            if (Kind != Blocker)
                A->CheckValueChanged(Kind, 50);
    }
    ~FAchieveWorld()
    {
        Close();
        std::remove((ZkTest::InstallRoot() + "/Data/Achieve.dat").c_str());
    }
    FVORN_AchievementMgr* A = nullptr;
};

void BM_AchieveFullPass(benchmark::State& State)
{
    FAchieveWorld World;
    INT Armed = 0;
    for (const auto& List : World.A->CondList)
        Armed += List.Num();
    for (auto _ : State)
    {
        World.A->ReCaculateAllAchieve();
        benchmark::DoNotOptimize(World.A->CompleteList.GetData());
    }
    State.counters["armed"] = Armed;
    State.counters["queued"] = World.A->ReportList.Num();
}
BENCHMARK(BM_AchieveFullPass)->Unit(benchmark::kMicrosecond);

// One attribute value changing back and forth, as the attribute code
// reports it.
void BM_AchieveOneValue(benchmark::State& State)
{
    FAchieveWorld World;
    DWORD Value = 40;
    for (auto _ : State)
    {
        Value = Value == 40 ? 60 : 40;
        if (World.A->CheckValueChanged(22, Value))
            World.A->CondiCaculator(22, 0);
        benchmark::DoNotOptimize(World.A->CompleteList.GetData());
    }
}
BENCHMARK(BM_AchieveOneValue)->Unit(benchmark::kMicrosecond);
} // namespace AchievementBenchLocal
