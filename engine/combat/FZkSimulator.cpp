// Automatic play's control: switching on and off, the settings, the state,
// and forgetting actors that go away.
#include "combat/FZkSimulator.h"

#include "combat/SimHuntWorld.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "roles/managers/FZkNpcMgr.h"
#include "world/SceneAttrRecord.h"

namespace
{
// The pawn a monster or player stands for; null without one.
template <class TRole> AActor* PawnOf(const TRole* Role)
{
    return Role ? Role->Pawn : nullptr;
}

// The current scene refuses automatic play: its scene record says so.
bool SceneForbidsSimulator()
{
    return ZkGame::SceneAttr() && ZkGame::SceneAttr()->NoSimulator;
}

// A monster counts as strong from the rank after the rank index on.
bool IsStrongNpc(const FZkNpc& Npc, BYTE RankIndex)
{
    return Npc.GetNpcNewRank() >= RankIndex + 1;
}

void ShowForbiddenScene()
{
    ZkUi::HudMsg(FColor(255, 255, 255, 255), 8.0f, appBig5ToString("此場景無法使用天羅傘系統"));
}
} // namespace

FZkSimulator::FZkSimulator() {}

FZkSimulator::~FZkSimulator()
{
    ClearAttackers();
    ClearUnreachables();
}

void FZkSimulator::SetCondition(const SimulatorCondition* From)
{
    if (From)
        Condition = *From;
}

void FZkSimulator::SetSimState(EZkSimState NewState)
{
    State = NewState;
    if (NewState != SIM_Hunt)
        return;
    CurrentTarget = nullptr;
    EngagedNpc = nullptr;
    if (OwnPlayer && OwnPlayer->Pawn)
    {
        const FVector& Here = OwnPlayer->Pawn->Location;
        Condition.Center[0] = Here.X;
        Condition.Center[1] = Here.Y;
        Condition.Center[2] = Here.Z;
    }
}

void FZkSimulator::SetOn(bool bOn)
{
    guard(FZkSimulator::SetOn);
    if (bOn && SceneForbidsSimulator())
    {
        ShowForbiddenScene();
        return;
    }
    bIsOn = bOn ? 1 : 0;
    ReloginPending = 0;
    StateAfterTravel = 0;
    FZkPlayer* Own = ZkGame::MyPlayer();
    if (!bOn || !Own)
    {
        SetSimState(SIM_Off);
        ClearAttackers();
        ClearUnreachables();
        return;
    }
    if (UZKNet* Net = ZkSim::Net())
        Net->Send_SimulatorOn();
    for (BYTE& Flag : OpeningPending)
        Flag = 0;
    MaxDamageTaken = 0;
    HandleStep = STEP_Try;
    for (FLOAT& Cooldown : ActionCooldown)
        Cooldown = 0.f;
    if (!OwnPlayer)
        OwnPlayer = Own;
    if (!NpcMap && ZkGame::Npcs())
        NpcMap = &ZkGame::Npcs()->NpcMap;
    SetSimState(SIM_Hunt);
    if (FZkGUIDataMgr* Model = ZkSim::Gui())
    {
        Model->BeginCheckAllEquipPre();
        Model->CheckAutoDeleteItem();
    }
    CheckStrongOnSwitchOn();
    unguard;
}

// The exit on meeting a strong monster looks at the monsters already in
// view: the first strong one decides.
void FZkSimulator::CheckStrongOnSwitchOn()
{
    if (!Condition.bExitMeetStrong || !NpcMap)
        return;
    const INT Rule = SimulatorCondition::EXIT_MeetStrong;
    for (TMap<DWORD, FZkNpc*>::TIterator It(*NpcMap); It; ++It)
    {
        const FZkNpc* Npc = It.Value();
        if (!Npc || !IsStrongNpc(*Npc, Condition.MeetStrongRank))
            continue;
        if (!ExitCooldownRunning(Condition.Exits[Rule].Action))
            StartStrongExit(Rule, REASON_MeetStrong);
        return;
    }
}

void FZkSimulator::PurgeSelectActor(AActor* Actor)
{
    guard(FZkSimulator::PurgeSelectActor);
    if (!Actor)
        return;
    for (INT i = AttackerList.Num() - 1; i >= 0; --i)
        if (PawnOf(AttackerList(i)->Npc) == Actor)
        {
            delete AttackerList(i);
            AttackerList.Remove(i);
        }
    for (INT i = UnreachableList.Num() - 1; i >= 0; --i)
        if (PawnOf(UnreachableList(i)->Npc) == Actor)
        {
            delete UnreachableList(i);
            UnreachableList.Remove(i);
        }
    if (PawnOf(OwnPlayer) == Actor)
        OwnPlayer = nullptr;
    if (PawnOf(CurrentTarget) == Actor)
        CurrentTarget = nullptr;
    if (PawnOf(EngagedNpc) == Actor)
        EngagedNpc = nullptr;
    if (PawnOf(TotemTarget) == Actor)
        TotemTarget = nullptr;
    if (PawnOf(AssistPlayer) == Actor)
        AssistPlayer = nullptr;
    if (PawnOf(NearestAggressor) == Actor)
    {
        // The list no longer holds it, so the search finds another.
        NearestAggressor = nullptr;
        NearestAggressor = FindNearestAggroNpc();
    }
    unguard;
}

// Every own cast reports here; only the skill 9 use of exit action 3 waits
// for it.
void FZkSimulator::CheckMeCastInnerKungfu(bool bSucceeded)
{
    if (State == SIM_HandleExit && HandleStep == STEP_WaitArt)
        HandleStep = bSucceeded ? STEP_Rest : STEP_End;
}

void FZkSimulator::CheckNpcAttackMeDamage(DWORD Damage)
{
    if (IsOn() && Damage > MaxDamageTaken)
        MaxDamageTaken = Damage;
}

void FZkSimulator::CheckPlayerStatusDamage()
{
    if (IsOn() && State == SIM_ZenSit)
        CheckFightDrug(1.0f);
}
