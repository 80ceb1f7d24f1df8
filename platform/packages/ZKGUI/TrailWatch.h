// The weapon trails in the play log, as a player sees them: a line when a
// trail is first drawn (its class, owner, points and segments), one when it
// starts to fade and one when it is gone. The first frame that draws a
// trail of 8 segments or more is kept as "trail.png".
#pragma once

#include "Core.h"

#include <map>

class AActor;
class UCanvas;
class UZK_GUIController;

class FTrailWatch
{
public:
    // Once a drawn frame, after the world and before the HUD.
    void Tick(UZK_GUIController& GUI, UCanvas* Canvas);

private:
    struct FSeen
    {
        FString Who; // "<class> of <owner>"
        bool bFading = false;
        bool bStill = false;
    };
    std::map<AActor*, FSeen> Seen;
    bool bPictureTaken = false;
};
