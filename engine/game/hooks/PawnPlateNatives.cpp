// The native the GUI package's HUD pass calls each drawn frame before its
// own drawing: the plates of the pawns the frame collected, farthest first.
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"

#include "game/manager/FZkGameMgr.h"

void UBaseGUIController::execDrawPawnPlates(UObject*, void* P)
{
    guard(UBaseGUIController::execDrawPawnPlates);
    FGUINativePawnPlates& Parms = *static_cast<FGUINativePawnPlates*>(P);
    if (GZkGameMgr && Parms.Canvas)
        GZkGameMgr->ShowedPawnInfo(Parms.Canvas);
    unguard;
}

void UBaseGUIController::RegisterPawnPlateNatives()
{
    static const FNativeBinding Natives[] = {{TEXT("DrawPawnPlates"), &execDrawPawnPlates}};
    BindNatives(Natives);
}
