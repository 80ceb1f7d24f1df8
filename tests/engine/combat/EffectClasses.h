// The classes of the effect package "ZkEffect" for the combat tests (a
// package whose classes are registered counts as loaded): the weather, and
// emitters with one sprite emitter each.
#pragma once

#include "Emitter.h"
#include "WeatherEffect.h"

class AZKRain : public AxWeatherEffect
{
    DECLARE_CLASS(AZKRain, AxWeatherEffect, ZkEffect)
};

class AZKSnow : public AxWeatherEffect
{
    DECLARE_CLASS(AZKSnow, AxWeatherEffect, ZkEffect)
};

// An effect with one sprite emitter of two seconds' particles.
class ATestSpriteEffect : public AEmitter
{
public:
    static UObject* Make() { return new ATestSpriteEffect(); }
    void PostBeginPlay() override
    {
        UParticleEmitter* Sprite = AddEmitter();
        Sprite->LifetimeRange.Min = 1.5f;
        Sprite->LifetimeRange.Max = 8.f;
    }
};

// Registers "ZkEffect.<Name>" as such an effect, once.
UClass* RegisterTestEffect(const TCHAR* Name);
