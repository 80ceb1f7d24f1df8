// The ribbon trails that follow the bones of the roles' weapons.
#pragma once

#include "Core.h"

class AEmitter;

class ENGINE_API RibbonEffectMgr
{
public:
    RibbonEffectMgr();
    ~RibbonEffectMgr();
    RibbonEffectMgr(const RibbonEffectMgr&) = delete;
    RibbonEffectMgr& operator=(const RibbonEffectMgr&) = delete;

    void Tick(FLOAT DeltaSeconds);
    // Adds a ribbon emitter; the manager owns it.
    void AddRibbon(AEmitter* Ribbon);
    // Removes every ribbon emitter.
    void ClearAllRibbon();
    void Reset() { ClearAllRibbon(); }

    TArray<AEmitter*> Ribbons;
};
