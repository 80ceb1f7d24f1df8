// The engine's main loop with the game's focus tracking.
#pragma once

#include "EngineStartup.h"
#include "FocusTracker.h"

class CMainLoop
{
public:
    explicit CMainLoop(UEngine* InEngine);
    ~CMainLoop();
    // One frame: the engine's tick, then the message queue and, when it is
    // empty, the game manager's focus byte.
    void RunFrame();
    bool IsRunning() const;

private:
    UEngine* Engine;
    FEngineFrameTimer FrameTimer;
    // The thread that owns the game window.
    DWORD ThreadId;
};

// Runs frames until the engine stops running or exit is requested.
void RunMainLoop(UEngine* Engine);
// Runs a console command on the first viewport of the engine's client.
void ExecOnFirstViewport(UEngine* Engine, const TCHAR* Cmd, FOutputDevice& Ar);
