// The map's scene objects in the play log, as a player sees them: a line
// when one is first drawn, when it starts to fade with the distance (its
// alpha) and when it is no longer drawn.
#pragma once

#include "Core.h"

#include <map>

class AActor;

class FSceneObjectWatch
{
public:
    // Once a drawn frame, after the world.
    void Tick();

private:
    struct FSeen
    {
        bool bDrawn = false;
        bool bFading = false;
    };
    std::map<AActor*, FSeen> Seen;
};
