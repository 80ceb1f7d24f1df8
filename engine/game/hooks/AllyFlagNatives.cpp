// The native the plates ask about the alliances' flags: an alliance's flag
// picture with the alliance's name, so that a drawn flag can be told.
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"

#include "Engine.h"
#include "game/manager/ZkGame.h"
#include "society/FXqSocietyMgr.h"

void UBaseGUIController::execGetAllyFlag(UObject*, void* Parms)
{
    guard(UBaseGUIController::execGetAllyFlag);
    FGUINativeAllyFlag& P = *static_cast<FGUINativeAllyFlag*>(Parms);
    FXqSocietyMgr* Society = ZkGame::Society();
    P.ReturnValue = 0;
    P.FlagTex = nullptr;
    if (!Society || P.AllyID < 1 || P.AllyID >= Society->AllyBriefNum || P.AllyID > ALLY_MAX_ID)
        return;
    const WORD ID = static_cast<WORD>(P.AllyID);
    P.FlagTex = Society->AllyBrief[ID].FlagTex;
    P.Name = P.FlagTex ? FString(Society->GetAllyName(ID)) : FString();
    P.ReturnValue = 1;
    unguard;
}

void UBaseGUIController::RegisterAllyFlagNatives()
{
    static const FNativeBinding Natives[] = {{TEXT("GetAllyFlag"), &execGetAllyFlag}};
    BindNatives(Natives);
}
