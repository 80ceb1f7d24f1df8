#include "render/URibbonEmitterEx.h"

IMPLEMENT_CLASS(URibbonEmitterEx_Base)
IMPLEMENT_CLASS(URibbonEmitterEx_A)
IMPLEMENT_CLASS(URibbonEmitterEx_B)

void URibbonEmitterEx_Base::UpdateParticles(FLOAT DeltaTime)
{
    Super::UpdateParticles(DeltaTime);
    if (!IsDying() || IsDead())
        return;
    ColorA = Max(0, ColorA - static_cast<INT>(FadeSpeed * DeltaTime));
    if (ColorA <= FadeThreshold)
        RibbonFlags |= RIBBON_Dead;
}
