// A group of ribbon trail emitters that one role or pet owns (its weapon
// trails, its status ribbon). The handle destroys its emitters; it registers
// itself with the game's ribbon manager for as long as it lives, and the
// manager adds, lets die, ticks and clears its trails.
#pragma once

#include "Core.h"

class AEmitter;

class ENGINE_API RibbonHandle
{
public:
    RibbonHandle();
    ~RibbonHandle();
    RibbonHandle(const RibbonHandle&) = delete;
    RibbonHandle& operator=(const RibbonHandle&) = delete;

    INT GetRibbonNum() const { return Emitters.Num(); }

private:
    friend class RibbonEffectMgr;
    void AddRibbonEffect(AEmitter* Emitter);
    // The game's fading ribbons start their fade; plain engine ribbons and
    // emitters without particle emitters go at once.
    void SetRibbonDying();
    void ClearRibbon();
    // Drops the entries whose ribbons have finished their fade.
    void Tick(FLOAT DeltaTime);

    TArray<AEmitter*> Emitters;
};
