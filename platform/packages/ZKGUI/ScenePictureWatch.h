// The picture of the first scene as a player sees it on arrival: asked for
// at the first world entry, written as "scene.png" at the end of the first
// frame after it, HUD and all, that draws two roles besides the player's
// own (or, where fewer come, the frame a few seconds on). Frames that write
// no picture only test the flags.
#pragma once

#include "Core.h"

class UCanvas;
class UZK_GUIController;

class FScenePictureWatch
{
public:
    // Asked for once; later asks change nothing.
    void Ask();
    // At the end of a drawn frame.
    void Tick(UZK_GUIController& GUI, UCanvas* Canvas);

private:
    bool bDue = false;
    bool bTaken = false;
    DOUBLE AskedAt = 0.0;
};
