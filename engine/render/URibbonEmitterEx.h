// The game's ribbon emitters: weapon trails that fade out when they are
// told to die, and say when they are done so that their owner removes them.
// The bone sampling and the curve interpolation of A and B are drawn by the
// renderer; here is their life cycle.
#pragma once

#include "Emitter.h"

class ENGINE_API URibbonEmitterEx_Base : public URibbonEmitter
{
    DECLARE_CLASS(URibbonEmitterEx_Base, URibbonEmitter, Engine)
public:
    // RibbonFlags: set from outside to start the fade-out, and by the
    // emitter itself once the fade-out has finished.
    enum
    {
        RIBBON_Dying = 0x1,
        RIBBON_Dead = 0x2,
    };

    // While dying the ribbon's own alpha loses FadeSpeed a second; at or
    // below FadeThreshold it is dead.
    FLOAT FadeSpeed = 255.f;
    FLOAT FadeThreshold = 0.f;
    INT ColorR = 255;
    INT ColorG = 255;
    INT ColorB = 255;
    INT ColorA = 255;
    DWORD RibbonFlags = 0;

    void UpdateParticles(FLOAT DeltaTime) override;
    bool IsDying() const { return (RibbonFlags & RIBBON_Dying) != 0; }
    bool IsDead() const { return (RibbonFlags & RIBBON_Dead) != 0; }
};

class ENGINE_API URibbonEmitterEx_A : public URibbonEmitterEx_Base
{
    DECLARE_CLASS(URibbonEmitterEx_A, URibbonEmitterEx_Base, Engine)
};

class ENGINE_API URibbonEmitterEx_B : public URibbonEmitterEx_Base
{
    DECLARE_CLASS(URibbonEmitterEx_B, URibbonEmitterEx_Base, Engine)
};
