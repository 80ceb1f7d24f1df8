// The effect manager: named emitters of the effect package played in the
// level, the block effects of the map and the weather.
#pragma once

#include "Core.h"

class AActor;
class AEmitter;

// Kinds of floating numbers and labels: 15 to 22 are labels without a
// value, 23 to 25 merge with a number already running; the others are plain
// numbers of their kind.
enum EDamageValueType : INT
{
    DVT_FirstLabel = 15,
    DVT_LastLabel = 22,
};

// A floating number waiting to be shown.
struct FZkDamageValue
{
    QWORD Value;
    EDamageValueType Kind;
    bool bHighlight;
    FVector Location;
};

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
    // Plays the effect class Name of "ZkEffect" at a place, at that size;
    // null while effects are suppressed (a cut-scene plays, or the effects
    // setting is off and bForce is not given) or when the class does not
    // load.
    AEmitter* AddEffect(const TCHAR* Name, FVector Location, FRotator Rotation, FLOAT Scale, bool bForce);
    // Spawns the emitter class Name of "ZkEffect" at the origin, at that
    // size; null when it does not load or is no emitter.
    AEmitter* SpawnEmitter(const TCHAR* Name, FLOAT Scale);
    // Shows a floating number (or label) at a place; true when it is shown.
    bool AddDamageValueEffect(QWORD Value, EDamageValueType Kind, bool bHighlight, FVector Location);
    // Replaces the weather: 0 rain, 1 snow, anything else none. True when a
    // weather actor was spawned or none was asked for.
    bool SetWeather(INT Kind, AActor* Owner);
    void AddBlockEffect(BYTE Kind, FVector Location, FLOAT Scale);
    void CleanBlockEffect(bool bAll);
    // Empties the effect lists and resets the weather value.
    void Reset();

    TArray<AEmitter*> Effects;           // effects played by AddEffect
    TArray<AEmitter*> BlockEffects;      // effects of the map's event blocks
    TArray<FZkDamageValue> DamageValues; // floating numbers to be drawn
    AActor* WeatherActor{};
    INT WeatherKind{-1};

private:
    bool EffectsSuppressed(bool bForce) const;
    AActor* SpawnEffectClass(const TCHAR* Name, FVector Location, FRotator Rotation, AActor* Owner);
};
