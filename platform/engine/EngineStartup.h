// The engine's start-up routine and the timing of its main loop's frames.
#pragma once

#include "BaseEngine.h"

// The engine's version; a finished first run records it in [FirstRun]
// "FirstRun" of the main ini.
#define ENGINE_VERSION 3323

// Marks the run with the file "Running.ini", raises [FirstRun] "FirstRun"
// to at least ENGINE_VERSION, loads the engine class ([Engine.Engine]
// "GameEngine" of the main ini, "Engine.GameEngine" by default; a failure is
// fatal), makes the engine object in the root set and calls its Init.
ENGINE_API UEngine* appInitEngine();

// Frame timing: the seconds since the last frame (the fixed step when the
// engine runs with one), and the sleep that keeps the engine's maximum tick
// rate.
class ENGINE_API FEngineFrameTimer
{
public:
    FEngineFrameTimer();
    // The frame time of the frame that starts now.
    FLOAT BeginFrame();
    // Sleeps what is left of the frame under the engine's maximum tick rate.
    void EndFrame(UEngine* Engine);

private:
    DOUBLE LastTime;
    DOUBLE FrameStart;
};
