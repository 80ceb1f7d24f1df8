// The natives of the world map: its teleport to a destination, which the UI
// data model pays for and asks about.
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"

#include "game/manager/FZkGameMgr.h"
#include "ui/FZkGUIDataMgr.h"

void UBaseGUIController::execWorldMapTransfer(UObject*, void* Parms)
{
    guard(UBaseGUIController::execWorldMapTransfer);
    const FGUINativeWorldMapTransfer& P = *static_cast<FGUINativeWorldMapTransfer*>(Parms);
    if (FZkGUIDataMgr* Data = GZkGameMgr ? GZkGameMgr->m_FZkGUIDataMgr : nullptr)
        Data->WorldMapTransfer(P.Destination);
    unguard;
}

void UBaseGUIController::RegisterTransferNatives()
{
    static const FNativeBinding Natives[] = {
        {TEXT("WorldMapTransfer"), &execWorldMapTransfer},
    };
    BindNatives(Natives);
}
