// The weapon trails in the play log, as a player sees them: a line when a
// trail is first drawn (its class, owner, points and segments), one when it
// starts to fade (with the most segments it drew while its swing lasted)
// and one when it is gone. Of a trail, the frame where it is longest while
// its swing lasts (the whole sweep) is kept as "trail.png", written once the
// trail fades. A swing draws as many segments as it gets frames, so on a
// slow machine a trail stays short, or its swing is over by its first
// frame: until a trail of 8 segments is pictured, each later trail that
// grows longer than the one pictured takes its place.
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
        INT Longest = 0; // segments
    };
    // Keeps the frame if Emitter's trail is the one pictured (or none is)
    // and longer than the last kept or written.
    void Keep(AActor* Emitter, INT Segments, UCanvas* Canvas);
    // Writes the kept frame once its trail fades or is gone.
    void Write();

    std::map<AActor*, FSeen> Seen;
    // The segments of the trail in "trail.png" (0 before it is written).
    INT WrittenSegments = 0;
    // The trail being pictured, its segments in the frame kept, and that frame.
    AActor* Pictured = nullptr;
    INT PicturedSegments = 0;
    FCanvasPixels Picture;
};
