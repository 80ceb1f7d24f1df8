// The main loop: frames tick the engine until the window is closed.
#include "Engine.h"
#include "MainLoop.h"
#include "WinWindow.h"

#include <gtest/gtest.h>

#include <csignal>

namespace MainLoopTestLocal
{
// Replaces the engine's tick with a counter, so a test can tell how many frames reached the
// engine.
class UFrameCountingEngine : public UEngine
{
    DECLARE_CLASS(UFrameCountingEngine, UEngine, LauncherTest)
public:
    void Tick(FLOAT /*DeltaSeconds*/) override { Frames++; }
    INT Frames = 0;
};
IMPLEMENT_CLASS(UFrameCountingEngine)

class MainLoopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine = ConstructObject<UFrameCountingEngine>();
        // The exit request is a global shared by the tests, so it is cleared both before and after
        // each one.
        GIsRequestingExit = 0;
    }
    void TearDown() override
    {
        GIsRequestingExit = 0;
        Engine->ConditionalDestroy();
        delete Engine;
    }
    UFrameCountingEngine* Engine = nullptr;
};

TEST_F(MainLoopTest, RunsUntilTheQuitMessage)
{
    {
        // The inner scope ends the loop's life before the last check, which expects its
        // destruction to clear GIsRunning.
        CMainLoop Loop(Engine);
        EXPECT_TRUE(GIsRunning);
        Loop.RunFrame();
        Loop.RunFrame();
        EXPECT_TRUE(Loop.IsRunning());
        PostQuitMessage(0);
        // The frame that meets the quit message still ticks the engine, hence 3 frames and not 2.
        Loop.RunFrame();
        EXPECT_FALSE(Loop.IsRunning());
        EXPECT_EQ(Engine->Frames, 3);
    }
    EXPECT_FALSE(GIsRunning);
}

TEST_F(MainLoopTest, ATerminationSignalClosesTheWindow)
{
    CMainLoop Loop(Engine);
    std::raise(SIGTERM);
    // The signal alone does not stop the loop; the next frame acts on it.
    EXPECT_TRUE(Loop.IsRunning());
    Loop.RunFrame();
    EXPECT_FALSE(Loop.IsRunning());
}
} // namespace MainLoopTestLocal
