// Automatic play's danger watch and the exit action it chose: walk to the
// rally point, use a bag item, a return scroll or art 9, then rest or go on
// hunting; actions 4 and above leave the game.
#include "combat/FZkSimulator.h"
#include "combat/FightRequests.h"

#include "combat/SimHuntWorld.h"
#include "game/manager/ZkGame.h"
#include "world/SceneAttrRecord.h"

namespace
{
const FLOAT WatchSeconds = 1.f;
const FLOAT ActionTrySeconds = 0.5f;
const FLOAT ArtWaitSeconds = 3.f;
const FLOAT RallyReach = 40.f;
const WORD ExitArt = 9;
const WORD ExitItemKind = 204;
const BYTE FirstLeavingAction = 4;
// The exit action that casts ExitArt; the others use an exit item.
const BYTE ExitArtAction = 3;

// ActionCooldown keeps the actions in the order 0, 1, 3, 2.
INT CooldownSlot(BYTE Action)
{
    static const INT Slot[4] = {0, 1, 3, 2};
    return Slot[Action];
}

// The exit item's effect for actions 0, 1 and 2.
WORD ExitItemEffect(BYTE Action)
{
    static const WORD Effect[3] = {3, 4, 7};
    return Effect[Action];
}

bool SceneRefusesExitItems(const SceneAttrRecord& Scene)
{
    for (BYTE Kind : Scene.NoItemKinds)
        if (Kind == ExitItemKind)
            return true;
    return false;
}
} // namespace

void FZkSimulator::CheckHandle(FLOAT DeltaSeconds)
{
    guard(FZkSimulator::CheckHandle);
    if (State == SIM_HandleExit)
    {
        HandleExitAction(DeltaSeconds);
        return;
    }
    HandleCountdown -= DeltaSeconds;
    if (HandleCountdown > 0.f)
        return;
    HandleCountdown = WatchSeconds;
    WatchDangers();
    unguard;
}

// The rules in order; a rule whose action cools down lets the next one be
// looked at, but the besieged rule's ends the watch.
void FZkSimulator::WatchDangers()
{
    ExitAction = NO_ACTION;
    auto Take = [this](INT Rule, BYTE Reason)
    {
        ExitAction = Condition.Exits[Rule].Action;
        GoRallyFirst = Condition.Exits[Rule].bRallyFirst;
        ExitReason = Reason;
    };
    auto Due = [this](BYTE bOn, BYTE Percent, DWORD Current, INT Rule)
    { return bOn && Percent && Current <= Percent && !ExitCooldownRunning(Condition.Exits[Rule].Action); };
    if (Due(Condition.bExitLowHP, Condition.ExitLowHPPercent, ZkSim::OwnHPPercent(),
            SimulatorCondition::EXIT_LowHP))
        Take(SimulatorCondition::EXIT_LowHP, REASON_LowHP);
    else if (Due(Condition.bExitLowMP, Condition.ExitLowMPPercent, ZkSim::OwnMPPercent(),
                 SimulatorCondition::EXIT_LowMP))
        Take(SimulatorCondition::EXIT_LowMP, REASON_LowMP);
    else if (Condition.bExitBesieged && Condition.ExitBesiegedCount &&
             AttackerList.Num() >= Condition.ExitBesiegedCount)
    {
        if (ExitCooldownRunning(Condition.Exits[SimulatorCondition::EXIT_Besieged].Action))
            return;
        Take(SimulatorCondition::EXIT_Besieged, REASON_Besieged);
        ClearAttackers();
    }
    if (ExitAction == NO_ACTION || HandleStep == STEP_WaitArt)
        return;
    HandleStep = STEP_Try;
    HandleCountdown = 0.f;
    HandleStepTimer = 0.f;
    SetSimState(SIM_HandleExit);
    if (FZkFightMgr* Fight = ZkSim::Fight())
        Fight->StopFight();
}

void FZkSimulator::HandleExitAction(FLOAT DeltaSeconds)
{
    if (GoRallyFirst && WalkToRallyFirst())
        return;
    if (ExitAction >= FirstLeavingAction)
    {
        State = SIM_Exit;
        return;
    }
    switch (HandleStep)
    {
    case STEP_Try:
        HandleStepTimer -= DeltaSeconds;
        if (HandleStepTimer > 0.f)
            return;
        HandleStepTimer = ActionTrySeconds;
        StartExitAction();
        break;
    case STEP_WaitArt:
        CheckFightDrug(DeltaSeconds);
        HandleStepTimer += DeltaSeconds;
        if (HandleStepTimer >= ArtWaitSeconds)
            HandleStep = STEP_End;
        break;
    case STEP_Rest:
        RestAfterExitAction();
        break;
    default:
        EndExitAction();
        break;
    }
}

// True while the walk to the rally point of the current scene goes on; a
// rally point in another scene is ignored.
bool FZkSimulator::WalkToRallyFirst()
{
    CI_ZKGameMapDataManager* Map = ZkSim::MapData();
    const WORD Scene = Condition.RallyScene;
    if (!ZkGame::Root() || !Map || !Scene || Scene != ZkGame::SceneNo() || !OwnPlayer || !OwnPlayer->Pawn)
        return false;
    const INT X = static_cast<INT>(Condition.RallyX);
    const INT Y = static_cast<INT>(Condition.RallyY);
    const FVector Rally = Map->GetZKWorldPos(X, Y, nullptr, 0);
    if (ZkSim::Dist2D(Rally, OwnPlayer->Pawn->Location) <= RallyReach)
        return false;
    RallyTravel = TravelPoint{Scene, static_cast<WORD>(X), static_cast<WORD>(Y)};
    SetTravelState(&RallyTravel, 1, SIM_HandleExit);
    IdleTime = 0.f;
    return true;
}

// Step 0: art 9 once the common cooldown allows, or the exit item.
void FZkSimulator::StartExitAction()
{
    if (ExitAction == ExitArtAction)
    {
        if (ZkSim::CommonArtCooldown())
            return;
        FZkFightMgr* Fight = ZkSim::Fight();
        if (Fight && Fight->TriggerKungfu(ExitArt, true, false))
        {
            HandleStep = STEP_WaitArt;
            HandleStepTimer = 0.f;
        }
        else
            HandleStep = STEP_End;
        return;
    }
    if (!ZkGame::SceneAttr() || SceneRefusesExitItems(*ZkGame::SceneAttr()) || !UseExitItem())
    {
        HandleStep = STEP_End;
        return;
    }
    HandleStep = STEP_Rest;
    RestAfterExitAction();
}

// The first free bag slot with the action's item: used, or for the return
// scroll asked for (only standing and out of a fight).
bool FZkSimulator::UseExitItem()
{
    _ZK_RoleDataType* Role = ZkSim::OwnRole();
    FZkItemMgr* Items = ZkSim::Items();
    UZKNet* Net = ZkSim::Net();
    if (!Role || !Items || !Net)
        return false;
    const _ZK_RoleObjType& Bag = Role->Obj;
    for (INT i = 0; i < ZkSim::BagPlaces(Bag); ++i)
    {
        const _ZK_ObjType& Entry = Bag.Items[i];
        const _ZK_ItemDataType* Item =
            ZkSim::IsUsableSlot(Entry) ? Items->GetItemData(Entry.ItemID) : nullptr;
        if (!Item || Item->ItemType != ExitItemKind || Item->Effect1 != ExitItemEffect(ExitAction))
            continue;
        const BYTE Slot = static_cast<BYTE>(i + 1);
        if (ExitAction != 2)
        {
            Net->Send_ItemCommand(ZkFightRequest::ItemUseCategory, ZkFightRequest::ItemUse, Slot, 0,
                                  Entry.ItemID, 0);
            return true;
        }
        if (!OwnPlayer || OwnPlayer->IsFighting() || OwnPlayer->GetSitStatus() != ZST_Stand)
            continue;
        if (FZkGUIDataMgr* Model = ZkSim::Gui())
            Model->ReturnScrollSlot = Slot;
        Net->Send_ReturnScroll(ZkFightRequest::ReturnScrollStart, 0, 0);
        return true;
    }
    return false;
}

void FZkSimulator::RestAfterExitAction()
{
    SetSimState(Condition.RestHP.bOn ? SIM_Rest : SIM_ZenSit);
}

// Step 3: the action cools down and the hunt goes on around the same centre.
void FZkSimulator::EndExitAction()
{
    if (ExitAction < FirstLeavingAction)
        ActionCooldown[CooldownSlot(ExitAction)] = ExitAction <= 1 ? 300.f : 30.f;
    State = SIM_Hunt;
    CurrentTarget = nullptr;
    EngagedNpc = nullptr;
}
