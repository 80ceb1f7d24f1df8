// The sounds of hits, played at a pawn as the notifies play theirs: the hit
// frame's own sound, an impact effect's sound and the named sounds of a
// package.
#pragma once

#include "Core.h"

class AActor;
class APawn;
class USound;

// Nothing without a sound, a pawn or an audio subsystem; Radius 0 is the
// engine's default radius.
ENGINE_API void ZkPlayHitSound(APawn* Pawn, USound* Sound, FLOAT Volume, INT Radius);
// A sound of "effect_s", else "effect_s2"; null when neither has it.
ENGINE_API USound* ZkLoadEffectPackageSound(const FString& SoundName);
// The sound of an effect: its name without the last letter.
ENGINE_API USound* ZkLoadEffectSound(const FString& EffectName);
// An effect's sound at the pawn (volume 1, the default radius).
ENGINE_API void ZkPlayEffectSound(APawn* Pawn, const FString& EffectName);
// The same at a point of the world, heard from Owner.
ENGINE_API void ZkPlayEffectSoundAt(AActor* Owner, const FString& EffectName, FVector Location);
// A sound of a package by its name at the pawn.
ENGINE_API void ZkPlayPackageSound(APawn* Pawn, const TCHAR* Package, const TCHAR* Name);
