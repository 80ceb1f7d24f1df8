// The body effects and colour pulses that roles and pets keep alike: the
// emitters kept on a pawn, the effects spawned again every period, and the
// status colours that swell and fade one after the other.
#pragma once

#include "Core.h"

class AEmitter;
class APawn;
class CI_ZkEffectMgr;
struct BodyEffectData;
struct ColorEffectData;
enum _BodyEffectType : INT;

// Keeps a body emitter emitting until it is taken away; its tag, the effect's
// name, finds it again.
ENGINE_API void ZkKeepBodyEmitter(AEmitter& Emitter, FName Effect);
// How far above the pawn's location a kept effect of this type sits: at the
// head, at the feet, else at the middle.
ENGINE_API FLOAT ZkBodyRise(const APawn& Pawn, _BodyEffectType Type);
// Sets a body emitter Rise above the pawn's location and bases it there.
ENGINE_API void ZkBaseBodyEmitter(AEmitter& Emitter, APawn& Pawn, FLOAT Rise);
// Takes away the kept emitters (and the dead ones) and the repeating
// effects of this name.
ENGINE_API void ZkRemoveBodyEffect(TArray<AEmitter*>& Emitters, TArray<BodyEffectData*>& Effects,
                                   FName Effect);
// Takes away every kept emitter, repeating effect and colour effect.
ENGINE_API void ZkClearBodyEffects(TArray<AEmitter*>& Emitters, TArray<BodyEffectData*>& Effects,
                                   TArray<ColorEffectData*>& Colors);
// Spawns each repeating effect again once its period is up: at the head
// bone, at the feet or at the pawn's location.
ENGINE_API void ZkTickRepeatedBodyEffects(TArray<BodyEffectData*>& Effects, FLOAT DeltaTime,
                                          CI_ZkEffectMgr* Mgr, APawn* Pawn, FLOAT Scale);

// The colour pulses: the one shown (Index) and how long it has shown (Time).
struct FZkColorPulse
{
    INT& Index;
    FLOAT& Time;
};
// Takes away the colour effect of a status; the pulse shown goes on, or the
// one that takes its place starts.
ENGINE_API void ZkRemoveColorEffect(TArray<ColorEffectData*>& Colors, FZkColorPulse Pulse, WORD StatusID);
// Moves the pulses on by DeltaTime, two seconds each; false when there is
// none, else the tint of the moment in R, G, B.
ENGINE_API bool ZkTickColorPulse(const TArray<ColorEffectData*>& Colors, FZkColorPulse Pulse, FLOAT DeltaTime,
                                 BYTE& R, BYTE& G, BYTE& B);
