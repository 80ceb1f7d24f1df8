/*
 * Links a controller with its pawn in both directions, and handles a player's view target and
 * heard sounds. Possess clears the old links on both sides before it makes the new one. The view
 * target and the sound volume each pass through a game hook before they are used.
 */
#include "Controller.h"
#include "CameraEffect.h"
#include "Audio.h"
#include "BaseEngine.h"
#include "Pawn.h"
#include "Sound.h"

IMPLEMENT_CLASS(AController)
IMPLEMENT_CLASS(APlayerController)
IMPLEMENT_CLASS(AAIController)

AController::AController()
{
    bHidden = 1;
    DrawType = DT_None;
}

void AController::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    SerializeRef(Ar, Pawn);
    SerializeRef(Ar, Focus);
}

void AController::Possess(APawn* NewPawn)
{
    if (Pawn)
        UnPossess();
    if (!NewPawn)
        return;
    if (NewPawn->Controller && NewPawn->Controller != this)
        NewPawn->Controller->UnPossess();
    Pawn = NewPawn;
    Pawn->Controller = this;
    CallEvent(FName(TEXT("Possess")));
}

void AController::UnPossess()
{
    // A pawn that already names another controller keeps that link.
    if (Pawn && Pawn->Controller == this)
        Pawn->Controller = nullptr;
    Pawn = nullptr;
}

void APlayerController::Serialize(FArchive& Ar)
{
    Super::Serialize(Ar);
    SerializeRef(Ar, ViewTarget);
    for (INT i = 0; i < CameraEffects.Num(); i++)
        SerializeRef(Ar, CameraEffects(i));
}

void APlayerController::SetViewTarget(AActor* NewViewTarget)
{
    NewViewTarget = GameFilterViewTarget(NewViewTarget);
    // Tested after the filter, so a null from the filter also falls back to the pawn or this
    // controller.
    if (!NewViewTarget)
        NewViewTarget = Pawn ? static_cast<AActor*>(Pawn) : static_cast<AActor*>(this);
    ViewTarget = NewViewTarget;
}

void APlayerController::ClientHearSound(AActor* Actor, INT Id, USound* Sound, FVector SoundLocation,
                                        FVector Parameters)
{
    UAudioSubsystem* Audio = GEngine ? GEngine->Audio : nullptr;
    if (!Audio || !Sound)
        return;
    // Actor is tested first, so a sound without one can't match a null Pawn or ViewTarget.
    DWORD Flags = Actor && (Actor == this || Actor == ViewTarget || Actor == Pawn) ? DWORD(SF_Owner) : 0u;
    FLOAT Volume = GameHeardSoundVolume(Parameters.X * 0.0005f);
    Audio->PlaySound(Actor, Id, Sound, SoundLocation, Min(Volume, 1.f), Parameters.Y, Parameters.Z * 0.001f,
                     static_cast<INT>(Flags), 0.f);
}
