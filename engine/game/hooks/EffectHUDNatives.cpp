// The native the GUI package's HUD pass calls each drawn frame: the effect
// manager draws its floating numbers and activity decorations on the
// canvas, and the package learns what is live.
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"

#include "combat/CI_ZkEffectMgr.h"
#include "game/manager/ZkGame.h"

void UBaseGUIController::execDrawEffectHUD(UObject*, void* P)
{
    guard(UBaseGUIController::execDrawEffectHUD);
    FGUINativeEffectHUD& Parms = *static_cast<FGUINativeEffectHUD*>(P);
    CI_ZkEffectMgr* Effects = ZkGame::Effects();
    if (!Effects)
        return;
    Effects->Draw(Parms.Canvas);
    Effects->DrawActivityEffect(Parms.Canvas);
    Parms.NumNumbers = Min(Effects->DamageValues.Num(), static_cast<INT>(FGUINativeEffectHUD::MAX_NUMBERS));
    for (INT i = 0; i < Parms.NumNumbers; i++)
    {
        const DamageValueEffect& E = Effects->DamageValues(i);
        Parms.Numbers[i] = FGUINativeEffectHUD::FNumber{E.Type, E.Value, E.Age};
    }
    Parms.BannerState = Effects->BannerState;
    Parms.BannerStage = Effects->BannerStage;
    Parms.BannerTimer = Effects->BannerTimer;
    unguard;
}

void UBaseGUIController::RegisterEffectHUDNatives()
{
    static const FNativeBinding Natives[] = {{TEXT("DrawEffectHUD"), &execDrawEffectHUD}};
    BindNatives(Natives);
}
