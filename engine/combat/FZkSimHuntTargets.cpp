// Automatic play's choice of the monster to fight: forgetting dead ones,
// walking to the chosen one, the full scan of the hunting square with its
// route checks, the teammates' targets, and the walk back to the centre.
#include "combat/FZkSimulator.h"

#include "combat/SimHuntWorld.h"
#include "game/hooks/AZKDynamicProjector.h"
#include "game/manager/ZkGame.h"
#include "pets/FTzPet.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/pawns/PawnOwners.h"

namespace
{
const FLOAT EngagedForgetSeconds = 1.5f;
const FLOAT FightStartSeconds = 1.f;
const FLOAT FullScanSeconds = 0.5f;
const FLOAT StuckLimit = 7.f;
const FLOAT ReapproachSeconds = 1.f;
const FLOAT ChaseSeconds = 3.f;
const FLOAT FightStartReach = 1200.f;
const FLOAT UnreachableSeconds = 10.f;
const FLOAT NoneYet = 60000.f;
const FLOAT Kind4Reach = 700.f;
const INT RouteCapacity = 100;

bool IsAlive(const FZkNpc* Npc)
{
    return Npc && !Npc->IsDead();
}

// The NPC whose pawn a role aims at, or null.
FZkNpc* TargetNpcOf(const FTargetIndicator& Target)
{
    return Target.TargetActor && Target.TargetActor->IsAZkNpcPawn() ? ZkNpcOf(Target.TargetActor) : nullptr;
}
} // namespace

FZkNpc* FZkSimulator::FindNearestAggroNpc()
{
    if (!OwnPlayer || !OwnPlayer->Pawn)
        return nullptr;
    FZkNpc* Nearest = nullptr;
    FLOAT Best = NoneYet;
    for (SimAttacker* Entry : AttackerList)
    {
        if (!IsAlive(Entry->Npc) || !Entry->Npc->Pawn)
            continue;
        const FLOAT D = ZkSim::Dist2D(Entry->Npc->Pawn->Location, OwnPlayer->Pawn->Location);
        if (D < Best)
            Nearest = Entry->Npc, Best = D;
    }
    return Nearest;
}

bool FZkSimulator::IsNpcReachable(FZkNpc* Npc)
{
    guard(FZkSimulator::IsNpcReachable);
    CI_ZKGameMapDataManager* Map = ZkSim::MapData();
    if (!Npc || !Npc->Pawn || !OwnPlayer || !Map)
        return false;
    CI_ZKGameMapDataManager::FI_PathTurn From, To, Route[RouteCapacity];
    INT Count = 0;
    return OwnPlayer->PathMove.GetNowPathTurn(From) && Map->LocToPathTurn(Npc->Pawn, To) &&
           Map->PathFinding(From, To, Route, RouteCapacity, Count);
    unguard;
}

void FZkSimulator::ApproachNpc(FZkNpc* Npc)
{
    if (!Npc || !Npc->Pawn || !ZkGame::Root() || !OwnPlayer || ZkSim::IsCasting(*OwnPlayer))
        return;
    ZkGame::UpdateLClickMark(Npc->Pawn, 1);
    ZkGame::FollowTargetActor();
}

void FZkSimulator::TravelBackToCentre(EZkSimState After)
{
    CI_ZKGameMapDataManager* Map = ZkSim::MapData();
    FVector Start, End;
    if (Map)
        Map->GetStartEnd(Start, End);
    RallyTravel.Scene = ZkGame::SceneNo();
    RallyTravel.X = static_cast<WORD>(Condition.Center[0] - Start.X);
    RallyTravel.Y = static_cast<WORD>(Condition.Center[1] - Start.Y);
    SetTravelState(&RallyTravel, 1, After);
}

bool FZkSimulator::IsUnreachable(const FZkNpc* Npc) const
{
    for (const SimUnreachableNpc* Entry : UnreachableList)
        if (Entry->Npc == Npc)
            return true;
    return false;
}

void FZkSimulator::AddUnreachable(FZkNpc* Npc)
{
    UnreachableList.AddItem(new SimUnreachableNpc{Npc, UnreachableSeconds});
}

// A monster of that level passes the level filter (when it is on).
bool FZkSimulator::PassesLevelFilter(const FZkNpc& Npc) const
{
    return !Condition.bLevelFilter ||
           static_cast<INT>(Npc.GetLv()) - static_cast<INT>(ZkSim::OwnLevel()) < Condition.LevelFilterGap;
}

bool FZkSimulator::InHuntSquare(const FZkNpc& Npc) const
{
    const FVector& At = Npc.Pawn->Location;
    return std::fabs(At.X - Condition.Center[0]) <= Condition.HalfWidth &&
           std::fabs(At.Y - Condition.Center[1]) <= Condition.HalfWidth;
}

void FZkSimulator::TakeNewTarget(FZkNpc* Npc)
{
    ApproachNpc(Npc);
    CurrentTarget = Npc;
    ChaseTime = 0.f;
    for (BYTE& Flag : OpeningPending)
        Flag = 1;
    // Straight into Hunt: SetSimState would forget the new target again.
    State = SIM_Hunt;
}

void FZkSimulator::ForgetDeadTargets(FLOAT DeltaSeconds)
{
    if (EngagedNpc && EngagedNpc->IsDead())
    {
        EngagedForgetTimer -= DeltaSeconds;
        if (EngagedForgetTimer <= 0.f)
        {
            EngagedNpc = nullptr;
            EngagedForgetTimer = EngagedForgetSeconds;
        }
    }
    if (CurrentTarget && CurrentTarget->IsDead())
        CurrentTarget = nullptr;
    if (TotemTarget && TotemTarget->IsDead())
        TotemTarget = nullptr;
    if (NearestAggressor && NearestAggressor->IsDead())
        NearestAggressor = FindNearestAggroNpc();
}

// Approaching CurrentTarget: the stuck watch, the repeated walk order and
// the fight start once a second.
void FZkSimulator::KeepApproaching(FLOAT DeltaSeconds)
{
    const FVector Here = OwnPlayer->Pawn->Location;
    if (Here == ScanPawnPos)
    {
        ApproachStuckTime += DeltaSeconds;
        SinceMoveTime += DeltaSeconds;
        if (ApproachStuckTime > StuckLimit)
        {
            ApproachStuckTime = SinceMoveTime = 0.f;
            TravelBackToCentre(SIM_Hunt);
            return;
        }
        if (SinceMoveTime >= ReapproachSeconds)
        {
            ApproachNpc(CurrentTarget);
            SinceMoveTime = 0.f;
        }
    }
    else
    {
        ScanPawnPos = Here;
        ApproachStuckTime = SinceMoveTime = 0.f;
    }
    FightStartTimer -= DeltaSeconds;
    if (FightStartTimer > 0.f)
        return;
    FightStartTimer = FightStartSeconds;
    // The target mark under the fought actor: while it is free no fight runs.
    FZkFightMgr* Fight = ZkSim::Fight();
    if (Fight && ZkGame::SpellMark() && !ZkGame::SpellMark()->AttachActor && CurrentTarget->Pawn &&
        ZkSim::Dist2D(CurrentTarget->Pawn->Location, Here) <= FightStartReach)
        Fight->TriggerFight(0, CurrentTarget->NpcID);
}

// The totem's target, else the pet's, as the next aggressor.
FZkNpc* FZkSimulator::HelperTarget() const
{
    if (TotemTarget)
        return TotemTarget;
    FTzPet* Pet = ZkGame::MyPet();
    if (!Pet || !(Condition.bTakePetTarget || !NearestAggressor))
        return nullptr;
    return TargetNpcOf(Pet->Target);
}

// The full scan over every known NPC. False when it ended at an unreachable
// monster (the scan then takes nothing).
bool FZkSimulator::ScanSquare(FZkNpc*& Candidate)
{
    const FVector Here = OwnPlayer->Pawn->Location;
    FLOAT Best3 = NoneYet, Best4 = NoneYet;
    for (TMap<DWORD, FZkNpc*>::TIterator It(*NpcMap); It; ++It)
    {
        FZkNpc* Npc = It.Value();
        // A dead monster is passed over too: walking to a corpse fights nothing.
        if (!Npc || !Npc->Pawn || Npc->IsDead() || !PassesLevelFilter(*Npc) || Npc->bSimExcluded ||
            (Npc->AttackMode != 3 && Npc->AttackMode != 4) ||
            (Npc->GetNPCMode() >= 30 && Npc->GetNPCMode() <= 36) || !InHuntSquare(*Npc) || IsUnreachable(Npc))
            continue;
        const FLOAT D = ZkSim::Dist2D(Npc->Pawn->Location, Here);
        const bool bKind4 = Npc->AttackMode == 4;
        FLOAT& Best = !Condition.bPreferKind4 ? Best3 : bKind4 ? Best4 : Best3;
        if (D >= Best)
            continue;
        if (!IsNpcReachable(Npc))
        {
            AddUnreachable(Npc);
            return false;
        }
        Best = D;
        if (!Condition.bPreferKind4 ||
            (bKind4 ? D < Best3 || D < Kind4Reach : D < Best4 && Best4 > Kind4Reach))
            Candidate = Npc;
    }
    return true;
}

// A teammate's target when the scan found nothing; the first that passes
// serves. False when it was unreachable.
bool FZkSimulator::ScanTeamTargets(FZkNpc*& Candidate)
{
    FZkFightMgr* Fight = ZkSim::Fight();
    if (!Fight || !ZkGame::Roles())
        return true;
    for (INT i = 0; i < Fight->GetTeamMemberCount(); i++)
    {
        FZkPlayer* Member = ZkGame::Roles()->GetPlayerbyID(Fight->GetTeamMemberID(i));
        FZkNpc* Npc = Member ? TargetNpcOf(Member->Target) : nullptr;
        if (!Npc || !Npc->Pawn || !PassesLevelFilter(*Npc) || !InHuntSquare(*Npc) || IsUnreachable(Npc))
            continue;
        if (!IsNpcReachable(Npc))
        {
            AddUnreachable(Npc);
            return false;
        }
        Candidate = Npc;
        return true;
    }
    return true;
}

void FZkSimulator::ScanTarget(FLOAT DeltaSeconds)
{
    guard(FZkSimulator::ScanTarget);
    if (StateAfterTravel == SIM_HandleExit || !OwnPlayer || !OwnPlayer->Pawn)
        return;
    ForgetDeadTargets(DeltaSeconds);
    if (State == SIM_Hunt && !CurrentTarget && !EngagedNpc && !NearestAggressor)
    {
        SetSimState(SIM_Rest);
        return;
    }
    if (CurrentTarget)
        KeepApproaching(DeltaSeconds);
    else if (IsAlive(EngagedNpc))
    {
        ChaseTime += DeltaSeconds;
        if (ChaseTime >= ChaseSeconds)
        {
            ApproachNpc(EngagedNpc);
            ChaseTime = 0.f;
        }
    }
    if (CurrentTarget || EngagedNpc)
        return;
    if (FZkNpc* Helper = HelperTarget())
        NearestAggressor = Helper;
    if (NearestAggressor)
    {
        if (ZkSim::IsCasting(*OwnPlayer))
            return;
        FZkNpc* Next = NearestAggressor;
        TakeNewTarget(Next);
        NearestAggressor = FindNearestAggroNpc();
        return;
    }
    FullScanTimer -= DeltaSeconds;
    if (FullScanTimer > 0.f || !NpcMap)
        return;
    FullScanTimer = FullScanSeconds;
    FZkNpc* Candidate = nullptr;
    if (!ScanSquare(Candidate))
        return;
    if (!Candidate && Condition.bTeamTargets && !ScanTeamTargets(Candidate))
        return;
    if (Candidate)
        TakeNewTarget(Candidate);
    // On the way already, the route goes on: starting it again each scan
    // would never let it arrive.
    else if (State != SIM_Travel)
        TravelBackToCentre(SIM_Hunt);
    unguard;
}

void FZkSimulator::ClearAttackers()
{
    for (SimAttacker* Entry : AttackerList)
        delete Entry;
    AttackerList.Empty();
}

void FZkSimulator::ClearUnreachables()
{
    for (SimUnreachableNpc* Entry : UnreachableList)
        delete Entry;
    UnreachableList.Empty();
}
