/*
 * Turns signals into an ordinary quit message. The handler only sets a flag, since little else is
 * allowed inside one; the next PumpMessages call does the posting.
 */
#include "MessagePump.h"

#include "Core.h"
#include "WinWindow.h"

#include <csignal>

namespace
{
volatile std::sig_atomic_t GWindowClosed = 0;

void CloseWindowOnSignal(int /*Signal*/)
{
    GWindowClosed = 1;
}
} // namespace

void InstallWindowCloseSignals()
{
    std::signal(SIGINT, CloseWindowOnSignal);
    std::signal(SIGTERM, CloseWindowOnSignal);
}

bool PumpMessages()
{
    if (GWindowClosed)
    {
        // Cleared so that later calls do not post the quit again.
        GWindowClosed = 0;
        PostQuitMessage(0);
    }
    MSG Msg;
    while (PeekMessageW(&Msg, nullptr, 0, 0, PM_REMOVE))
    {
        if (Msg.message == WM_QUIT)
        {
            appRequestExit(0);
            // The loop goes on after WM_QUIT, so messages queued behind it are still handled.
            continue;
        }
        TranslateMessage(&Msg);
        DispatchMessageW(&Msg);
    }
    return true;
}
