/*
 * Finds sounds by name and plays them at a pawn or at a point of the world. The functions for
 * pawns load the sound and hand it to ZkPlayHitSound, which deals with a null sound, while the one
 * for a point calls the audio subsystem itself.
 */
#include "roles/effects/HitSound.h"

#include "Audio.h"
#include "GameEngine.h"
#include "Pawn.h"
#include "Sound.h"
#include "game/manager/GameGlobals.h"

namespace
{
USound* LoadSound(const TCHAR* Package, const FString& Name)
{
    // Loads quietly, since a missing sound is an expected result: callers try another package or
    // play nothing.
    return Cast<USound>(StaticLoadObject(USound::StaticClass(), nullptr,
                                         *FString::Printf(TEXT("%s.%s"), Package, *Name), nullptr,
                                         LOAD_NoWarn | LOAD_Quiet));
}
} // namespace

USound* ZkLoadEffectPackageSound(const FString& SoundName)
{
    if (USound* Sound = LoadSound(TEXT("effect_s"), SoundName))
        return Sound;
    return LoadSound(TEXT("effect_s2"), SoundName);
}

USound* ZkLoadEffectSound(const FString& EffectName)
{
    // One character or none would leave an empty sound name after the cut.
    if (EffectName.Len() < 2)
        return nullptr;
    // "L012b" and "L012z" both lead to the sound "L012".
    return ZkLoadEffectPackageSound(EffectName.Left(EffectName.Len() - 1));
}

void ZkPlayEffectSound(APawn* Pawn, const FString& EffectName)
{
    if (Pawn)
        ZkPlayHitSound(Pawn, ZkLoadEffectSound(EffectName), 1.f, 0);
}

void ZkPlayEffectSoundAt(AActor* Owner, const FString& EffectName, FVector Location)
{
    UAudioSubsystem* Audio = GGameEngine ? GGameEngine->Audio : nullptr;
    // The sound is loaded only when there is an owner and an audio subsystem to play it.
    USound* Sound = Owner && Audio ? ZkLoadEffectSound(EffectName) : nullptr;
    if (Sound)
        Audio->PlaySound(Owner, 0, Sound, Location, 1.f, GAudioDefaultRadius, 1.f, 128, 0.f);
}

void ZkPlayPackageSound(APawn* Pawn, const TCHAR* Package, const TCHAR* Name)
{
    if (Pawn)
        ZkPlayHitSound(Pawn, LoadSound(Package, Name), 1.f, 0);
}
