// The role manager's costs in a crowded scene: the lookup by ID of built
// players while 300 look records wait in the load queue, against the plain
// scan of the queue before the map lookup (at least five times faster, with
// the same answers: the first queued record of an ID), and one frame of the
// role and NPC managers with 200 players and 200 NPCs, half of each walking
// (under 1 ms; the level's actors are not ticked).
#include "SceneRolesWorld.h"

#include "SamplePlayerContent.h"
#include "roles/RoleLookData.h"
#include "roles/managers/FZkRoleMgr.h"

#include <benchmark/benchmark.h>

namespace RoleMgrBenchLocal
{
using namespace ZkBench;

const DWORD FirstPlayerID = 1000;

_ZK_RoleLookData Look(DWORD RoleID, WORD X)
{
    _ZK_RoleLookData L{};
    L.RoleID = RoleID;
    L.X = X;
    L.Y = 20;
    L.WeaponDrawn = 1;
    return L;
}

void InsertPlayers(FZkRoleMgr& Roles)
{
    ZkTest::AddContentLines(ZkSamplePlayerContent::CatalogueText());
    for (INT i = 0; i < Built; i++)
    {
        _ZK_RoleLookData L = Look(FirstPlayerID + i, static_cast<WORD>(i));
        Roles.InsertPlayer(&L);
    }
}

// The lookup as a plain scan of the queue for the ID, then the map.
FZkPlayer* ScanLookup(FZkRoleMgr& Roles, DWORD RoleID)
{
    for (_ZK_RoleLoadQueData* Record : Roles.GetZkRoleLoadQue())
        if (Record->Look.RoleID == RoleID)
            return nullptr; // it would be built first; the benchmark asks for built ones only
    return Roles.GetPlayerHashbyID(RoleID);
}

// 200 built players and 300 queued; false (the run reports an error) when
// the lookups disagree.
bool Prepare(FNpcWorld& World, benchmark::State& State)
{
    FZkRoleMgr& Roles = *World.Mgr->m_FZkRoleMgr;
    InsertPlayers(Roles);
    for (INT i = 0; i < Queued; i++)
    {
        _ZK_RoleLookData L = Look(FirstQueuedID + i, static_cast<WORD>(i));
        Roles.PutRoletoQue(&L);
    }
    if (Roles.GetZkRoleLoadQue().Num() != Queued)
    {
        State.SkipWithError("the players were not queued");
        return false;
    }
    for (INT i = 0; i < Built; i++)
    {
        const DWORD ID = FirstPlayerID + i;
        if (!Roles.GetPlayerHashbyID(ID) || Roles.GetPlayerbyID(ID) != ScanLookup(Roles, ID))
        {
            State.SkipWithError("the lookups disagree");
            return false;
        }
    }
    if (Roles.GetZkRoleLoadQue().Num() != Queued)
    {
        State.SkipWithError("a lookup of a built player took a queued one");
        return false;
    }
    return true;
}

// The built players looked up by ID in turn with Lookup, the 300 queued
// records waiting.
template <class FLookup> void LookUpBuiltPlayers(benchmark::State& State, FLookup Lookup)
{
    FNpcWorld World;
    if (!Prepare(World, State))
        return;
    FZkRoleMgr& Roles = *World.Mgr->m_FZkRoleMgr;
    INT i = 0;
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(Lookup(Roles, FirstPlayerID + i));
        i = (i + 1) % Built;
    }
}

void BM_GetPlayerbyIDWithQueue(benchmark::State& State)
{
    LookUpBuiltPlayers(State, [](FZkRoleMgr& Roles, DWORD ID) { return Roles.GetPlayerbyID(ID); });
}
BENCHMARK(BM_GetPlayerbyIDWithQueue);

void BM_PlayerQueueScanLookup(benchmark::State& State)
{
    LookUpBuiltPlayers(State, ScanLookup);
}
BENCHMARK(BM_PlayerQueueScanLookup);

void BM_RoleAndNpcMgrTickHalfWalking(benchmark::State& State)
{
    FNpcWorld World;
    FZkRoleMgr& Roles = *World.Mgr->m_FZkRoleMgr;
    World.BuildNpcs();
    InsertPlayers(Roles);
    if (World.Npcs->NpcMap.Num() != Built || Roles.GetZkPlayerHash()->Num() < Built)
        return State.SkipWithError("the roles were not built");
    // The players tick while the own player has a pawn.
    World.Mgr->SetMyPawn(Roles.GetPlayerHashbyID(FirstPlayerID)->Pawn);
    INT i = 0;
    for (auto& Pair : World.Npcs->NpcMap)
        if (i++ % 2 == 0)
            World.Npcs->NpcSetMove(Pair.Key, 10, 60000, 60000, 0, 0, 0);
    for (INT p = 0; p < Built; p += 2)
        Roles.PlayerSetMove(FirstPlayerID + p, 10, 60000, 20);
    for (auto _ : State)
    {
        Roles.Tick(0.02f);
        World.Npcs->Tick(0.02f);
    }
}
BENCHMARK(BM_RoleAndNpcMgrTickHalfWalking)->Unit(benchmark::kMicrosecond);
} // namespace RoleMgrBenchLocal
