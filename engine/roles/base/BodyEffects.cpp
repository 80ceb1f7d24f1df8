/*
 * Works on emitter, effect and colour lists that the caller keeps and passes in, so different
 * owners can share the same steps. Kept emitters are found again by their Tag, which
 * ZkKeepBodyEmitter sets and ZkRemoveBodyEffect compares. Repeating effects and colour pulses
 * advance through a tick call each, with their elapsed time stored in the caller's data. The lists
 * own their BodyEffectData and ColorEffectData records, which are deleted as they leave.
 */
#include "roles/base/BodyEffects.h"

#include "Emitter.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "roles/ActorRemoval.h"
#include "roles/base/FZkBaseRole.h"
#include "roles/base/RoleColors.h"

#include <cmath>

namespace
{
const FLOAT PulseSeconds = 2.f;
} // namespace

void ZkKeepBodyEmitter(AEmitter& Emitter, FName Effect)
{
    for (UParticleEmitter* Particles : Emitter.Emitters)
        if (Particles)
            Particles->EmitterFlags |= UParticleEmitter::EF_KeepEmitting;
    Emitter.Tag = Effect;
}

FLOAT ZkBodyRise(const APawn& Pawn, _BodyEffectType Type)
{
    // In Unreal, CollisionHeight is half the cylinder's height and Location its middle, so adding
    // it reaches the top and subtracting it the feet.
    if (Type == BET_Head)
        return Pawn.CollisionHeight;
    return Type == BET_BodyAtFeet ? -Pawn.CollisionHeight : 0.f;
}

void ZkBaseBodyEmitter(AEmitter& Emitter, APawn& Pawn, FLOAT Rise)
{
    // The emitter is placed before it is based on the pawn, so the offset it keeps is Rise.
    FVector Where = Pawn.Location;
    Where.Z += Rise;
    Emitter.SetLocation(Where);
    Emitter.bHardAttach = 1;
    Emitter.SetBase(&Pawn);
}

void ZkRemoveBodyEffect(TArray<AEmitter*>& Emitters, TArray<BodyEffectData*>& Effects, FName Effect)
{
    // Running backwards keeps the indices still to visit valid after a Remove. An emitter no
    // longer alive comes back null, passes the tag test and is dropped as well.
    for (INT i = Emitters.Num() - 1; i >= 0; i--)
    {
        AEmitter* Emitter = ZkLiveActor(Emitters(i));
        if (Emitter && Emitter->Tag != Effect)
            continue;
        ZkDestroyActor(Emitter);
        Emitters.Remove(i);
    }
    for (INT i = Effects.Num() - 1; i >= 0; i--)
        if (Effects(i)->Effect == Effect)
        {
            delete Effects(i);
            Effects.Remove(i);
        }
}

void ZkClearBodyEffects(TArray<AEmitter*>& Emitters, TArray<BodyEffectData*>& Effects,
                        TArray<ColorEffectData*>& Colors)
{
    for (INT i = Emitters.Num() - 1; i >= 0; i--)
    {
        AEmitter* Emitter = ZkLiveActor(Emitters(i));
        ZkDestroyActor(Emitter);
    }
    Emitters.Empty();
    for (BodyEffectData* Data : Effects)
        delete Data;
    Effects.Empty();
    for (ColorEffectData* Data : Colors)
        delete Data;
    Colors.Empty();
}

void ZkTickRepeatedBodyEffects(TArray<BodyEffectData*>& Effects, FLOAT DeltaTime, CI_ZkEffectMgr* Mgr,
                               APawn* Pawn, FLOAT Scale)
{
    for (BodyEffectData* Data : Effects)
    {
        Data->Elapsed += DeltaTime;
        if (Data->Elapsed < Data->Period)
            continue;
        // Subtracting keeps the overshoot: with a period of 1 s and 1.05 s elapsed, 0.05 s counts
        // towards the next spawn. One call spawns an effect at most once, and a failed spawn still
        // uses up the period.
        Data->Elapsed -= Data->Period;
        AEmitter* Emitter = Mgr && Pawn ? Mgr->SpawnEmitter(*Data->Effect, Scale) : nullptr;
        if (!Emitter)
            continue;
        if (Data->Type == BET_RepeatAtHead)
        {
            Emitter->SetEmitterSpAttachment(Pawn, FName(TEXT("Bip01 HeadNub")));
            Emitter->RelativeLocation = FVector(5.f * Scale, 0, 0);
            Emitter->RelativeRotation = FRotator(16384, 0, 0);
            continue;
        }
        // Pawn can't be null here, since without it no emitter was spawned.
        ZkBaseBodyEmitter(*Emitter, *Pawn, Data->Type == BET_RepeatAtFeet ? -Pawn->CollisionHeight : 0.f);
    }
}

void ZkRemoveColorEffect(TArray<ColorEffectData*>& Colors, FZkColorPulse Pulse, WORD StatusID)
{
    // The first entry of this status is the one removed; without a match neither the list nor the
    // pulse changes.
    INT k = INDEX_NONE;
    for (INT i = 0; i < Colors.Num() && k == INDEX_NONE; i++)
        if (Colors(i)->StatusID == StatusID)
            k = i;
    if (k == INDEX_NONE)
        return;
    delete Colors(k);
    Colors.Remove(k);
    if (Pulse.Index >= Colors.Num())
    {
        Pulse.Index = 0;
        Pulse.Time = 0.f;
    }
    else if (k < Pulse.Index)
        Pulse.Index--; // the same pulse goes on showing
    else if (k == Pulse.Index)
        Pulse.Time = 0.f; // the one in its place starts its pulse
}

bool ZkTickColorPulse(const TArray<ColorEffectData*>& Colors, FZkColorPulse Pulse, FLOAT DeltaTime, BYTE& R,
                      BYTE& G, BYTE& B)
{
    if (Colors.Num() == 0)
        return false;
    Pulse.Time += DeltaTime;
    if (Pulse.Time >= PulseSeconds)
    {
        Pulse.Time = 0.f;
        Pulse.Index = (Pulse.Index + 1) % Colors.Num();
    }
    // The list may have shrunk since the last tick, as ZkClearBodyEffects empties it without
    // touching the index.
    if (Pulse.Index >= Colors.Num())
        Pulse.Index = 0;
    // Swells from neutral to the colour over a second and back over the next.
    const FZkRoleColor Full = ZkRoleColor(Colors(Pulse.Index)->Color);
    // The sine is 0 at 0 s, 1 at 1 s and 0 again at 2 s. At 0.5 s it is about 0.707, so a channel
    // of 255 gives 130 + 88 = 218, and one of 30 gives 130 - 70 = 60.
    const FLOAT Swell = static_cast<FLOAT>(std::sin(Pulse.Time * 0.5f * PI));
    auto Channel = [Swell](BYTE C)
    {
        return static_cast<BYTE>(FZkBaseRole::NEUTRAL_COLOR +
                                 static_cast<INT>(Swell * (C - FZkBaseRole::NEUTRAL_COLOR)));
    };
    R = Channel(Full.R);
    G = Channel(Full.G);
    B = Channel(Full.B);
    return true;
}
