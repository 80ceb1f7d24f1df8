// A matinee: a scene-manager actor of the level, found by its name. Trigger
// starts it; its first tick after that starts the scene (SceneStarted), and
// when its time reaches TotalSceneTime it ends (SceneEnded), calling the end
// callback once and then triggering its following scene, the scene manager
// tagged NextSceneTag, unless it was marked not to. The game's part of each
// sits at its place.
#pragma once

#include "InfoActors.h"

class ENGINE_API ASceneManager : public AInfo
{
    DECLARE_CLASS(ASceneManager, AInfo, Engine)
public:
    using FEndCallback = void (*)(ASceneManager* Scene, void* UserData);

    FLOAT TotalSceneTime = 0.f;
    FLOAT CurrentTime = 0.f;
    FLOAT SceneStartTime = 0.f;
    UBOOL bLooping = 0;
    UBOOL bIsRunning = 0;
    UBOOL bIsSceneStarted = 0;
    AActor* Viewer = nullptr;
    FEndCallback EndCallback = nullptr;
    void* EndCallbackData = nullptr;
    // The scene that follows this one, and the flag word after it: the
    // game's switches and the engine's mark that the scene ends without its
    // following scene (taken back when it ends).
    enum
    {
        SF_NoNextScene = 0x20,
    };
    FString NextSceneTag;
    DWORD SceneFlags = 0;
    // The scene's timed actions, updated each tick with the scene's fraction
    // of its time (the content line's "SubActions", by name).
    TArray<class UMatSubAction*> SubActions;

    void Serialize(FArchive& Ar) override;
    void Tick(FLOAT DeltaSeconds) override;
    // Starts the scene on the next tick (the "Trigger" event does the same).
    void Trigger();
    // Ends a running scene at once.
    void Interrupt();
    virtual void SceneStarted();
    virtual void SceneEnded();

    // The scene manager of the level whose name is Name (ignoring case).
    static ASceneManager* FindByName(class ULevel* Level, const TCHAR* Name);
    // The scene manager whose tag is Tag (ignoring case); an untagged one
    // goes by its name.
    static ASceneManager* FindByTag(class ULevel* Level, const TCHAR* Tag);

    // The game's parts (ENGINE_GAME_HOOK defaults: nothing): first in
    // SceneStarted; in SceneEnded after the running flags are cleared.
    void GameSceneStarted();
    void GameSceneEnded();
};
