#include "combat/CI_ZkEffectMgr.h"

#include "Emitter.h"
#include "GameEngine.h"
#include "Level.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "roles/ActorRemoval.h"

namespace
{
// The package of the game's effect classes; a name without a package is
// looked up there.
const TCHAR EffectPackage[] = TEXT("ZkEffect");

ULevel* CurrentLevel()
{
    return GGameEngine ? GGameEngine->GLevel : nullptr;
}

UClass* EffectClass(const TCHAR* Name)
{
    if (!Name || !*Name)
        return nullptr;
    const FString Path =
        appStrchr(Name, '.') ? FString(Name) : FString::Printf(TEXT("%s.%s"), EffectPackage, Name);
    return StaticLoadClass(AActor::StaticClass(), nullptr, *Path, nullptr, LOAD_NoWarn | LOAD_Quiet);
}

void DestroyAll(TArray<AEmitter*>& List)
{
    for (AEmitter*& Emitter : List)
        ZkDestroyActor(Emitter);
    List.Empty();
}
} // namespace

CI_ZkEffectMgr::CI_ZkEffectMgr() {}

CI_ZkEffectMgr::~CI_ZkEffectMgr()
{
    guard(CI_ZkEffectMgr::~CI_ZkEffectMgr);
    Reset();
    ZkDestroyActor(WeatherActor);
    unguard;
}

void CI_ZkEffectMgr::Tick(FLOAT)
{
    // The effects' life times come with the effect code.
}

AActor* CI_ZkEffectMgr::SpawnEffectClass(const TCHAR* Name, FVector Location, FRotator Rotation,
                                         AActor* Owner)
{
    ULevel* Level = CurrentLevel();
    UClass* Class = EffectClass(Name);
    if (!Level || !Class)
        return nullptr;
    return Level->SpawnActor(Class, NAME_None, Location, Rotation, nullptr, 1, 0, Owner);
}

AEmitter* CI_ZkEffectMgr::SpawnEmitter(const TCHAR* Name, FLOAT Scale)
{
    guard(CI_ZkEffectMgr::SpawnEmitter);
    AActor* Spawned = SpawnEffectClass(Name, FVector(0, 0, 0), FRotator(0, 0, 0), nullptr);
    AEmitter* Emitter = Cast<AEmitter>(Spawned);
    if (!Emitter)
    {
        if (Spawned && Spawned->XLevel)
            Spawned->XLevel->DestroyActor(Spawned);
        return nullptr;
    }
    if (Scale != 1.f)
        Emitter->SetEmitterScale(Scale);
    return Emitter;
    unguard;
}

bool CI_ZkEffectMgr::EffectsSuppressed(bool bForce) const
{
    if (!GZkGameMgr)
        return false;
    // No effects while a cut-scene plays; the optional ones only with the
    // effects setting on.
    return GZkGameMgr->IsInMatinee() || (!bForce && !GZkGameMgr->LightEffectMode);
}

AEmitter* CI_ZkEffectMgr::AddEffect(const TCHAR* Name, FVector Location, FRotator Rotation, FLOAT Scale,
                                    bool bForce)
{
    guard(CI_ZkEffectMgr::AddEffect);
    if (EffectsSuppressed(bForce))
        return nullptr;
    // The effect classes face a quarter turn off the game's headings.
    Rotation.Yaw -= 16384;
    AActor* Spawned = SpawnEffectClass(Name, Location, Rotation, nullptr);
    AEmitter* Emitter = Cast<AEmitter>(Spawned);
    if (!Emitter)
    {
        if (Spawned && Spawned->XLevel)
            Spawned->XLevel->DestroyActor(Spawned);
        return nullptr;
    }
    if (Scale != 1.f)
        Emitter->SetEmitterScale(Scale);
    Effects.AddItem(Emitter);
    return Emitter;
    unguard;
}

bool CI_ZkEffectMgr::SetWeather(INT Kind, AActor* Owner)
{
    guard(CI_ZkEffectMgr::SetWeather);
    ZkDestroyActor(WeatherActor);
    WeatherKind = Kind;
    const TCHAR* Name = Kind == WEATHER_Rain   ? TEXT("ZKRain")
                        : Kind == WEATHER_Snow ? TEXT("ZKSnow")
                                               : nullptr;
    if (!Name)
        return true;
    const FVector Where = Owner ? Owner->Location : FVector(0, 0, 0);
    WeatherActor = SpawnEffectClass(Name, Where, FRotator(0, 0, 0), Owner);
    return WeatherActor != nullptr;
    unguard;
}

void CI_ZkEffectMgr::AddBlockEffect(BYTE, FVector, FLOAT)
{
    // Which emitter stands for which kind of block comes with the event
    // block code.
}

void CI_ZkEffectMgr::CleanBlockEffect(bool)
{
    guard(CI_ZkEffectMgr::CleanBlockEffect);
    DestroyAll(BlockEffects);
    unguard;
}

void CI_ZkEffectMgr::Reset()
{
    guard(CI_ZkEffectMgr::Reset);
    DestroyAll(Effects);
    DestroyAll(BlockEffects);
    WeatherKind = -1;
    unguard;
}
