// The effect manager: named emitters of the effect package played in the
// level, the block effects of the map and the weather.
#pragma once

#include "Core.h"

class AActor;
class AEmitter;

class ENGINE_API CI_ZkEffectMgr
{
public:
    enum
    {
        WEATHER_Rain = 0,
        WEATHER_Snow = 1,
    };

    CI_ZkEffectMgr();
    ~CI_ZkEffectMgr();
    CI_ZkEffectMgr(const CI_ZkEffectMgr&) = delete;
    CI_ZkEffectMgr& operator=(const CI_ZkEffectMgr&) = delete;

    void Tick(FLOAT DeltaSeconds);
    // Plays a named effect at a place; the spawned emitter, or null.
    AEmitter* AddEffect(const TCHAR* Name, FVector Location, FRotator Rotation, FLOAT Scale, bool bAttached);
    // Spawns the named emitter in the level; null when it can't.
    AEmitter* SpawnEmitter(const TCHAR* Name, FLOAT Scale);
    // Replaces the weather: 0 rain, 1 snow, anything else none. True when a
    // weather actor was spawned or none was asked for.
    bool SetWeather(INT Kind, AActor* Owner);
    void AddBlockEffect(BYTE Kind, FVector Location, FLOAT Scale);
    void CleanBlockEffect(bool bAll);
    // Empties the effect lists and resets the weather value.
    void Reset();

    TArray<AEmitter*> Effects;      // effects played by AddEffect
    TArray<AEmitter*> BlockEffects; // effects of the map's event blocks
    AActor* WeatherActor{};
    INT WeatherKind{-1};

private:
    AActor* SpawnEffectClass(const TCHAR* Name, FVector Location, FRotator Rotation, AActor* Owner);
};
