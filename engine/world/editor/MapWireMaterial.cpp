/*
 * Hands every caller the same material, so each call also recolours what earlier callers hold.
 */
#include "world/editor/MapWireMaterial.h"

UMaterial* MapWireMaterial(FColor Color)
{
    static UFinalBlend* Blend = nullptr;
    static UColorModifier* Constant = nullptr;
    if (!Blend)
    {
        Constant = ConstructObject<UColorModifier>(UColorModifier::StaticClass(), GetTransientPackage());
        Blend = ConstructObject<UFinalBlend>(UFinalBlend::StaticClass(), GetTransientPackage());
        Blend->Material = Constant;
        // Static pointers alone would not keep these objects from garbage collection.
        Constant->AddToRoot();
        Blend->AddToRoot();
    }
    Constant->Color = Color;
    return Blend;
}
