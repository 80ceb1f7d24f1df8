// The natives of the automatic-play pages: the page fills the UI model's
// settings record in place, hands it to the automatic play, switches it on
// or off and reads what it does now; the skill shop pages unscramble the
// teachers' data once.
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"

#include "combat/FZkSimulator.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkGame.h"
#include "roles/npc/FZkNpc.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
using ZkGame::Simulator;

INT NpcID(const FZkNpc* Npc)
{
    return Npc ? static_cast<INT>(Npc->NpcID) : 0;
}

void GetSimCondition(UObject*, void* Parms)
{
    FZkGUIDataMgr* Model = ZkGame::Ui();
    static_cast<FGUINativeSimCondition*>(Parms)->ReturnValue = Model ? Model->GetSimCondition() : nullptr;
}

// The page's record becomes the automatic play's copy.
void SetSimCondition(UObject*, void* Parms)
{
    FZkSimulator* Sim = Simulator();
    FZkGUIDataMgr* Model = ZkGame::Ui();
    if (Sim && Model)
        Sim->SetCondition(Model->GetSimCondition());
    static_cast<FGUINativeRetBool*>(Parms)->ReturnValue = Sim && Model;
}

void SetSimOn(UObject*, void* Parms)
{
    FGUINativeSimOn& P = *static_cast<FGUINativeSimOn*>(Parms);
    FZkSimulator* Sim = Simulator();
    if (Sim)
        Sim->SetOn(P.bOn != 0);
    P.ReturnValue = Sim && Sim->IsOn();
}

void GetSimState(UObject*, void* Parms)
{
    FGUINativeSimState& P = *static_cast<FGUINativeSimState*>(Parms);
    P = FGUINativeSimState();
    if (const FZkSimulator* Sim = Simulator())
    {
        P.bOn = Sim->IsOn();
        P.State = Sim->State;
        P.TargetID = NpcID(Sim->CurrentTarget);
        P.EngagedID = NpcID(Sim->EngagedNpc);
    }
    if (const _ZK_RoleDataType* Role = ZkGame::MyRoleData())
    {
        P.HP = static_cast<INT>(Role->Attrib.HP);
        P.MaxHP = static_cast<INT>(Role->Lobby.MaxHP);
    }
}

void XorTeacherData(UObject*, void* Parms)
{
    FZkGUIDataMgr* Model = ZkGame::Ui();
    if (Model)
        Model->XorTeacherData();
    static_cast<FGUINativeRetBool*>(Parms)->ReturnValue = Model != nullptr;
}
} // namespace

void UBaseGUIController::RegisterSimulatorNatives()
{
    static const FNativeBinding Natives[] = {
        {TEXT("GetSimCondition"), &GetSimCondition},
        {TEXT("SetSimCondition"), &SetSimCondition},
        {TEXT("SetSimOn"), &SetSimOn},
        {TEXT("GetSimState"), &GetSimState},
        {TEXT("XorTeacherData"), &XorTeacherData},
    };
    BindNatives(Natives);
}
