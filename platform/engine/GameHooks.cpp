// The engine's defaults of the game's steps: each does nothing, or what the
// engine itself does there. The game's code defines the same members in its
// own folders; those definitions replace these when the module is linked.
#include "Actor.h"
#include "Audio.h"
#include "Client.h"
#include "Controller.h"
#include "Emitter.h"
#include "GameEngine.h"
#include "InfoActors.h"
#include "Input.h"
#include "Level.h"
#include "Pawn.h"
#include "SceneManager.h"
#include "Stats.h"
#include "TerrainTools.h"
#include "Url.h"
#include "WorldActors.h"

// Actors.
ENGINE_GAME_HOOK void AActor::GameSerialize(FArchive&) {}
ENGINE_GAME_HOOK void AActor::GameDestroy() {}
// Update calls this last, once UpdateCount is already raised, and passes its rectangle and
// lighting flag but not its time. Four zeros for the rectangle stand for the whole terrain.
ENGINE_GAME_HOOK void ATerrainInfo::GameUpdate(INT, INT, INT, INT, UBOOL) {}
// Runs before Super::Destroy, so a replacement still finds the actor as it was before the base
// class takes it down.
ENGINE_GAME_HOOK void ATerrainInfo::GameTerrainDestroy() {}
ENGINE_GAME_HOOK void UTerrainBrushVisibility::GameQuadHidden(ATerrainInfo*, INT, INT) {}
ENGINE_GAME_HOOK void FTerrainTools::GameInit() {}
ENGINE_GAME_HOOK UBOOL APawn::GameRefusesTrace(AActor*, DWORD)
{
    // Zero means no refusal, so without game code this step turns no trace away.
    return 0;
}
ENGINE_GAME_HOOK void APawn::GameNotifyAnimEnd(INT Channel)
{
    // The event's parameter block is the channel alone, passed as the address of this call's own
    // copy. The pointer is good only until the call returns, so a handler must copy the number to
    // keep it.
    CallEvent(FName(TEXT("AnimEnd")), &Channel);
}
ENGINE_GAME_HOOK void APawn::GamePostRender(FLevelSceneNode*, FRenderInterface*) {}
// The rotation comes by reference, so a replacement can change it in place; the default leaves it
// as it came.
ENGINE_GAME_HOOK void APawn::GameRotationStep(FLOAT, FRotator&) {}
ENGINE_GAME_HOOK void AEmitter::GameTick(FLOAT) {}
ENGINE_GAME_HOOK UBOOL AEmitter::GameRender(FLevelSceneNode*, FRenderInterface*)
{
    // The default answer here is 1, not 0 as in the trace hook above. A replacement that wants the
    // engine's usual course must return nonzero as well.
    return 1;
}
ENGINE_GAME_HOOK AActor* APlayerController::GameFilterViewTarget(AActor* NewViewTarget)
{
    // The target goes back as it came, null included.
    return NewViewTarget;
}
ENGINE_GAME_HOOK FLOAT APlayerController::GameHeardSoundVolume(FLOAT Volume)
{
    // No scaling or clamping: 0.5 in gives 0.5 out.
    return Volume;
}
ENGINE_GAME_HOOK void AMover::GameKeyFrameReached() {}
ENGINE_GAME_HOOK void ASceneManager::GameSceneStarted() {}
ENGINE_GAME_HOOK void ASceneManager::GameSceneEnded() {}

// The statistics overlay.
ENGINE_GAME_HOOK void FStats::GameFrameLines(UCanvas*, INT&, INT&) {}

// URL defaults.
ENGINE_GAME_HOOK void FURL::GameStaticInit(FString&, FString&) {}

// Level.
ENGINE_GAME_HOOK void ULevel::GameBeforeLogin(const FURL&) {}
ENGINE_GAME_HOOK void ULevel::GameAfterPostLogin(APlayerController*) {}

// Input and audio.
ENGINE_GAME_HOOK INT UInput::GameExec(const TCHAR*, FOutputDevice&)
{
    // UInput::Exec takes a result of 0 or more as final and goes on to the aliases only for a
    // negative one. Returning 0 here would cut off every alias.
    return -1;
}
ENGINE_GAME_HOOK void UAudioSubsystem::GameNoteDestroy(USound*) {}
ENGINE_GAME_HOOK void UAudioSubsystem::GamePostEditChange() {}

// The engine object.
ENGINE_GAME_HOOK void UEngine::GameRegisterEventNames() {}
ENGINE_GAME_HOOK UBOOL UEngine::GameEngineExec(const TCHAR*, FOutputDevice&)
{
    // Unlike UInput::GameExec, which has -1 for a word it does not know, this hook has a plain yes
    // or no, and 0 is its no.
    return 0;
}
ENGINE_GAME_HOOK void UGameEngine::GameSerialize(FArchive&) {}
ENGINE_GAME_HOOK void UGameEngine::GameInitSettings() {}
ENGINE_GAME_HOOK void UGameEngine::GameInitClientObjects() {}
ENGINE_GAME_HOOK void UGameEngine::GameInitEntryController() {}
ENGINE_GAME_HOOK void UGameEngine::GameInitGUIController() {}
ENGINE_GAME_HOOK void UGameEngine::GameInitStart() {}
ENGINE_GAME_HOOK void UGameEngine::GameTick(FLOAT) {}
ENGINE_GAME_HOOK UBOOL UGameEngine::GameClientTravel()
{
    return 1;
}
ENGINE_GAME_HOOK void UGameEngine::GameDestroy() {}
ENGINE_GAME_HOOK UBOOL UGameEngine::GameExecAfterSaveGame(const TCHAR*, FOutputDevice&)
{
    return 0;
}
ENGINE_GAME_HOOK UBOOL UGameEngine::GameExecAfterSoundReboot(const TCHAR*, FOutputDevice&)
{
    return 0;
}
ENGINE_GAME_HOOK void UGameEngine::GameBeforeExit() {}
ENGINE_GAME_HOOK void UGameEngine::GameLoadMapFailed(const FURL&) {}
ENGINE_GAME_HOOK void UGameEngine::GameLoadMapBegin(const FURL&) {}
ENGINE_GAME_HOOK void UGameEngine::GameLoadMapClear(const FURL&) {}
ENGINE_GAME_HOOK void UGameEngine::GameLoadingScreen(const FURL&) {}
ENGINE_GAME_HOOK void UGameEngine::GameLevelLoaded(const FURL&) {}
ENGINE_GAME_HOOK void UGameEngine::GameClassesVerified(const FURL&) {}
ENGINE_GAME_HOOK void UGameEngine::GameLevelSetUp(const FURL&) {}
ENGINE_GAME_HOOK UClass* UGameEngine::GameChooseGameClass(const FURL&, UClass* EngineChoice)
{
    // The engine's choice passes through untouched, so a replacement need only handle the URLs it
    // cares about and return EngineChoice for the others.
    return EngineChoice;
}
ENGINE_GAME_HOOK void UGameEngine::GameBegunPlay(const FURL&) {}
ENGINE_GAME_HOOK void UGameEngine::GameActorsSorted(const FURL&) {}
ENGINE_GAME_HOOK void UGameEngine::GameBeforeMatchViewports(const FURL&) {}
ENGINE_GAME_HOOK void UGameEngine::GameViewportsMatched(const FURL&) {}
ENGINE_GAME_HOOK void UGameEngine::GameLoadMapEnd(const FURL&) {}
ENGINE_GAME_HOOK void UGameEngine::GameBeginPrecache(UViewport*) {}
ENGINE_GAME_HOOK void UGameEngine::GameEndPrecache(UViewport*) {}
ENGINE_GAME_HOOK UBOOL UGameEngine::GameOpensMainMenu(UViewport*, UBOOL bEngineOpens)
{
    // The engine's own decision stands, whichever way it went.
    return bEngineOpens;
}
ENGINE_GAME_HOOK void UGameEngine::GameMouseRelease(UViewport* Viewport, DWORD ClickFlags)
{
    // Capture ends only when the flags hold MOUSE_LastRelease and no client asks to keep the
    // mouse. A null Client counts as not asking, while a client with CaptureMouse set keeps the
    // capture. Viewport must not be null when the capture is let go.
    if ((ClickFlags & MOUSE_LastRelease) && !(Client && Client->CaptureMouse))
        Viewport->SetMouseCapture(0, 0, 0);
}
