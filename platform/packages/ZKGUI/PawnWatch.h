// The game's pawns in the play log, as a player sees them: a line when one
// starts being drawn (in the level, not hidden, alpha above 0) with its kind,
// ID, name and map position; a line when its looks (its meshes, the parts
// on them and what hangs on it) settle at something new (unchanged for a
// frame); a line when it starts to fade in or out and one when its drawn
// alpha settles (unchanged for ten frames); a line when an NPC starts an
// animation of its own (not a walk); a line when it starts to walk, with
// where to, and when it stops, with where; a line when it stops being drawn.
#pragma once

#include "Core.h"

#include <map>

class APawn;
class UZK_GUIController;

class FPawnWatch
{
public:
    // Once a frame.
    void Tick(UZK_GUIController& GUI);
    // How many pawns are drawn besides this one.
    INT DrawnBesides(const APawn* Pawn) const
    {
        return static_cast<INT>(Seen.size() - Seen.count(const_cast<APawn*>(Pawn)));
    }

private:
    struct FSeen
    {
        FString Who;              // kind and ID, as the lines name the pawn
        INT LoggedAlpha = 0;      // the alpha the log last gave
        INT LastAlpha = 0;        // the alpha of the previous frame
        bool bStillDrawn = false; // found this frame
        FString LoggedLooks;
        FString LastLooks;
        bool bWalking = false;
        FVector WalkTarget;
        INT FadeDirection = 0; // -1 fading out, 1 fading in, 0 steady
        INT SteadyFrames = 0;  // frames the alpha has not changed
        FName LoggedAnim;      // an NPC's last animation the log gave
    };
    void WatchLooks(APawn* Pawn, FSeen& S);
    void WatchAlpha(APawn* Pawn, FSeen& S, INT Alpha);
    void WatchAnim(APawn* Pawn, FSeen& S);
    void WatchWalk(UZK_GUIController& GUI, APawn* Pawn, FSeen& S);
    std::map<APawn*, FSeen> Seen;
};
