// The native the GUI package's play log reads the weapon trails with: each
// emitter actor of the level whose first emitter is a ribbon, with what its
// strip held when it was last drawn.
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"

#include "Engine.h"
#include "render/RibbonEmitter.h"
#include "render/URibbonEmitterEx.h"

namespace
{
// The points of the strip the ribbon draws, by its kind.
INT DrawnPoints(URibbonEmitter* Ribbon)
{
    if (auto* B = Cast<URibbonEmitterEx_B>(Ribbon))
        return B->DrawPoints.Num();
    if (auto* A = Cast<URibbonEmitterEx_A>(Ribbon); A && A->AdjustedPoints.Num())
        return A->AdjustedPoints.Num();
    return Ribbon->RibbonPoints.Num();
}

FGUIRibbonTrail Describe(AEmitter* Emitter, URibbonEmitter* Ribbon)
{
    FGUIRibbonTrail Trail;
    Trail.Emitter = Emitter;
    Trail.Class = Ribbon->GetClass()->GetName();
    Trail.Owner = Emitter->Owner ? FString(Emitter->Owner->GetName()) : FString(TEXT("None"));
    auto* B = Cast<URibbonEmitterEx_B>(Ribbon);
    Trail.Points = B ? B->RibbonPointsEx.Num() : Ribbon->RibbonPoints.Num();
    Trail.Segments = Max(DrawnPoints(Ribbon) - 1, 0);
    auto* Ex = Cast<URibbonEmitterEx_Base>(Ribbon);
    Trail.bFading = (Ex && Ex->bDying) || !Ribbon->bSampling;
    return Trail;
}
} // namespace

void UBaseGUIController::execGetRibbonTrails(UObject*, void* P)
{
    guard(UBaseGUIController::execGetRibbonTrails);
    FGUINativeRibbonTrails& Parms = *static_cast<FGUINativeRibbonTrails*>(P);
    Parms.Trails.Empty();
    UGameEngine* Game = Cast<UGameEngine>(GEngine);
    ULevel* Level = Game ? Game->GLevel : nullptr;
    if (!Level)
        return;
    for (AActor* Actor : Level->Actors)
    {
        AEmitter* Emitter = Cast<AEmitter>(Actor);
        if (!Emitter || Emitter->bDeleteMe || !Emitter->Emitters.Num())
            continue;
        if (URibbonEmitter* Ribbon = Cast<URibbonEmitter>(Emitter->Emitters(0)))
            Parms.Trails.AddItem(Describe(Emitter, Ribbon));
    }
    unguard;
}

void UBaseGUIController::RegisterTrailNatives()
{
    static const FNativeBinding Natives[] = {{TEXT("GetRibbonTrails"), &execGetRibbonTrails}};
    BindNatives(Natives);
}
