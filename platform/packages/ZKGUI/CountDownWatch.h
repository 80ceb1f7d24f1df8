// The activity count-down in the play log, as a player reads it: the number
// its big digits show, told when it changes. It is read from the tiles the
// activity's HUD pass drew this frame, digit textures left to right.
#pragma once

#include "Core.h"

class UCanvas;

class FCountDownWatch
{
public:
    // Once a frame, with the canvas and the index of the first item the
    // activity's HUD pass drew on it.
    void Tick(const UCanvas& Canvas, INT FirstItem);

    // The number the digits show, or -1 while none are drawn.
    INT Shown = -1;
};
