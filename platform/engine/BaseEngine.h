// The engine object's base: its client, render device and audio, and the
// engine's handlers of frames, drawing, mouse, keys and console commands.
#pragma once

#include "EngineTypes.h"

class UAudioSubsystem;
class UClient;
class UPlayer;
class URenderDevice;
class UViewport;

class ENGINE_API UEngine : public UObject
{
    DECLARE_CLASS(UEngine, UObject, Engine)
public:
    UClient* Client = nullptr;
    URenderDevice* GRenDev = nullptr;
    UAudioSubsystem* Audio = nullptr;
    INT CacheSizeMegs = 32;
    UBOOL UseSound = 1;
    FLOAT CurrentTickRate = 0.f;
    // Levels build batched static-mesh render data only while this is set.
    UBOOL bUseStaticMeshBatching = 1;

    UEngine();
    void Destroy() override;
    void Serialize(FArchive& Ar) override;

    // Registers the event names (the game's among them), then reads the
    // engine's settings ([Engine.Engine] of the main ini).
    virtual void Init();
    virtual void Tick(FLOAT DeltaSeconds);
    // The engine's commands: client, audio and render device first, then
    // FLUSH, OBJ, STAT, RENDEREMULATE and last the game's.
    virtual UBOOL Exec(const TCHAR* Cmd, FOutputDevice& Ar);
    virtual void Draw(UViewport* Viewport, UBOOL Blit = 1, BYTE* HitData = nullptr, INT* HitSize = nullptr);
    virtual void MouseDelta(UViewport* Viewport, DWORD ClickFlags, FLOAT DX, FLOAT DY);
    virtual void MousePosition(UViewport* Viewport, DWORD ClickFlags, FLOAT X, FLOAT Y);
    virtual void Click(UViewport* Viewport, DWORD ClickFlags, FLOAT X, FLOAT Y);
    virtual UBOOL InputEvent(UViewport* Viewport, EInputKey Key, EInputAction Action, FLOAT Delta = 0.f);
    virtual FLOAT GetMaxTickRate() { return 0.f; }
    virtual void SetClientTravel(UPlayer* /*Viewport*/, const TCHAR* /*NextURL*/, UBOOL /*bItems*/,
                                 ETravelType /*TravelType*/)
    {
    }
    // Makes the audio subsystem ([Engine.Engine] "AudioDevice", the stand-in's
    // own by default) for the first viewport.
    virtual void InitAudio();

    // The game's parts (ENGINE_GAME_HOOK defaults: nothing, and no word).
    void GameRegisterEventNames();
    UBOOL GameEngineExec(const TCHAR* Cmd, FOutputDevice& Ar);
};

// The engine object, from its construction to its destruction.
extern ENGINE_API UEngine* GEngine;
// Counts the game engine's ticks; what was posed in this tick carries it.
extern ENGINE_API DWORD GEngineTickCount;
// Set while a level package is read: each actor read then is a step of the
// load.
extern ENGINE_API UBOOL GIsLoadingLevel;
