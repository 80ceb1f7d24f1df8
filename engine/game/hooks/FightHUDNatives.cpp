// The native the GUI package's HUD pass calls each drawn frame after the
// world: the fight manager draws its cast bar and notices on the canvas,
// and the package learns what the bar shows.
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"

#include "combat/FZkFightMgr.h"
#include "game/manager/ZkGame.h"

void UBaseGUIController::execDrawFightHUD(UObject*, void* P)
{
    guard(UBaseGUIController::execDrawFightHUD);
    FGUINativeFightHUD& Parms = *static_cast<FGUINativeFightHUD*>(P);
    FZkFightMgr* Fight = ZkGame::Fight();
    if (!Fight)
        return;
    Fight->Draw(Parms.Canvas);
    Parms.bBarVisible = Fight->bBarVisible && !Fight->bBarClosing;
    Parms.BarSeconds = Fight->BarTotal;
    // The caption shows only beside an art's icon; a bar opened for a time
    // alone keeps the last art's name unseen.
    Parms.BarCaption = Fight->BarIcon ? Fight->BarCaption : FString();
    unguard;
}

void UBaseGUIController::RegisterFightHUDNatives()
{
    static const FNativeBinding Natives[] = {{TEXT("DrawFightHUD"), &execDrawFightHUD}};
    BindNatives(Natives);
}
