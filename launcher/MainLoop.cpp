/*
 * Drives the engine frame by frame until GIsRunning is cleared or exit is requested. Each frame
 * ticks the engine first and handles window messages afterwards, so a quit message ends the loop
 * after the frame that read it.
 */
#include "MainLoop.h"

#include "Engine.h"
#include "GameLinks.h"
#include "MessagePump.h"
#include "WinWindow.h"

namespace
{
// Whether the thread that owns the foreground window is the game's.
bool GameThreadHasFocus(DWORD GameThreadId)
{
    return GetWindowThreadProcessId(GetForegroundWindow(), nullptr) == GameThreadId;
}
} // namespace

CMainLoop::CMainLoop(UEngine* InEngine) : Engine(InEngine), ThreadId(GetCurrentThreadId())
{
    InstallWindowCloseSignals();
    GIsRunning = 1;
}

CMainLoop::~CMainLoop()
{
    GIsRunning = 0;
}

bool CMainLoop::IsRunning() const
{
    return GIsRunning && !GIsRequestingExit;
}

void CMainLoop::RunFrame()
{
    Engine->Tick(FrameTimer.BeginFrame());
    FrameTimer.EndFrame(Engine);
    if (!PumpMessages() || GIsEditor)
        return;
    // Static, so the last known focus outlives a single frame.
    static FFocusTracker FocusTracker;
    // Without a game manager the tracker is not updated either, so a focus lost in the meantime is
    // still written as 0 once a manager exists.
    if (BYTE* FocusByte = GetGameFocusByte())
        FocusTracker.Update(GameThreadHasFocus(ThreadId), *FocusByte);
}

void RunMainLoop(UEngine* Engine)
{
    // The destructor clears GIsRunning even when an exception leaves the loop.
    CMainLoop MainLoop(Engine);
    while (MainLoop.IsRunning())
        MainLoop.RunFrame();
}

void ExecOnFirstViewport(UEngine* Engine, const TCHAR* Cmd, FOutputDevice& Ar)
{
    if (Engine->Client && Engine->Client->Viewports.Num())
        Engine->Client->Viewports(0)->Exec(Cmd, Ar);
}
