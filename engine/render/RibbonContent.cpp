// The ribbon trails of the effect package: an emitter line with "Ribbon=A"
// or "Ribbon=B" gets one extended ribbon with the line's settings, e.g.
//   Emitter ZkEffect.Ribbon70a Ribbon=A Lifetime=2 MaxPoints=24 InterPointNum=2
// Keys not given keep the class's defaults; a ribbon follows its owner's
// bones from the first sample on. "Texture=Package.Name" names the texture
// it is drawn with.
#include "Content.h"
#include "Emitter.h"
#include "Material.h"
#include "render/URibbonEmitterEx.h"

#include <type_traits>

namespace
{
template <class T> void Set(const FContentEntry& Entry, const TCHAR* Key, T& Value)
{
    if (Entry.Has(Key))
    {
        if constexpr (std::is_floating_point_v<T>)
            Value = Entry.GetFloat(Key);
        else
            Value = static_cast<T>(Entry.GetInt(Key));
    }
}

void ReadBase(URibbonEmitterEx_Base& R, const FContentEntry& Entry)
{
    const FLOAT Life = Entry.GetFloat(TEXT("Lifetime"), R.LifetimeRange.Max);
    R.LifetimeRange.Min = R.LifetimeRange.Max = Life;
    R.bFollowBones = 1;
    R.PointAxisSource = PAXIS_BoneToBone;
    Set(Entry, TEXT("SampleInterval"), R.SampleInterval);
    Set(Entry, TEXT("MaxPoints"), R.MaxPoints);
    Set(Entry, TEXT("RibbonWidth"), R.RibbonWidth);
    Set(Entry, TEXT("SheetCount"), R.SheetCount);
    Set(Entry, TEXT("InterPointMode"), R.InterPointMode);
    Set(Entry, TEXT("InterPointNum"), R.InterPointNum);
    Set(Entry, TEXT("MaxInterPoints"), R.MaxInterPoints);
    Set(Entry, TEXT("FadeSpeed"), R.FadeSpeed);
    Set(Entry, TEXT("bStopSamplingWhenDying"), R.bStopSamplingWhenDying);
    Set(Entry, TEXT("ColorR"), R.ColorR);
    Set(Entry, TEXT("ColorG"), R.ColorG);
    Set(Entry, TEXT("ColorB"), R.ColorB);
    Set(Entry, TEXT("ColorA"), R.ColorA);
    Set(Entry, TEXT("DrawStyle"), R.DrawStyle);
    if (Entry.Has(TEXT("Texture")))
        R.Texture = Cast<UMaterial>(StaticLoadObject(UMaterial::StaticClass(), nullptr,
                                                     Entry.Get(TEXT("Texture")), nullptr, LOAD_NoWarn));
}

void ReadB(URibbonEmitterEx_B& R, const FContentEntry& Entry)
{
    Set(Entry, TEXT("InterpolationType"), R.InterpolationType);
    Set(Entry, TEXT("DrawMode"), R.DrawMode);
    Set(Entry, TEXT("TexCoordMode"), R.TexCoordMode);
    Set(Entry, TEXT("TexTileLength"), R.TexTileLength);
    Set(Entry, TEXT("TexVMax"), R.TexVMax);
    Set(Entry, TEXT("SheetAngle"), R.SheetAngle);
    Set(Entry, TEXT("bFadeAlongRibbon"), R.bFadeAlongRibbon);
    Set(Entry, TEXT("MaxLength"), R.MaxLength);
    Set(Entry, TEXT("LengthDecayRate"), R.LengthDecayRate);
    Set(Entry, TEXT("DeadLength"), R.DeadLength);
}

void ImportRibbon(UObject* Object, const FContentEntry& Entry)
{
    const FString Kind = Entry.Get(TEXT("Ribbon"));
    UClass* Class = Kind == TEXT("A")   ? URibbonEmitterEx_A::StaticClass()
                    : Kind == TEXT("B") ? URibbonEmitterEx_B::StaticClass()
                                        : nullptr;
    if (!Class)
        return;
    AEmitter* Emitter = static_cast<AEmitter*>(Object);
    auto* Ribbon = static_cast<URibbonEmitterEx_Base*>(Emitter->AddEmitter(Class));
    // The trail is the first emitter, whatever else the line made.
    Emitter->Emitters.Remove(Emitter->Emitters.Num() - 1);
    Emitter->Emitters.InsertItem(0, Ribbon);
    ReadBase(*Ribbon, Entry);
    if (auto* B = Cast<URibbonEmitterEx_B>(Ribbon))
        ReadB(*B, Entry);
}

namespace RibbonContentLocal
{
const bool Registered = (FContentCatalogue::RegisterImporter(AEmitter::StaticClass(), &ImportRibbon), true);
} // namespace RibbonContentLocal
} // namespace
