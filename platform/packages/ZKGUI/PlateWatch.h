// The texts the world draws over its actors in the play log, as a player
// reads them: a line when a text (a plate's name or title, a ground item's
// label, a bubble's line) starts being drawn, and one when it stops.
#pragma once

#include "Core.h"

#include <map>

class UCanvas;

class FPlateWatch
{
public:
    // Once a frame, after the actors drew and before the HUD draws.
    void Tick(const UCanvas& Canvas);

private:
    std::map<FString, bool> Shown; // the texts of the last frame, and whether found again
};
