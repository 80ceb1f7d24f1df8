// The foreground window and its thread (for the focus byte), and the
// message queue.
#include "WinWindow.h"

#include <gtest/gtest.h>
#include <thread>

TEST(WindowTest, TheGameWindowIsForegroundAndOwnedByTheMainThread)
{
    ASSERT_EQ(GetForegroundWindow(), winGameWindow());
    EXPECT_EQ(GetWindowThreadProcessId(GetForegroundWindow(), nullptr), GetCurrentThreadId());
    // The thread writes its own id and is joined before the value is read, so there is no race.
    // The inequality shows that ids differ between threads, which the ownership check above relies
    // on.
    DWORD Other = 0;
    std::thread([&] { Other = GetCurrentThreadId(); }).join();
    EXPECT_NE(Other, GetCurrentThreadId());
}

TEST(WindowTest, AnotherProgramCanTakeTheForeground)
{
    SetForegroundWindow(winOtherProgramWindow());
    EXPECT_NE(GetWindowThreadProcessId(GetForegroundWindow(), nullptr), GetCurrentThreadId());
    // With no foreground window the thread id is 0, which matches no running thread.
    SetForegroundWindow(nullptr);
    EXPECT_EQ(GetWindowThreadProcessId(GetForegroundWindow(), nullptr), 0u);
    // The foreground outlives the test, so the game window is put back for the others.
    SetForegroundWindow(winGameWindow());
}

TEST(WindowTest, MessagesComeInOrderAndQuitEndsThePump)
{
    MSG Msg;
    // Messages left by earlier tests would come first, so the queue is drained.
    while (PeekMessageW(&Msg, nullptr, 0, 0, PM_REMOVE))
    {
    }
    PostMessageW(winGameWindow(), WM_CLOSE, 7, 0);
    PostQuitMessage(3);
    // PM_NOREMOVE leaves WM_CLOSE queued, so the next call must return it again.
    ASSERT_TRUE(PeekMessageW(&Msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(Msg.message, WM_CLOSE);
    ASSERT_TRUE(PeekMessageW(&Msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(Msg.wParam, 7u);
    ASSERT_TRUE(PeekMessageW(&Msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(Msg.message, WM_QUIT);
    EXPECT_EQ(Msg.wParam, 3u);
    EXPECT_FALSE(PeekMessageW(&Msg, nullptr, 0, 0, PM_REMOVE));
}
