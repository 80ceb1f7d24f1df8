// What the receive handlers and the roles tell automatic play about the
// fight: a monster attacked or turns against the own player, someone's
// attack hit a monster, the own totem's target.
#include "combat/FZkSimulator.h"

#include "combat/RelayLookups.h"
#include "combat/SimHuntWorld.h"
#include "data/ZKNet.h"
#include "game/manager/ZkGame.h"
#include "roles/RoleRequests.h"

namespace
{
const FLOAT AttackerSeconds = 5.f;
const FLOAT IdleLimit = 7.f;

// The rank index a strong monster reaches: "頭目" (0) to "神魔" (3).
bool IsStrong(const FZkNpc& Npc, BYTE RankIndex)
{
    return Npc.GetNpcNewRank() >= RankIndex + 1;
}
} // namespace

// The exit action's cooldown; actions 4 and above have none.
bool FZkSimulator::ExitCooldownRunning(BYTE Action) const
{
    static const INT Slot[4] = {0, 1, 3, 2}; // ActionCooldown keeps actions 0, 1, 3, 2
    return Action < 4 && ActionCooldown[Slot[Action]] > 0.f;
}

// A strong monster's exit rule fires: the exit is handled from the next tick.
void FZkSimulator::StartStrongExit(INT Rule, BYTE Reason)
{
    ExitAction = Condition.Exits[Rule].Action;
    GoRallyFirst = Condition.Exits[Rule].bRallyFirst;
    ExitReason = Reason;
    HandleStep = STEP_Try;
    SetSimState(SIM_HandleExit);
    if (FZkFightMgr* Fight = ZkSim::Fight())
        Fight->StopFight();
}

// The NPC becomes NearestAggressor when there is none or it is nearer.
void FZkSimulator::OfferAggressor(FZkNpc* Npc)
{
    if (!NearestAggressor || !NearestAggressor->Pawn || !Npc->Pawn || !OwnPlayer->Pawn)
    {
        if (!NearestAggressor)
            NearestAggressor = Npc;
        return;
    }
    const FVector& Here = OwnPlayer->Pawn->Location;
    if (ZkSim::Dist2D(Npc->Pawn->Location, Here) < ZkSim::Dist2D(NearestAggressor->Pawn->Location, Here))
        NearestAggressor = Npc;
}

void FZkSimulator::NoteAttacker(FZkNpc* Npc)
{
    for (SimAttacker* Entry : AttackerList)
        if (Entry->Npc == Npc)
        {
            Entry->Seconds = AttackerSeconds;
            return;
        }
    AttackerList.AddItem(new SimAttacker{Npc, AttackerSeconds});
}

void FZkSimulator::CheckNpcAttackMe(DWORD NpcID)
{
    guard(FZkSimulator::CheckNpcAttackMe);
    if (!OwnPlayer)
        OwnPlayer = ZkGame::MyPlayer();
    FZkNpc* Npc = ZkRelay::Npc(NpcID);
    if (!OwnPlayer || !Npc)
        return;
    if (!IsOn())
    {
        OfferAggressor(Npc);
        return;
    }
    if (State == SIM_HandleExit || (State == SIM_Travel && StateAfterTravel == SIM_HandleExit))
        return;
    if (OwnPlayer->SitStatus != ZST_Stand)
        if (UZKNet* Net = ZkSim::Net())
            Net->Send_Emotion(ZkRoleRequest::PostureKind, ZkRoleRequest::PostureStand, 0);
    NoteAttacker(Npc);
    if (Npc == CurrentTarget)
    {
        EngagedNpc = Npc;
        CurrentTarget = nullptr;
    }
    else if (Npc != EngagedNpc)
        OfferAggressor(Npc);
    if (Condition.bExitAttackedByStrong && IsStrong(*Npc, Condition.AttackedByStrongRank))
    {
        const INT Rule = SimulatorCondition::EXIT_AttackedByStrong;
        if (!ExitCooldownRunning(Condition.Exits[Rule].Action))
            StartStrongExit(Rule, REASON_AttackedByStrong);
        return;
    }
    if (IdleTime <= IdleLimit)
        State = SIM_Hunt; // straight: the hunting centre and the targets stay
    else
    {
        TravelBackToCentre(SIM_Hunt);
        IdleTime = 0.f;
    }
    unguard;
}

void FZkSimulator::CheckNpcAttemptToAttackMe(FZkNpc* Npc, FVector, bool bShow)
{
    const INT Rule = SimulatorCondition::EXIT_MeetStrong;
    if (!IsOn() || !Npc || !bShow || !Condition.bExitMeetStrong ||
        !IsStrong(*Npc, Condition.MeetStrongRank) || ExitCooldownRunning(Condition.Exits[Rule].Action))
        return;
    StartStrongExit(Rule, REASON_MeetStrong);
}

void FZkSimulator::CheckPlayerAttackNpc(DWORD RoleID, DWORD NpcID, bool bResetChase)
{
    guard(FZkSimulator::CheckPlayerAttackNpc);
    if (!OwnPlayer)
        OwnPlayer = ZkGame::MyPlayer();
    FZkNpc* Npc = ZkRelay::Npc(NpcID);
    if (!IsOn() || !OwnPlayer || Condition.bAssist || !Npc)
        return;
    if (!ZkRelay::IsOwn(RoleID))
    {
        // Another player's monster is left to that player.
        if (Npc == CurrentTarget)
        {
            ZkGame::SendStop(UZKNet::MOVE_Stop, true);
            CurrentTarget = nullptr;
        }
        return;
    }
    EngagedNpc = Npc;
    CurrentTarget = nullptr;
    if (bResetChase)
        ChaseTime = 0.f;
    IdleTime = 0.f;
    for (BYTE& Flag : OpeningPending)
        Flag = 0;
    unguard;
}

void FZkSimulator::CheckTotemTarget(DWORD NpcID)
{
    if (!ZkGame::MyPlayer())
        return;
    if (FZkNpc* Npc = ZkRelay::Npc(NpcID))
        TotemTarget = Npc;
}
