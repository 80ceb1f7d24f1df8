// Windows, threads and the message queue of the Windows stand-in. The
// program has one window, owned by the process's main thread, which is the
// foreground window until another is set; tests make another program's
// window the foreground to take the focus away.
#pragma once

#include "WinTypes.h"

struct FWinWindow
{
    const TCHAR* Title;
    DWORD ThreadId;
};

constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;

struct MSG
{
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
};

CORE_API DWORD GetCurrentThreadId();
CORE_API DWORD GetCurrentProcessId();
// The foreground window (null when none) and a window's owning thread (0
// for null; ProcessId, when given, gets the owner's process).
CORE_API HWND GetForegroundWindow();
CORE_API DWORD GetWindowThreadProcessId(HWND Window, DWORD* ProcessId);
CORE_API BOOL SetForegroundWindow(HWND Window);
// The program's own window, and a window of another program.
CORE_API HWND winGameWindow();
CORE_API HWND winOtherProgramWindow();

// The message queue: messages posted to the program, taken in order.
CORE_API BOOL PostMessageW(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);
CORE_API void PostQuitMessage(INT ExitCode);
// Takes (PM_REMOVE) or looks at the first message; FALSE when there is none.
CORE_API BOOL PeekMessageW(MSG* Msg, HWND Window, UINT FilterMin, UINT FilterMax, UINT RemoveMsg);
CORE_API BOOL TranslateMessage(const MSG* Msg);
CORE_API LPARAM DispatchMessageW(const MSG* Msg);
