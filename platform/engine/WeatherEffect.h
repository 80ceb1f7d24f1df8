// A weather actor: rain or snow falling in a box around the actor, as many
// drops or flakes as NumParticles. The stand-in keeps no particles of its
// own; the count and the box tell a test what would fall.
#pragma once

#include "Actor.h"

class ENGINE_API AxWeatherEffect : public AActor
{
    DECLARE_CLASS(AxWeatherEffect, AActor, Engine)
public:
    enum EWeatherType
    {
        WT_Rain = 0,
        WT_Snow = 1,
        WT_Dust = 2,
    };
    BYTE WeatherType = WT_Rain;
    INT NumParticles = 1024;
    // The half size of the box the weather fills around the actor.
    FVector Extent{1000.f, 1000.f, 500.f};

    AxWeatherEffect() { DrawType = DT_Particle; }
};
