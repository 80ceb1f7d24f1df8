// The game's effect package "ZkEffect": its classes are the installation's
// catalogue lines of that package (Content.txt), one class a line, e.g.
//   Emitter ZkEffect.L8000z Emitters=1 Lifetime=2
//   xWeatherEffect ZkEffect.ZKSnow Weather=Snow Particles=800
// An effect of such a class takes the line's properties when it begins
// play (an emitter's particle emitters, a weather's kind).
#include "Content.h"
#include "Emitter.h"
#include "WeatherEffect.h"

namespace
{
const TCHAR Package[] = TEXT("ZkEffect");

// The line of the object's own class.
const FContentEntry* EntryOf(const UObject* Object)
{
    return GContent.Find(*FString::Printf(TEXT("%s.%s"), Package, Object->GetClass()->GetName()));
}

class AZkEffectEmitter : public AEmitter
{
public:
    static UObject* Make() { return new AZkEffectEmitter(); }
    void PostBeginPlay() override
    {
        AEmitter::PostBeginPlay();
        if (const FContentEntry* Entry = EntryOf(this))
            FContentCatalogue::Import(this, *Entry);
    }
};

class AZkEffectWeather : public AxWeatherEffect
{
public:
    static UObject* Make() { return new AZkEffectWeather(); }
    void PostBeginPlay() override
    {
        AxWeatherEffect::PostBeginPlay();
        if (const FContentEntry* Entry = EntryOf(this))
            FContentCatalogue::Import(this, *Entry);
    }
};

// Registers a class for each line of the package when the library loads.
struct FEffectClasses
{
    FEffectClasses()
    {
        GContent.LoadDefault();
        for (const FContentEntry* Entry : GContent.FindPackage(Package))
        {
            UClass* Base = Entry->FindClass();
            if (Base && Base->IsChildOf(AxWeatherEffect::StaticClass()))
                appRegisterClass(Package, *Entry->Name, AxWeatherEffect::StaticClass(),
                                 &AZkEffectWeather::Make, sizeof(AZkEffectWeather));
            else if (Base && Base->IsChildOf(AEmitter::StaticClass()))
                appRegisterClass(Package, *Entry->Name, AEmitter::StaticClass(), &AZkEffectEmitter::Make,
                                 sizeof(AZkEffectEmitter));
        }
    }
};
const FEffectClasses Classes;
} // namespace
