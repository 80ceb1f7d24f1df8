// A run of the sample installation that ends by itself: with [ZKGUI]
// "PlaySeconds" of the main ini above 0, the engine is asked to exit once
// that many seconds have passed since the first frame. 0 or a missing key
// lets the program run until the player quits.
#pragma once

#include "Core.h"

class FBoundedPlay
{
public:
    // Reads the setting.
    void Init();
    // Once a frame; true on the frame that asks the engine to exit.
    bool Tick();

    FLOAT PlaySeconds = 0.f;

private:
    DOUBLE StartTime = -1.0;
    bool bEnded = false;
};
