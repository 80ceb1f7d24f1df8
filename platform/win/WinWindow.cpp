/*
 * Keeps the foreground window and one message queue for the whole process behind a single lock.
 * Posting appends at the back and peeking reads the front, whichever thread calls. Translating and
 * dispatching do nothing, so a message has an effect only through the code that peeks it.
 */
#include "WinWindow.h"
#include "CoreApp.h"

#include <deque>
#include <mutex>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
// The main thread's id is the process id.
FWinWindow GameWindow{TEXT("Game"), static_cast<DWORD>(getpid())};
FWinWindow OtherWindow{TEXT("Other program"), 1};

struct FWindowState
{
    std::mutex Lock;
    HWND Foreground = &GameWindow;
    std::deque<MSG> Queue;
};

FWindowState& State()
{
    static auto* S = new FWindowState;
    return *S;
}
} // namespace

DWORD GetCurrentThreadId()
{
    return static_cast<DWORD>(syscall(SYS_gettid));
}

DWORD GetCurrentProcessId()
{
    return static_cast<DWORD>(getpid());
}

HWND GetForegroundWindow()
{
    std::lock_guard<std::mutex> Guard(State().Lock);
    return State().Foreground;
}

DWORD GetWindowThreadProcessId(HWND Window, DWORD* ProcessId)
{
    // The other program's window has no process id of its own, so its ThreadId, 1, serves as both.
    if (ProcessId)
        *ProcessId = Window == &GameWindow ? GetCurrentProcessId() : Window ? Window->ThreadId : 0;
    return Window ? Window->ThreadId : 0;
}

BOOL SetForegroundWindow(HWND Window)
{
    std::lock_guard<std::mutex> Guard(State().Lock);
    State().Foreground = Window;
    return TRUE;
}

HWND winGameWindow()
{
    return &GameWindow;
}

HWND winOtherProgramWindow()
{
    return &OtherWindow;
}

BOOL PostMessageW(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    std::lock_guard<std::mutex> Guard(State().Lock);
    State().Queue.push_back(MSG{Window, Message, WParam, LParam, appTimeGetTime()});
    return TRUE;
}

void PostQuitMessage(INT ExitCode)
{
    // Queued behind the messages already posted, with the exit code in wParam. PostMessageW takes
    // the lock itself, and the mutex is not recursive, so don't hold it here.
    PostMessageW(nullptr, WM_QUIT, static_cast<WPARAM>(ExitCode), 0);
}

// The window and the filter range are ignored: the front message is returned whatever it is. A
// null Msg with PM_REMOVE drops it unread.
BOOL PeekMessageW(MSG* Msg, HWND, UINT, UINT, UINT RemoveMsg)
{
    std::lock_guard<std::mutex> Guard(State().Lock);
    if (State().Queue.empty())
        return FALSE;
    if (Msg)
        *Msg = State().Queue.front();
    if (RemoveMsg & PM_REMOVE)
        State().Queue.pop_front();
    return TRUE;
}

BOOL TranslateMessage(const MSG*)
{
    return FALSE;
}

LPARAM DispatchMessageW(const MSG*)
{
    return 0;
}
