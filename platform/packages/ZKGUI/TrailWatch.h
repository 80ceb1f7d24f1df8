// The weapon trails in the play log, as a player sees them: a line when a
// trail is first drawn (its class, owner, points and segments), one when it
// starts to fade and one when it is gone. Of the first trail that reaches 8
// segments, the frame where it is longest (the whole sweep) is kept as
// "trail.png", written once that trail fades.
#pragma once

#include "CanvasPixels.h"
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
    // The pictured trail, its segments in the frame kept, and that frame.
    AActor* Pictured = nullptr;
    INT PicturedSegments = 0;
    FCanvasPixels Picture;
};
