// The natives of the world map and the scenario tree's context menu: their
// teleport to a destination, which the UI data model pays for and asks
// about.
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"

#include "game/manager/ZkGame.h"
#include "ui/FZkGUIDataMgr.h"

void UBaseGUIController::execWorldMapTransfer(UObject*, void* Parms)
{
    guard(UBaseGUIController::execWorldMapTransfer);
    const FGUINativeWorldMapTransfer& P = *static_cast<FGUINativeWorldMapTransfer*>(Parms);
    if (FZkGUIDataMgr* Data = ZkGame::Ui())
        Data->WorldMapTransfer(P.Destination);
    unguard;
}

namespace
{
void ScenarioTransfer(UObject*, void* Parms)
{
    guard(ScenarioTransfer);
    const FGUINativeScenarioTransfer& P = *static_cast<FGUINativeScenarioTransfer*>(Parms);
    FZkGUIDataMgr* Data = ZkGame::Ui();
    if (Data && P.Destination >= 0 && P.Destination <= 0xFFFF)
        Data->ScenarioTransfer(static_cast<WORD>(P.Destination));
    unguard;
}
} // namespace

void UBaseGUIController::RegisterTransferNatives()
{
    static const FNativeBinding Natives[] = {
        {TEXT("WorldMapTransfer"), &execWorldMapTransfer},
        {TEXT("ScenarioTransfer"), &ScenarioTransfer},
    };
    BindNatives(Natives);
}
