// The native the system settings page calls when the player chooses what
// the name plates' organisation line shows: the guild or the alliance.
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"

#include "game/manager/FZkGameMgr.h"

void UBaseGUIController::execSetOrganInfoType(UObject*, void* P)
{
    const FGUINativeOrganInfoType& Parms = *static_cast<FGUINativeOrganInfoType*>(P);
    if (GZkGameMgr)
        GZkGameMgr->UserSetting.OrganInfoType = Parms.bAlliance != 0;
}

void UBaseGUIController::RegisterPlateSettingNatives()
{
    static const FNativeBinding Natives[] = {{TEXT("SetOrganInfoType"), &execSetOrganInfoType}};
    BindNatives(Natives);
}
