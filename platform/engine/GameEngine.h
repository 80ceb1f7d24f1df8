// The engine object of the game, "Engine.GameEngine": levels (the current
// one and the entry level), travel, and the engine's own steps of start-up,
// frames, shut-down, commands, browsing and level loads.
//
// The game's steps sit between the engine's as calls of the members named
// Game... below, each at its place in the engine's order. Their engine
// definitions are empty defaults (ENGINE_GAME_HOOK); the game's code defines
// the same members in its own folders and so replaces them, while the
// game's fields and further members come in through the marked include. The
// game's code then reads as plain members of UGameEngine.
#pragma once

#include "BaseEngine.h"
#include "Url.h"

class AActor;
class AVignette;
class FRenderInterface;
class ULevel;
class UInteraction;

// A level being connected to over the network (not used by this client).
class ENGINE_API UPendingLevel : public UObject
{
    DECLARE_CLASS(UPendingLevel, UObject, Engine)
};

class ENGINE_API UGameEngine : public UEngine
{
    DECLARE_CLASS(UGameEngine, UEngine, Engine)
public:
    ULevel* GLevel = nullptr;
    ULevel* GEntry = nullptr;
    UPendingLevel* GPendingLevel = nullptr;
    FURL LastURL;
    // A client travel asked for: done by the next tick.
    FString TravelURL;
    BYTE TravelType = TRAVEL_Relative;
    UBOOL bTravelItems = 0;
    FString MainMenuClass;
    FString ConsoleClassName = TEXT("Engine.Console");
    // The progress values painted by PaintProgress, in order.
    TArray<FLOAT> PaintedProgress;
    // --- The game's fields and members.
#if __has_include("widen/GameEngineFields.h")
#include "widen/GameEngineFields.h"
#endif
    // ---

    void Destroy() override;
    void Serialize(FArchive& Ar) override;

    void Init() override;
    void Tick(FLOAT DeltaSeconds) override;
    UBOOL Exec(const TCHAR* Cmd, FOutputDevice& Ar) override;
    void Draw(UViewport* Viewport, UBOOL Blit = 1, BYTE* HitData = nullptr, INT* HitSize = nullptr) override;
    void MouseDelta(UViewport* Viewport, DWORD ClickFlags, FLOAT DX, FLOAT DY) override;
    FLOAT GetMaxTickRate() override;
    void SetClientTravel(UPlayer* Viewport, const TCHAR* NextURL, UBOOL bItems,
                         ETravelType InTravelType) override;

    // Goes to the address: a local map is loaded; false with Error set when
    // it can't be.
    virtual UBOOL Browse(FURL URL, const TMap<FString, FString>* TravelInfo, FString& Error);
    // Loads a level and makes it the current one; null with Error set.
    virtual ULevel* LoadMap(const FURL& URL, UPendingLevel* Pending, const TMap<FString, FString>* TravelInfo,
                            FString& Error);
    // Redraws the first viewport with the vignette at Progress (0..1); without
    // a vignette the viewport is only cleared.
    virtual void PaintProgress(AVignette* Vignette, FLOAT Progress);
    // Gives every viewport its player controller in the level, and opens the
    // main menu.
    virtual void MatchViewportsToActors(UClient* InClient, ULevel* Level, const FURL& URL);
    void CancelPending();

    // The engine's own steps of Init, in order (Init runs the game's between
    // them): the client and render device of [Engine.Engine] when the game
    // made none; the entry level; the default URL; the interaction master and
    // the first viewport; its console, the main menu of the command line,
    // audio and its player.
    void CreateDefaultClient();
    void LoadEntryLevel();
    void BrowseDefaultURL();
    void OpenFirstViewport();
    void StartFirstViewport();

    // The game's steps (ENGINE_GAME_HOOK defaults: nothing; the defaults of
    // the value hooks are named with them).
    // Serialize: the game's object references, so that a collection keeps
    // the objects the engine object owns.
    void GameSerialize(FArchive& Ar);
    // Init, in order: after UEngine::Init; after the current level is
    // cleared (the client's objects); after the entry level is loaded; after
    // the first viewport is made (the GUI controller); at the end.
    void GameInitSettings();
    void GameInitClientObjects();
    void GameInitEntryController();
    void GameInitGUIController();
    void GameInitStart();
    // Tick: the game's frame work, after the frame-time and window checks.
    void GameTick(FLOAT DeltaSeconds);
    // Client travel: false holds the travel back to a later frame; true lets
    // it go (default true).
    UBOOL GameClientTravel();
    // Destroy: first.
    void GameDestroy();
    // Exec: the game's words after SAVEGAME, after SOUND_REBOOT, and before
    // the engine's EXIT and QUIT (default: no word).
    UBOOL GameExecAfterSaveGame(const TCHAR* Cmd, FOutputDevice& Ar);
    UBOOL GameExecAfterSoundReboot(const TCHAR* Cmd, FOutputDevice& Ar);
    void GameBeforeExit();
    // Browse: a local map that did not load.
    void GameLoadMapFailed(const FURL& URL);
    // LoadMap, in order: first; after "LoadMap: %s"; the loading screen (when
    // one is shown); after the level package is read; after the class
    // checks; after the level's set-up; the game info's class (default: the
    // engine's choice); after begin play; after the actor list is sorted;
    // before and after the viewports are matched; last.
    void GameLoadMapBegin(const FURL& URL);
    void GameLoadMapClear(const FURL& URL);
    void GameLoadingScreen(const FURL& URL);
    void GameLevelLoaded(const FURL& URL);
    void GameClassesVerified(const FURL& URL);
    void GameLevelSetUp(const FURL& URL);
    UClass* GameChooseGameClass(const FURL& URL, UClass* EngineChoice);
    void GameBegunPlay(const FURL& URL);
    void GameActorsSorted(const FURL& URL);
    void GameBeforeMatchViewports(const FURL& URL);
    void GameViewportsMatched(const FURL& URL);
    void GameLoadMapEnd(const FURL& URL);
    // Draw: after the precache flag is taken and before the geometry pass;
    // after the texture pass.
    void GameBeginPrecache(UViewport* Viewport);
    void GameEndPrecache(UViewport* Viewport);
    // MouseDelta: the release rule when the mouse is not captured (default:
    // the engine's, released on the last release unless the client keeps it).
    void GameMouseRelease(UViewport* Viewport, DWORD ClickFlags);
    // MatchViewportsToActors: whether the main menu opens (default: the
    // engine's answer).
    UBOOL GameOpensMainMenu(UViewport* Viewport, UBOOL bEngineOpens);

private:
    void SpawnPlayActors();
};
