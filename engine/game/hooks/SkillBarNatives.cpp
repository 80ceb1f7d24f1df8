// The native the skill bar's pages call to use a martial art: the fight
// manager's gate with its refusals and requests.
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"

#include "combat/FZkFightMgr.h"
#include "game/manager/ZkGame.h"

void UBaseGUIController::execTriggerKungfu(UObject*, void* P)
{
    guard(UBaseGUIController::execTriggerKungfu);
    FGUINativeKungfu& Parms = *static_cast<FGUINativeKungfu*>(P);
    FZkFightMgr* Fight = ZkGame::Fight();
    Parms.ReturnValue = 0;
    if (Fight && Parms.WogonID > 0 && Parms.WogonID <= 0xFFFF)
        Parms.ReturnValue = Fight->TriggerKungfu(static_cast<WORD>(Parms.WogonID), Parms.bShowMsg != 0,
                                                 Parms.bAtTargetGround != 0);
    unguard;
}

void UBaseGUIController::RegisterSkillBarNatives()
{
    static const FNativeBinding Natives[] = {{TEXT("TriggerKungfu"), &execTriggerKungfu}};
    BindNatives(Natives);
}
