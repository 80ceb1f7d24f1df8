// Controllers: what possesses a pawn. The player's controller has the player
// (its viewport), a view target and the screen fade of its view.
#pragma once

#include "Actor.h"

class APawn;
class UPlayer;
class USound;

class ENGINE_API AController : public AActor
{
    DECLARE_CLASS(AController, AActor, Engine)
public:
    APawn* Pawn = nullptr;
    UBOOL bIsPlayer = 0;
    AActor* Focus = nullptr;
    FVector FocalPoint;

    AController();
    void Serialize(FArchive& Ar) override;
    // Takes the pawn over ("Possess" event); a pawn another controller had is
    // taken from it.
    virtual void Possess(APawn* NewPawn);
    virtual void UnPossess();
};

class ENGINE_API APlayerController : public AController
{
    DECLARE_CLASS(APlayerController, AController, Engine)
public:
    UPlayer* Player = nullptr;
    AActor* ViewTarget = nullptr;
    UBOOL bBehindView = 0;
    // The fade of the view: 0 and 1 are its rest values, anything between
    // means a fade is running.
    FLOAT ScreenFade = 0.f;
    // What the view renders (SHOW_ bits of the viewport's show flags).
    DWORD ShowFlags = 0;
    // The zone whose distance fog the renderer applied last (null: apply
    // the current zone's again).
    class AZoneInfo* LastFogZone = nullptr;
    // --- The level render: the fog blended from the last zone's towards the
    // current zone's since FogBlendStart (level seconds), and the camera
    // effects drawn around the view ("AddCameraEffect",
    // "RemoveCameraEffect").
    FLOAT LastDistanceFogStart = 0.f, LastDistanceFogEnd = 0.f;
    FLOAT CurrentDistanceFogStart = 0.f, CurrentDistanceFogEnd = 0.f;
    FColor LastDistanceFogColor, CurrentDistanceFogColor;
    FLOAT FogBlendStart = 0.f;
    TArray<class UCameraEffect*> CameraEffects;
    // ---
    // --- The game's fields.
#if __has_include("widen/PlayerControllerFields.h")
#include "widen/PlayerControllerFields.h"
#endif
    // ---

    APlayerController()
    {
        bIsPlayer = 1;
    }
    void Serialize(FArchive& Ar) override;
    INT IsAPlayerController() override
    {
        return 1;
    }
    APlayerController* GetAPlayerController() override
    {
        return this;
    }
    // The view follows NewViewTarget (null: the controller's pawn, or the
    // controller itself); the game may keep the current target.
    void SetViewTarget(AActor* NewViewTarget);
    // A sound the server or a script makes this player hear. Parameters are
    // (volume / 0.0005, radius, pitch / 0.001); a radius of 0 is the sound's
    // own. A sound of the player itself, its pawn or its view target is
    // SF_Owner.
    void ClientHearSound(AActor* Actor, INT Id, USound* Sound, FVector SoundLocation, FVector Parameters);

    // The game's parts (ENGINE_GAME_HOOK defaults: the value itself): the
    // filter of a new view target, and the volume of a heard sound.
    AActor* GameFilterViewTarget(AActor* NewViewTarget);
    FLOAT GameHeardSoundVolume(FLOAT Volume);
    // --- click ---
    // The horizontal field of view of the controller's camera, in degrees.
    FLOAT FovAngle = 90.f;
};

class ENGINE_API AAIController : public AController
{
    DECLARE_CLASS(AAIController, AController, Engine)
};
