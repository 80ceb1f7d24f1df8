// The thunder strike with which a player disappears: smoke at the feet, a
// beam from above that ends at it, and the body fading with the beam.
#include "roles/player/FZkPlayer.h"

#include "Emitter.h"
#include "Level.h"
#include "Pawn.h"
#include "game/hooks/GameNativeClasses.h"
#include "game/manager/GameGlobals.h"
#include "roles/ActorRemoval.h"
#include "roles/RoleWorld.h"
#include "roles/pawns/ZkActors.h"

namespace
{
const FLOAT ThunderSeconds = 3.f;
const FLOAT ThunderHeight = 1000.f;

// Loads the class by name from the ZkEffect package. LOAD_NoWarn keeps a missing class quiet; the
// result is then null, as it is without a level.
AActor* SpawnEffectClass(const TCHAR* Name, const FVector& Where)
{
    ULevel* Level = ZkRoles::Level();
    UClass* Class = StaticLoadClass(AActor::StaticClass(), nullptr,
                                    *FString::Printf(TEXT("ZkEffect.%s"), Name), nullptr, LOAD_NoWarn);
    return Level && Class ? Level->SpawnActor(Class, NAME_None, Where, FRotator(0, 0, 0), nullptr, 1)
                          : nullptr;
}

FVector FeetOf(APawn* Pawn)
{
    return Pawn->Location - FVector(0, 0, Pawn->CollisionHeight);
}

// Accepts null or an actor that is no emitter and answers null, so callers can pass a spawn result
// straight in. Only the first sub-emitter is looked at.
UBeamEmitter* FirstBeam(AActor* Actor)
{
    AEmitter* Emitter = Cast<AEmitter>(Actor);
    return Emitter && Emitter->Emitters.Num() ? Cast<UBeamEmitter>(Emitter->Emitters(0)) : nullptr;
}

// The smoke the beam ends at, tagged; false when it is no emitter.
bool SpawnThunderSmoke(APawn* Target, FName Tag)
{
    AActor* Smoke = SpawnEffectClass(TEXT("ZkSmoke01a"), FeetOf(Target));
    if (!Cast<AEmitter>(Smoke))
    {
        ZkDestroyActor(Smoke);
        return false;
    }
    Smoke->Tag = Tag;
    return true;
}

// The beam starts 1000 units above the target's location, while its smoke lies at the feet.
AActor* SpawnThunder(APawn* Target)
{
    return SpawnEffectClass(TEXT("ZkThunder_Target"), Target->Location + FVector(0, 0, ThunderHeight));
}
} // namespace

// Restarts the clock and removes the previous beam. It does not touch DisappearCallback, which the
// callers set themselves afterwards.
void FZkPlayer::ResetDisappearTiming(EPLAYER_DISAPPEAR Kind, FLOAT CallbackTime)
{
    DisappearCallbackTime = CallbackTime;
    DisappearKind = Kind;
    DisappearElapsed = 0.f;
    DisappearDuration = 0.f;
    bDisappearHidden = 0;
    DisappearActor = ZkLiveActor(DisappearActor);
    ZkDestroyActor(DisappearActor);
}

void FZkPlayer::SetDisappearEffect(EPLAYER_DISAPPEAR Kind, FDisappearCallback Callback, FLOAT CallbackTime)
{
    guard(FZkPlayer::SetDisappearEffect);
    ResetDisappearTiming(Kind, CallbackTime);
    if (Kind == EPLAYER_DISAPPEAR_Thunder)
    {
        // The smoke comes before the beam, since the beam finds its end by the tag. If the smoke
        // fails, the duration stays 0 and the next update ends the effect.
        if (!Pawn || !SpawnThunderSmoke(Pawn, FName(TEXT("ThunderTarget"))))
            return;
        DisappearActor = SpawnThunder(Pawn);
        DisappearDuration = ThunderSeconds;
    }
    DisappearCallback = Callback;
    unguard;
}

// The form for several targets, called once for each. Index 0 must come first: it resets the clock
// and sets the kind that the later calls rely on.
void FZkPlayer::SetDisappearEffect(INT Index, APawn* TargetPawn, EPLAYER_DISAPPEAR Kind,
                                   FDisappearCallback Callback, FLOAT CallbackTime)
{
    guard(FZkPlayer::SetDisappearEffect);
    if (!TargetPawn)
        return;
    if (Index == 0)
        ResetDisappearTiming(Kind, CallbackTime);
    if (DisappearKind == EPLAYER_DISAPPEAR_Thunder)
    {
        // Index 0 gives ThunderTarget1 and index 1 ThunderTarget2, so no two beams of one strike
        // share an end. These beams are not stored in DisappearActor, so the fade in
        // UpdateDisappearEffect does not follow them.
        const FName Tag(*FString::Printf(TEXT("ThunderTarget%d"), Index + 1));
        if (!SpawnThunderSmoke(TargetPawn, Tag))
            return;
        // The beam of every further target ends at its own smoke.
        if (UBeamEmitter* Beam = FirstBeam(SpawnThunder(TargetPawn)))
            Beam->BeamTargetTag = Tag;
        if (Index == 0)
            DisappearDuration = ThunderSeconds;
    }
    DisappearCallback = Callback;
    unguard;
}

void FZkPlayer::EndDisappearEffect()
{
    guard(FZkPlayer::EndDisappearEffect);
    // The body stays as it is while BlockWorldInput is 1; the fade is undone in either case.
    if (Pawn && GZK_GlobalData.BlockWorldInput != 1)
        ZkSetHidden(false);
    SetFadeAlphaValue(255);
    SetFadeStatus(false);
    // The kind None resets the timing and replaces the callback with null, so one that has not run
    // by now is dropped.
    SetDisappearEffect(EPLAYER_DISAPPEAR_None, nullptr, 0.f);
    unguard;
}

void FZkPlayer::UpdateDisappearEffect(FLOAT DeltaTime)
{
    guard(FZkPlayer::UpdateDisappearEffect);
    if (DisappearKind != EPLAYER_DISAPPEAR_Thunder)
        return;
    DisappearElapsed += DeltaTime;
    // The callback is due before the end, which forgets it.
    if (DisappearCallback && DisappearElapsed >= DisappearCallbackTime)
    {
        // Copied and cleared before the call, so it runs once, and a callback that starts a new
        // effect does not have its own callback wiped on return.
        const FDisappearCallback Callback = DisappearCallback;
        DisappearCallback = nullptr;
        Callback();
    }
    if (DisappearElapsed >= DisappearDuration)
        EndDisappearEffect();
    DisappearActor = ZkLiveActor(DisappearActor);
    UBeamEmitter* Beam = FirstBeam(DisappearActor);
    // No particles yet means nothing to fade by, and a MaxParticles of 0 would divide by zero
    // below.
    if (!Beam || Beam->MaxParticles == 0 || Beam->ActiveParticles == 0)
        return;
    // The body fades as the beam grows; it is gone once the beam is over.
    FLOAT Struck = static_cast<FLOAT>(Beam->ActiveParticles) / Beam->MaxParticles;
    if (Beam->AllParticlesDead)
    {
        Struck = 1.f;
        // The flag lets the hiding run once per effect, not on every update after the beam has
        // died.
        if (!bDisappearHidden)
        {
            bDisappearHidden = 1;
            ZkSetHidden(true);
        }
    }
    else if (Struck >= 1.f)
        Struck = 1.f;
    Struck = Max(Struck, 0.f);
    if (!Pawn || Pawn->bHidden)
        return;
    if (!bFading)
        SetFadeStatus(true);
    // With 25 of 100 particles active Struck is 0.25 and the alpha 191; at 1 it is 0.
    SetFadeAlphaValue(Struck >= 1.f ? 0 : static_cast<BYTE>((1.f - Struck) * 255.f));
    unguard;
}
